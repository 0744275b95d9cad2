#pragma once
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// Files that are no plain chart file, in a folder of their own: a pipe with no
// writer (reading it would wait forever) and a sparse file one byte past a
// size limit. With /dev/zero and the folder itself, the cases an outside-file
// reader must refuse unread.
namespace vt::test {

struct SpecialFiles {
    QTemporaryDir dir;
    QString fifo = dir.path() + QStringLiteral("/chart.jhd");
    QString big = dir.path() + QStringLiteral("/big.txt");

    // False when the files cannot be made here.
    bool make(qint64 limit)
    {
#ifndef Q_OS_WIN
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            return false;
#endif
        QFile f(big);
        return f.open(QIODevice::WriteOnly) && f.resize(limit + 1);
    }
};

} // namespace vt::test

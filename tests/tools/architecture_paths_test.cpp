// The "where is it" table of ARCHITECTURE.md stays true: every path it names
// exists, and it has one row for each result module, in the table's order.
#include "support/source_dir.h"
#include "utils/result_module_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("## Result modules: where is it");

// The text of the section from its heading to the next one.
QString sectionOf(const QString &doc)
{
    const qsizetype start = doc.indexOf(kSection);
    if (start < 0)
        return {};
    const qsizetype end = doc.indexOf(QStringLiteral("\n## "), start + kSection.size());
    return doc.mid(start, end < 0 ? -1 : end - start);
}

// Whether a path of the text exists under app/ or the root: "dir/" a folder,
// "stem.*" a file of that stem, else the file itself.
bool exists(const QString &root, const QString &path)
{
    for (const QString &base : {root + QStringLiteral("/app/"), root + QStringLiteral("/")}) {
        if (path.endsWith(u'/')) {
            if (QFileInfo(base + path).isDir())
                return true;
        } else if (path.endsWith(QStringLiteral(".*"))) {
            const QFileInfo stem(base + path.chopped(2));
            if (!QDir(stem.path()).entryList({stem.fileName() + QStringLiteral(".*")}, QDir::Files).isEmpty())
                return true;
        } else if (QFileInfo(base + path).isFile()) {
            return true;
        }
    }
    return false;
}

// The paths in backticks that are not found.
QStringList missingPaths(const QString &text, const QString &root)
{
    QStringList missing;
    static const QRegularExpression quoted(QStringLiteral("`([^`\\s]+/[^`\\s]*)`"));
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        const QString path = it.next().captured(1);
        if (!exists(root, path))
            missing << path;
    }
    return missing;
}

// The numbers in the first column of the table's rows.
QList<int> rowNumbers(const QString &text)
{
    QList<int> numbers;
    static const QRegularExpression row(QStringLiteral("^\\| (\\d+) \\|"), QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}

QString readDoc()
{
    QFile f(vt::test::sourceDir() + QStringLiteral("/ARCHITECTURE.md"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(ArchitecturePaths, ACheckOnASmallTreeFindsEachKindOfMissingPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("app/widgets/modules/dasha")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tests/tools")));
    for (const char *file : {"app/utils/moola_dasha.h", "tests/tools/a_test.cpp"}) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(QLatin1String(file))).path());
        QFile f(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString text = kSection + QStringLiteral(
        "\n| 8 | Dasha | `utils/moola_dasha.*` | `widgets/modules/dasha/` | `tests/tools/a_test.cpp` |"
        "\n| 9 | Moola | `utils/moola.*` | `widgets/modules/moola_dasha/` | `includeDasha` `reports/gone.cpp` |\n");
    EXPECT_EQ(missingPaths(text, dir.path()).join(u' ').toStdString(),
              "utils/moola.* widgets/modules/moola_dasha/ reports/gone.cpp");
}

TEST(ArchitecturePaths, EveryPathOfTheModuleTableExists)
{
    const QString section = sectionOf(readDoc());
    ASSERT_FALSE(section.isEmpty()) << "ARCHITECTURE.md has no section \"" << kSection.toStdString() << "\"";
    const QStringList missing = missingPaths(section, vt::test::sourceDir());
    EXPECT_TRUE(missing.isEmpty()) << "ARCHITECTURE.md names paths that do not exist: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
    // Enough paths that the check means something: a view for every module at least.
    EXPECT_GE(section.count(QStringLiteral("`widgets/")) + section.count(QStringLiteral("`screens/")),
              int(vt::modules::Count));
}

TEST(ArchitecturePaths, TheModuleTableHasOneRowPerModuleInOrder)
{
    QList<int> expected;
    for (int i = 0; i < vt::modules::Count; ++i)
        expected << i;
    EXPECT_EQ(rowNumbers(sectionOf(readDoc())), expected);
}

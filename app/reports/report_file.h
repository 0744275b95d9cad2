#pragma once
#include "services/platform_channels.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

// Writing a finished report document to the program's private temporary
// folder and handing it to the default application for .html files.
namespace vt::report {

// The folder the reports go to: "veltrana-reports" inside the system's
// temporary folder, made by this user and readable by this user only (0700).
// When another user holds that name (a link, a folder or file of theirs), the
// next name is taken — "veltrana-reports-<uid>", then a fresh folder of an
// unguessable name — so reports are never blocked nor written elsewhere.
// An error text, no path, only when no private folder can be made at all.
struct FolderResult {
    QString path;
    QString error;
};
FolderResult reportFolder(const QString &tempBase = {});

// "<prefix>_<safe name>.html", an empty safe name read as "Report".
QString quickReportFileName(const QString &prefix, const QString &name);
// "Veltrana_Dossier_<safe name>_<preset>.html"; the preset reduced like a name.
QString dossierFileName(const QString &name, const QString &preset);

// Writes the text as UTF-8, replacing a regular file of that name whole and
// refusing anything else there (a folder, pipe, device); the error text,
// empty on success.
QString writeReportFile(const QString &path, const QString &html);

// How a written file is opened: the URL launcher, and the fallback program
// (fixed per platform, the path its only argument).
class ReportOpener {
public:
    virtual ~ReportOpener() = default;
    virtual QCoro::Task<PlatformResult<bool>> launch(QUrl url) = 0;
    // Runs the fallback program to its end; the error text when it cannot be
    // started or ends with a failure (no program took the file), else empty.
    virtual QCoro::Task<QString> runFallback(QString path) = 0;
};
// The fallback program of this platform.
QString fallbackProgram();

struct ReportOutcome {
    QString path;  // the written file, empty when nothing was written
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The quick reports' path: write, launch, and on a refused launch run the
// fallback; a launcher error or a fallback that cannot start gets one more
// fallback run whose error is the outcome's.
QCoro::Task<ReportOutcome> saveAndOpenReport(QString html, QString prefix, QString name, ReportOpener &opener,
                                             QString tempBase = {});
// The print studio's path: the dossier's file name, one fallback run on a
// refused launch, no retry; any error ends it.
QCoro::Task<ReportOutcome> saveAndOpenDossier(QString html, QString name, QString preset, ReportOpener &opener,
                                              QString tempBase = {});

// Writes without opening (the command-line tool and the tests).
ReportOutcome saveReportTo(const QString &path, const QString &html);

} // namespace vt::report

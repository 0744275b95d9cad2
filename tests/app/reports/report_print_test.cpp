// Prints every report kind in a real browser (headless Chromium) and reads the
// PDF it makes: pages, paper, and that nothing is loaded from outside.
#include "report_fixtures.h"
#include "reports/match_report.h"
#include "reports/report_builders.h"
#include "reports/report_config.h"
#include "reports/report_file.h"
#include "services/local_kundli_calculator.h"
#include "utils/ashtakoota.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace vt::report {
namespace {

// What one browser run leaves behind. The PDF is empty if none could be read, and the log is what
// the browser wrote to its error stream.
struct Printed {
    QByteArray pdf;
    QString log;
};

// `mode` is "--print-to-pdf=<file>", or "--dump-dom" to let the page's timers
// run (the print script among them) and collect what its scripts log.
Printed runBrowser(const QString &chromium, const QString &htmlPath, const QString &folder, const QString &mode)
{
    // The first eight characters of the mode go into the profile folder's name, "--print-" or
    // "--dump-d", so the two runs on one report do not share a profile.
    QStringList args{"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-pdf-header-footer",
                     "--enable-logging=stderr", "--v=0", "--user-data-dir=" + folder + "/profile" + mode.left(8),
                     mode, QUrl::fromLocalFile(htmlPath).toString()};
    // Virtual time lets the page's timers run through 3000 ms without the test waiting that long.
    if (mode == "--dump-dom")
        args.prepend("--virtual-time-budget=3000");
#ifndef Q_OS_WIN
    if (::geteuid() == 0) // the browser refuses to run as root inside its sandbox
        args.prepend("--no-sandbox");
#endif
    QProcess p;
    p.start(chromium, args);
    // Waits at most 90 seconds. A browser that cannot start returns at once and leaves no file,
    // and the caller's ASSERT on the PDF then fails with the end of the log.
    p.waitForFinished(90000);
    QFile pdf(folder + "/out.pdf");
    Printed out;
    // Script errors reach this stream because of the logging switch above, which is how the caller
    // can look for "Uncaught".
    out.log = QString::fromLocal8Bit(p.readAllStandardError());
    // Reads whatever lies at out.pdf. A --dump-dom run writes no PDF and so picks up the one
    // printed earlier in the same folder; its caller uses only the log.
    if (pdf.open(QIODevice::ReadOnly))
        out.pdf = pdf.readAll();
    return out;
}

int pageCount(const QByteArray &pdf)
{
    int n = 0;
    // The word boundary keeps out the /Pages nodes of the page tree, which are not sheets. Latin-1
    // maps each byte to one character, so the binary parts of the file do no harm.
    auto it = QRegularExpression(R"(/Type\s*/Page\b)").globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

bool allPagesA4(const QByteArray &pdf)
{
    // Sizes are in points, and A4 is about 595 by 842. The tolerance lets 594.96 by 841.92 pass,
    // while US Letter at 612 by 792 fails.
    auto it = QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").globalMatch(QString::fromLatin1(pdf));
    int n = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        if (std::abs(m.captured(1).toDouble() - 595.0) > 1.5 || std::abs(m.captured(2).toDouble() - 842.0) > 1.5)
            return false;
        ++n;
    }
    // A file in which no page box was found does not count as A4.
    return n > 0;
}

TEST(ReportPrint, EveryKindPrintsInARealBrowser)
{
    const QString chromium = QStandardPaths::findExecutable("chromium").isEmpty()
                                 ? QStandardPaths::findExecutable("chromium-browser")
                                 : QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (scripts/setup.sh installs it); the browser print check is skipped.";

    KundliInput input;
    // Markup, both kinds of quotes and an ampersand in one name: each kind below has to print it
    // as text.
    input.name = "<script>alert(\"x\")</script> O'Neil & Rao";
    input.dob = "1990-04-12";
    input.tob = "08:30";
    input.place = "Bengaluru \"Silk Board\"";
    input.latitude = 12.9716;
    input.longitude = 77.5946;
    input.timezone = 5.5;
    const KundliResult chart = LocalKundliCalculator::calculateOfflineKundli(input.dob, input.latitude, input.longitude,
                                                                             input.tob, input.timezone, "true");
    // Every chapter, the sixty-varga grid in place of the sixteen vargas.
    ReportPrintConfig everything;
    everything.preset = "custom";
    // Each switch holds a pointer to its member of the config, so a chapter added to the list is
    // printed here without a change to this test.
    for (const ChapterSwitch &s : chapterSwitches())
        everything.*(s.field) = true;
    // Has to follow the loop, which has just turned this chapter on with the rest.
    everything.includeShodashvarga = false;
    everything.chartStyle = "all";
    // Eight grahas in Capricorn on one day: the most crowded tables of the Lal Kitab dossier.
    KundliInput crowdedInput = input;
    crowdedInput.dob = "1962-02-04";
    crowdedInput.tob = "12:00";
    const KundliResult crowded = LocalKundliCalculator::calculateOfflineKundli(
        crowdedInput.dob, input.latitude, input.longitude, crowdedInput.tob, input.timezone, "true");
    // One report to print with its limits. Names such as "lalkitab-dosha" exist only in this test
    // and are turned into a chart and a report kind in the loop; the others go to buildReport as
    // they are.
    struct Kind {
        QString name;
        bool a4;
        int minPages;
        int maxPages = 0; // 0: no upper bound
    };
    const Kind kinds[] = {{"varga:D9", false, 1}, {"vargas60", false, 20}, {"medical", true, 5},   {"lalkitab", true, 32},
                          {"lalkitab-crowded", true, 32},
                          {"lalkitab-dosha", true, 32}, {"dossier", true, 15}, {"dossier-all", true, 50},
                          {"dossier-crowded", true, 15},
                          {"match", true, 1, 1}};
    // When this variable is set, the printed PDFs are also copied to that folder for a look by
    // eye; the checks are the same either way.
    const QString shots = qEnvironmentVariable("VT_SHOT_DIR");
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.name.toStdString());
        QTemporaryDir dir;
        QString html;
        if (k.name == "lalkitab-dosha") {
            // The positions are the fixture's own; the input supplies just the name and birth
            // details.
            html = buildReport("lalkitab", test::doshaChart(), input);
        } else if (k.name == "dossier-crowded") {
            html = buildReport("dossier", crowded, crowdedInput); // the longest karma and remedy sheets
        } else if (k.name == "lalkitab-crowded") {
            html = buildReport("lalkitab", crowded, crowdedInput);
        } else if (k.name == "dossier-all") {
            html = buildReport("dossier", chart, input, everything);
        } else if (k.name == "match") {
            // A pair whose long koota texts once pushed the footer onto a second sheet.
            const KundliResult groom = LocalKundliCalculator::calculateOfflineKundli("1990-04-14", 18.52, 73.86, "06:25", 5.5, "true");
            const KundliResult bride = LocalKundliCalculator::calculateOfflineKundli("1992-08-20", 28.61, 77.2, "14:10", 5.5, "true");
            // The first person gets the same awkward name as the other reports, so the escaping
            // checks below hold for this kind too.
            const auto result = MatchMakingCalculator::calculate(groom.toJson(), bride.toJson(), {{"name", input.name}},
                                                                 {{"name", "Girl"}});
            ASSERT_TRUE(result.has_value());
            html = matchMakingHtml(input.name, "", *result);
        } else {
            html = buildReport(k.name, chart, input);
        }
        ASSERT_FALSE(html.isEmpty());
        // Looks for the injected call and not for any script tag, since a page has a print script
        // of its own.
        EXPECT_FALSE(html.contains("<script>alert"));
        EXPECT_TRUE(html.contains("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; O&#39;Neil &amp; Rao"));
        // Nothing is fetched: no address, no protocol-relative link, no url() reference.
        EXPECT_FALSE(html.contains(QRegularExpression(R"((https?|ftp|file):|src=|href=|url\(|@import)",
                                                      QRegularExpression::CaseInsensitiveOption)));
        const QString path = dir.path() + "/report.html";
        // Written straight to the temporary folder, so no opener takes part.
        ASSERT_TRUE(saveReportTo(path, html).ok());
        const Printed printed = runBrowser(chromium, path, dir.path(), "--print-to-pdf=" + dir.path() + "/out.pdf");
        ASSERT_FALSE(printed.pdf.isEmpty()) << printed.log.right(2000).toStdString();
        EXPECT_GE(pageCount(printed.pdf), k.minPages);
        // Only the match report sets an upper bound: it has to fit on a single sheet.
        if (k.maxPages > 0) {
            EXPECT_LE(pageCount(printed.pdf), k.maxPages);
        }
        if (k.a4) {
            EXPECT_TRUE(allPagesA4(printed.pdf));
        }
        // A dossier page that does not fit its sheet spills onto one more.
        if (const int sheets = html.count("<section class=\"page"); sheets > 0) {
            // Each section is meant to fill exactly one sheet, so the counts have to be equal: 20
            // sections printed on 21 pages mean that one overflowed. Reports without such sections
            // skip this check.
            EXPECT_EQ(pageCount(printed.pdf), sheets);
        }
        if (!shots.isEmpty()) {
            QFile::remove(shots + "/" + k.name + ".pdf");
            QFile::copy(dir.path() + "/out.pdf", shots + "/" + QString(k.name).replace(':', '_') + ".pdf");
        }
        // A second run on the same file, because this mode gives the timers time to fire, and an
        // error in a delayed script then shows in the log.
        const Printed scripted = runBrowser(chromium, path, dir.path(), "--dump-dom");
        EXPECT_FALSE(scripted.log.contains("Uncaught")) << scripted.log.right(2000).toStdString();
        EXPECT_FALSE(printed.log.contains("Uncaught"));
    }
}

} // namespace
} // namespace vt::report

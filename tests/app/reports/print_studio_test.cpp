/*
 * Drives the print studio, its stored branding and the medical report's ready dialog through real
 * widgets, with openers that record URLs instead of starting a browser. The printing tests follow
 * one path: show the studio in a window, change its controls, click the generate button, wait
 * until the opener has recorded a URL, then check the file's name or content. A launch may come
 * after the click returns, so results are waited for, not read at once. Openers are handed over as
 * raw pointers and have to outlive the work that uses them. Other tests look at stored texts,
 * dialog sizes and rendered layout without printing.
 */
#include "widgets/quick_print.h"
#include "reports/report_file.h"
#include "reports/report_opener.h"
#include "services/preferences.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/print_studio_dialog.h"
#include "support/waits.h"
#include "widgets/snackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(AstrologerProfile, MissingKeysReadAsDefaultsAndSavedTextsComeBack)
{
    MemoryPreferences prefs;
    const report::AstrologerProfile d = report::AstrologerProfile::defaults();
    EXPECT_EQ(loadAstrologerProfile(&prefs).center, d.center);
    // A key stored as empty text counts as a saved choice and stays empty; a key that is absent
    // falls back to its default.
    prefs.setString("vt_astrologer_name", "");
    const report::AstrologerProfile loaded = loadAstrologerProfile(&prefs);
    EXPECT_EQ(loaded.name, "");
    EXPECT_EQ(loaded.regNo, d.regNo);
    // The letters go in by member position and are read back by name, each different, so a field
    // saved under one key and loaded from another would show.
    report::AstrologerProfile mine{"A", "B", "C", "D", "E", "F", "G"};
    saveAstrologerProfile(&prefs, mine);
    const report::AstrologerProfile back = loadAstrologerProfile(&prefs);
    EXPECT_EQ(QStringList({back.name, back.center, back.phone, back.whatsapp, back.email, back.address, back.regNo}),
              QStringList({"A", "B", "C", "D", "E", "F", "G"}));
}

// Answers each launch as a success, so the fallback has nothing to report. Tests use the length of
// the list to know that a file has been opened, and its last entry to find that file.
class RecordingOpener final : public report::ReportOpener {
public:
    QList<QUrl> launched;
    QCoro::Task<PlatformResult<bool>> launch(QUrl url) override
    {
        launched << url;
        co_return PlatformResult<bool>{true, std::nullopt};
    }
    QCoro::Task<QString> runFallback(QString) override { co_return QString(); }
};

// A launcher that no browser answers: the launch is refused and the
// fallback program fails.
class NoBrowserOpener final : public report::ReportOpener {
public:
    QList<QUrl> launched;
    QCoro::Task<PlatformResult<bool>> launch(QUrl url) override
    {
        launched << url;
        co_return PlatformResult<bool>{false, std::nullopt};
    }
    QCoro::Task<QString> runFallback(QString path) override
    {
        co_return QStringLiteral("xdg-open could not open %1 (exit code 3)").arg(path);
    }
};

KundliInput studioInput()
{
    KundliInput input;
    input.name = "Studio Test";
    input.dob = "1990-04-12";
    input.tob = "08:30";
    input.timezone = 5.5;
    return input;
}

// Reads the newest launched file. The list must not be empty, so callers wait for a launch first.
// A file that can't be opened reads as empty text, so a check for absent words needs one for
// present words beside it.
QString launchedText(const RecordingOpener &opener)
{
    QFile f(opener.launched.last().toLocalFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Selection is read from the card's first label, which then ends in a tick. A card that is missing
// or has no label counts as not selected.
bool cardSelected(ModalOverlay *overlay, const QString &key)
{
    const auto *card = overlay->findChild<QWidget *>("edition_" + key);
    const auto labels = card ? card->findChildren<QLabel *>() : QList<QLabel *>();
    return !labels.isEmpty() && labels.first()->text().endsWith(QString::fromUtf8(" ✓"));
}

// Box states in the order findChildren returns them. The tests address chapters by position in
// that list, so adding or moving a box shifts their indices.
QList<bool> ticks(ModalOverlay *overlay)
{
    QList<bool> out;
    for (const QCheckBox *b : overlay->findChildren<QCheckBox *>())
        out << b->isChecked();
    return out;
}

void clickCard(ModalOverlay *overlay, const QString &key)
{
    auto *card = overlay->findChild<QWidget *>("edition_" + key);
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
}

// Printing says where the dossier went and offers its folder, whether or not
// a browser opened it; when none did, it says so.
TEST(PrintStudio, TheMessageNamesTheFileAndOpensItsFolder)
{
    test::ThemeScope theme;
    auto prefs = std::make_shared<MemoryPreferences>();
    RecordingOpener opened;
    NoBrowserOpener refused;
    const struct {
        report::ReportOpener *opener;
        QList<QUrl> *launched;
        const char *says;
    } cases[] = {{&opened, &opened.launched, "Opening Print & PDF dialog..."},
                 {&refused, &refused.launched, "no browser opened it"}};
    for (const auto &c : cases) {
        QWidget window;
        window.resize(1100, 850);
        window.show();
        ModalOverlay *studio = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "quick", c.opener);
        studio->findChild<QPushButton *>("generateDossier")->click();
        // Looks the snackbar up afresh on each poll, since it may appear some time after the click
        // and be null until then.
        const auto says = [&] {
            return Snackbar::current(&window) && Snackbar::current(&window)->text().contains(QLatin1String(c.says));
        };
        ASSERT_TRUE(test::waitUntil(says, "the message that says where the dossier is")) << c.says;
        // Copied before the folder button is clicked; from then on the last entry is the folder's
        // URL.
        const QString path = c.launched->last().toLocalFile();
        EXPECT_TRUE(path.endsWith("/Veltrana_Dossier_Studio_Test_quick.html")) << path.toStdString();
        EXPECT_TRUE(Snackbar::current(&window)->text().contains(path)) << Snackbar::current(&window)->text().toStdString();
        auto *folder = Snackbar::current(&window)->findChild<QPushButton *>("snackbarAction");
        ASSERT_NE(folder, nullptr) << c.says;
        EXPECT_EQ(folder->text(), "Open folder");
        folder->click();
        const QUrl folderUrl = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
        // The folder goes through the same opener, so even the refusing one records the request.
        ASSERT_TRUE(test::waitUntil([&] { return c.launched->last() == folderUrl; }, "the dossier's folder opened"));
    }
}

TEST(PrintStudio, EditionsChaptersAndTheFileOfEachEdition)
{
    QWidget window;
    window.resize(1100, 850);
    window.show();
    auto prefs = std::make_shared<MemoryPreferences>();
    RecordingOpener opener;

    // From the result screen: the master card, every switch but the sixty-varga grid.
    ModalOverlay *master = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "master", &opener);
    ASSERT_EQ(master->findChildren<QCheckBox *>().size(), 18);
    EXPECT_TRUE(cardSelected(master, "master"));
    QList<bool> expected(18, true);
    expected[6] = false;
    EXPECT_EQ(ticks(master), expected);
    // Closed without printing, so the first recorded launch is the Lal Kitab one.
    master->dismiss();

    // From the Lal Kitab tab: cover, panchang and planet table only, and the Lal Kitab file.
    ModalOverlay *lk = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "lalkitab", &opener);
    QList<bool> lkTicks(18, false);
    lkTicks[0] = lkTicks[2] = lkTicks[3] = true;
    EXPECT_EQ(ticks(lk), lkTicks);
    lk->findChild<QPushButton *>("generateDossier")->click();
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 1; }, "the first file opened"));
    EXPECT_TRUE(opener.launched.last().toLocalFile().endsWith("/Veltrana_Dossier_Studio_Test_lalkitab.html"));
    EXPECT_TRUE(launchedText(opener).contains("Lal-Kitab Tewa"));

    // Ticking a box makes the edition custom: the master dossier with those chapters, no card chosen.
    lk = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "lalkitab", &opener);
    // setChecked emits toggled but not clicked, so the switch to a custom edition can't hang on
    // the clicked signal.
    lk->findChildren<QCheckBox *>()[9]->setChecked(true); // KP
    for (const char *key : {"quick", "standard", "master", "lalkitab"})
        EXPECT_FALSE(cardSelected(lk, key)) << key;
    lk->findChild<QPushButton *>("generateDossier")->click();
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 2; }, "the second file opened"));
    EXPECT_TRUE(opener.launched.last().toLocalFile().endsWith("_custom.html"));
    const QString custom = launchedText(opener);
    EXPECT_TRUE(custom.contains("Chapter 9 • Section A"));
    EXPECT_FALSE(custom.contains("Lal-Kitab Tewa"));

    // Choosing an edition after toggling restores its switches.
    ModalOverlay *std_ = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "master", &opener);
    // Box 0 is on in both master and standard, so its return after the card click shows that the
    // whole list is set again, not only the boxes that differ between the two.
    std_->findChildren<QCheckBox *>()[0]->setChecked(false);
    clickCard(std_, "standard");
    EXPECT_TRUE(cardSelected(std_, "standard"));
    QList<bool> standard(18, true);
    standard[6] = standard[9] = false;
    EXPECT_EQ(ticks(std_), standard);
    std_->dismiss();
}

TEST(PrintStudio, TheReportLanguageAndChartStyleReachTheDocument)
{
    QWidget window;
    window.resize(1100, 850);
    window.show();
    RecordingOpener opener;
    ModalOverlay *studio = PrintStudio::show(&window, test::normalChart(), studioInput(), std::make_shared<MemoryPreferences>(),
                                             "master", &opener);
    auto *language = studio->findChild<QComboBox *>("language");
    auto *style = studio->findChild<QComboBox *>("chartStyle");
    ASSERT_TRUE(language && style);
    EXPECT_EQ(language->count(), 13);
    EXPECT_EQ(style->count(), 5);
    EXPECT_EQ(language->currentData().toString(), "en");
    // Entries are found by their data code, not by position or visible text; a code that is
    // missing gives index -1 and would leave the box with no choice.
    language->setCurrentIndex(language->findData("bn"));
    style->setCurrentIndex(style->findData("auto"));
    studio->findChild<QPushButton *>("generateDossier")->click();
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 1; }, "the first file opened"));
    const QString html = launchedText(opener);
    EXPECT_TRUE(html.contains("<html lang=\"bn\">"));
    // Bengali's own tradition draws the East Indian chart alone.
    EXPECT_TRUE(html.contains("Natal D1 Chart • EAST"));
    EXPECT_FALSE(html.contains("Natal D1 Chart • NORTH"));
}

TEST(PrintStudio, BrandingIsSavedTrimmedOnGenerateAndNotOnCancel)
{
    QWidget window;
    window.resize(1100, 850);
    window.show();
    auto prefs = std::make_shared<MemoryPreferences>();
    RecordingOpener opener;
    ModalOverlay *studio = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "master", &opener);
    // isVisibleTo asks whether the fields would show if the studio does, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_FALSE(studio->findChild<QWidget *>("brandingFields")->isVisibleTo(studio));
    QTest::mouseClick(studio->findChild<QWidget *>("brandingHeader"), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(studio->findChild<QWidget *>("brandingFields")->isVisibleTo(studio));
    studio->findChild<QLineEdit *>("vt_astrologer_center")->setText("  My <Centre>  ");
    studio->findChild<QPushButton *>("cancelStudio")->click();
    // No value at all, which differs from an empty one: a cancelled studio must not write the key.
    EXPECT_FALSE(prefs->getString("vt_astrologer_center").has_value());

    studio = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "master", &opener);
    // The branding section is left folded this time; its fields exist and are saved all the same.
    studio->findChild<QLineEdit *>("vt_astrologer_center")->setText("  My <Centre>  ");
    studio->findChild<QPushButton *>("generateDossier")->click();
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 1; }, "the first file opened"));
    // Outer spaces go before saving, while the angle brackets are stored as typed and escaped only
    // in the document.
    EXPECT_EQ(prefs->getString("vt_astrologer_center").value_or(""), "My <Centre>");
    EXPECT_TRUE(launchedText(opener).contains("My &lt;Centre&gt;"));
    // The next studio shows the stored texts; WhatsApp and the registration number kept as they were.
    studio = PrintStudio::show(&window, test::normalChart(), studioInput(), prefs, "master", &opener);
    EXPECT_EQ(studio->findChild<QLineEdit *>("vt_astrologer_center")->text(), "My <Centre>");
    EXPECT_EQ(prefs->getString("vt_astrologer_reg").value_or(""), report::AstrologerProfile::defaults().regNo);
}

TEST(PrintStudio, DialogSizeFollowsTheScreen)
{
    struct Case {
        QSize screen, dialog;
    };
    // The widths fit 96% of the screen at 600 and 90% at 700 and 800 (700 × 0.9 = 630), with 1400
    // held at 980. The heights fit 95% (800 gives 760) kept between 500 and 780, so a screen 500
    // high gives 500 and not 475.
    const Case cases[] = {{{600, 800}, {576, 760}}, {{1400, 900}, {980, 780}}, {{800, 500}, {720, 500}}, {{700, 1000}, {630, 780}}};
    for (const Case &c : cases)
        EXPECT_EQ(PrintStudio::dialogSize(c.screen), c.dialog) << c.screen.width() << "x" << c.screen.height();
}

TEST(PrintStudioShots, WideCardsSideBySideNarrowStackedEveryTextDrawn)
{
    test::ThemeScope theme;
    // One window lies on each side of the 700 pixel width at which the edition cards are expected
    // to change from stacked to side by side.
    for (const QSize size : {QSize(1100, 850), QSize(600, 1000)}) {
        QWidget window;
        window.resize(size);
        window.show();
        ModalOverlay *studio = PrintStudio::show(&window, test::normalChart(), studioInput(),
                                                 std::make_shared<MemoryPreferences>(), "master");
        QTest::mouseClick(studio->findChild<QWidget *>("brandingHeader"), Qt::LeftButton, {}, QPoint(10, 10));
        const QWidget *quick = studio->findChild<QWidget *>("edition_quick");
        const QWidget *lk = studio->findChild<QWidget *>("edition_lalkitab");
        test::drainEvents();
        const bool wide = size.width() >= 700;
        EXPECT_EQ(quick->y() == lk->y(), wide) << size.width();
        EXPECT_EQ(quick->x() == lk->x(), !wide) << size.width();
        auto *card = studio->findChild<QWidget *>("printStudio");
        // The dialog also leaves 32 pixels of the window free in each direction: at width 600 the
        // dialog size gives 576, but 600 - 32 = 568 is smaller and wins.
        EXPECT_EQ(card->width(), PrintStudio::dialogSize(size).boundedTo(size - QSize(32, 32)).width());
        EXPECT_TRUE(test::shotShowsItsTexts(card, QStringLiteral("print_studio_%1").arg(size.width())));
        // The chapter list at the foot of the body, long labels wrapped inside the dialog.
        auto *scroll = card->findChild<QScrollArea *>();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // A horizontal range of zero means that nothing in the body is wider than its viewport, so
        // long labels have wrapped.
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(test::shotShowsItsTexts(card, QStringLiteral("print_studio_%1_chapters").arg(size.width())));
    }
}

TEST(MedicalReport, TheReadyDialogOpensOnlyWhileTheCallingViewIsShown)
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    RecordingOpener opener;
    report::setReportOpener(&opener);
    KundliInput input = studioInput();
    input.name = "Asha \"R\"";
    report::printMedicalAstrologyReport(&window, input, test::normalChart());
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 1; }, "the first file opened"));
    ASSERT_TRUE(test::waitUntil([&] { return window.findChild<QWidget *>("medicalDossierReady") != nullptr; },
                                "the ready dialog"));
    auto *dialog = window.findChild<QWidget *>("medicalDossierReady");
    QStringList texts;
    for (const QLabel *l : dialog->findChildren<QLabel *>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Medical Dossier Ready"));
    EXPECT_TRUE(texts.contains("Ayur-Jyotish Medical Health Report for \"Asha \"R\"\" has been prepared."));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("• Save as PDF to archive in patient records")));
    auto *ok = dialog->findChild<QPushButton *>("medicalReadyOk");
    ASSERT_NE(ok, nullptr);
    ok->click();
    // Searches by name again instead of using the old pointer, which is invalid once the dialog
    // has been deleted.
    ASSERT_TRUE(test::waitUntil([&] { return window.findChild<QWidget *>("medicalDossierReady") == nullptr; },
                                "the ready dialog to close"));

    QWidget closed; // a view that is no longer shown gets the file but no dialog
    report::printMedicalAstrologyReport(&closed, input, test::normalChart());
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 2; }, "the second file opened"));
    // Gives a late dialog the chance to appear before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.findChild<QWidget *>("medicalDossierReady"), nullptr);
    // The print function takes no opener, so the test registered its own for the whole program.
    // That opener is a local variable, and the pointer to it must be cleared before it goes out of
    // scope.
    report::setReportOpener(nullptr);
}

} // namespace
} // namespace vt

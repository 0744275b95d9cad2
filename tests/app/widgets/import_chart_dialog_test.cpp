/*
 * Checks chart import at two levels: free functions that work on a plain ImportDialogState, and
 * the real dialog opened in a test window. At the first level, text is parsed into the state,
 * validated into an input, then turned into form data, a vault tag and display texts. At the
 * second, DialogFixture opens the dialog with a scripted file picker and holds the pending answer
 * while a test edits fields and awaits submit or pickFile. Results are then read from the stored
 * vault, the fixture's callback records, the dialog's state or its widgets. The fixture's answer
 * is awaited only after something has closed the dialog.
 */
#include "widgets/import_chart_dialog.h"

#include "app/screens/shell_fixture.h"
#include "screens/saved_charts_screen.h"
#include "services/local_kundli_calculator.h"
#include "services/platform_channels.h"
#include "services/translation_service.h"
#include "support/api_fixtures.h"
#include "support/offline_translations.h"
#include "support/special_files.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/notice_box.h"
#include "widgets/save_outcome.h"
#include "widgets/snackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

using namespace vt;

namespace {

// Default-constructed lookup for the state-level tests, so their expected coordinates come from
// the text itself or from the parser's defaults. The tests that open the dialog do not use it; the
// Kolkata test there expects atlas coordinates.
const ImportPlaceLookup kNoAtlas;

// Returned by value, so a test may edit, reparse or break its state without touching another
// test's copy.
ImportDialogState parsedSample() {
    ImportDialogState s;
    loadJhoraSample(s, kNoAtlas);
    return s;
}

// Stands in for the file picker and gives back whatever answer holds at that moment. A path means
// a file was picked, an empty value means the user cancelled, and a set error means the picker
// itself failed. The answer stays in place between calls, so a test must reset the value or the
// error before it scripts the next outcome.
struct FakeFiles final : FileSelector {
    PlatformResult<std::optional<QString>> answer;
    int calls = 0;
    QCoro::Task<PlatformResult<std::optional<QString>>> openFile(QList<FileTypeGroup> groups, QString) override {
        ++calls;
        // Only the first group's extensions are kept. value(0) gives a default group when the list
        // is empty, so a call without groups records an empty list instead of reading out of
        // range.
        extensions = groups.value(0).extensions;
        co_return answer;
    }
    QStringList extensions;
};

// Builds the path without looking for the file, which lets the unreadable-file case ask for a name
// that does not exist.
QString fixturePath(const char *name) {
    return vt::test::sourceDir() + QStringLiteral("/tests/fixtures/import/") + QLatin1String(name);
}

// Reads the stored charts straight from the preferences, under the key the api object uses, so a
// test sees what was written and not what a screen holds in memory. A missing key becomes an empty
// string, which parses to a null document with an empty array; "nothing saved" is therefore size
// 0, not a failure.
QJsonArray vault(const AppServices &s) {
    return QJsonDocument::fromJson(s.preferences->getString(s.api->savedChartsPrefsKey()).value_or(QString()).toUtf8()).array();
}

} // namespace

TEST(ImportDialogModel, ParsingFillsThePreview) {
    ImportDialogState s = parsedSample();
    ASSERT_TRUE(s.parsed);
    EXPECT_EQ(s.format, ChartImportFormat::Jhora);
    EXPECT_EQ(s.fileName, QStringLiteral("Sample_JHora.jhd"));
    EXPECT_EQ(s.name, "Sample JHora");
    EXPECT_EQ(s.date, "1984-12-18");
    EXPECT_EQ(s.time, "05:15:00");
    EXPECT_EQ(s.place, "Howrah, India");
    EXPECT_EQ(s.latitude, "22.5833");
    EXPECT_EQ(s.longitude, "88.3333");
    EXPECT_EQ(s.zone, "5.5");

    // The PL 9.0 sample clears the file name; a whole zone keeps one decimal.
    ImportDialogState pl;
    loadParasharaSample(pl, kNoAtlas);
    // ASSERT, because the next line dereferences parsed; the parser's own error is printed if the
    // sample is refused.
    ASSERT_TRUE(pl.parsed) << pl.error.value_or(QString()).toStdString();
    EXPECT_EQ(pl.parsed->sourceLabel, "Parashara's Light 9.0");
    EXPECT_FALSE(pl.fileName);
    EXPECT_EQ(pl.time, "15:35:00");
    // Reuses a state that already holds a parsed chart, so the new values must replace the old
    // ones. "GMT-3" becomes "-3.0" and latitude 10 becomes "10.0000": coordinates are shown with
    // four decimals.
    pl.pasteText = QStringLiteral("Date: 2000-01-01 10:00\nTZ: GMT-3\nLatitude: 10\nLongitude: 20");
    parseImportText(pl, std::nullopt, kNoAtlas);
    EXPECT_EQ(pl.zone, "-3.0");
    EXPECT_EQ(pl.latitude, "10.0000");

    // A chip parses again at once: the JHora lines read as a report have no date.
    chooseImportFormat(s, ChartImportFormat::ParasharaLight9, kNoAtlas);
    EXPECT_FALSE(s.parsed);
    EXPECT_TRUE(s.error->startsWith("Could not locate Birth Date in this Imported Chart Data."));
    // With an empty paste field a chip only selects.
    ImportDialogState empty;
    chooseImportFormat(empty, ChartImportFormat::Jhora, kNoAtlas);
    EXPECT_EQ(empty.format, ChartImportFormat::Jhora);
    EXPECT_FALSE(empty.error);
    parseImportText(empty, std::nullopt, kNoAtlas);
    EXPECT_EQ(empty.error, QStringLiteral("Please pick a .jhd / chart file or paste chart text first."));

    // Editing the paste text leaves the preview; a failing file clears it.
    ImportDialogState kept = parsedSample();
    kept.pasteText = QStringLiteral("something else");
    EXPECT_TRUE(kept.parsed);
    // The bytes start like a PDF but carry no chart text, so the expected error is the PDF message
    // and not the one about a missing birth date.
    loadImportFile(kept, QStringLiteral("scan.pdf"), "%PDF-1.4 nothing", kNoAtlas);
    EXPECT_FALSE(kept.parsed);
    EXPECT_EQ(kept.error, chart_import::pdfMessage());
}

// Each row is a form as typed and the error it must give; an empty error means the row is
// accepted. Shape and range are told apart: "9:05" fails the HH:MM shape, while "24:61" has the
// shape but is no time of day. The limits are inclusive, as latitude 90, longitude -180 and zone
// -14 pass. "inf" gets the same message as "north", although a plain number conversion may accept
// it.
TEST(ImportDialogModel, Validation) {
    const struct {
        const char *date, *time, *lat, *lon, *zone;
        QString error;
    } cases[] = {
        {"2021-01-29", "09:05", "28.6", "77.2", "5.5", {}},
        {"2021-01-29", "09:05:59", "90", "-180", "-14", {}}, // the bounds themselves
        // Impossible values name their field; nothing is stored or computed.
        {"2021-01-29", "09:05:59", "95", "77.2", "-5.5", "Latitude: 95° is outside -90° to 90°"},
        {"2021-01-29", "09:05", "28.6", "181", "5.5", "Longitude: 181° is outside -180° to 180°"},
        {"2021-01-29", "09:05", "28.6", "77.2", "+20", "Time zone: 20 h is outside -14 h to 14 h, the zones of the world"},
        {"2021-01-29", "24:61", "28.6", "77.2", "5.5",
         "Time of birth: “24:61” is not a time of day: hours run 00 to 23, minutes and seconds 00 to 59"},
        {"1985-13-01", "09:05", "28.6", "77.2", "5.5", "Date of birth: “1985-13-01” has no month 13 (months run 1 to 12)"},
        {"2021-1-29", "09:05", "28.6", "77.2", "5.5", "Birth date must be in YYYY-MM-DD format."},
        {"2021-01-29", "9:05", "28.6", "77.2", "5.5", "Birth time must be HH:MM or HH:MM:SS."},
        {"2021-01-29", "09:05:5", "28.6", "77.2", "5.5", "Birth time must be HH:MM or HH:MM:SS."},
        {"2021-01-29", "09:05", "north", "77.2", "5.5", "Latitude, Longitude, and Timezone must be valid numbers."},
        {"2021-01-29", "09:05", "28.6", "77.2", "inf", "Latitude, Longitude, and Timezone must be valid numbers."},
        {"bad", "bad", "bad", "77.2", "5.5", "Birth date must be in YYYY-MM-DD format."}, // the first check speaks
        {"2001-02-31", "09:05", "28.6", "77.2", "5.5",
         "Date of birth: “2001-02-31” is not a day of the calendar: February 2001 has 28 days"},
    };
    for (const auto &c : cases) {
        // Name and place are left empty on purpose: the accepted rows then also show the fallbacks
        // "Imported Chart" and "New Delhi, India".
        ImportDialogState s;
        s.date = QLatin1String(c.date);
        s.time = QLatin1String(c.time);
        s.latitude = QLatin1String(c.lat);
        s.longitude = QLatin1String(c.lon);
        s.zone = QLatin1String(c.zone);
        const ValidatedImport v = validateImport(s);
        EXPECT_EQ(v.error, c.error) << c.date << " " << c.time << " " << c.lat << " " << c.zone;
        // An input and an error exclude each other, so a caller may use the presence of the input
        // as the sign of success.
        EXPECT_EQ(v.input.has_value(), c.error.isEmpty());
        if (v.input) {
            EXPECT_EQ(v.input->name, "Imported Chart");
            EXPECT_EQ(v.input->place, "New Delhi, India");
        }
    }
    // The fraction of an hour turns into minutes: 5.75 is 5 h and 0.75 × 60 = 45 min. 5.9999 h is
    // 359.994 min, which must round to 360 before it is split, giving 06:00; splitting first would
    // leave 5 h and 60 min. For -0.5 the hour part is 0, so the sign has to be taken from the
    // whole value or it would be lost.
    const struct {
        double zone;
        const char *label;
    } zones[] = {{5.5, "UTC+05:30"}, {-3.5, "UTC-03:30"}, {5.75, "UTC+05:45"}, {0, "UTC+00:00"},
                 {-5.5, "UTC-05:30"}, {5.9999, "UTC+06:00"}, {-0.5, "UTC-00:30"}};
    for (const auto &z : zones) EXPECT_EQ(importZoneLabel(z.zone), QLatin1String(z.label)) << z.zone;
}

// Follows one edited state from validation to the form data that is stored. The padded name comes
// out trimmed, the zone 5.5 becomes its label, and the source is taken from the parsed chart, with
// a general text when there is none.
TEST(ImportDialogModel, FormDataTagAndView) {
    ImportDialogState s = parsedSample();
    s.name = QStringLiteral("  Edited Name ");
    s.gender = QStringLiteral("Female");
    const auto in = validateImport(s).input;
    ASSERT_TRUE(in);
    const QJsonObject form = importFormData(*in, s.parsed);
    EXPECT_EQ(form.value("name").toString(), "Edited Name");
    EXPECT_EQ(form.value("lat").toDouble(), 22.5833);
    EXPECT_EQ(form.value("timezone_name").toString(), "UTC+05:30");
    EXPECT_EQ(form.value("gender").toString(), "Female");
    EXPECT_EQ(form.value("imported_from").toString(), "Jagannatha Hora (.jhd)");
    EXPECT_EQ(importFormData(*in, std::nullopt).value("imported_from").toString(), "External Chart Import");
    EXPECT_EQ(importVaultTag(s.parsed), "JHora");
    ImportDialogState pl;
    loadParasharaSample(pl, kNoAtlas);
    EXPECT_EQ(importVaultTag(pl.parsed), "PL9");

    // A text with a date alone leaves three gaps, and each gives its own warning: the time falls
    // back to noon, the coordinates to New Delhi, and the zone is worked out from the place. The
    // view adds the bullet in front; the parsed warnings do not carry it.
    ImportDialogState w;
    w.pasteText = QStringLiteral("Date: 2000-01-01");
    parseImportText(w, std::nullopt, kNoAtlas);
    // Set by hand, since no calculation runs here; the view alone turns it into the waiting label
    // and the disabled controls.
    w.busy = true;
    const ImportDialogView v = importDialogView(w);
    EXPECT_TRUE(v.showsPreview);
    EXPECT_EQ(v.detected, "Detected: Imported Chart Data");
    EXPECT_EQ(v.warnings, (QStringList{"• Birth time was not explicitly found; defaulted to 12:00:00.",
                                       "• Latitude/Longitude missing; defaulted to New Delhi (28.6139, 77.2090).",
                                       "• The file states no time zone; used Asia/Kolkata, IST, UTC+05:30, the "
                                       "place's offset at the birth moment."}));
    EXPECT_EQ(v.zone, "Time zone: Asia/Kolkata, IST, UTC+05:30");
    EXPECT_EQ(v.openLabel, "Calculating...");
    EXPECT_FALSE(v.controlsEnabled);
    EXPECT_EQ(importDialogView(ImportDialogState{}).openLabel, "Open & Calculate Chart");
}

namespace {

// Member order matters. The initialiser of answer calls open(), which uses window, services and
// files and hands out callbacks that write to saved and shown, so all of these must be declared
// before it. Destruction runs the other way, so the pending answer goes before the things it may
// still use. The callbacks capture this, so a fixture must stay where it was built and not be
// copied or moved.
struct DialogFixture {
    test::Window window;
    std::shared_ptr<test::TestPreferences> prefs = std::make_shared<test::TestPreferences>();
    AppServices services = test::testServices(prefs);
    FakeFiles files;
    int saved = 0;
    QList<KundliInputPtr> shown;
    // Tells how the dialog ended: true after a successful submit, false from the close button, and
    // no value when the overlay is dismissed. Tests move it into waitFor, so it can be awaited
    // once, and waiting while the dialog is still open would block the test.
    QCoro::Task<std::optional<bool>> answer;
    ImportChartDialog *dialog = nullptr;

    // A QCoro task runs at once up to its first suspension, so the dialog already exists when the
    // constructor's body looks it up in the window. dialog is filled here and not in open(),
    // because its own initialiser runs after that of answer and would set it back to null.
    explicit DialogFixture(bool withCalculator = true) : answer(open(withCalculator)) {
        dialog = window.nav.window()->findChild<ImportChartDialog *>();
    }
    QCoro::Task<std::optional<bool>> open(bool withCalculator) {
        ImportChartDialog::Environment env;
        env.files = &files;
        env.onChartSaved = [this] { ++saved; };
        env.showResult = [this](QWidget *, KundliInputPtr in, KundliResultPtr) { shown << in; };
        // Without this the calculate hook stays unset and the dialog falls back on its own
        // calculation. The replacement computes locally; in is taken by value, so the coroutine
        // frame keeps the input alive.
        if (withCalculator)
            env.calculate = [](KundliInputPtr in) -> QCoro::Task<KundliResultPtr> {
                co_return std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
            };
        return ImportChartDialog::show(&window.nav, services, std::move(env));
    }
};

} // namespace

// submit(false) is the save-only path: it files the chart although the box is cleared, reports one
// save, and never calls showResult.
TEST(ImportDialog, SaveOnlyFilesTheChartWhateverTheBox) {
    DialogFixture f;
    ASSERT_TRUE(f.dialog);
    f.dialog->loadSample(true);
    f.dialog->findChild<QCheckBox *>("saveToVault")->setChecked(false);
    QCoro::waitFor(f.dialog->submit(false));
    EXPECT_EQ(QCoro::waitFor(std::move(f.answer)), std::optional<bool>(true));
    const QJsonArray list = vault(f.services);
    ASSERT_EQ(list.size(), 1);
    const QJsonObject rec = list.at(0).toObject();
    EXPECT_TRUE(rec.value("id").toString().startsWith("import_"));
    EXPECT_EQ(rec.value("tag").toString(), "JHora");
    EXPECT_EQ(rec.value("title").toString(), "Sample JHora");
    EXPECT_EQ(rec.value("form_data").toObject().value("imported_from").toString(), "Jagannatha Hora (.jhd)");
    EXPECT_EQ(f.saved, 1);
    EXPECT_TRUE(f.shown.isEmpty());
}

TEST(ImportDialog, TheSaveMessageTellsWhetherTheChartReachedTheDisk) {
    // A new fixture for each pass keeps the write failure and the snackbar of one pass out of the
    // other.
    for (const bool full : {false, true}) {
        DialogFixture f;
        f.dialog->loadSample(true);
        // The failure is switched on before submit, so the write to the preferences is what fails.
        // The message still names the import, and only its second half changes.
        if (full) f.prefs->failure = QStringLiteral("No space left on device");
        QWidget *win = f.window.nav.window();
        QCoro::waitFor(f.dialog->submit(false));
        ASSERT_NE(Snackbar::current(win), nullptr);
        EXPECT_EQ(Snackbar::current(win)->text(),
                  full ? QStringLiteral("Imported \"Sample JHora\": Could not save on this computer: No space left on device")
                       : QStringLiteral("Imported \"Sample JHora\": Saved on this computer"));
    }
}

// The colour sums up the copies that were wanted: success when all were made, amber when one of
// two was, danger when none was. For example, a failed local save with a saved server copy is
// amber, yet savedLocally stays false because it speaks for the local copy alone.
TEST(SaveOutcome, LocalAndServerCopiesToldApart) {
    struct Case {
        bool local;
        bool asked;
        std::optional<QString> serverError;
        const char *text;
        QRgb colour;
    };
    const Case cases[] = {
        {true, false, std::nullopt, "Saved on this computer", AppTheme::success},
        {true, true, std::nullopt, "Saved on this computer · Server copy saved", AppTheme::success},
        {true, true, QStringLiteral("Quota reached"), "Saved on this computer · Server copy failed: Quota reached",
         AppTheme::amberText},
        {false, false, std::nullopt, "Could not save on this computer: disk full", AppTheme::danger},
        {false, true, std::nullopt, "Could not save on this computer: disk full · Server copy saved", AppTheme::amberText},
        {false, true, QStringLiteral("Offline"), "Could not save on this computer: disk full · Server copy failed: Offline",
         AppTheme::danger},
    };
    for (const Case &c : cases) {
        VaultSaveResult r;
        // A new result counts as saved locally, so only the failing rows need to change it.
        if (!c.local) r.failLocally(QStringLiteral("disk full"));
        r.serverRequested = c.asked;
        r.serverError = c.serverError;
        const SaveOutcomeView v = saveOutcomeView(r);
        EXPECT_EQ(v.text, QString::fromUtf8(c.text));
        EXPECT_EQ(v.colour, c.colour) << c.text;
        EXPECT_EQ(v.savedLocally, c.local);
    }
}

TEST(ImportDialog, OpenWithTheBoxClearedSavesOnlyTheActiveBirthData) {
    DialogFixture f(false); // the real calculation: the network is away, the offline chart is used
    f.dialog->loadSample(false);
    f.dialog->findChild<QCheckBox *>("saveToVault")->setChecked(false);
    f.dialog->field("placeField")->setText(QString());
    // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for the user's own
    // typing. The signal is sent by hand so that the dialog takes the change as typed input.
    emit f.dialog->field("placeField")->textEdited(QString());
    QCoro::waitFor(f.dialog->submit(true));
    EXPECT_EQ(QCoro::waitFor(std::move(f.answer)), std::optional<bool>(true));
    EXPECT_EQ(f.saved, 0);
    ASSERT_EQ(f.shown.size(), 1);
    EXPECT_EQ(f.shown[0]->place, "New Delhi, India");
    EXPECT_EQ(f.shown[0]->tob, "15:35:00");
    // ASSERT, because the tab is dereferenced next. Opening a chart must have made it the active
    // one in the workspace.
    ASSERT_TRUE(f.services.workspace->activeTab());
    EXPECT_EQ(f.services.workspace->activeTab()->input->name, "Anaya");
    const QJsonArray list = vault(f.services);
    ASSERT_EQ(list.size(), 1); // filed by the active birth data, without the import's tag
    EXPECT_FALSE(list.at(0).toObject().contains("tag"));
    EXPECT_EQ(f.services.api->heldBirthData()->value("timezone_name").toString(), "UTC+05:30");
}

// A refusal has to leave the dialog open and no longer busy, with nothing filed. The close button
// can then still end it, and the answer is false rather than empty.
TEST(ImportDialog, RefusedInputAndClose) {
    DialogFixture f;
    f.dialog->loadSample(true);
    f.dialog->field("timeField")->setText("9:05");
    emit f.dialog->field("timeField")->textEdited("9:05");
    QCoro::waitFor(f.dialog->submit(true));
    EXPECT_EQ(f.dialog->state().error, QStringLiteral("Birth time must be HH:MM or HH:MM:SS."));
    EXPECT_FALSE(f.dialog->state().busy);
    EXPECT_TRUE(vault(f.services).isEmpty());
    f.dialog->findChild<QToolButton *>("closeButton")->click();
    EXPECT_EQ(QCoro::waitFor(std::move(f.answer)), std::optional<bool>(false));
}

TEST(ImportDialog, DismissedGivesNothing) {
    DialogFixture f;
    ModalOverlay::of(f.dialog)->dismiss();
    EXPECT_EQ(QCoro::waitFor(std::move(f.answer)), std::nullopt);
}

// One dialog goes through all the picks, so each step rests on the state left by the one before.
// The chart from the first file must survive a cancel, a read failure and a picker error; only a
// file that was read and then refused clears it. Changing the order of the steps changes what they
// prove.
TEST(ImportDialog, PickedFiles) {
    DialogFixture f;
    f.files.answer.value = fixturePath("report.pdf");
    QCoro::waitFor(f.dialog->pickFile());
    EXPECT_EQ(f.files.extensions,
              (QStringList{"jhd", "xml", "pdf", "txt", "csv", "pl", "pl9", "dat", "asc"}));
    ASSERT_TRUE(f.dialog->state().parsed);
    EXPECT_EQ(f.dialog->state().fileName, QStringLiteral("report.pdf"));
    EXPECT_TRUE(f.dialog->pasteField()->toPlainText().startsWith("Parashara's Light 9.0\nName: Meera Demo\n"));
    EXPECT_EQ(f.dialog->field("nameField")->text(), "Meera Demo");

    // Cancelled: nothing changes.
    f.files.answer.value.reset();
    QCoro::waitFor(f.dialog->pickFile());
    EXPECT_TRUE(f.dialog->state().parsed);
    // Unreadable: the message, and the preview stays.
    f.files.answer.value = fixturePath("no_such_file.pdf");
    QCoro::waitFor(f.dialog->pickFile());
    EXPECT_TRUE(f.dialog->state().error->startsWith("Could not read selected file: "));
    EXPECT_TRUE(f.dialog->state().parsed);
    // The plug-in failing is reported the same way.
    f.files.answer.value.reset();
    f.files.answer.error = PlatformError{"missing_plugin", "No file dialog"};
    QCoro::waitFor(f.dialog->pickFile());
    EXPECT_EQ(f.dialog->state().error, QStringLiteral("Could not read selected file: No file dialog"));
    // A refused file clears it.
    f.files.answer.error.reset();
    f.files.answer.value = fixturePath("image_only.pdf");
    QCoro::waitFor(f.dialog->pickFile());
    EXPECT_EQ(f.dialog->state().error, chart_import::pdfMessage());
    EXPECT_FALSE(f.dialog->state().parsed);
}

#ifndef Q_OS_WIN
// A device, a pipe with no writer and a folder are refused at once, unread.
// (Whether the event loop turns meanwhile depends on which thread finishes
// first, so the time bound is what is checked.)
TEST(ImportDialog, OnlyARegularFileIsReadUpToTheLimit) {
    DialogFixture f;
    test::SpecialFiles special;
    ASSERT_TRUE(special.make(chart_import::kMaxFileBytes));
    // fifo and big refer to members of special, while dir, declared without an ampersand, is a
    // string of its own. special must outlive the loop, since the files are used there.
    const QString &fifo = special.fifo, &big = special.big, dir = special.dir.path();
    const struct {
        QString path, error;
    } cases[] = {
        {"/dev/zero", "Could not read selected file: /dev/zero is a device, not a file; nothing was read"},
        {fifo, "Could not read selected file: " + fifo + " is a pipe, not a file; nothing was read"},
        {dir, "Could not read selected file: " + dir + " is a folder, not a file; nothing was read"},
        {big, chart_import::tooLargeMessage()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        f.files.answer.value = c.path;
        // Reading /dev/zero never reaches an end, and opening a pipe for reading normally blocks
        // until a writer comes. The bound is therefore generous: it separates a prompt refusal
        // from a read that was really tried.
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(f.dialog->pickFile());
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(f.dialog->state().error, c.error);
        EXPECT_FALSE(f.dialog->state().parsed);
    }
}
#endif

// Walks one dialog through its four looks: empty, detected, with warnings, and with an error. Each
// picture needs the state set just before it, and parse() must follow every setPlainText, because
// editing the paste text alone leaves the old preview standing.
TEST(ImportDialog, Pictures) {
    test::ThemeScope theme;
    DialogFixture f;
    QWidget *win = f.window.nav.window();
    EXPECT_TRUE(test::shotShowsItsTexts(win, "import_dialog_empty"));
    EXPECT_FALSE(f.dialog->findChild<QWidget *>("importPreview")->isVisible());

    f.dialog->loadSample(false);
    EXPECT_TRUE(f.dialog->findChild<QWidget *>("importPreview")->isVisible());
    EXPECT_EQ(f.dialog->findChild<QLabel *>("detectedLine")->text(),
              "Detected: Parashara's Light 9.0\nTime zone: UTC+05:30 (as given)");
    EXPECT_TRUE(test::shotShowsItsTexts(win, "import_dialog_detected"));

    f.dialog->pasteField()->setPlainText("Name: Tara Example\nBirth Date: 03/04/1979\nPlace of Birth: Kolkata");
    f.dialog->parse();
    EXPECT_TRUE(test::shotShowsItsTexts(win, "import_dialog_warnings"));

    // No birth date, so parsing fails: the preview that the last step filled must disappear and
    // the error box must take its place.
    f.dialog->pasteField()->setPlainText("Name: Someone Undated\nPlace: Delhi");
    f.dialog->parse();
    EXPECT_FALSE(f.dialog->findChild<QWidget *>("importPreview")->isVisible());
    EXPECT_TRUE(f.dialog->findChild<NoticeBox *>("importError")->isVisible());
    EXPECT_TRUE(test::shotShowsItsTexts(win, "import_dialog_error"));
}

TEST(ImportDialog, PlacesWithoutCoordinatesComeFromTheCityAtlas) {
    DialogFixture f;
    f.dialog->pasteField()->setPlainText("Name: Tara Example\nBirth Date: 03/04/1979 06:10\nPlace of Birth: Kolkata");
    f.dialog->parse();
    ASSERT_TRUE(f.dialog->state().parsed);
    EXPECT_EQ(f.dialog->state().parsed->warnings,
              (QStringList{"Resolved coordinates for Kolkata from offline city atlas.",
                           "The file states no time zone; used Asia/Kolkata, IST, UTC+05:30, the place's offset at "
                           "the birth moment."}));
    // Only the first decimal is compared, so the finer digits of the atlas entry are not fixed by
    // this test.
    EXPECT_TRUE(f.dialog->field("latitudeField")->text().startsWith("22.5"));
    EXPECT_TRUE(f.dialog->field("longitudeField")->text().startsWith("88.3"));
}

TEST(ImportDialog, SavedChartsListReloadsAfterAnImport) {
    test::Window window;
    AppServices services = test::testServices();
    auto *screen = new SavedChartsScreen(services, false);
    window.nav.push(screen);
    // Loads the list once and sees it empty, so the single chart found at the end can only come
    // from the import. Screen and dialog must share the same services for the saved chart to show
    // up in the list.
    QCoro::waitFor(screen->fetchCharts());
    EXPECT_TRUE(screen->charts().isEmpty());
    screen->openImport();
    auto *dialog = window.nav.window()->findChild<ImportChartDialog *>();
    ASSERT_TRUE(dialog);
    dialog->loadSample(true);
    QCoro::waitFor(dialog->submit(false));
    // The reload runs on after the save.
    ASSERT_TRUE(test::waitUntil([&] { return screen->charts().size() == 1; }, "the reloaded list"));
    EXPECT_EQ(screen->charts().at(0).value("title").toString(), "Sample JHora");
}

namespace {

// The words of a text that are English: codes, formats and the zone's name
// are the same in every language.
QStringList englishWords(const QString &text) {
    // The comparison is case-sensitive, hence both "pdf" and "PDF". From "UTC+05:30 (as given)"
    // the word UTC is dropped, while "as" and "given" are returned as left over. Single letters
    // are not counted as words.
    static const QSet<QString> codes = {"jhd", "xml", "pdf", "txt", "PL", "PDF", "UTC", "IST", "YYYY", "MM", "DD",
                                        "HH", "SS", "Asia", "Kolkata", "Jan", "December"};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        if (const QString w = it.next().captured(0); !codes.contains(w)) out << w;
    return out;
}

// What the dialog says and offers besides its title: the message, the
// detected line, the warnings and field names, the format chips, the choices.
QStringList dialogTexts(ImportChartDialog *dialog) {
    QStringList out;
    if (const auto m = dialog->findChild<NoticeBox *>("importError")->message()) out << *m;
    // findChildren does not ask whether a label is visible, so texts of a hidden preview are
    // gathered too. Only labels are read, not line edits, so names typed in English do not count
    // as untranslated.
    for (QLabel *l : dialog->findChild<QWidget *>("importPreview")->findChildren<QLabel *>())
        if (!l->text().isEmpty()) out << l->text();
    for (int i = 0; i < 3; ++i) out << dialog->findChild<QPushButton *>(QStringLiteral("formatChip%1").arg(i))->text();
    for (const char *name : {"ayanamsaBox", "genderBox"}) {
        const auto *box = dialog->findChild<QComboBox *>(name);
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    }
    return out;
}

} // namespace

// In Tamil every message reads in Tamil, the parser's reasons inside the
// dialog's own included; the state keeps the English, and switching back
// shows it again.
TEST(ImportDialog, SaysEverythingInTamil) {
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("ta")));
    // A shared_ptr built from nullptr with a deleter still runs that deleter when its last owner
    // goes, so the service is reset even if the test returns early. It is declared before the
    // fixture and so destroyed after it: the dialog is gone when the service is reconfigured.
    const std::shared_ptr<void> backToEnglish(nullptr, [](void *) { TranslationService::configure(TranslationService::Seams{}); });
    DialogFixture f;
    const auto notice = [&] { return f.dialog->findChild<NoticeBox *>("importError")->message().value_or(QString()); };
    const auto paste = [&](const char *text) {
        f.dialog->pasteField()->setPlainText(QString::fromUtf8(text));
        f.dialog->parse();
    };
    // The rows run in order on one dialog. The last one depends on this: it edits the time of the
    // chart pasted by the "warnings" row. That row's expected text is empty, which any text starts
    // with, so its real check is the search for English words below.
    const struct {
        const char *what;
        std::function<void()> act;
        std::function<QString()> shown;
        const char *expected; // the start of what is shown
    } cases[] = {
        {"nothing to read", [&] { paste(""); }, notice,
         "முதலில் ஒரு .jhd / ஜாதகக் கோப்பைத் தேர்ந்தெடுக்கவும் அல்லது ஜாதக உரையை ஒட்டவும்."},
        {"no birth date", [&] { paste("Name: Someone Undated\nPlace: Delhi"); }, notice,
         "இறக்குமதி செய்த இந்த ஜாதகத் தரவில் பிறந்த தேதி கிடைக்கவில்லை.\n\"29 Jan 2021\", \"18-12-1984\" அல்லது"},
        {"a sample", [&] { f.dialog->loadSample(false); },
         [&] { return f.dialog->findChild<QLabel *>("detectedLine")->text(); },
         "கண்டறியப்பட்டது: பராசர லைட் 9.0\nநேர மண்டலம்: UTC+05:30 (கொடுத்தபடி)"},
        {"warnings", [&] { paste("Name: Tara Example\nBirth Date: 03/04/1979\nPlace of Birth: Kolkata"); },
         [&] { return dialogTexts(f.dialog).join('\n'); }, ""},
        {"a refused time",
         [&] {
             f.dialog->field("timeField")->setText("9:05");
             emit f.dialog->field("timeField")->textEdited("9:05");
             QCoro::waitFor(f.dialog->submit(true));
         },
         notice, "பிறந்த நேரம் HH:MM அல்லது HH:MM:SS வடிவில் இருக்க வேண்டும்."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_TRUE(c.shown().startsWith(QString::fromUtf8(c.expected))) << c.shown().toStdString();
        const QStringList texts = dialogTexts(f.dialog);
        // Looks at everything the dialog offers after each step, not just the message under test,
        // so a chip, a choice or a preview line left in English fails here as well.
        for (const QString &t : texts) EXPECT_EQ(englishWords(t).join(QLatin1Char(' ')).toStdString(), "") << t.toStdString();
    }
    EXPECT_EQ(f.dialog->state().error, QStringLiteral("Birth time must be HH:MM or HH:MM:SS."));

    // Nothing is parsed or submitted after the switch, so the English message read next must come
    // from the dialog redrawing the error it still holds.
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("en")));
    EXPECT_EQ(notice(), QStringLiteral("Birth time must be HH:MM or HH:MM:SS."));
}

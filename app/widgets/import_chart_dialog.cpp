/*
 * Turns chart text from a file, a paste or a built-in sample into a checked birth record that can
 * be saved, calculated and opened. Free functions hold the rules on a plain ImportDialogState:
 * parsing fills its fields, and validateImport() makes the input from them. The widget's handlers
 * change that state and call render() to show it, while edits in the fields go to the state
 * without a render. submit() runs the saving and calculating as a coroutine with the busy flag
 * set. Error texts stay English in the state and are translated when shown.
 */
#include "widgets/import_chart_dialog.h"
#include "utils/birth_moment.h"

#include "services/api_service.h"
#include "services/app_services.h"
#include "services/chart_casting.h"
#include "services/offline_city_service.h"
#include "services/outside_file.h"
#include "services/platform_channels.h"
#include "utils/app_theme.h"
#include "utils/birth_values.h"
#include "utils/numeric.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/notice_box.h"
#include "widgets/save_outcome.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"
#include "widgets/ttext.h"
#include "widgets/view_apply.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QDate>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPromise>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QThreadPool>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

// ------------------------------------------------------------ the state's rules

namespace {

QString unreadableMessage(const QString &error) { return QStringLiteral("Unable to parse chart data: %1").arg(error); }

// Overwrites the editable fields, hand-made corrections included. The zone is written with numText
// because validateImport() compares the field with numText of the parsed zone to learn whether the
// user changed it; another number format here would make a derived zone look typed.
void fillFromParse(ImportDialogState &s, const ImportedChartData &d) {
    s.parsed = d;
    s.error.reset();
    s.name = d.name;
    s.date = d.dob;
    s.time = d.tob;
    s.place = d.place;
    // Four decimals: 28.666667 is shown, and from then on used, as 28.6667, since validateImport()
    // reads the coordinates from these fields and not from `parsed`.
    s.latitude = QString::number(d.latitude, 'f', 4);
    s.longitude = QString::number(d.longitude, 'f', 4);
    s.zone = numText(d.timezone);
    s.ayanamsa = d.ayanamsa;
    s.gender = d.gender;
}

} // namespace

// A given fileName wins over the one in the state; with neither, the parser gets an empty name.
// The parse finishes before a field is written, so a failure leaves the old field values and only
// drops `parsed`, which hides the preview.
void parseImportText(ImportDialogState &s, const std::optional<QString> &fileName, const ImportPlaceLookup &lookup) {
    const QString text = s.pasteText.trimmed();
    if (text.isEmpty()) {
        s.error = QStringLiteral("Please pick a .jhd / chart file or paste chart text first.");
        s.parsed.reset();
        return;
    }
    const QString file = fileName ? *fileName : s.fileName.value_or(QString());
    try {
        fillFromParse(s, ChartImportParser::parse(text, file, s.format, lookup));
    } catch (const ChartImportException &e) {
        // The importer's own refusal is already worded for the user; the text of other exceptions
        // is put into a sentence by unreadableMessage().
        s.error = e.message;
        s.parsed.reset();
    } catch (const std::exception &e) {
        s.error = unreadableMessage(QString::fromUtf8(e.what()));
        s.parsed.reset();
    }
}

void chooseImportFormat(ImportDialogState &s, ChartImportFormat format, const ImportPlaceLookup &lookup) {
    s.format = format;
    // Text already there is read again under the new format. Without text only the choice is kept,
    // so choosing a format first does not bring up the error for an empty field.
    if (!s.pasteText.trimmed().isEmpty()) parseImportText(s, std::nullopt, lookup);
}

void loadJhoraSample(ImportDialogState &s, const ImportPlaceLookup &lookup) {
    s.format = ChartImportFormat::Jhora;
    s.fileName = QStringLiteral("Sample_JHora.jhd");
    s.pasteText = QStringLiteral("12\n18\n1984\n5.150000\n-5.300000\n-88.200000\n22.350000\n0.000000\n0.000000\n"
                                 "0.000000\n0.000000\n0\nHowrah\nIndia");
    parseImportText(s, QStringLiteral("Sample_JHora.jhd"), lookup);
}

void loadParasharaSample(ImportDialogState &s, const ImportPlaceLookup &lookup) {
    s.format = ChartImportFormat::ParasharaLight9;
    // Cleared before parsing: with no name passed, parseImportText() falls back to the state's,
    // and the name of an earlier file would reach the parser with this text.
    s.fileName.reset();
    s.pasteText = QStringLiteral("Anaya\n"
                                 "Parashara's Light 9.0  Sample birth report for trying the import\n"
                                 "Fri 29 Jan 2021  15:35:00\n"
                                 "Timezone: -5:30:00\n"
                                 "Longitude: 77E13'00\n"
                                 "Latitude: 28N40'00\n"
                                 "Ayanamsha : -24:08:50 Lahiri\n"
                                 "Delhi\n"
                                 "India");
    parseImportText(s, std::nullopt, lookup);
}

void loadImportFile(ImportDialogState &s, const QString &fileName, const QByteArray &bytes,
                    const ImportPlaceLookup &lookup) {
    try {
        // Decoding comes before the state is changed: if it throws, the previous file name and
        // text stay, while the catch below still hides the preview. Parse failures are handled
        // inside parseImportText().
        const QString text = ChartImportParser::decodeBytesToText(bytes, fileName);
        s.fileName = fileName;
        s.pasteText = text;
        s.error.reset();
        parseImportText(s, fileName, lookup);
    } catch (const ChartImportException &e) {
        s.error = e.message;
        s.parsed.reset();
    }
}

// Works on the absolute value and puts the sign back at the end, as flooring -5.5 itself would
// give -6 hours. So 5.5 gives UTC+05:30, -5.5 gives UTC-05:30, and zero counts as plus.
QString importZoneLabel(double offset) {
    const double a = std::fabs(offset);
    int h = int(std::floor(a));
    int m = int(std::round((a - h) * 60)); // halves away from zero
    // 5.9999 h is 06:00, not 05:60.
    if (m >= 60) {
        h += 1;
        m -= 60;
    }
    return QStringLiteral("UTC%1%2:%3")
        .arg(offset >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'));
}

// Returns an input, or an English message for the first check that fails. The order matters:
// problemOf() needs a date and time already in shape and numbers already read. importDialogView()
// calls this for display as well, so it must not change the state.
ValidatedImport validateImport(const ImportDialogState &s) {
    // Fixed digit counts, anchored at both ends: 1984-12-18 passes and 1984-2-8 does not; 05:15
    // and 05:15:00 pass and 5:15 does not.
    static const QRegularExpression dateRe(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    static const QRegularExpression timeRe(QStringLiteral("^[0-9]{2}:[0-9]{2}(?::[0-9]{2})?$"));
    const QString name = s.name.trimmed(), place = s.place.trimmed(), date = s.date.trimmed(), time = s.time.trimmed();
    if (!dateRe.match(date).hasMatch()) return {std::nullopt, QStringLiteral("Birth date must be in YYYY-MM-DD format.")};
    if (!timeRe.match(time).hasMatch()) return {std::nullopt, QStringLiteral("Birth time must be HH:MM or HH:MM:SS.")};
    const auto lat = chart_import::readDecimal(s.latitude.trimmed());
    const auto lon = chart_import::readDecimal(s.longitude.trimmed());
    const auto zone = chart_import::readDecimal(s.zone.trimmed());
    if (!lat || !lon || !zone)
        return {std::nullopt, QStringLiteral("Latitude, Longitude, and Timezone must be valid numbers.")};
    // A day the calendar does not have, 24:61, latitude 95 or zone +20 would be
    // stored and computed as some other moment or place.
    if (const QString problem = birthvalues::problemOf(date, time, *lat, *lon, *zone); !problem.isEmpty())
        return {std::nullopt, problem};
    KundliInput in;
    in.name = name.isEmpty() ? QStringLiteral("Imported Chart") : name;
    in.dob = date;
    in.tob = time;
    in.place = place.isEmpty() ? QStringLiteral("New Delhi, India") : place;
    in.latitude = *lat;
    in.longitude = *lon;
    in.ayanamsa = s.ayanamsa;
    in.gender = s.gender;
    in.timezone = *zone;
    in.timezoneName = importZoneLabel(*zone);
    // A zone the file stated, or one typed over the derived one, is kept as given;
    // a derived one follows the birth moment if date, time or place are corrected.
    const bool derived = s.parsed && !s.parsed->timezoneStated && s.zone.trimmed() == numText(s.parsed->timezone);
    // The zone counts as derived only while the field holds the very text fillFromParse() put
    // there, blanks at the ends aside. The same number written another way counts as typed, and
    // without a parse the zone counts as given.
    in.timezoneGiven = !derived;
    // withLegalOffset() sees the date, time and place as corrected in the fields, so the offset
    // returned may differ from the one shown in the zone field. A given offset skips this block
    // and is returned as entered.
    if (derived) {
        in = withLegalOffset(in);
        if (const auto moment = BirthMoment::fromInput(in); moment && !moment->clockProblem().isEmpty())
            return {std::nullopt, moment->clockProblem()};
    }
    return {in, {}};
}

// The record handed to saveChartToVault(). The timezone_given flag travels with the offset, so
// that a stated zone can still be told from a derived one. Without a parse, a general label stands
// for the source.
QJsonObject importFormData(const KundliInput &in, const std::optional<ImportedChartData> &parsed) {
    return QJsonObject{{QStringLiteral("name"), in.name},
                       {QStringLiteral("dob"), in.dob},
                       {QStringLiteral("tob"), in.tob},
                       {QStringLiteral("place"), in.place},
                       {QStringLiteral("lat"), in.latitude},
                       {QStringLiteral("lon"), in.longitude},
                       {QStringLiteral("timezone"), in.timezone},
                       {QStringLiteral("timezone_name"), in.timezoneName},
                       {QStringLiteral("timezone_given"), in.timezoneGiven},
                       {QStringLiteral("ayanamsa"), in.ayanamsa},
                       {QStringLiteral("gender"), in.gender},
                       {QStringLiteral("imported_from"),
                        parsed ? parsed->sourceLabel : QStringLiteral("External Chart Import")}};
}

// Follows the format recorded in the parse, not the chip chosen; no parse gives PL9 too.
QString importVaultTag(const std::optional<ImportedChartData> &parsed) {
    return parsed && parsed->format == ChartImportFormat::Jhora ? QStringLiteral("JHora") : QStringLiteral("PL9");
}

// Works out what the dialog shows from the state alone, without touching a widget. The order of
// the chips is a contract: applyTexts() and render() match them with m_chips by index.
ImportDialogView importDialogView(const ImportDialogState &s) {
    ImportDialogView v;
    v.chips = {{QStringLiteral("Auto Detect"), ChartImportFormat::Auto, s.format == ChartImportFormat::Auto},
               {QStringLiteral("Jagannatha Hora (.jhd)"), ChartImportFormat::Jhora, s.format == ChartImportFormat::Jhora},
               {QStringLiteral("Parashara's Light 9.0"), ChartImportFormat::ParasharaLight9,
                s.format == ChartImportFormat::ParasharaLight9}};
    v.fileName = s.fileName;
    v.error = s.error;
    v.showsPreview = s.parsed.has_value();
    if (s.parsed) {
        v.detected = QStringLiteral("Detected: %1").arg(s.parsed->sourceLabel);
        // The zone line appears only when the fields would pass validation as they stand. It
        // describes the checked input and not the parse, so a derived zone is worked out again for
        // a corrected date or place.
        if (const ValidatedImport checked = validateImport(s); checked.input)
            if (const auto moment = BirthMoment::fromInput(*checked.input))
                v.zone = QStringLiteral("Time zone: %1").arg(moment->description());
        for (const QString &w : s.parsed->warnings) v.warnings << QStringLiteral("• ") + w;
    }
    v.openLabel = s.busy ? QStringLiteral("Calculating...") : QStringLiteral("Open & Calculate Chart");
    v.openIcon = s.busy ? QStringLiteral("hourglass_top") : QStringLiteral("open_in_new");
    v.controlsEnabled = !s.busy;
    return v;
}

// ------------------------------------------------------------ the widget

namespace {

// The sentence is translated before the values go in, so its key is the same for every name. arg()
// with two values replaces both marks in one pass, so a name that contains %2 stays as it is.
QString savedText(const QString &name, const QString &outcome) {
    return ui::tr(QStringLiteral("Imported \"%1\": %2")).arg(name, outcome);
}
QString failedText(const QString &error) { return QStringLiteral("Import failed: %1").arg(error); }
QString readFailedText(const QString &error) { return QStringLiteral("Could not read selected file: %1").arg(error); }
QString importTag() { return QStringLiteral("import"); }

QList<FileTypeGroup> chartFileTypes() {
    return {{ui::tr(QStringLiteral("Chart files")),
             {QStringLiteral("jhd"), QStringLiteral("xml"), QStringLiteral("pdf"), QStringLiteral("txt"),
              QStringLiteral("csv"), QStringLiteral("pl"), QStringLiteral("pl9"), QStringLiteral("dat"),
              QStringLiteral("asc")}}};
}

// The whole file, or the message why not: only a regular file, at most the
// import's limit, read off the UI thread (a slow disk or a large file never
// freezes the window).
QCoro::Task<std::pair<QByteArray, QString>> readChartFile(QString path) {
    // Shared because the thread pool takes a copyable function, while a QPromise can only be
    // moved. The pool's task works on its own copy of the path and touches no widget.
    auto promise = std::make_shared<QPromise<outsidefile::ReadResult>>();
    QFuture<outsidefile::ReadResult> done = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path] {
        promise->addResult(outsidefile::read(path, chart_import::kMaxFileBytes));
        promise->finish();
    });
    const outsidefile::ReadResult r = co_await done;
    // Kept apart from the other failures: pickFile() compares with this very message to decide
    // whether the preview goes.
    if (r.status == outsidefile::ReadStatus::TooLarge) co_return {QByteArray(), chart_import::tooLargeMessage()};
    if (!r.ok()) co_return {QByteArray(), readFailedText(r.error)};
    co_return {r.bytes, QString()};
}

// 640 wide on a window wider than 700, else 94 %; at most 90 % of the window high.
QRect dialogRect(QSize win, QSize hint) {
    // In a 1000x800 window a hint 900 high gives 640x720 at (180, 40); a window 600 wide gives a
    // width of 564 at x = 18. Only the height of the hint counts.
    const int w = win.width() > 700 ? 640 : int(win.width() * 0.94);
    const int h = std::min(hint.height(), int(win.height() * 0.9));
    return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
}


// addItem() stores an item's value under Qt::UserRole, so the English name takes the next role.
constexpr int kEnglishRole = Qt::UserRole + 1;

// setText() moves the cursor to the end and drops the undo history even for an equal text, which
// would disturb a field at each render.
void setIfChanged(QLineEdit *e, const QString &t) {
    if (e->text() != t) e->setText(t);
}

} // namespace

ImportChartDialog::ImportChartDialog(const AppServices &services, Environment env, QWidget *parent)
    : QWidget(parent), m_services(services), m_env(std::move(env)) {
    setObjectName(QStringLiteral("importChartDialog"));
    // A lookup given in the environment wins. Otherwise the offline city list serves, and the
    // lambda shares its ownership so that the list lives as long as the lookup. With neither, the
    // parser is handed an empty function.
    if (!m_env.lookup && m_services.cities) {
        std::shared_ptr<OfflineCityService> cities = m_services.cities;
        cities->init();
        m_env.lookup = [cities](const QString &place) -> std::optional<ImportPlaceCoordinates> {
            if (const auto c = cities->findBestMatch(place)) return ImportPlaceCoordinates{c->latitude, c->longitude};
            return std::nullopt;
        };
    }
    if (!m_env.calculate) {
        const AppServices *s = &m_services;
        m_env.calculate = [s](KundliInputPtr in) -> QCoro::Task<KundliResultPtr> {
            KundliResult r;
            // An input that castChart() refuses with ChartInputError goes to the local calculator
            // instead. Other exceptions travel up to submit(), which shows them in the dialog.
            try {
                r = co_await castChart(*s, *in);
            } catch (const ChartInputError &) {
                r = LocalKundliCalculator::calculateForInput(*in);
            }
            co_return std::make_shared<const KundliResult>(std::move(r));
        };
    }
    // Must come before render(), which uses the widgets made here without null checks.
    build();
    render();
}

// `edit` refers to the caller's member pointer, which is how m_name and the others get their
// widgets. The object name is what field() searches for.
QWidget *ImportChartDialog::fieldRow(QLineEdit *&edit, const QString &label, const QString &name) {
    auto [box, col] = bareColumn(2);
    col->addWidget(ui::tlabel(label, {.px = 11, .weight = 600, .color = AppTheme::inputLabel}));
    edit = new QLineEdit;
    edit->setObjectName(name);
    col->addWidget(edit);
    return box;
}

void ImportChartDialog::buildHeader(QVBoxLayout *cardCol) {
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(icons::label(u"upload_file", 28, AppTheme::color(AppTheme::maroon)), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(QStringLiteral("Import Chart (.jhd / Parashara Light 9.0)"),
                                 {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    titles->addWidget(ui::tlabel(QStringLiteral("Jagannatha Hora (.jhd) & Parashara's Light 9.0 chart data"),
                                 {.px = 12, .color = AppTheme::inputLabel, .wrap = true}));
    header->addLayout(titles, 1);
    m_close = new QToolButton;
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setIcon(icons::icon(u"close", AppTheme::color(AppTheme::maroon), 22));
    m_close->setAutoRaise(true);
    // The dialog does not close itself: show() listens for finished() and dismisses the overlay.
    connect(m_close, &QToolButton::clicked, this, [this] { emit finished(false); });
    header->addWidget(m_close, 0, Qt::AlignTop);
    cardCol->addLayout(header);
}

void ImportChartDialog::buildSources(QVBoxLayout *col) {
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    // The chips and the buttons below are made without text; applyTexts() supplies it, and again
    // after a language switch.
    for (const auto &c : importDialogView(m_state).chips) {
        auto *chip = new Chip(QString());
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("formatChip%1").arg(int(c.format)));
        const ChartImportFormat f = c.format;
        // A click on a checkable button flips its mark by itself, so a click on the chosen format
        // would clear it. The render in chooseFormat() sets the marks again from the state.
        connect(chip, &QPushButton::clicked, this, [this, f] { chooseFormat(f); });
        chips->addWidget(chip);
        m_chips << chip;
    }
    chips->addStretch(1);
    col->addLayout(chips);

    // File and sample buttons
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_upload = makeButton(ButtonKind::Secondary, QString(), u"upload_file");
    m_upload->setObjectName(QStringLiteral("uploadButton"));
    connect(m_upload, &QPushButton::clicked, this, [this] { pickFile(); });
    m_sampleJhd = makeButton(ButtonKind::Text, QString(), u"description");
    m_sampleJhd->setObjectName(QStringLiteral("sampleJhd"));
    connect(m_sampleJhd, &QPushButton::clicked, this, [this] { loadSample(true); });
    m_samplePl = makeButton(ButtonKind::Text, QString(), u"description");
    m_samplePl->setObjectName(QStringLiteral("samplePl"));
    connect(m_samplePl, &QPushButton::clicked, this, [this] { loadSample(false); });
    buttons->addWidget(m_upload);
    buttons->addStretch(1);
    col->addLayout(buttons);
    auto *samples = new QHBoxLayout;
    samples->setSpacing(8);
    samples->addWidget(m_sampleJhd);
    samples->addWidget(m_samplePl);
    samples->addStretch(1);
    col->addLayout(samples);

    m_fileChip = new Chip(QString(), QStringLiteral("description"));
    m_fileChip->setObjectName(QStringLiteral("fileChip"));
    m_fileChip->setMaximumWidth(420);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileChip);
    fileRow->addStretch(1);
    col->addLayout(fileRow);

    // Paste field
    col->addWidget(ui::tlabel(QStringLiteral("Or paste .jhd / Parashara's Light 9.0 chart text"),
                                  {.px = 12, .weight = 600, .color = AppTheme::inputLabel}));
    m_paste = new QPlainTextEdit;
    m_paste->setObjectName(QStringLiteral("pasteField"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    m_paste->setFont(mono);
    m_paste->setFixedHeight(QFontMetrics(mono).lineSpacing() * 5 + 14);
    // Typing is only stored, not parsed. The flag is needed because setPlainText() in render()
    // emits textChanged too, and the state must not be written while it is being shown.
    connect(m_paste, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_rendering) m_state.pasteText = m_paste->toPlainText();
    });
    col->addWidget(m_paste);

    m_parse = makeButton(ButtonKind::Primary, QString(), u"auto_awesome");
    m_parse->setObjectName(QStringLiteral("parseButton"));
    connect(m_parse, &QPushButton::clicked, this, [this] { parse(); });
    auto *parseRow = new QHBoxLayout;
    parseRow->addWidget(m_parse);
    parseRow->addStretch(1);
    col->addLayout(parseRow);

    m_error = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("importError"));
    col->addWidget(m_error);
}

void ImportChartDialog::buildPreview(QVBoxLayout *col) {
    m_preview = new QWidget;
    m_preview->setObjectName(QStringLiteral("importPreview"));
    auto *pv = new QVBoxLayout(m_preview);
    pv->setContentsMargins(0, 4, 0, 0);
    pv->setSpacing(8);
    auto *det = new QHBoxLayout;
    det->setSpacing(6);
    det->addWidget(icons::label(u"check_circle", 18, AppTheme::color(AppTheme::success)));
    m_detected = ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::successText, .wrap = true});
    m_detected->setObjectName(QStringLiteral("detectedLine"));
    det->addWidget(m_detected, 1);
    pv->addLayout(det);
    m_warnings = new QVBoxLayout;
    m_warnings->setSpacing(2);
    pv->addLayout(m_warnings);
    pv->addWidget(fieldRow(m_name, QStringLiteral("Name"), QStringLiteral("nameField")));
    auto *dt = new QHBoxLayout;
    dt->addWidget(fieldRow(m_date, QStringLiteral("Date (YYYY-MM-DD)"), QStringLiteral("dateField")));
    dt->addWidget(fieldRow(m_time, QStringLiteral("Time (HH:MM:SS)"), QStringLiteral("timeField")));
    pv->addLayout(dt);
    pv->addWidget(fieldRow(m_place, QStringLiteral("Place of Birth"), QStringLiteral("placeField")));
    auto *geo = new QHBoxLayout;
    geo->addWidget(fieldRow(m_lat, QStringLiteral("Latitude (+N)"), QStringLiteral("latitudeField")));
    geo->addWidget(fieldRow(m_lon, QStringLiteral("Longitude (+E)"), QStringLiteral("longitudeField")));
    geo->addWidget(fieldRow(m_zone, QStringLiteral("UTC Offset (hrs)"), QStringLiteral("zoneField")));
    pv->addLayout(geo);
    // Pairs each field with the state member it edits, so one loop connects them all. textEdited
    // is emitted for the user's changes and not for setText(), so these handlers need no
    // m_rendering check. No render follows an edit: the zone line catches up at the next one.
    const std::pair<QLineEdit *, QString ImportDialogState::*> bindings[] = {
        {m_name, &ImportDialogState::name},   {m_date, &ImportDialogState::date},
        {m_time, &ImportDialogState::time},   {m_place, &ImportDialogState::place},
        {m_lat, &ImportDialogState::latitude}, {m_lon, &ImportDialogState::longitude},
        {m_zone, &ImportDialogState::zone}};
    for (const auto &[edit, member] : bindings) {
        auto m = member;
        connect(edit, &QLineEdit::textEdited, this, [this, m](const QString &t) { m_state.*m = t; });
    }
    auto *sel = new QHBoxLayout;
    const auto selection = [](const QString &label, QComboBox *&box, const QString &name) {
        auto [w, c] = bareColumn(2);
        c->addWidget(ui::tlabel(label, {.px = 11, .weight = 600, .color = AppTheme::inputLabel}));
        box = new QComboBox;
        box->setObjectName(name);
        c->addWidget(box);
        return w;
    };
    sel->addWidget(selection(QStringLiteral("Ayanamsha"), m_ayanamsa, QStringLiteral("ayanamsaBox")), 3);
    sel->addWidget(selection(QStringLiteral("Gender"), m_gender, QStringLiteral("genderBox")), 2);
    // Each item keeps its English name beside its value, for applyTexts().
    const auto item = [](QComboBox *box, const QString &english, const QString &value) {
        box->addItem(english, value);
        box->setItemData(box->count() - 1, english, kEnglishRole);
    };
    item(m_ayanamsa, QStringLiteral("Lahiri (Chitrapaksha)"), QStringLiteral("1"));
    item(m_ayanamsa, QStringLiteral("B.V. Raman"), QStringLiteral("2"));
    item(m_ayanamsa, QStringLiteral("KP (Krishnamurti)"), QStringLiteral("3"));
    item(m_gender, QStringLiteral("Male"), QStringLiteral("Male"));
    item(m_gender, QStringLiteral("Female"), QStringLiteral("Female"));
    // activated comes from the user's choice and not from setCurrentIndex() in render(). The state
    // takes the item's data, because its text is translated.
    connect(m_ayanamsa, &QComboBox::activated, this, [this] { m_state.ayanamsa = m_ayanamsa->currentData().toString(); });
    connect(m_gender, &QComboBox::activated, this, [this] { m_state.gender = m_gender->currentData().toString(); });
    pv->addLayout(sel);
    m_save = new QCheckBox;
    m_save->setObjectName(QStringLiteral("saveToVault"));
    // Unlike activated, toggled is also emitted when render() calls setChecked(), hence the flag.
    connect(m_save, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_rendering) m_state.saveToVault = on;
    });
    pv->addWidget(m_save);
    col->addWidget(m_preview);
}

// Lies outside the scroll area, so the two final actions stay in view however long the preview is.
void ImportChartDialog::buildFooter(QVBoxLayout *cardCol) {
    m_footer = new QWidget;
    auto *foot = new QHBoxLayout(m_footer);
    foot->setContentsMargins(0, 4, 0, 0);
    foot->addStretch(1);
    m_saveOnly = makeButton(ButtonKind::Secondary, QString(), u"save");
    m_saveOnly->setObjectName(QStringLiteral("saveOnly"));
    connect(m_saveOnly, &QPushButton::clicked, this, [this] { submit(false); });
    m_open = makeButton(ButtonKind::Primary, QString(), u"open_in_new");
    m_open->setObjectName(QStringLiteral("openChart"));
    connect(m_open, &QPushButton::clicked, this, [this] { submit(true); });
    foot->addWidget(m_saveOnly);
    foot->addWidget(m_open);
    cardCol->addWidget(m_footer);
}

void ImportChartDialog::build() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Card *card = dialogCard();
    outer->addWidget(card);
    auto *cardCol = new QVBoxLayout(card);
    cardCol->setContentsMargins(20, 16, 20, 16);
    cardCol->setSpacing(10);

    buildHeader(cardCol);

    auto *scroll = new QScrollArea;
    m_scroll = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = m_body = new QWidget;
    body->setObjectName(QStringLiteral("importBody"));
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 4, 0);
    col->setSpacing(10);
    scroll->setWidget(body);
    // The stretching part of the card: when the height is limited the body scrolls, while header
    // and footer keep their size.
    cardCol->addWidget(scroll, 1);

    buildSources(col);

    buildPreview(col);
    col->addStretch(1);

    buildFooter(cardCol);
    // Needs all the widgets built above. After a language switch render() has to follow it,
    // because the error, the detected line, the warnings and the open button get their translation
    // there.
    applyTexts();
    onLanguageSwitch(this, viewTranslation(), [this] {
        applyTexts();
        render();
    });
}

// Sets the texts that do not depend on the state. m_open is not in the table because its label
// changes with the busy flag, so render() sets it.
void ImportChartDialog::applyTexts() {
    const auto chips = importDialogView(m_state).chips;
    for (int i = 0; i < m_chips.size() && i < chips.size(); ++i) m_chips[i]->setText(buttonText(ui::tr(chips[i].label)));
    const std::pair<QAbstractButton *, const char *> buttons[] = {
        {m_upload, "Upload File (.jhd / PL 9.0 .xml / .pdf / .txt)"},
        {m_sampleJhd, "Sample .jhd"},
        {m_samplePl, "Sample PL 9.0"},
        {m_parse, "Parse Chart Data"},
        {m_save, "Save imported chart to Client Vault / Saved Kundlis"},
        {m_saveOnly, "Save Only"},
    };
    for (const auto &[b, english] : buttons) b->setText(buttonText(ui::tr(QString::fromUtf8(english))));
    m_paste->setPlaceholderText(ui::tr(QStringLiteral("Upload a .jhd / PL 9.0 PDF/text file above, or paste copied chart text here...")));
    m_close->setToolTip(ui::tr(QStringLiteral("Close")));
    // Translates from the stored English name, since the shown text may already be in the previous
    // language. The item values stay untouched, so findData() in render() works in every language.
    for (QComboBox *box : {m_ayanamsa, m_gender})
        for (int i = 0; i < box->count(); ++i) box->setItemText(i, ui::tr(box->itemData(i, kEnglishRole).toString()));
}

// Puts the whole state on the widgets; each handler that changes the state ends with it, apart
// from plain edits. While m_rendering is true, the handlers of signals that also fire for changes
// made by code leave the state alone.
void ImportChartDialog::render() {
    m_rendering = true;
    const ImportDialogView v = view();
    for (int i = 0; i < m_chips.size(); ++i) m_chips[i]->setChecked(v.chips[i].selected);
    m_fileChip->setVisible(v.fileName.has_value());
    if (v.fileName) {
        // Shortened in the middle, so the start of the name and its extension both stay readable.
        // The 360 pixels leave room for the icon within the chip's maximum of 420.
        m_fileChip->setText(m_fileChip->fontMetrics().elidedText(*v.fileName, Qt::ElideMiddle, 360));
        m_fileChip->setToolTip(*v.fileName);
    }
    // Compared first, since setPlainText() resets the cursor and clears the undo history.
    if (m_paste->toPlainText() != m_state.pasteText) m_paste->setPlainText(m_state.pasteText);
    // Kept in English in the state; shown in the interface language.
    m_error->setMessage(v.error ? std::optional(ui::tr(*v.error)) : std::nullopt);
    m_preview->setVisible(v.showsPreview);
    m_footer->setVisible(v.showsPreview);
    m_detected->setText(v.zone.isEmpty() ? ui::tr(v.detected) : ui::tr(v.detected) + QLatin1Char('\n') + ui::tr(v.zone));
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted
    // here. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = m_warnings->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &w : v.warnings)
        m_warnings->addWidget(ui::plainLabel(ui::tr(w), {.px = 12, .weight = 600, .color = AppTheme::toastWarning, .wrap = true}));
    setIfChanged(m_name, m_state.name);
    setIfChanged(m_date, m_state.date);
    setIfChanged(m_time, m_state.time);
    setIfChanged(m_place, m_state.place);
    setIfChanged(m_lat, m_state.latitude);
    setIfChanged(m_lon, m_state.longitude);
    setIfChanged(m_zone, m_state.zone);
    // findData() gives -1 for a value that is not in the list; max() turns that into 0, the first
    // item.
    m_ayanamsa->setCurrentIndex(std::max(0, m_ayanamsa->findData(m_state.ayanamsa)));
    m_gender->setCurrentIndex(std::max(0, m_gender->findData(m_state.gender)));
    m_save->setChecked(m_state.saveToVault);
    m_open->setText(buttonText(ui::tr(v.openLabel)));
    m_open->setIcon(icons::icon(v.openIcon, AppTheme::color(AppTheme::onPrimary), 18));
    // The casts give the list a single type. The edit fields are not in it and can be changed
    // during a calculation, which works on copies.
    for (QWidget *w : {static_cast<QWidget *>(m_close), static_cast<QWidget *>(m_upload),
                       static_cast<QWidget *>(m_sampleJhd), static_cast<QWidget *>(m_samplePl),
                       static_cast<QWidget *>(m_parse), static_cast<QWidget *>(m_save),
                       static_cast<QWidget *>(m_saveOnly), static_cast<QWidget *>(m_open)})
        w->setEnabled(v.controlsEnabled);
    m_rendering = false;
    // The dialog grows with the preview, up to its limit.
    if (QWidget *over = parentWidget()) setGeometry(dialogRect(over->size(), sizeHint()));
}

// A scroll area's own hint is capped, so it is replaced by the full height of its content. With a
// total hint of 500, of which 300 is the scroll area, and a body of 700, the result is 200 + 700 +
// 4 = 904; dialogRect() then limits it to the window.
QSize ImportChartDialog::sizeHint() const {
    const int chrome = QWidget::sizeHint().height() - m_scroll->sizeHint().height();
    return {640, chrome + m_body->sizeHint().height() + 4};
}

QLineEdit *ImportChartDialog::field(const QString &objectName) const { return findChild<QLineEdit *>(objectName); }
// Finds push buttons only: closeButton is a QToolButton and saveToVault a QCheckBox, so both names
// give null here.
QPushButton *ImportChartDialog::button(const QString &objectName) const { return findChild<QPushButton *>(objectName); }

void ImportChartDialog::parse() {
    // No name is passed, so the text is parsed together with the name of the file last loaded, if
    // there is one.
    parseImportText(m_state, std::nullopt, m_env.lookup);
    render();
}

void ImportChartDialog::chooseFormat(ChartImportFormat format) {
    chooseImportFormat(m_state, format, m_env.lookup);
    render();
}

void ImportChartDialog::loadSample(bool jhora) {
    if (m_state.busy) return;
    if (jhora) loadJhoraSample(m_state, m_env.lookup);
    else loadParasharaSample(m_state, m_env.lookup);
    render();
}

// The click handler does not keep the task, so the dialog may be destroyed while this waits. That
// is why `alive` is checked after each co_await, before a member is used again.
QCoro::Task<void> ImportChartDialog::pickFile() {
    if (m_state.busy) co_return;
    auto alive = guard(this);
    FileSelector &files = m_env.files ? *m_env.files : fileSelector();
    const auto picked = co_await files.openFile(chartFileTypes());
    if (!alive) co_return;
    // A file dialog that fails changes only the error; the preview of an earlier import stays.
    if (!picked.ok()) {
        m_state.error = readFailedText(picked.error->message);
        render();
        co_return;
    }
    if (!picked.value) co_return; // cancelled
    const QString path = *picked.value;
    const auto [bytes, failure] = co_await readChartFile(path);
    if (!alive) co_return;
    if (!failure.isEmpty()) {
        // A file too large to read is the import's refusal, which clears the preview.
        if (failure == chart_import::tooLargeMessage()) m_state.parsed.reset();
        m_state.error = failure;
    } else {
        loadImportFile(m_state, QFileInfo(path).fileName(), bytes, m_env.lookup);
    }
    render();
}

// Both footer buttons end here. With `open` false the chart is saved and the dialog closes; with
// true it is saved if the box is ticked, then calculated and opened. Validation comes before busy
// is set, so a refusal saves nothing and leaves the controls enabled.
QCoro::Task<void> ImportChartDialog::submit(bool open) {
    if (m_state.busy) co_return;
    const ValidatedImport checked = validateImport(m_state);
    if (!checked.input) {
        m_state.error = checked.error;
        render();
        co_return;
    }
    auto alive = guard(this);
    m_state.busy = true;
    m_state.error.reset();
    render();
    // The dialog may go away at any co_await below, so what the later steps need is copied into
    // locals first. Saving and calculating go on without it; messages, signals and opening the
    // chart depend on `alive`.
    const KundliInput in = *checked.input;
    const std::optional<ImportedChartData> parsed = m_state.parsed;
    const std::function<void()> onSaved = m_env.onChartSaved;
    const auto calculate = m_env.calculate;
    const auto showResult = m_env.showResult;
    ApiService *api = m_services.api;
    ChartWorkspaceService *workspace = m_services.workspace;
    QString failure;
    try {
        const QJsonObject form = importFormData(in, parsed);
        // Save Only stores the chart whatever the box says. Reading m_state is still allowed here
        // because nothing has been awaited yet.
        if (m_state.saveToVault || !open) {
            VaultOptions o;
            o.idPrefix = importTag();
            o.tag = importVaultTag(parsed);
            const VaultSaveResult saved = co_await api->saveChartToVault(form, in.name, o);
            // Called once the save returns, whatever its outcome and even if the dialog is gone,
            // so the callback must not rely on the dialog.
            if (onSaved) onSaved();
            const SaveOutcomeView said = saveOutcomeView(saved, &ui::tr);
            // Opening says nothing of a save that went well; a failed one is always told.
            if (alive && (!open || !said.savedLocally))
                Snackbar::show(alive->window(), savedText(in.name, said.text), AppTheme::color(said.colour), 6000);
        }
        if (!open) {
            // busy stays set on this path, so the buttons remain disabled until the dialog is
            // closed.
            if (alive) emit alive->finished(true);
            co_return;
        }
        BirthDataOptions b;
        b.gender = in.gender;
        b.timezone = in.timezone;
        b.timezoneName = in.timezoneName;
        // If this throws, the chart is neither calculated nor opened, and the catch below shows
        // the reason.
        co_await api->saveBirthData(in.dob, in.name, in.place, in.tob, in.latitude, in.longitude, b);
        const auto input = std::make_shared<const KundliInput>(in);
        const KundliResultPtr result = co_await calculate(input);
        if (alive) {
            workspace->openChart(input, result);
            // Taken before finished() is emitted, because show() dismisses the overlay on that
            // signal and the dialog should not be used after it. The workspace already holds the
            // chart when showResult runs.
            QWidget *where = alive->window();
            emit alive->finished(true);
            if (showResult) showResult(where, input, result);
        }
        co_return;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // Only a failure gets here, as the successful paths return inside the try. Clearing busy
    // enables the controls again, and the fields keep their values for another attempt.
    if (!alive) co_return;
    m_state.busy = false;
    m_state.error = failedText(failure);
    render();
}

// Gives true after a save or an opened chart, false from the close button, and no value when the
// overlay closes without finished().
QCoro::Task<std::optional<bool>> ImportChartDialog::show(QWidget *anchor, const AppServices &services, Environment env) {
    // Made without a parent, so the render() in the constructor skips setGeometry(); showDialog()
    // gets dialogRect for the placing.
    auto *dialog = new ImportChartDialog(services, std::move(env));
    ModalOverlay *overlay = showDialog(anchor, dialog, dialogRect);
    auto answer = std::make_shared<std::optional<bool>>();
    QObject::connect(dialog, &ImportChartDialog::finished, overlay, [overlay, answer](bool r) {
        *answer = r;
        // Dismissed after the answer is stored, so the value is there when the closed signal
        // resumes the coroutine.
        overlay->dismiss();
    });
    co_await qCoro(overlay, &ModalOverlay::closed);
    co_return *answer;
}

} // namespace vt

/*
 * Runs a chat about a birth chart in a bottom sheet with three faces: a spinner, a birth-details
 * form and the conversation. The chart comes with the options or is cast from the active profile,
 * a saved record or the form; a chart cast here is adopted by useChart, which sets what send() and
 * ask() need. m_form is the working copy of the details, and submit() looks up the place first
 * unless placeConfirmed is set. Coroutines that use the sheet after waiting check a QPointer to it
 * first. A reply naming evaluated charts gets a viewer that draws them.
 */
#include "screens/ai/ai_astrologer_sheet.h"
#include "utils/birth_moment.h"

#include "services/ai_astrologer.h"
#include "services/ai_astrologer_service.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "services/chart_casting.h"
#include "services/offline_city_service.h"
#include "services/saved_charts_service.h"
#include "services/translation_service.h"
#include "screens/ai/ai_message_list.h"
#include "screens/ai/model_key_dialog.h"
#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "utils/astro_deities.h"
#include "utils/city_atlas.h"
#include "services/offline_astrology_dictionary.h"
#include "utils/numeric.h"
#include "screens/saved_charts_screen.h"
#include "utils/birth_form_rules.h"
#include "utils/json_read.h"
#include "widgets/follow_text.h"
#include "widgets/birth_pickers.h"
#include "widgets/bottom_sheet.h"
#include "widgets/busy_ring.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scroll_page.h"
#include "widgets/save_outcome.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"
#include "widgets/ttext.h"
#include "widgets/view_apply.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

namespace {
QColor c(QRgb v) { return AppTheme::color(v); }

struct QuickCity {
    const char *chip, *place;
    double lat, lon;
};
// selectQuickCity gives every row the same offset of 5.5 hours, so a city in another zone cannot
// simply be added. refreshLmt ticks a chip when the first word of its caption occurs in the place
// text: "Howrah / Kolkata" is tested as "howrah", which its own place contains. A new row must
// keep that match.
constexpr QuickCity kQuickCities[] = {
    {"Howrah / Kolkata", "Howrah, West Bengal, India", 22.5958, 88.2636},
    {"New Delhi", "New Delhi, India", 28.6139, 77.209},
    {"Mumbai", "Mumbai, Maharashtra, India", 19.076, 72.8777},
    {"Bengaluru", "Bengaluru, Karnataka, India", 12.9716, 77.5946},
    {"Varanasi", "Varanasi, Uttar Pradesh, India", 25.3176, 82.9739},
    {"Chennai", "Chennai, Tamil Nadu, India", 13.0827, 80.2707},
};

// These English texts are both the translation keys of the chips and the questions sent. A chip
// shows its translation, but a click sends the English string.
const QStringList &suggestedPrompts() {
    static const QStringList p{
        QStringLiteral("💼 Top 3 Professional area for me"),    QStringLiteral("💍 When will I get married?"),
        QStringLiteral("💰 Wealth & Financial Gains (D2)"),     QStringLiteral("🕉️ Past Life Karma & Debts (D60)"),
        QStringLiteral("❤️ What will my spouse be like?"),      QStringLiteral("🎯 Best career timing & opportunities")};
    return p;
}

// Kept in English as one string because it is a translation key: the message label looks the whole
// text up, so any edit here needs the same edit in the translations.
QString welcomeText() {
    return QStringLiteral("Namaste! 🙏 I am your **Divine Vedic AI Astrologer**.\n\n"
                          "Ask me any question about your **Marriage Timing, Career, Past Life Karma, Wealth, or Life "
                          "Direction**.\n\n"
                          "I provide clear guidance and remedies based on your birth chart!");
}

// A choice at the top of the chat (profile, chart): its look is the
// application sheet's "aiPill" rule, its text stands at its left.
QPushButton *pill(const QString &icon, QWidget *parent) {
    auto *b = new QPushButton(parent);
    b->setIcon(icons::icon(icon, c(AppTheme::maroon), 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(36);
    // The application style sheet selects on this property, so the string must match its rule
    // exactly. The same holds for the other "look" values in this code.
    b->setProperty("look", QStringLiteral("aiPill"));
    b->setProperty("textAlign", QStringLiteral("left"));
    return b;
}

// "01-Jan-1995" with the month in the language's own short name.
QString dateShown(QDate d) {
    // The short English month is the key for the language's own name. If the dictionary has none,
    // value_or keeps the English one, so the middle part is not left empty.
    const QString month = birthform::monthShort(d.month());
    return QStringLiteral("%1-%2-%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(OfflineAstrologyDictionary::shortMonth(month, viewTranslation().currentLang()).value_or(month))
        .arg(d.year());
}

QString zoneLabel(double hours) {
    const int m = static_cast<int>(std::lround(hours * 60));
    return QStringLiteral("UTC%1%2:%3")
        .arg(m < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(m) / 60, 2, 10, QLatin1Char('0'))
        .arg(std::abs(m) % 60, 2, 10, QLatin1Char('0'));
}

// Stored profiles may hold a coordinate as a JSON number or as text, so 22.5 and " 22.5 " both
// read as 22.5. A missing value, null or text that is not a number gives the fallback. A real 0 is
// returned as 0 and does not trigger the fallback.
double readNumber(const QJsonValue &v, double fallback) {
    bool ok = false;
    const double d = v.isDouble() ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
    return v.isDouble() || ok ? d : fallback;
}
} // namespace

// The order here is the order of the rows in the chart choice. The part of a label before "("
// doubles as the short name on the chart pill, and the whole label is a translation key, so both
// depend on the exact wording.
const QList<std::pair<QString, QString>> &aiChartLabels() {
    static const QList<std::pair<QString, QString>> rows{
        {"D1", "Rashi (Life & Destiny)"},
        {"D2", "Hora (Wealth & Assets)"},
        {"D3", "Drekkana (Siblings & Courage)"},
        {"D4", "Chaturthamsa (Property & Land)"},
        {"D5", "Panchamsa (Fame & Authority)"},
        {"D6", "Shashthamsa (Health & Enemies)"},
        {"D7", "Saptamsa (Children & Lineage)"},
        {"D8", "Ashtamsa (Longevity & Sudden Events)"},
        {"D9", "Navamsa (Marriage & Dharma)"},
        {"D10", "Dasamsa (Career & Profession)"},
        {"D11", "Rudramsa (Income & Gains)"},
        {"D12", "Dvadasamsa (Parents & Ancestry)"},
        {"D16", "Shodasamsa (Vehicles & Pleasures)"},
        {"D20", "Vimshamsa (Spiritual Progress)"},
        {"D24", "Chaturvimshamsa (Education & Intellect)"},
        {"D27", "Saptavimshamsa (Strengths & Stamina)"},
        {"D30", "Trimshamsa (Misfortunes & Protection)"},
        {"D40", "Khavedamsa (Maternal Blessings)"},
        {"D45", "Akshavedamsa (General Auspiciousness)"},
        {"D60", "Shashtiamsa (Past Life Karma)"},
    };
    return rows;
}

// Cuts the label at its first bracket: "D9" finds "Navamsa (Marriage & Dharma)" and returns
// "Navamsa". A key that is not in the table comes back unchanged, so the pill still shows
// something.
QString aiChartShortName(const QString &key) {
    for (const auto &[k, label] : aiChartLabels())
        if (k == key) return label.section(QLatin1Char('('), 0, 0).trimmed();
    return key;
}

// Works out how far local mean time at a longitude differs from zone time, at 15 degrees an hour
// or 240 seconds a degree. For longitude 88.2636 and zone 5.5 the meridian is 82.5, the difference
// 5.7636 degrees and the correction about 1383 seconds, written "+23m 03s". Noon then becomes
// "12:23:03 PM".
LmtInfo lmtInfo(double longitude, QTime t, double zoneHours) {
    LmtInfo i;
    i.meridian = zoneHours * 15.0;
    i.lonDiffDeg = longitude - i.meridian;
    i.corrSec = 240.0 * i.lonDiffDeg;
    // The sign is written separately, so minutes and seconds are taken from the absolute value;
    // otherwise a western correction would carry a minus in both parts.
    const double a = std::fabs(i.corrSec);
    i.corrFormatted = QStringLiteral("%1%2m %3s")
                          .arg(i.corrSec >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
                          .arg(static_cast<int>(a / 60), 2, 10, QLatin1Char('0'))
                          .arg(static_cast<int>(std::fmod(a, 60)), 2, 10, QLatin1Char('0'));
    // The correction can cross midnight in either direction. At 00:10 with a correction of -1234
    // seconds the total is -634; the remainder of a negative number stays negative in C++, so a
    // day is added before the second remainder, giving 85766 or 11:49:26 PM. The result is a clock
    // time alone and carries no change of date.
    const long long total = t.hour() * 3600LL + t.minute() * 60LL + std::llround(i.corrSec);
    const int s = static_cast<int>(((total % 86400) + 86400) % 86400);
    const int h = s / 3600;
    // Converts to a 12-hour clock: hour 0 shows as 12, hour 12 stays 12 and hour 13 shows as 1. AM
    // or PM is decided below from the 24-hour value.
    const int clock = h == 0 ? 12 : (h > 12 ? h - 12 : h);
    i.lmtFormatted = QStringLiteral("%1:%2:%3 %4")
                         .arg(clock, 2, 10, QLatin1Char('0'))
                         .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                         .arg(s % 60, 2, 10, QLatin1Char('0'))
                         .arg(h < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    return i;
}

// ---------------------------------------------------------------- the sheet

AiAstrologerSheet::AiAstrologerSheet(const AppServices &services, Options options, QWidget *parent)
    : QWidget(parent), m_services(services), m_options(std::move(options)) {
    AiAstrologerService::Seams s;
    s.http = services.http;
    s.preferences = services.preferences;
    s.secrets = services.secrets;
    s.clock = services.clock;
    s.translation = services.translation;
    s.productBaseUrl = services.productBaseUrl;
    // Held by shared_ptr so that ask() can keep its own reference: a request still running when
    // the sheet is closed does not lose the service under it.
    m_ai = std::make_shared<AiAstrologerService>(s);
    m_chartKey = m_options.activeChartKey;
    m_chart = m_options.result;
    m_input = m_options.input;
    // Prefills the form from the given input, field by field, so an empty name or place leaves the
    // form's default standing. This happens before the form is built, because buildForm reads the
    // name and place from m_form.
    if (m_input) {
        if (!m_input->name.trimmed().isEmpty()) m_form.name = m_profileLabel = m_input->name.trimmed();
        if (!m_input->place.trimmed().isEmpty()) m_form.place = m_input->place.trimmed();
        // A zero in either coordinate is taken as not given. The zone is copied in the same branch
        // because it belongs to those coordinates; default coordinates with another place's zone
        // would give a wrong time correction.
        if (m_input->latitude != 0 && m_input->longitude != 0) {
            m_form.latitude = m_input->latitude;
            m_form.longitude = m_input->longitude;
            m_form.timezone = m_input->timezone;
            m_form.timezoneName = m_input->timezoneName;
        }
        m_form.gender = m_input->gender;
    }
    setObjectName(QStringLiteral("aiAstrologerSheet"));
    fillBackground(this, c(AppTheme::surface));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 8, 0, 0);
    v->setSpacing(0);
    v->addWidget(sheetHandle(AppTheme::chipBorder, 5, this), 0, Qt::AlignHCenter);
    v->addWidget(buildHeader());
    m_body = new QStackedWidget(this);
    // The pages must be added in this order, since setFace selects them by index: 0 spinner, 1
    // form, 2 chat.
    m_body->addWidget(buildSpinner());
    m_body->addWidget(buildForm());
    m_body->addWidget(buildChat());
    v->addWidget(m_body, 1);
    // Both refreshes write into widgets made by buildChat and buildForm, so they have to follow
    // the three build calls.
    refreshPills();
    refreshLmt();
    // With a ready chart the sheet opens straight on the conversation. Otherwise it shows the
    // spinner until resolveUserChart, started below, has decided between chat and form.
    setFace(m_chart ? Face::Chat : Face::Resolving);
    onLanguageSwitch(this, viewTranslation(), [this] { retext(); });

    QPointer<AiAstrologerSheet> self(this);
    // The first step waits for the event loop, so the constructor has finished and the caller can
    // connect to chartReady and answered before they fire. A sheet that was given a chart greets
    // and then asks the initial question; one without a chart leaves both to useChart.
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        if (!self->m_chart) {
            self->resolveUserChart();
            return;
        }
        self->welcome();
        const QString q = self->m_options.initialQuestion.trimmed();
        if (!q.isEmpty()) self->send(q);
    });
}

AiAstrologerSheet::~AiAstrologerSheet() = default;

AiAstrologerSheet *AiAstrologerSheet::open(QWidget *anchor, const AppServices &services, Options options) {
    auto *sheet = new AiAstrologerSheet(services, std::move(options));
    showBottomSheet(anchor, sheet, 0.9, 900);
    return sheet;
}

QWidget *AiAstrologerSheet::buildHeader() {
    auto *w = new QWidget(this);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(16, 8, 8, 8);
    auto *badge = new Card(w);
    badge->fill(c(AppTheme::maroon)).radius(20);
    badge->setFixedSize(40, 40);
    auto *bl = new QVBoxLayout(badge);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(icons::label(u"auto_awesome", 22, c(AppTheme::gold)), 0, Qt::AlignCenter);
    h->addWidget(badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(ui::tlabel(QStringLiteral("Divine Vedic AI Astrologer"), {.px = 17, .weight = 700, .color = AppTheme::maroon}));
    texts->addWidget(ui::tlabel(QStringLiteral("Vedic Kundli & Planetary Transits Guidance"), {.px = 12, .color = AppTheme::textMuted}));
    h->addLayout(texts, 1);
    auto *key = new QToolButton(w);
    key->setObjectName(QStringLiteral("modelKeyButton"));
    key->setIcon(icons::icon(u"vpn_key", c(AppTheme::textDark), 20));
    key->setAutoRaise(true);
    key->setToolTip(ui::tr(QStringLiteral("Generative model key")));
    // The key dialog gets the same secret store that was handed to the AI service in the
    // constructor.
    connect(key, &QToolButton::clicked, this, [this] { ai::editModelKey(this, m_services.secrets); });
    h->addWidget(key);
    auto *close = new QToolButton(w);
    close->setIcon(icons::icon(u"close", c(AppTheme::textDark), 22));
    close->setAutoRaise(true);
    close->setToolTip(ui::tr(QStringLiteral("Close")));
    connect(close, &QToolButton::clicked, this, [this] { ModalOverlay::closeFor(this); });
    h->addWidget(close);
    return w;
}

QWidget *AiAstrologerSheet::buildSpinner() {
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->addStretch();
    v->addWidget(new BusyRing(40), 0, Qt::AlignCenter);
    v->addWidget(ui::tlabel(QStringLiteral("Calculating your birth chart & planetary positions..."),
                            {.px = 13, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    v->addStretch();
    return w;
}

// Lays out the conversation page: the two pills, the suggested questions, the message list, the
// waiting line and the input row. The list has stretch 1, so it takes the height the others leave.
// The message list, pills, prompts and send button are kept as members because other methods
// update them.
QWidget *AiAstrologerSheet::buildChat() {
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(12, 4, 12, 12);
    v->setSpacing(8);
    auto *bar = new QHBoxLayout;
    m_profilePill = pill(QStringLiteral("person_pin"), w);
    m_chartPill = pill(QStringLiteral("grid_view"), w);
    connect(m_profilePill, &QPushButton::clicked, this, [this] { openProfileChoice(); });
    connect(m_chartPill, &QPushButton::clicked, this, [this] { openChartChoice(); });
    bar->addWidget(m_profilePill, 1);
    bar->addWidget(m_chartPill, 1);
    v->addLayout(bar);

    auto [row, rh] = bareRow();
    for (const QString &p : suggestedPrompts()) {
        auto *chip = new Chip(ui::tr(p), {}, row);
        // followEnglish is given the English text, so the caption can be translated anew on a
        // language switch, while the click handler goes on sending that English text.
        followEnglish(chip, p);
        connect(chip, &QPushButton::clicked, this, [this, p] { send(p); });
        // Collected so that setThinking can switch all suggestions off while an answer is awaited.
        m_prompts << chip;
        rh->addWidget(chip);
    }
    rh->addStretch();
    v->addWidget(flowing(row));

    // The list asks for rows by index and the sheet builds them from m_messages. An index must
    // therefore exist in m_messages before the list is told of it, an order that appendMessage
    // keeps.
    m_list = new AiMessageList([this](int i) { return buildRow(m_messages[i]); },
                               [this](int i, int width) { return estimateHeight(m_messages[i], width); }, w);
    m_list->setObjectName(QStringLiteral("aiMessages"));
    v->addWidget(m_list, 1);

    m_thinkingLine = new QWidget(w);
    auto *th = new QHBoxLayout(m_thinkingLine);
    th->setContentsMargins(4, 0, 0, 0);
    th->addWidget(new BusyRing(16));
    th->addWidget(ui::tlabel(QStringLiteral("Consulting your birth chart & preparing your answer..."),
                             {.px = 12, .color = AppTheme::textMuted, .italic = true}),
                  1);
    m_thinkingLine->hide();
    v->addWidget(m_thinkingLine);

    auto *input = new QHBoxLayout;
    m_question = new QLineEdit(w);
    m_question->setPlaceholderText(ui::tr(QStringLiteral("Ask anything (e.g. When will I get married?)...")));
    m_question->setMinimumHeight(42);
    m_question->setMaxLength(ai::kMaxQuestionLength);
    m_question->setProperty("look", QStringLiteral("aiQuestion"));
    // Return in the field works independently of the send button, so disabling that button does
    // not block it; send() checks m_thinking itself for this reason.
    connect(m_question, &QLineEdit::returnPressed, this, [this] { send(); });
    input->addWidget(m_question, 1);
    m_send = new QPushButton(w);
    m_send->setFixedSize(42, 42);
    m_send->setIcon(icons::icon(u"send", c(AppTheme::gold), 20));
    m_send->setToolTip(ui::tr(QStringLiteral("Send")));
    m_send->setProperty("look", QStringLiteral("aiSend"));
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    input->addWidget(m_send);
    v->addLayout(input);
    return w;
}

// Builds the birth-details page. The edits and boxes write to m_form, and refreshLmt writes its
// values back to the date and time boxes and the correction card. Those widgets start empty and
// are filled when the constructor calls refreshLmt after the build.
QWidget *AiAstrologerSheet::buildForm() {
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *w = new QWidget;
    // The form's picker boxes and place suggestions: the application sheet's "aiPicker" and "aiSuggestion".
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(16, 8, 16, 16);
    v->setSpacing(8);
    auto *intro = new Card(w);
    intro->fill(c(AppTheme::goldTint)).radius(12);
    auto *ih = new QHBoxLayout(intro);
    ih->addWidget(icons::label(u"auto_awesome", 20, c(AppTheme::maroon)), 0, Qt::AlignTop);
    ih->addWidget(ui::tlabel(QStringLiteral("Welcome to Veltrana Divine AI Astrologer. Enter your birth details or pick a "
                                            "saved profile to receive personalized Vedic guidance, timing, and karmic analysis."),
                             {.px = 13, .color = AppTheme::maroonText, .wrap = true}),
                  1);
    v->addWidget(intro);

    v->addWidget(ui::tlabel(QStringLiteral("Full Name"), {.px = 13, .weight = 600}));
    m_nameEdit = new QLineEdit(m_form.name, w);
    m_nameEdit->setPlaceholderText(ui::tr(QStringLiteral("Enter your name")));
    m_nameEdit->addAction(icons::icon(u"person", c(AppTheme::textMuted), 18), QLineEdit::LeadingPosition);
    // textChanged also fires for setText, which is harmless here: the programmatic calls pass
    // m_form.name, so the same value is written back. The place field below needs the other
    // signal.
    connect(m_nameEdit, &QLineEdit::textChanged, this, [this](const QString &t) { m_form.name = t; });
    v->addWidget(m_nameEdit);

    auto *dt = new QHBoxLayout;
    const auto pickerBox = [w](QStringView icon, const QString &name) {
        auto *b = new QPushButton(w);
        b->setObjectName(name);
        b->setIcon(icons::icon(icon, c(AppTheme::maroon), 18));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(40);
        b->setProperty("look", QStringLiteral("aiPicker"));
        b->setProperty("textAlign", QStringLiteral("left"));
        return b;
    };
    auto *dateCol = new QVBoxLayout;
    dateCol->addWidget(ui::tlabel(QStringLiteral("Birth Date"), {.px = 13, .weight = 600}));
    m_dateBox = pickerBox(u"calendar_month", QStringLiteral("aiBirthDate"));
    connect(m_dateBox, &QPushButton::clicked, this, [this] { pickBirthDate(); });
    dateCol->addWidget(m_dateBox);
    auto *timeCol = new QVBoxLayout;
    timeCol->addWidget(ui::tlabel(QStringLiteral("Birth Time"), {.px = 13, .weight = 600}));
    m_timeBox = pickerBox(u"schedule", QStringLiteral("aiBirthTime"));
    connect(m_timeBox, &QPushButton::clicked, this, [this] { pickBirthTime(); });
    timeCol->addWidget(m_timeBox);
    dt->addLayout(dateCol, 1);
    dt->addLayout(timeCol, 1);
    v->addLayout(dt);

    auto *placeHead = new QHBoxLayout;
    placeHead->addWidget(ui::tlabel(QStringLiteral("Birth Place"), {.px = 13, .weight = 600}), 1);
    m_searching = ui::tlabel(QStringLiteral("Searching..."), {.px = 11, .color = AppTheme::textMuted});
    m_searching->hide();
    placeHead->addWidget(m_searching);
    v->addLayout(placeHead);
    m_placeEdit = new QLineEdit(m_form.place, w);
    m_placeEdit->setPlaceholderText(ui::tr(QStringLiteral("Type city name (e.g. Howrah, Kolkata)")));
    m_placeEdit->setClearButtonEnabled(true);
    m_placeEdit->addAction(icons::icon(u"location_on", c(AppTheme::textMuted), 18), QLineEdit::LeadingPosition);
    // textEdited fires for edits by the user and not for setText. That matters because
    // onPlaceEdited clears placeConfirmed: with textChanged, picking a city would set the field's
    // text and at once mark its coordinates as unconfirmed.
    connect(m_placeEdit, &QLineEdit::textEdited, this, [this](const QString &t) { onPlaceEdited(t); });
    v->addWidget(m_placeEdit);
    auto *sugg = new QWidget(w);
    m_suggestionBox = new QVBoxLayout(sugg);
    m_suggestionBox->setContentsMargins(0, 0, 0, 0);
    m_suggestionBox->setSpacing(0);
    v->addWidget(sugg);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    // A search starts 350 ms after the last keystroke, since onPlaceEdited restarts the timer.
    // Typing a whole name quickly therefore leads to one lookup and not one per letter.
    m_searchTimer->setInterval(350);
    connect(m_searchTimer, &QTimer::timeout, this, [this] { searchPlace(m_placeEdit->text().trimmed()); });

    auto [cities, ch] = bareRow();
    // The chips are appended in table order, so m_cityChips[i] belongs to kQuickCities[i];
    // refreshLmt and selectQuickCity both depend on that.
    for (int i = 0; i < int(std::size(kQuickCities)); ++i) {
        auto *chip = new Chip(ui::tr(QString::fromUtf8(kQuickCities[i].chip)), {}, cities);
        followEnglish(chip, QString::fromUtf8(kQuickCities[i].chip));
        chip->setCheckable(true);
        connect(chip, &QPushButton::clicked, this, [this, i] { selectQuickCity(i); });
        m_cityChips << chip;
        ch->addWidget(chip);
    }
    ch->addStretch();
    v->addWidget(flowing(cities));

    auto *lmt = new Card(w);
    lmt->fill(c(AppTheme::onPrimary)).border(c(AppTheme::chipBorder)).radius(12);
    auto *lv = new QVBoxLayout(lmt);
    auto *lh = new QHBoxLayout;
    lh->addWidget(icons::label(u"timer", 18, c(AppTheme::maroon)));
    lh->addWidget(ui::tlabel(QStringLiteral("Vedic Local Time Correction (LMT)"), {.px = 13, .weight = 700, .color = AppTheme::maroon}), 1);
    m_lmtChip = ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::maroon});
    lh->addWidget(m_lmtChip);
    lv->addLayout(lh);
    m_lmtLine = ui::plainLabel(QString(), {.px = 12});
    lv->addWidget(m_lmtLine);
    m_lmtNote = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::textMuted, .italic = true, .wrap = true});
    lv->addWidget(m_lmtNote);
    v->addWidget(lmt);

    m_formError = ui::plainLabel(QString(), {.px = 13, .weight = 600, .color = AppTheme::danger, .wrap = true});
    m_formError->hide();
    v->addWidget(m_formError);
    auto *submitButton = makeButton(ButtonKind::Primary, QString(), u"auto_awesome", w);
    followEnglish(submitButton, QStringLiteral("Calculate & Consult AI Astrologer"));
    connect(submitButton, &QPushButton::clicked, this, [this] { submitForm(); });
    v->addWidget(submitButton);
    auto *saved = makeButton(ButtonKind::Text, QString(), u"folder_open", w);
    followEnglish(saved, QStringLiteral("Or Select From Saved Profiles"));
    saved->setObjectName(QStringLiteral("aiFormSaved"));
    connect(saved, &QPushButton::clicked, this, [this] { selectFromSavedProfiles(); });
    v->addWidget(saved, 0, Qt::AlignHCenter);
    v->addStretch();
    scroll->setWidget(w);
    return scroll;
}

// The indexes follow the order in which the constructor filled the stack. Changing face does not
// touch the form, the messages or the error text, so a user returning to the form finds the
// entries as they were.
void AiAstrologerSheet::setFace(Face f) {
    m_face = f;
    m_body->setCurrentIndex(f == Face::Resolving ? 0 : f == Face::Form ? 1 : 2);
}

void AiAstrologerSheet::showForm() { setFace(Face::Form); }

// Asks isHidden rather than isVisible: a label on a page that is not in front is not visible, yet
// its error is still set. isHidden is true only after an explicit hide here.
QString AiAstrologerSheet::formError() const { return m_formError->isHidden() ? QString() : m_formError->text(); }

// "My Profile" is a text of the application and is translated, while any other label is a person's
// name and is shown as entered. The chart pill joins key and short name, as in "D9 · Navamsa".
void AiAstrologerSheet::refreshPills() {
    m_profilePill->setText(m_profileLabel == QLatin1String("My Profile") ? ui::tr(m_profileLabel) : m_profileLabel);
    m_chartPill->setText(m_chartKey + QStringLiteral(" · ") + ui::tr(aiChartShortName(m_chartKey)));
}

// Brings the form's derived texts in line with m_form: date, time, time correction and the ticked
// city. It must be called after any change to the date, time, place, coordinates or zone, because
// nothing watches those fields.
void AiAstrologerSheet::refreshLmt() {
    if (!m_lmtChip) return;
    m_dateBox->setText(dateShown(m_form.date));
    // The locale's own short clock, to the minute (a birth time has no seconds here).
    QString clock = QLocale().timeFormat(QLocale::ShortFormat);
    // Drops the seconds from a locale pattern that has them, with either separator: "HH:mm:ss"
    // becomes "HH:mm" and "HH.mm.ss" becomes "HH.mm".
    clock.remove(QRegularExpression(QStringLiteral("[:.]ss")));
    m_timeBox->setText(QLocale().toString(m_form.time, clock));
    // The correction uses the stored coordinates and zone, whatever the place text says, so while
    // a new place is being typed it still shows the last known position.
    const LmtInfo i = lmtInfo(m_form.longitude, m_form.time, m_form.timezone);
    m_lmtChip->setText(i.corrFormatted);
    m_lmtLine->setText(QStringLiteral("%1° N, %2° E   LMT: %3")
                           .arg(QString::number(m_form.latitude, 'f', 2), QString::number(m_form.longitude, 'f', 2),
                                i.lmtFormatted));
    // A whole meridian is written without decimals and others with one: zone 5 gives "75", zone
    // 5.5 gives "82.5".
    const QString meridian = QString::number(i.meridian, 'f', i.meridian == std::floor(i.meridian) ? 0 : 1);
    m_lmtNote->setText(ui::tr(QStringLiteral("Exact birth meridian correction")) + QStringLiteral(" (") +
                       QString::number(std::fabs(i.lonDiffDeg), 'f', 2) + QStringLiteral("° ") +
                       ui::tr(i.lonDiffDeg >= 0 ? QStringLiteral("East") : QStringLiteral("West")) + QStringLiteral(" of ") +
                       meridian + QStringLiteral("°E, ") + zoneLabel(m_form.timezone) + QStringLiteral(") ") +
                       ui::tr(QStringLiteral("for precise Lagna & D60 calculation.")));
    const QString place = m_form.place.toLower();
    // The ticks follow the place text rather than the last chip clicked, so a tick disappears when
    // the user types another city and also appears for a place loaded from a profile.
    for (int i2 = 0; i2 < m_cityChips.size(); ++i2)
        m_cityChips[i2]->setChecked(place.contains(QString::fromUtf8(kQuickCities[i2].chip).section(QLatin1Char(' '), 0, 0).toLower()));
}

// Rewrites the texts that were fetched with ui::tr once and do not follow the language themselves.
// refreshLmt is included because the month name and the correction note are translated as well.
void AiAstrologerSheet::retext() {
    refreshPills();
    refreshLmt();
    m_question->setPlaceholderText(ui::tr(QStringLiteral("Ask anything (e.g. When will I get married?)...")));
    m_send->setToolTip(ui::tr(QStringLiteral("Send")));
    m_nameEdit->setPlaceholderText(ui::tr(QStringLiteral("Enter your name")));
    m_placeEdit->setPlaceholderText(ui::tr(QStringLiteral("Type city name (e.g. Howrah, Kolkata)")));
}

void AiAstrologerSheet::welcome() {
    // The greeting is ours, unlike the replies, so it is shown in the UI language.
    appendMessage({false, welcomeText(), {}, nullptr, true});
}

// The message is stored before the list grows, because the list builds and measures rows by index
// into m_messages. Scrolling comes last so that the new row is counted.
void AiAstrologerSheet::appendMessage(AiChatMessage m) {
    m_messages << m;
    m_list->append();
    scrollToBottom();
}

// Until a row has been built once its height is guessed from its text, so
// that the scroll bar is about right for a long conversation.
int AiAstrologerSheet::estimateHeight(const AiChatMessage &m, int width) {
    // The margins taken off are wider for a question, whose bubble is indented. At width 400 a
    // question keeps 290 pixels, or 36 characters at 8 pixels each; a paragraph of 100 characters
    // counts as 1 + 100 / 36 = 3 lines and the row as 84 pixels. The lower limits keep the
    // division valid when the width is tiny or still zero.
    const int textWidth = std::max(80, width - (m.isUser ? 110 : 60));
    const int perLine = std::max(10, textWidth / 8);
    int lines = 0;
    // The leading 1 gives an empty paragraph its line, so blank lines between paragraphs are
    // counted too.
    for (const QString &para : m.text.split(QLatin1Char('\n'))) lines += 1 + int(para.size()) / perLine;
    int h = lines * 20 + 24;
    if (!m.isUser) h += 30; // the copy button
    if (!m.isUser && !m.evaluatedCharts.isEmpty() && m.chart) h += 400; // the viewer
    return h;
}

// Builds a row from the message alone and keeps no state of its own, so it can be called at any
// time for any index. A question gets a gradient bubble at the right; a reply gets a bordered
// bubble with selectable text, a copy button and, when it has both charts and a chart object, the
// viewer above the text.
QWidget *AiAstrologerSheet::buildRow(const AiChatMessage &m) {
    auto [row, h] = bareRow();
    if (m.isUser) {
        h->addSpacing(60);
        h->addStretch();
        auto *bubble = new Card(row);
        bubble->gradient(c(AppTheme::maroonTab), c(AppTheme::maroon)).radius(14);
        auto *bl = new QVBoxLayout(bubble);
        bl->setContentsMargins(14, 10, 14, 10);
        bl->addWidget(ui::tlabel(m.text, {.px = 14, .color = AppTheme::onPrimary, .wrap = true}));
        h->addWidget(bubble);
    } else {
        auto *bubble = new Card(row);
        bubble->fill(c(AppTheme::onPrimary)).border(c(AppTheme::chipBorder)).radius(14);
        auto *bl = new QVBoxLayout(bubble);
        bl->setContentsMargins(14, 10, 14, 10);
        // The condition is the same as in estimateHeight, which adds 400 pixels for the viewer;
        // the two have to change together or the scroll bar will jump when the row is built.
        if (!m.evaluatedCharts.isEmpty() && m.chart) bl->addWidget(new AiEvaluatedChartsViewer(m.evaluatedCharts, m.chart, bubble));
        // Our own texts follow the language; the replies are shown as they came.
        auto *text = m.ours ? ui::tlabel(m.text, {.px = 14, .wrap = true}) : ui::plainLabel(m.text, {.px = 14, .wrap = true});
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bl->addWidget(text);
        auto *copy = new QToolButton(bubble);
        copy->setObjectName(QStringLiteral("aiCopy"));
        copy->setIcon(icons::icon(u"content_copy", c(AppTheme::textMuted), 16));
        copy->setAutoRaise(true);
        copy->setToolTip(ui::tr(QStringLiteral("Copy prediction")));
        // The handler may use the text label directly, since the label and the button share the
        // bubble as parent and are destroyed with it. It copies what the label shows, so a
        // greeting is copied in the current language.
        connect(copy, &QToolButton::clicked, this, [this, text] {
            QApplication::clipboard()->setText(text->text());
            Snackbar::show(this, ui::tr(QStringLiteral("Astrological prediction copied to clipboard!")));
        });
        bl->addWidget(copy, 0, Qt::AlignRight);
        h->addWidget(bubble, 1);
    }
    return row;
}

void AiAstrologerSheet::scrollToBottom() { m_list->scrollToEnd(); }

// One switch for all signs of a running request: the flag that send() checks, the waiting line,
// the send button and the suggestions. The question field stays enabled, so the next question can
// be typed meanwhile.
void AiAstrologerSheet::setThinking(bool on) {
    m_thinking = on;
    m_thinkingLine->setVisible(on);
    m_send->setEnabled(!on);
    for (QPushButton *p : m_prompts) p->setEnabled(!on);
}

// A null text means "take the input field", and a text passed in is used as given. Blank questions
// and questions during a running request are dropped. Without a chart the form is shown instead,
// and a typed question stays in the field because it has not been cleared yet.
void AiAstrologerSheet::send(const QString &text) {
    const QString q = text.isNull() ? m_question->text().trimmed() : text;
    if (q.trimmed().isEmpty() || m_thinking) return;
    if (!m_chart) {
        setFace(Face::Form);
        return;
    }
    // Cleared once the question is accepted, so that a rejected one is not lost.
    m_question->clear();
    appendMessage({true, q, {}, nullptr});
    // Set before ask() starts, so no second question can be accepted while the first is under way.
    setThinking(true);
    ask(q);
}

// Takes the question by value because a coroutine keeps its parameters in its own frame, whereas a
// reference could dangle once the caller has returned. A failure ends in a message of our own, so
// each accepted question gets some reply while the sheet is open.
QCoro::Task<void> AiAstrologerSheet::ask(QString question) {
    QPointer<AiAstrologerSheet> self(this);
    // The chart and the service are held locally across the wait: the user may close the sheet or
    // load another profile in the meantime, and the request still refers to these objects.
    const auto chart = m_chart;
    const std::shared_ptr<AiAstrologerService> ai = m_ai;
    std::optional<AiChartAnswer> answer;
    // An exception leaves the answer empty, and that case is handled after the block, together
    // with the check that the sheet still exists.
    try {
        answer = co_await ai->askAstrologer(m_chartKey, m_input, question, *chart);
    } catch (const std::exception &) {
    }
    if (!self) co_return;
    if (answer) appendMessage({false, answer->answer, answer->evaluatedCharts, m_chart});
    else appendMessage({false, QStringLiteral("Could not complete chart calculation. Please try asking again."), {}, nullptr, true});
    // Runs for an answer and for a failure alike; if it were skipped, send() would refuse every
    // later question.
    setThinking(false);
    emit answered();
}

// Changes the chart named in later questions; the messages already shown keep theirs. Choosing the
// current key again does nothing, so no notice appears. A key missing from the table is still
// accepted, but without a notice.
void AiAstrologerSheet::setChartKey(const QString &key) {
    if (key == m_chartKey) return;
    m_chartKey = key;
    refreshPills();
    for (const auto &[k, label] : aiChartLabels())
        if (k == key)
            Snackbar::show(this, ui::tr(QStringLiteral("Switched chart context to")) + QLatin1Char(' ') + key +
                                     QStringLiteral(": ") + ui::tr(label));
}

namespace {
// Declared ahead because openChartChoice uses it before the definition, which stands with the
// other sheet helpers below.
Card *sheetCard(const QString &name, QVBoxLayout **body);
} // namespace

void AiAstrologerSheet::openChartChoice() {
    QVBoxLayout *v = nullptr;
    Card *box = sheetCard(QStringLiteral("aiChartChoice"), &v);
    auto *title = new QHBoxLayout;
    title->addWidget(ui::tlabel(QStringLiteral("Select Divisional Chart"), {.px = 16, .weight = 700, .color = AppTheme::maroon}), 1);
    auto *close = new QToolButton(box);
    close->setIcon(icons::icon(u"close", c(AppTheme::textDark), 20));
    close->setAutoRaise(true);
    close->setToolTip(ui::tr(QStringLiteral("Close")));
    connect(close, &QToolButton::clicked, box, [box] { ModalOverlay::closeFor(box); });
    title->addWidget(close);
    v->addLayout(title);
    v->addWidget(ui::tlabel(QStringLiteral("Switch the primary Vedic chart perspective for the astrologer:"),
                            {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    auto *scroll = new QScrollArea(box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *lv = new QVBoxLayout(list);
    // The choice is a separate widget, so its handlers hold a guarded pointer to the chat sheet
    // and check it before calling back.
    QPointer<AiAstrologerSheet> self(this);
    for (const auto &[key, label] : aiChartLabels()) {
        // "&" would mark a shortcut letter in a button: it is doubled to show as itself.
        auto *b = new QPushButton(QString(key + QStringLiteral("   ") + ui::tr(label)).replace(QLatin1Char('&'), QStringLiteral("&&")), list);
        b->setObjectName(QStringLiteral("aiChartRow"));
        const bool on = key == m_chartKey;
        if (on) b->setIcon(icons::icon(u"check", c(AppTheme::maroon), 18));
        b->setProperty("look", QStringLiteral("aiChartRow"));
        // A dynamic property next to "look", which lets the style sheet tell the current chart's
        // row from the others.
        b->setProperty("on", on);
        b->setProperty("textAlign", QStringLiteral("left"));
        const QString k = key;
        connect(b, &QPushButton::clicked, box, [self, box, k] {
            ModalOverlay::closeFor(box);
            if (self) self->setChartKey(k);
        });
        lv->addWidget(b);
    }
    scroll->setWidget(list);
    v->addWidget(scroll, 1);
    // The rows are in a scroll area with stretch, so the title stays in place while the twenty
    // charts scroll within the height allowed.
    showBottomSheet(this, box, 0.7, 720);
}

namespace {

// A sheet's own ground, with the drag handle on top.
Card *sheetCard(const QString &name, QVBoxLayout **body) {
    // Returns the card and hands out its column through body, with the handle already first in it,
    // so callers just add their content below. The card has no parent until showBottomSheet takes
    // it.
    auto *box = new Card;
    box->fill(c(AppTheme::surface)).radius(16);
    box->setObjectName(name);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(16, 10, 16, 16);
    v->setSpacing(8);
    v->addWidget(sheetHandle(AppTheme::chipBorder, 5, box), 0, Qt::AlignHCenter);
    *body = v;
    return box;
}

// One row of a choice: an icon, a title and the lines under it.
Card *optionRow(QStringView icon, const QString &title, const QString &lines, bool highlighted) {
    // Builds the row without connecting it; the caller attaches the click. Highlighting changes
    // the fill, the border colour and the border width together. The horizontal layout stays
    // reachable through layout(), and showSavedProfiles uses that to append a check mark.
    auto *row = new Card;
    row->fill(c(highlighted ? AppTheme::goldTint : AppTheme::onPrimary))
        .border(c(highlighted ? AppTheme::maroon : AppTheme::chipBorder), highlighted ? 1.5 : 1)
        .radius(12);
    row->clickable();
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(12, 8, 12, 8);
    h->addWidget(icons::label(icon, 22, c(AppTheme::maroon)));
    auto *t = new QVBoxLayout;
    t->setSpacing(1);
    t->addWidget(ui::plainLabel(title, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}));
    // One line a label: wrapped labels would ask the sheet for the height of their narrowest wrap.
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        t->addWidget(ui::plainLabel(line, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
    h->addLayout(t, 1);
    return row;
}

// Goes through QVariant so that a number reads as well as text: a latitude stored as 22.5 gives
// "22.5". A missing key and a JSON null both give an empty string, so callers have a single test
// for absence.
QString textOf(const QJsonObject &o, const char *key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isUndefined() || v.isNull() ? QString() : v.toVariant().toString();
}

// A value of the record's birth data, else of the record itself.
QString recordText(const QJsonObject &form, const QJsonObject &record, const char *key) {
    // An empty value in the form data counts as absent, so it does not hide a value that the
    // record itself holds.
    const QString f = textOf(form, key);
    return f.isEmpty() ? textOf(record, key) : f;
}

} // namespace

// Reads ISO dates first, then three numbers split by "-" or "/", using the four-digit part to find
// the year. "1995/1/5" is read as year, month, day, and "15/01/1995" as day, month, year.
// "15/01/95" has no four-digit part and gives nothing, because its order would be a guess.
std::optional<QDate> aiProfileDate(const QString &text) {
    const QString t = text.trimmed();
    if (const QDate iso = QDate::fromString(t, Qt::ISODate); iso.isValid()) return iso;
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[-/]")));
    if (parts.size() != 3) return std::nullopt;
    int n[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // A default QDate is invalid, so when neither end has four digits the validity check below
    // rejects it without a branch of its own.
    QDate d;
    if (parts[0].trimmed().size() == 4) d = QDate(n[0], n[1], n[2]);
    else if (parts[2].trimmed().size() == 4) d = QDate(n[2], n[1], n[0]);
    // A month or day out of range is no date of this person: nothing, never a rolled-over day.
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// Reads 24-hour and AM/PM times from digits and colons alone. "2:30 PM" becomes 14:30, "12:05 am"
// becomes 0:05, and "14:30:10" becomes 14:30 because a third part is ignored. "25:00" fails the
// range check and gives nothing, as does a text without any hour digits.
std::optional<QTime> aiProfileTime(const QString &text) {
    const QString t = text.trimmed();
    const bool pm = t.contains(QLatin1String("pm"), Qt::CaseInsensitive);
    const bool am = !pm && t.contains(QLatin1String("am"), Qt::CaseInsensitive);
    QString kept;
    for (const QChar ch : t)
        if (ch.isDigit() || ch == QLatin1Char(':')) kept += ch;
    const QStringList parts = kept.split(QLatin1Char(':'));
    if (parts.isEmpty() || parts[0].isEmpty()) return std::nullopt;
    bool ok = false;
    int hour = parts[0].toInt(&ok);
    if (!ok) hour = 12;
    const int minute = parts.size() > 1 ? parts[1].toInt() : 0;
    // Noon and midnight are the special cases: 12 pm must stay 12, hence the test for less than
    // 12, and 12 am must become 0.
    if (pm && hour < 12) hour += 12;
    if (am && hour == 12) hour = 0;
    const QTime time(hour, minute);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

// Offers two ways to change the person: a saved profile or the form. The current profile is
// displayed above them as information and cannot be clicked; it is left out as long as no input
// has been adopted.
void AiAstrologerSheet::openProfileChoice() {
    QVBoxLayout *v = nullptr;
    Card *box = sheetCard(QStringLiteral("aiProfileOptions"), &v);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(u"account_circle", 22, c(AppTheme::maroon)));
    head->addWidget(ui::tlabel(QStringLiteral("Profile & Birth Details"), {.px = 16, .weight = 700, .color = AppTheme::maroon}), 1);
    v->addLayout(head);
    if (m_input) {
        auto *current = new Card(box);
        current->fill(c(AppTheme::goldTint)).radius(12);
        auto *cl = new QVBoxLayout(current);
        cl->setContentsMargins(12, 8, 12, 8);
        cl->addWidget(ui::plainLabel(ui::tr(QStringLiteral("Current Active:")) + QLatin1Char(' ') + m_input->name,
                                     {.px = 13, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}));
        cl->addWidget(ui::plainLabel(m_input->dob + QLatin1Char(' ') + ui::tr(QStringLiteral("at")) + QLatin1Char(' ') +
                                         m_input->tob + QStringLiteral(" • ") + m_input->place,
                                     {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
        v->addWidget(current);
    }
    QPointer<AiAstrologerSheet> self(this);
    Card *saved = optionRow(u"folder_shared", ui::tr(QStringLiteral("Select from Saved Profiles")),
                            ui::tr(QStringLiteral("Pick another horoscope from your saved charts")), false);
    saved->setObjectName(QStringLiteral("aiOptionSaved"));
    // The connection's context is the choice itself, so it ends with it, while the chat sheet is
    // reached through the guarded pointer. The choice is closed before the next sheet or face is
    // opened.
    connect(saved, &Card::clicked, box, [self, box] {
        ModalOverlay::closeFor(box);
        if (self) self->selectFromSavedProfiles();
    });
    v->addWidget(saved);
    Card *fresh = optionRow(u"edit", ui::tr(QStringLiteral("Enter New Birth Details")),
                            ui::tr(QStringLiteral("Edit date, time, and birth place manually")), false);
    fresh->setObjectName(QStringLiteral("aiOptionNew"));
    connect(fresh, &Card::clicked, box, [self, box] {
        ModalOverlay::closeFor(box);
        if (self) self->showForm();
    });
    v->addWidget(fresh);
    showBottomSheet(this, box, 0.7, 720);
}

// Gathers the active profile and the account's saved charts, then shows them. The active profile
// is read before the request, and a guest makes no request at all. When both sources are empty,
// the full chart picker opens directly instead of an empty list.
QCoro::Task<void> AiAstrologerSheet::selectFromSavedProfiles() {
    QPointer<AiAstrologerSheet> self(this);
    ApiService *api = m_services.api;
    // Kept as a shared_ptr in the coroutine's frame so that the client stays alive for the whole
    // request, even if the sheet is closed during it.
    const std::shared_ptr<Http> http = m_services.http;
    const std::optional<QJsonObject> active = api->getBirthData();
    QList<QJsonObject> server;
    if (api->isLoggedIn() && !api->savedChartsIdentityParams().isEmpty()) {
        // The account's list on the server; any failure leaves it empty, unsaid.
        const HttpResponse r = co_await http->get(api->buildSavedChartsUri(), m_options.savedListTimeoutMs,
                                                  api->savedChartsHeaders());
        // A body counts only if the transport succeeded, the status is 200, "success" is the JSON
        // value true and "data" is an array. The strings and numbers that could stand for true do
        // not pass, and array entries that are not objects are skipped.
        if (r.error == HttpResponse::Error::None && r.status == 200) {
            bool ok = false;
            const QJsonObject o = json::parseObject(r.body, &ok);
            if (ok && o.value(QLatin1String("success")) == QJsonValue(true) && o.value(QLatin1String("data")).isArray())
                for (const QJsonValue &v : o.value(QLatin1String("data")).toArray())
                    if (v.isObject()) server << v.toObject();
        }
    }
    if (!self) co_return;
    if (!active && server.isEmpty()) {
        pickFromAllCharts();
        co_return;
    }
    showSavedProfiles(active, server);
}

// Shows the active profile first, highlighted, and below it the server's records in the order
// received. Either part may be absent. Each click closes this sheet and hands the complete record
// to applySelectedProfile, which does the reading; the texts here are just for display.
void AiAstrologerSheet::showSavedProfiles(const std::optional<QJsonObject> &active, const QList<QJsonObject> &server) {
    QVBoxLayout *v = nullptr;
    Card *box = sheetCard(QStringLiteral("aiSavedProfiles"), &v);
    QPointer<AiAstrologerSheet> self(this);
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(QStringLiteral("Select Saved Profile"), {.px = 16, .weight = 700, .color = AppTheme::maroon}), 1);
    auto *all = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("All Charts")), u"folder_shared", box);
    all->setObjectName(QStringLiteral("aiAllCharts"));
    connect(all, &QPushButton::clicked, box, [self, box] {
        ModalOverlay::closeFor(box);
        if (self) self->pickFromAllCharts();
    });
    head->addWidget(all);
    v->addLayout(head);
    if (active && (active->contains(QLatin1String("dob")) || active->contains(QLatin1String("name")))) {
        // Copied because the row is clicked long after this call, when the caller's object behind
        // the reference may be gone. The records in the loop below are captured by value for the
        // same reason.
        const QJsonObject a = *active;
        const QString name = textOf(a, "name");
        Card *row = optionRow(u"person", name.isEmpty() ? ui::tr(QStringLiteral("Active Profile")) : name,
                              textOf(a, "dob") + QLatin1Char(' ') + ui::tr(QStringLiteral("at")) + QLatin1Char(' ') +
                                  textOf(a, "tob") + QStringLiteral(" · ") + textOf(a, "place"),
                              true);
        row->setObjectName(QStringLiteral("aiActiveProfile"));
        row->layout()->addWidget(icons::label(u"check_circle", 20, c(AppTheme::maroon)));
        connect(row, &Card::clicked, box, [self, box, a] {
            ModalOverlay::closeFor(box);
            if (self) self->applySelectedProfile(a);
        });
        v->addWidget(row);
    }
    if (!server.isEmpty()) {
        auto *scroll = new QScrollArea(box);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto [list, lv] = bareColumn(6);
        int listHeight = 0;
        for (const QJsonObject &record : server) {
            const QJsonObject form = SavedChartsService::parseFormData(record.value(QLatin1String("form_data")));
            // The title falls back from the record's title to the name in its form data and then
            // to a plain word, so a row cannot be blank.
            QString title = textOf(record, "title");
            if (title.isEmpty()) title = textOf(form, "name");
            if (title.isEmpty()) title = QStringLiteral("Profile");
            const QString place = textOf(form, "place");
            const QString dob = textOf(form, "dob"), tob = textOf(form, "tob");
            QString lines = dob.isEmpty() && tob.isEmpty() ? QString()
                                                           : dob + QLatin1Char(' ') + ui::tr(QStringLiteral("at")) + QLatin1Char(' ') + tob;
            if (!place.isEmpty()) lines += QLatin1Char('\n') + place;
            Card *row = optionRow(u"account_circle", title, lines, false);
            row->setObjectName(QStringLiteral("aiSavedRecord"));
            connect(row, &Card::clicked, box, [self, box, record] {
                ModalOverlay::closeFor(box);
                if (self) self->applySelectedProfile(record);
            });
            lv->addWidget(row);
            // Adds up the rows' own heights, with 6 for the column's spacing, to learn how tall
            // the list would be in full.
            listHeight += row->sizeHint().height() + 6;
        }
        lv->addStretch(1);
        scroll->setWidget(list);
        // At most 45 % of the window; the rest scrolls.
        const int cap = int((window() ? window()->height() : 720) * 0.45);
        // The height is fixed to the smaller of the content and the cap. In a window 1000 pixels
        // high the cap is 450: ten rows of 54 plus 6 need 600 and scroll, while three need 180 and
        // leave no empty space.
        scroll->setFixedHeight(std::min(listHeight, cap));
        v->addWidget(scroll);
    }
    showBottomSheet(this, box, 0.8, 720);
}

void AiAstrologerSheet::pickFromAllCharts() {
    // The sheet is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, but captures live in the lambda object, a temporary that is gone after
    // this statement while the coroutine is still waiting for the picker.
    [](QPointer<AiAstrologerSheet> self) -> QCoro::Task<void> {
        const std::optional<QJsonObject> record = co_await SavedChartsScreen::pick(self);
        // Covers both ends without a choice: the sheet was closed meanwhile, or the picker
        // returned no record.
        if (!self || !record) co_return;
        // The picker's new-chart answer asks for the form, as "Enter New Birth Details" does.
        if (record->value(QLatin1String("action")).toString() == QLatin1String("new_form")) self->showForm();
        else self->applySelectedProfile(*record);
    }(QPointer<AiAstrologerSheet>(this));
}

// Copies a record into the form and then submits it as if the user had typed it, so casting,
// saving and error handling stay in submit(). Values from the form data win over those of the
// record, except for the name, where the title comes first. A missing place or time leaves the
// form's value standing; a missing gender clears it.
void AiAstrologerSheet::applySelectedProfile(const QJsonObject &record) {
    const QJsonObject form = SavedChartsService::parseFormData(record.value(QLatin1String("form_data")));
    QString name = textOf(record, "title");
    if (name.isEmpty()) name = textOf(form, "name");
    if (name.isEmpty()) name = textOf(record, "name");
    if (name.isEmpty()) name = QStringLiteral("User");
    const QString place = recordText(form, record, "place");
    // Missing, unreadable and non-finite numbers all become 0, which the test below treats as "no
    // coordinates".
    const auto number = [&](const char *key) {
        bool ok = false;
        const double d = recordText(form, record, key).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0.0;
    };
    const double lat = number("lat"), lon = number("lon");
    const QString date = recordText(form, record, "dob"), time = recordText(form, record, "tob");

    m_form.name = name;
    if (!place.isEmpty()) m_form.place = place;
    // Coordinates and zone are replaced together or not at all. A record lacking either coordinate
    // keeps the old position for the moment; if it names a place, submit() will look that up.
    if (lat != 0 && lon != 0) {
        m_form.latitude = lat;
        m_form.longitude = lon;
        // The profile's own zone; without one, the zone of its place, never the computer's.
        const QJsonValue zone = form.contains(QLatin1String("timezone")) ? form.value(QLatin1String("timezone"))
                                                                          : record.value(QLatin1String("timezone"));
        // The offset text is rebuilt from the parsed number, so the label cannot disagree with the
        // offset used for casting.
        if (const std::optional<double> z = birthform::parseZoneValue(zone)) {
            m_form.timezone = *z;
            m_form.timezoneName = birthform::utcOffsetText(*z);
        } else {
            const PlaceTimezoneInfo guess = guessPlaceTimezone(m_form.place, lat, lon);
            m_form.timezone = guess.offset;
            m_form.timezoneName = guess.label;
        }
        m_form.placeConfirmed = true;
    } else {
        m_form.placeConfirmed = place.isEmpty() && m_form.placeConfirmed; // a place without coordinates is looked up
    }
    m_form.gender = recordText(form, record, "gender");
    // An absent date and an unreadable one both end as nothing and take the same way out further
    // down.
    const std::optional<QDate> d = date.isEmpty() ? std::nullopt : aiProfileDate(date);
    if (d) m_form.date = *d;
    if (!time.isEmpty())
        if (const std::optional<QTime> t = aiProfileTime(time)) m_form.time = *t;
    // The fields are set from m_form and not the other way round. Setting the place does not emit
    // textEdited, so the placeConfirmed value chosen above survives.
    m_nameEdit->setText(m_form.name);
    m_placeEdit->setText(m_form.place);
    refreshLmt();
    // A profile whose birth date does not read is not cast for the form's date under its name.
    if (!d) {
        // The form is filled with everything else that could be read, so the user has just the
        // date to correct. The face is switched before the message is shown because the error
        // label is part of the form page.
        showForm();
        m_formError->setText(ui::tr(QStringLiteral("The birth date of this profile could not be read:")) +
                             QStringLiteral(" “") + date + QStringLiteral("”. ") +
                             ui::tr(QStringLiteral("Please enter it and calculate again.")));
        m_formError->show();
        return;
    }
    Snackbar::show(this, ui::tr(QStringLiteral("Selected profile:")) + QLatin1Char(' ') + name);
    submitForm();
}

// Allows dates from 1930 up to today, with today taken from the clock service. The picker answers
// later through a callback, so the sheet is checked before m_form is written.
void AiAstrologerSheet::pickBirthDate() {
    QPointer<AiAstrologerSheet> self(this);
    const QDate today = m_services.clock->now().date();
    pickDateFromCalendar(this, m_form.date, QDate(1930, 1, 1), today, [self](QDate d) {
        if (!self) return;
        self->m_form.date = d;
        self->refreshLmt();
    });
}

void AiAstrologerSheet::pickBirthTime() {
    QPointer<AiAstrologerSheet> self(this);
    // The dial works with its own 12-hour value, converted on the way in and back on the way out.
    // The time is rebuilt from hour and minute, so seconds are zero after a pick.
    pickTimeOnDial(this, birthform::dialFor(m_form.time.hour(), m_form.time.minute()), [self](birthform::Dial d) {
        if (!self) return;
        self->m_form.time = QTime(birthform::hour24Of(d), d.minute);
        self->refreshLmt();
    });
}

// Fills place, coordinates and zone from the table and marks them as confirmed, so submit() needs
// no lookup. An index outside the table is ignored. The suggestions and an earlier error are
// cleared because they refer to the place just replaced.
void AiAstrologerSheet::selectQuickCity(int i) {
    if (i < 0 || i >= int(std::size(kQuickCities))) return;
    m_form.place = QString::fromUtf8(kQuickCities[i].place);
    m_form.latitude = kQuickCities[i].lat;
    m_form.longitude = kQuickCities[i].lon;
    m_form.timezone = 5.5;
    m_form.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    m_form.placeConfirmed = true;
    m_placeEdit->setText(m_form.place);
    showSuggestions({});
    m_formError->hide();
    refreshLmt();
}

void AiAstrologerSheet::onPlaceEdited(const QString &text) {
    m_form.place = text;
    m_form.placeConfirmed = false; // the coordinates no longer belong to the text
    // Stopped in both cases: a text cut to under two characters must not be searched by a timer
    // started for the longer one. From two characters on, the timer starts afresh.
    m_searchTimer->stop();
    if (text.trimmed().size() >= 2) m_searchTimer->start();
    else showSuggestions({});
    refreshLmt();
}

// Lookups can overlap and finish in another order than they began. Each takes the next generation
// number, and a result is shown only if no newer search has started since, so suggestions for
// "How" cannot replace those for "Howrah".
QCoro::Task<void> AiAstrologerSheet::searchPlace(QString query) {
    QPointer<AiAstrologerSheet> self(this);
    const int generation = ++m_searchGeneration;
    m_searching->show();
    const QList<CityData> found = co_await m_services.cities->searchWithFallback(query);
    // An outdated search returns without hiding the "Searching..." label, since the newer one is
    // still running and will hide it.
    if (!self || generation != m_searchGeneration) co_return;
    m_searching->hide();
    QList<QJsonObject> maps;
    for (const CityData &city : found) maps << city.toMap();
    showSuggestions(maps);
}

// Replaces the old suggestions with at most five buttons, while m_suggestions keeps the full list.
// An empty list just clears the box, which is how the other methods close it.
void AiAstrologerSheet::showSuggestions(const QList<QJsonObject> &places) {
    m_suggestions = places;
    clearLayout(m_suggestionBox);
    for (int i = 0; i < std::min<qsizetype>(places.size(), 5); ++i) {
        const CityData city = CityData::fromMap(places[i]);
        auto *b = new QPushButton(icons::icon(u"location_city", c(AppTheme::textMuted), 16),
                                  city.displayName() + QStringLiteral("   Lat: %1°, Lon: %2°")
                                                           .arg(QString::number(city.latitude, 'f', 2),
                                                                QString::number(city.longitude, 'f', 2)));
        b->setProperty("look", QStringLiteral("aiSuggestion"));
        // A click takes over name, position and zone together, so the four always describe the
        // same place. The city is captured by value because the loop's object is gone by then.
        connect(b, &QPushButton::clicked, this, [this, city] {
            m_form.place = city.displayName();
            m_form.latitude = city.latitude;
            m_form.longitude = city.longitude;
            m_form.timezone = city.timezone;
            m_form.timezoneName = city.timezoneName;
            m_form.placeConfirmed = true;
            m_placeEdit->setText(m_form.place);
            showSuggestions({});
            m_formError->hide();
            refreshLmt();
        });
        m_suggestionBox->addWidget(b);
    }
}

// Starts the coroutine and lets its task go. A QCoro task runs from the call onwards and is not
// cancelled when the task object is dropped, so the work continues by itself.
void AiAstrologerSheet::submitForm() { submit(); }

// The chart of birth data, server first; nothing when it cannot be cast.
QCoro::Task<std::optional<KundliResult>> AiAstrologerSheet::chartFor(KundliInput in) {
    // Turns a thrown error into an empty result, so submit() and resolveUserChart test one value
    // and choose their own way to report it.
    try {
        co_return co_await castChart(m_services, std::move(in));
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// Takes the form to a chart in three steps: check the place, look up its coordinates if they are
// unconfirmed, and cast. Each failure returns to the form with a message. After both waits the
// sheet is checked before any member is used.
QCoro::Task<void> AiAstrologerSheet::submit() {
    QPointer<AiAstrologerSheet> self(this);
    m_formError->hide();
    const QString place = m_form.place.trimmed();
    // Tested before the spinner is shown, so an empty place leaves the form on screen without a
    // flicker.
    if (place.isEmpty()) {
        m_formError->setText(ui::tr(QStringLiteral("Please enter the birth place.")));
        m_formError->show();
        co_return;
    }
    // The spinner replaces the form for the whole run, which also keeps the user from editing or
    // submitting it again in the middle.
    setFace(Face::Resolving);
    if (!m_form.placeConfirmed) {
        // A typed place is looked up; when nothing is found the user is told,
        // rather than the chart being cast for some other city.
        const QList<CityData> found = co_await m_services.cities->searchWithFallback(place, 1);
        if (!self) co_return;
        if (found.isEmpty()) {
            setFace(Face::Form);
            m_formError->setText(ui::tr(QStringLiteral("We could not find this place:")) + QStringLiteral(" “") + place +
                                 QStringLiteral("”. ") +
                                 ui::tr(QStringLiteral("Pick a place from the suggestions or a quick city, or check the spelling.")));
            m_formError->show();
            co_return;
        }
        // The first match is taken. The place keeps the user's own wording, and setting
        // placeConfirmed spares a second lookup if casting fails and the form is submitted again.
        m_form.latitude = found.first().latitude;
        m_form.longitude = found.first().longitude;
        m_form.timezone = found.first().timezone;
        m_form.timezoneName = found.first().timezoneName;
        m_form.placeConfirmed = true;
        refreshLmt();
    }
    // Filled after the lookup, because that may have changed the coordinates and the zone. From
    // here on the chart depends on this copy and not on the form.
    KundliInput in;
    in.name = m_form.name.trimmed().isEmpty() ? QStringLiteral("Native") : m_form.name.trimmed();
    in.dob = m_form.date.toString(Qt::ISODate);
    in.tob = m_form.time.toString(QStringLiteral("HH:mm"));
    in.place = place;
    in.latitude = m_form.latitude;
    in.longitude = m_form.longitude;
    in.timezone = m_form.timezone;
    in.timezoneName = m_form.timezoneName;
    in.gender = m_form.gender;
    const std::optional<KundliResult> result = co_await chartFor(in);
    if (!self) co_return;
    if (!result) {
        setFace(Face::Form);
        m_formError->setText(ui::tr(QStringLiteral("The chart could not be calculated for this date. Please check the birth date.")));
        m_formError->show();
        co_return;
    }
    // The input goes along with the result so that the chat, the pill and the stored profile
    // describe the same birth. It is stored as active because the user has just entered or chosen
    // it.
    useChart(in, *result, true);
}

void AiAstrologerSheet::useChart(KundliInput in, KundliResult result, bool storeAsActive) {
    in = withLegalOffset(std::move(in)); // as the chart was cast
    // True for details from the form or a chosen record, and false for the profile that
    // resolveUserChart has just read from the store, which needs no writing back.
    if (storeAsActive) {
        BirthDataOptions o;
        o.gender = in.gender; // none is stored when none was given
        o.timezone = in.timezone;
        o.timezoneName = in.timezoneName;
        o.timezoneGiven = in.timezoneGiven;
        // The chat goes on either way; a profile that did not reach the disk is said.
        [](QPointer<AiAstrologerSheet> self, QCoro::Task<VaultSaveResult> save) -> QCoro::Task<> {
            // The save runs beside the chat and holds nothing up. A notice appears only when the
            // data did not reach the local store and the sheet is still open.
            const VaultSaveResult saved = co_await std::move(save);
            if (!self || saved.savedLocally) co_return;
            const SaveOutcomeView told = saveOutcomeView(saved, [](const QString &t) { return ui::tr(t); });
            Snackbar::show(self, told.text, told.colour, 6000);
        }(QPointer<AiAstrologerSheet>(this),
          m_services.api->saveBirthData(in.dob, in.name, in.place, in.tob, in.latitude, in.longitude, o));
    }
    // Input and chart are set before the chat is shown and before send() is called, since send()
    // goes back to the form when there is no chart. A new shared object is made, so older messages
    // go on showing the chart they were answered from.
    m_input = in;
    m_chart = std::make_shared<const KundliResult>(std::move(result));
    m_profileLabel = in.name;
    refreshPills();
    setFace(Face::Chat);
    // The greeting is given to an empty conversation only; after a change of profile the earlier
    // messages stay and no second greeting is added.
    if (m_messages.isEmpty()) welcome();
    emit chartReady();
    const QString q = m_options.initialQuestion.trimmed();
    if (!q.isEmpty()) send(q);
}

// Runs when the sheet was opened without a chart. It reads the active profile, fills the form with
// it and casts the chart. With no usable profile, or if casting fails, the form is shown, in the
// latter case already filled in.
QCoro::Task<void> AiAstrologerSheet::resolveUserChart() {
    QPointer<AiAstrologerSheet> self(this);
    setFace(Face::Resolving);
    const std::optional<QJsonObject> data = m_services.api->getBirthData();
    // Date and latitude are the least a profile must have. The other fields have defaults below,
    // such as noon for a missing time.
    if (!data || !data->contains(QStringLiteral("dob")) || !data->contains(QStringLiteral("lat"))) {
        setFace(Face::Form);
        co_return;
    }
    const QJsonObject &d = *data;
    KundliInput in;
    in.dob = d.value(QStringLiteral("dob")).toVariant().toString();
    in.tob = d.value(QStringLiteral("tob")).toVariant().toString();
    if (in.tob.isEmpty()) in.tob = QStringLiteral("12:00");
    in.place = d.value(QStringLiteral("place")).toVariant().toString();
    if (in.place.isEmpty()) in.place = QStringLiteral("Birth Place");
    // The fallbacks are the coordinates of the first quick city, used for a value that is present
    // but unreadable, or for a missing longitude.
    in.latitude = readNumber(d.value(QStringLiteral("lat")), 22.5958);
    in.longitude = readNumber(d.value(QStringLiteral("lon")), 88.2636);
    in.name = d.value(QStringLiteral("name")).toVariant().toString();
    if (in.name.isEmpty()) in.name = QStringLiteral("Native");
    // The profile's own zone and gender; no gender is made up.
    in.timezone = readNumber(d.value(QStringLiteral("timezone")), 5.5);
    in.timezoneGiven = d.value(QStringLiteral("timezone_given")).toBool();
    in.timezoneName = d.value(QStringLiteral("timezone_name")).toString();
    // Without a stored name the offset itself becomes the label: 5.5 gives "UTC+05:30".
    if (in.timezoneName.isEmpty()) in.timezoneName = zoneLabel(in.timezone);
    in.gender = d.value(QStringLiteral("gender")).toString();
    if (in.name != QLatin1String("Native")) m_form.name = in.name;
    m_form.place = in.place;
    m_form.latitude = in.latitude;
    m_form.longitude = in.longitude;
    m_form.timezone = in.timezone;
    m_form.timezoneName = in.timezoneName;
    m_form.gender = in.gender;
    const QDate date = QDate::fromString(in.dob, Qt::ISODate);
    // An unreadable date leaves the form's date alone, while the chart is still requested with the
    // stored text; if that fails, the user meets the form.
    if (date.isValid()) m_form.date = date;
    // The profile's time of birth, not the form's noon.
    if (const std::optional<QTime> t = aiProfileTime(in.tob)) m_form.time = *t;
    m_nameEdit->setText(m_form.name);
    m_placeEdit->setText(m_form.place);
    refreshLmt();
    const std::optional<KundliResult> result = co_await chartFor(in);
    if (!self) co_return;
    // Tested after the sheet's existence, since setFace touches its widgets. No error is shown
    // here because the user has not submitted anything yet.
    if (!result) {
        setFace(Face::Form);
        co_return;
    }
    useChart(in, *result, false);
}

// ---------------------------------------------------------------- the viewer

namespace {
// One chart the viewer can show: its key, the divisor used for the calculation, two translation
// keys for the title and a chip icon.
struct ViewerRow {
    const char *key;
    int division;
    const char *name, *label, *icon;
};
// The captions here are separate from those of aiChartLabels, so a chart has to be added to both
// tables. D1 must stay first: viewerRow falls back to the first row.
constexpr ViewerRow kViewerRows[] = {
    {"D1", 1, "Rashi", "Birth Chart", "public"},
    {"D2", 2, "Hora", "Wealth Chart", "account_balance_wallet"},
    {"D3", 3, "Drekkana", "Siblings & Courage", "bolt"},
    {"D4", 4, "Chaturthamsa", "Property & Land", "home"},
    {"D5", 5, "Panchamsa", "Fame & Authority", "military_tech"},
    {"D6", 6, "Shashthamsa", "Health & Debts", "healing"},
    {"D7", 7, "Saptamsa", "Children & Lineage", "child_care"},
    {"D8", 8, "Ashtamsa", "Longevity & Secrets", "change_circle"},
    {"D9", 9, "Navamsa", "Marriage & Dharma", "favorite"},
    {"D10", 10, "Dasamsa", "Career & Profession", "work"},
    {"D11", 11, "Rudramsa", "Incoming Gains", "payments"},
    {"D12", 12, "Dvadasamsa", "Parents & Ancestry", "family_restroom"},
    {"D16", 16, "Shodasamsa", "Vehicles & Comforts", "directions_car"},
    {"D20", 20, "Vimshamsa", "Spiritual Progress", "self_improvement"},
    {"D24", 24, "Chaturvimshamsa", "Higher Education", "school"},
    {"D27", 27, "Saptavimshamsa", "Strengths & Stamina", "fitness_center"},
    {"D30", 30, "Trimshamsa", "Misfortunes & Evils", "shield"},
    {"D40", 40, "Khavedamsa", "Auspicious Merit", "auto_awesome"},
    {"D45", 45, "Akshavedamsa", "Paternal Heritage", "psychology"},
    {"D60", 60, "Shashtiamsa", "Past-Life Karma", "history_edu"},
};
// An unknown key gives the D1 row, so callers always get a valid reference, and the table is
// static, so the reference stays valid.
const ViewerRow &viewerRow(const QString &key) {
    for (const ViewerRow &r : kViewerRows)
        if (key == QLatin1String(r.key)) return r;
    return kViewerRows[0];
}
} // namespace

int AiEvaluatedChartsViewer::division(const QString &key) { return viewerRow(key).division; }

// Sorts the planets into the twelve houses of the divisional chart n, counted from ascendant sign
// a. Every house gets an entry, empty or not, so the drawing code finds all keys from 1 to 12.
QMap<int, QList<Planet>> AiEvaluatedChartsViewer::houseMap(const KundliResult &chart, int n, int a) {
    QMap<int, QList<Planet>> map;
    for (int h = 1; h <= 12; ++h) map.insert(h, {});
    for (const Planet &p : chart.planets) {
        // The full longitude is preferred; without one it is put together from sign and degree, so
        // sign 3 at 10 degrees gives 70.
        const double lon = p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree;
        // Written as a negated comparison so that NaN is rejected along with zero and negative
        // values: a planet without a usable position is left out rather than drawn at the start of
        // the zodiac.
        if (!(lon > 0) || !std::isfinite(lon)) continue;
        // The copy carries the sign and house of the divisional chart, and it is this copy that is
        // stored, not the planet of the birth chart.
        const Planet q = vargaPlanet(p, n, chart.planets, a);
        map[q.house] << q;
    }
    return map;
}

// The lookup takes the ascendant's sign and degree from the birth chart, not the sign it has in
// D60. The second value is true for a benefic deity and decides both the word and the colour in
// rebuild().
std::pair<QString, bool> AiEvaluatedChartsViewer::d60AscendantDeity(const KundliResult &chart) {
    const VargaDeity d = AstroDeities::getD60Deity(chart.ascendantSignNo, chart.ascendantDegree);
    return {d.name, d.nature == DeityNature::benefic};
}

// Builds the frame once and leaves the chart, title, ascendant and deity to rebuild(), which
// select, setStyle and a language switch call again. The chart is shared with the message, so the
// viewer stays valid after the sheet has moved on to another profile.
AiEvaluatedChartsViewer::AiEvaluatedChartsViewer(QStringList keys, std::shared_ptr<const KundliResult> chart, QWidget *parent)
    : QWidget(parent), m_keys(std::move(keys)), m_chart(std::move(chart)) {
    // Without keys there are no chips, and the viewer shows the birth chart.
    m_selected = m_keys.isEmpty() ? QStringLiteral("D1") : m_keys.first();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 6);
    auto *card = new Card(this);
    card->fill(c(AppTheme::surface)).border(c(AppTheme::chipBorder)).radius(12);
    outer->addWidget(card);
    m_box = new QVBoxLayout(card);
    m_box->setContentsMargins(10, 8, 10, 10);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(u"auto_awesome", 16, c(AppTheme::maroon)));
    head->addWidget(ui::tlabel(QStringLiteral("AI Evaluated Charts (Rule-Based Synthesis)"),
                               {.px = 12, .weight = 700, .color = AppTheme::maroon, .maxLines = 1}),
                    1);
    auto *styleBox = new QComboBox(card);
    styleBox->setObjectName(QStringLiteral("chartStyle"));
    // The caption and the style name differ for the last entry: the user sees "East", while the
    // chart factory is given "Bengali". The style is therefore read from the item's data and never
    // from its text, which is translated.
    for (const auto &[shown, style] : {std::pair{"North", "North"}, {"South", "South"}, {"East", "Bengali"}})
        styleBox->addItem(ui::tr(QString::fromLatin1(shown)), QString::fromLatin1(style));
    // activated fires for a choice by the user and not for setCurrentIndex, so setStyle can update
    // the box without calling itself again.
    connect(styleBox, &QComboBox::activated, this, [this, styleBox](int i) { setStyle(styleBox->itemData(i).toString()); });
    m_styleBox = styleBox;
    head->addWidget(styleBox);
    m_box->addLayout(head);
    auto [chipRow, chips] = bareRow();
    for (const QString &k : m_keys) {
        auto *chip = new Chip(k + QStringLiteral(" · ") + ui::tr(QString::fromLatin1(viewerRow(k).name)),
                              QString::fromLatin1(viewerRow(k).icon), chipRow);
        chip->setCheckable(true);
        connect(chip, &QPushButton::clicked, this, [this, k] { select(k); });
        m_chips << chip;
        chips->addWidget(chip);
    }
    chips->addStretch();
    m_box->addWidget(flowing(chipRow));
    auto *titleRow = new QHBoxLayout;
    m_title = ui::plainLabel(QString(), {.px = 12, .weight = 600, .maxLines = 1});
    m_title->setObjectName(QStringLiteral("aiViewerTitle"));
    m_lagna = ui::plainLabel(QString(), {.px = 11, .weight = 700, .color = AppTheme::maroon});
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_lagna);
    m_box->addLayout(titleRow);
    m_chartHolder = new QWidget(card);
    // A layout constructed with a widget installs itself on it, so no pointer is needed. It stays
    // in place for good, and rebuild() exchanges just its content.
    new QVBoxLayout(m_chartHolder);
    m_chartHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_box->addWidget(m_chartHolder, 0, Qt::AlignHCenter);
    m_deity = ui::plainLabel(QString(), {.px = 12, .weight = 600});
    m_box->addWidget(m_deity);
    // Comes last because it writes to the title, ascendant, deity and chart holder created above.
    rebuild();
    onLanguageSwitch(this, viewTranslation(), [this] {
        // Chips and keys were filled in the same order, so the index links a chip to its key.
        for (int i = 0; i < m_chips.size(); ++i)
            static_cast<Chip *>(m_chips[i])
                ->setLabel(m_keys[i] + QStringLiteral(" · ") + ui::tr(QString::fromLatin1(viewerRow(m_keys[i]).name)));
        // Has to follow the order in which the styles were added above, since the captions are
        // replaced by position. The data behind them is left alone, so the selected style is
        // unaffected.
        const char *shown[] = {"North", "South", "East"};
        for (int i = 0; i < m_styleBox->count() && i < 3; ++i) m_styleBox->setItemText(i, ui::tr(QString::fromLatin1(shown[i])));
        rebuild();
    });
}

void AiEvaluatedChartsViewer::select(const QString &key) {
    m_selected = key;
    rebuild();
}

void AiEvaluatedChartsViewer::setStyle(const QString &style) {
    m_style = style;
    // findData gives -1 for a style that is not in the box; the lower limit then selects the first
    // entry instead of leaving the box blank.
    m_styleBox->setCurrentIndex(std::max(0, m_styleBox->findData(style)));
    rebuild();
}

QString AiEvaluatedChartsViewer::lagnaText() const { return m_lagna->text(); }
// The label keeps its last text when it is hidden, so the hidden state is checked to avoid
// reporting a deity for a chart other than D60.
QString AiEvaluatedChartsViewer::deityText() const { return m_deity->isHidden() ? QString() : m_deity->text(); }

// Draws the viewer anew from m_selected and m_style, the two values its callers change. The
// ascendant's sign in the divisional chart is worked out first, because the title row, the houses
// and the drawing all depend on it.
void AiEvaluatedChartsViewer::rebuild() {
    // A checkable chip flips its own state when clicked, so clicking the selected one would clear
    // it. Setting every chip from m_selected restores exactly the right tick.
    for (int i = 0; i < m_chips.size(); ++i) m_chips[i]->setChecked(m_keys.value(i) == m_selected);
    const ViewerRow &row = viewerRow(m_selected);
    const int n = row.division;
    // Sign number and degree within the sign are joined to a longitude: sign 5 at 12.5 degrees
    // gives 4 * 30 + 12.5 = 132.5. norm360 brings the sum back into the circle before the division
    // is applied.
    const double ascLon = norm360((m_chart->ascendantSignNo - 1) * 30.0 + m_chart->ascendantDegree);
    const int a = vargaSign(n, ascLon);
    m_title->setText(m_selected + QStringLiteral(": ") + ui::tr(QString::fromLatin1(row.name)) + QStringLiteral(" (") +
                     ui::tr(QString::fromLatin1(row.label)) + QStringLiteral(")"));
    m_lagna->setText(ui::tr(QStringLiteral("Lagna:")) + QLatin1Char(' ') + ui::tr(signNameOfNumber(a)));
    // The previous chart is removed first, otherwise each selection would add another one below
    // it.
    clearLayout(m_chartHolder->layout());
    ChartInput input;
    input.ascSign = a;
    // Set only if the chart can give an ascendant longitude; otherwise the field keeps its default
    // and the sign alone places the houses.
    if (const auto lon = m_chart->ascendantLongitude()) input.ascLongitude = vargaLongitude(n, *lon);
    input.houseMap = houseMap(*m_chart, n, a);
    input.label = QStringLiteral("Kundli Chart");
    QWidget *view = makeChartView(m_style, input, m_chartHolder);
    // The size is the same for all styles, so switching between them does not change the height of
    // the message row.
    view->setFixedSize(240, 240);
    view->setObjectName(QStringLiteral("aiViewerChart"));
    m_chartHolder->layout()->addWidget(view);
    // The deity line belongs to D60 alone and is hidden for the other charts. Its colour is set
    // each time it is shown, because it depends on the deity's nature.
    if (m_selected == QLatin1String("D60")) {
        const auto [name, benefic] = d60AscendantDeity(*m_chart);
        m_deity->setText(ui::tr(QStringLiteral("D60 Lagna Deity:")) + QLatin1Char(' ') + name + QStringLiteral(" (") +
                         (benefic ? QStringLiteral("Saumya") : QStringLiteral("Krura")) + QStringLiteral(")"));
        ui::setInk(m_deity, benefic ? AppTheme::success : AppTheme::danger);
        m_deity->show();
    } else {
        m_deity->hide();
    }
}

} // namespace vt

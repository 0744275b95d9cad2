/*
 * Keeps the table of UI languages and builds the page on which one of them is picked. The rows are
 * made once from the table, and a click on a row runs select(), which asks the translation service
 * to switch and waits for its answer. The highlight is not moved by select() itself but by
 * applyChoice(), which runs when the service reports a change. During a switch m_busy turns
 * further picks away and the list is disabled.
 */
#include "screens/settings/language_settings_screen.h"

#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vt {

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// A row here is not enough to put a language on the page: its code must also stand in
// indianCodes() or internationalCodes(), from which buildList() works.
const QList<LanguageRow> &LanguageTable::rows() {
    static const QList<LanguageRow> list = {
        {"hi", "हिन्दी", "Hindi", "🇮🇳"},       {"bn", "বাংলা", "Bengali", "🇮🇳"},
        {"te", "తెలుగు", "Telugu", "🇮🇳"},      {"ta", "தமிழ்", "Tamil", "🇮🇳"},
        {"mr", "मराठी", "Marathi", "🇮🇳"},      {"gu", "ગુજરાતી", "Gujarati", "🇮🇳"},
        {"kn", "ಕನ್ನಡ", "Kannada", "🇮🇳"},      {"ml", "മലയാളം", "Malayalam", "🇮🇳"},
        {"pa", "ਪੰਜਾਬੀ", "Punjabi", "🇮🇳"},      {"or", "ଓଡ଼ିଆ", "Odia", "🇮🇳"},
        {"en", "English", "English", "🇬🇧"},    {"de", "Deutsch", "German", "🇩🇪"},
        {"it", "Italiano", "Italian", "🇮🇹"},   {"mk", "Македонски", "Macedonian", "🇲🇰"},
        {"vi", "Tiếng Việt", "Vietnamese", "🇻🇳"}, {"es", "Español", "Spanish", "🇪🇸"},
        {"fr", "Français", "French", "🇫🇷"},
    };
    return list;
}

// The order here is the order of the rows on the page. A code without an entry in rows() is left
// out there.
const QStringList &LanguageTable::indianCodes() {
    static const QStringList c = {"hi", "bn", "te", "ta", "mr", "gu", "kn", "ml", "pa", "or"};
    return c;
}

// Shares no code with indianCodes(); m_choices holds one entry per code, so a code in both lists
// would lose track of its first row.
const QStringList &LanguageTable::internationalCodes() {
    static const QStringList c = {"en", "de", "it", "mk", "vi", "es", "fr"};
    return c;
}

// Unlike englishName() and flag(), this has no substitute text for an unknown code. The empty
// result lets buildList() skip the code and confirmation() fall back on the code itself.
std::optional<QString> LanguageTable::nativeName(const QString &code) {
    for (const LanguageRow &r : rows())
        if (r.code == code) return r.nativeName;
    return std::nullopt;
}

// An unknown code such as "xx" comes back as "XX", so a caller has some text to show.
QString LanguageTable::englishName(const QString &code) {
    for (const LanguageRow &r : rows())
        if (r.code == code) return r.englishName;
    return code.toUpper();
}

QString LanguageTable::flag(const QString &code) {
    for (const LanguageRow &r : rows())
        if (r.code == code) return r.flag;
    return QStringLiteral("🌐");
}

QString LanguageTable::confirmation(const QString &code, TranslationService *translation) {
    // Said in the language just chosen; its name stays as that language writes it.
    const QString text = QStringLiteral("Language changed to %1");
    // The sentence is translated with %1 still in it and the name is filled in afterwards, so the
    // translator does not see the name. Without a service, "de" gives "Language changed to
    // Deutsch".
    return (translation ? translation->s(text) : text).arg(nativeName(code).value_or(code));
}

QString LanguageTable::notSaved() {
    return QStringLiteral("Your language choice could not be saved on this computer.");
}

namespace {
QLabel *emojiLabel(const QString &e, int px) {
    // The colour face itself: a text face's plain glyph would stand first.
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(px);
    auto *l = new QLabel(e);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(f);
    return l;
}
} // namespace

// Keeps a reference to the services, not a copy, so they must outlive the screen.
LanguageSettingsScreen::LanguageSettingsScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("LanguageSettingsScreen"));
    // The foot's ground and rule, on it alone (not on the labels it holds).
    setStyleSheet(QStringLiteral("QWidget#languageFoot { background: %1; border-top: 1px solid %2; }")
                      .arg(AppTheme::css(AppTheme::tileFill), AppTheme::css(AppTheme::tileBorder)));
    Scaffold *frame = fillWithScaffold(this, &m_services);
    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    bar->setTitleText(QStringLiteral("Language"));
    bar->addAction(QStringLiteral("menu"), QStringLiteral("Menu"), [frame] { frame->openDrawer(); });
    frame->setAppBar(bar);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("languageBody"));
    body->setProperty("surface", "hub");
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto *header = new Card;
    header->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonDeep)).radius(0);
    auto *hl = new QVBoxLayout(header);
    hl->setContentsMargins(28, 18, 28, 18);
    hl->setSpacing(4);
    auto *hrow = new QHBoxLayout;
    hrow->setSpacing(8);
    hrow->addWidget(emojiLabel(QStringLiteral("🌐"), 20));
    hrow->addWidget(ui::tlabel(QStringLiteral("Select App Language"), {.px = 18, .weight = 700, .color = AppTheme::gold}), 1);
    hl->addLayout(hrow);
    hl->addWidget(ui::tlabel(QStringLiteral("All content — horoscopes, panchang, puja details, articles — will be "
                                            "translated automatically."),
                             {.px = 12, .color = AppTheme::white85, .wrap = true}));
    col->addWidget(header);

    m_progress = new QProgressBar;
    // Equal minimum and maximum make Qt draw a busy bar, which suits a switch that reports no
    // progress. It stays hidden until select() shows it.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(3);
    m_progress->setVisible(false);
    col->addWidget(m_progress);

    m_list = new ScrollPage({.margins = {20, 16, 20, 20}, .maxContentWidth = 760, .spacing = 8});
    // The list is the one item in the column with a stretch, so it takes the spare height and the
    // foot stays at the bottom edge.
    col->addWidget(m_list, 1);

    auto *foot = new QWidget;
    foot->setObjectName(QStringLiteral("languageFoot"));
    // Has Qt paint the style sheet's background and top rule for this widget.
    foot->setAttribute(Qt::WA_StyledBackground, true);
    auto *fl = new QHBoxLayout(foot);
    fl->setContentsMargins(20, 10, 20, 10);
    fl->setSpacing(8);
    fl->addStretch(1);
    fl->addWidget(icons::label(u"auto_awesome", 16, AppTheme::color(AppTheme::amber)));
    fl->addWidget(ui::tlabel(QStringLiteral("Powered by Google Gemini AI & Classical Vedic Astrology Translation Engine."),
                             {.px = 11, .color = AppTheme::textMuted}));
    fl->addStretch(1);
    col->addWidget(foot);
    frame->setBody(body);

    // This order matters: buildList() needs m_list and fills m_choices, and applyChoice() then
    // marks the current language among those rows. Without that first call nothing would be marked
    // until the language changed.
    buildList();
    applyChoice();
    connect(services.translation, &TranslationService::changed, this, [this] { applyChoice(); });
}

// The list is built once; a change of language only moves the choice.
void LanguageSettingsScreen::buildList() {
    QVBoxLayout *il = m_list->contentLayout();
    // Adds a heading and one row per code to the list, and records the widgets that applyChoice()
    // restyles later. It captures local variables by reference, so it must not be kept beyond this
    // function.
    auto section = [&](const QString &emoji, const QString &title, const QStringList &codes) {
        auto *h = new QHBoxLayout;
        h->setSpacing(8);
        h->addWidget(emojiLabel(emoji, 16));
        h->addWidget(ui::tlabel(title, {.px = 14, .weight = 700, .color = AppTheme::maroonText}), 1);
        il->addLayout(h);
        for (const QString &code : codes) {
            const auto native = LanguageTable::nativeName(code);
            if (!native) continue;
            LanguageChoice c;
            c.row = new Card;
            c.row->radius(12).clickable(true);
            // The name carries the code, as in "lang:hi", so that a single row can be found from
            // outside.
            c.row->setObjectName(QStringLiteral("lang:") + code);
            c.row->setFixedHeight(58);
            auto *rl = new QHBoxLayout(c.row);
            rl->setContentsMargins(16, 6, 16, 6);
            rl->setSpacing(14);
            rl->addWidget(emojiLabel(LanguageTable::flag(code), 26));
            auto *names = new QVBoxLayout;
            names->setSpacing(0);
            // Kept in the choice because its weight and colour follow the selection; the English
            // name below has one fixed style and needs no pointer.
            c.name = ui::plainLabel(*native, {.px = 15, .weight = 600, .color = AppTheme::maroon});
            names->addWidget(c.name);
            names->addWidget(ui::tlabel(LanguageTable::englishName(code), {.px = 11, .color = AppTheme::textCaption}));
            rl->addLayout(names, 1);
            c.check = icons::label(u"check_circle", 22, AppTheme::color(AppTheme::choice));
            rl->addWidget(c.check);
            // The code is captured by value, since the loop variable is gone by the time of a
            // click. The returned task is dropped: a QCoro task starts at once and runs on without
            // its handle.
            connect(c.row, &Card::clicked, this, [this, code] { select(code); });
            il->addWidget(c.row);
            m_choices.insert(code, c);
        }
    };
    section(QStringLiteral("🇮🇳"), QStringLiteral("Indian Languages"), LanguageTable::indianCodes());
    il->addSpacing(12);
    section(QStringLiteral("🌐"), QStringLiteral("International Languages"), LanguageTable::internationalCodes());
    // Takes up leftover height, so that the rows stay together at the top in a tall window.
    il->addStretch(1);
}

// Restyles all rows instead of remembering the last one, so the former choice is cleared in the
// same pass. With "de" current, its row gets the 2 px border, weight 700 and the tick, while the
// others go back to 1 px, 600 and no tick. A current code without a row leaves none marked.
void LanguageSettingsScreen::applyChoice() {
    const QString current = m_services.translation->currentLang();
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        const bool sel = it.key() == current;
        const LanguageChoice &c = it.value();
        c.row->fill(AppTheme::color(sel ? AppTheme::choiceFill : AppTheme::white))
            .border(AppTheme::color(sel ? AppTheme::choice : AppTheme::choiceBorder), sel ? 2 : 1);
        c.row->setProperty("selected", sel);
        ui::applyStyle(c.name, {.px = 15, .weight = sel ? 700 : 600, .color = sel ? AppTheme::inkOn(AppTheme::choice, AppTheme::choiceFill) : AppTheme::maroon});
        c.check->setVisible(sel);
        c.row->update();
    }
}

// Takes the code by value because the coroutine still needs it after the caller has returned; a
// reference could dangle once it is suspended. A call during a running switch ends at once and is
// not queued.
QCoro::Task<void> LanguageSettingsScreen::select(QString code) {
    if (m_busy) co_return;
    auto alive = guard(this);
    m_busy = true;
    m_progress->setVisible(true);
    m_list->setEnabled(false);
    // The handed-down service: the one whose language every view reads.
    const bool saved = co_await m_services.translation->setLanguage(code);
    // The screen may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!alive) co_return;
    m_busy = false;
    m_progress->setVisible(false);
    m_list->setEnabled(true);
    // Only the message depends on visibility. The busy state is undone above this line, otherwise
    // a page hidden during the switch would stay disabled when shown again.
    if (!isVisible()) co_return;
    if (saved) Snackbar::show(this, LanguageTable::confirmation(code, m_services.translation), AppTheme::color(AppTheme::choice), 2000);
    else Snackbar::show(this, LanguageTable::notSaved(), AppTheme::color(AppTheme::toastNeutral), 4000);
}

} // namespace vt

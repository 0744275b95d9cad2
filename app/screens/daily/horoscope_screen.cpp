/*
 * Shows the horoscope of one sign and period, one category at a time. Widgets are built once in
 * buildPage(), mostly without text, and render() fills them from the current selection and the
 * last reply. Choosing a sign or period starts fetch(), which renders once for the loading state
 * and again when the reply is in; choosing a category just renders. The button lists built here
 * are indexed in render() by position in the model's lists, so both must follow the same order.
 */
#include "screens/daily/horoscope_screen.h"

#include "screens/daily/horoscope_model.h"
#include "widgets/follow_text.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/http_client.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/layout_util.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

Card *_box()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

} // namespace

// The sign is lower-cased because the model's keys are, so "Leo" finds "leo".
HoroscopeScreen::HoroscopeScreen(const AppServices &services, const QString &sign, QWidget *parent)
    : QWidget(parent), m_services(services), m_sign(sign.toLower())
{
    setObjectName(QStringLiteral("horoscopeScreen"));
    Scaffold *frame = fillWithScaffold(this, &services); // the side drawer behind the menu button
    auto [holder, outer] = bareColumn(0);
    frame->setBody(holder);
    auto *bar = new Card;
    bar->fill(AppTheme::color(AppTheme::maroon)).radius(0);
    auto *bh = new QHBoxLayout(bar);
    bh->setContentsMargins(12, 10, 20, 10);
    QToolButton *menu = iconButton(QStringLiteral("menu"), AppTheme::color(AppTheme::gold), 24, ui::tr(QStringLiteral("Menu")));
    menu->setObjectName(QStringLiteral("horoscopeMenu"));
    // The scaffold is looked up at the time of the click, and without one the click does nothing.
    connect(menu, &QToolButton::clicked, this, [this] {
        if (Scaffold *s = Scaffold::of(this))
            s->openDrawer();
    });
    bh->addWidget(menu);
    auto *bv = new QVBoxLayout;
    bv->addWidget(ui::tlabel(QStringLiteral("Daily Horoscope"), {.px = 20, .weight = 700, .color = AppTheme::gold}));
    bv->addWidget(ui::tlabel(QStringLiteral("Vedic Planetary Guidance for "), {.px = 13, .color = AppTheme::white95}));
    bh->addLayout(bv, 1);
    outer->addWidget(bar);
    auto *page = new ScrollPage({.margins = {18, 14, 18, 24}, .maxContentWidth = 1000, .spacing = 14,
                                 .background = AppTheme::hubBg});
    outer->addWidget(page, 1);
    // The order matters: render() uses the labels and button lists that buildPage() creates, and
    // fetch() calls render() before it sends its request.
    buildPage(page->contentLayout());
    // Many texts are joined from translated pieces in render(), so a language switch has to run it
    // again to rebuild them.
    onLanguageSwitch(this, viewTranslation(), [this] { render(); }); // the service the texts come from
    render();
    fetch();
}

void HoroscopeScreen::selectSign(const QString &key)
{
    m_sign = key.toLower();
    fetch();
}

// A name outside the list is ignored, which keeps odd text out of the query. Choosing the current
// period again sends a new request.
void HoroscopeScreen::selectPeriod(const QString &period)
{
    if (!horoscope::periods().contains(period))
        return;
    m_period = period;
    fetch();
}

// No request is needed, because one reply carries the texts of the different categories and
// render() picks another from m_data.
void HoroscopeScreen::selectCategory(int index)
{
    if (index < 0 || index >= horoscope::categories().size())
        return;
    m_category = index;
    render();
}

QCoro::Task<void> HoroscopeScreen::fetch()
{
    // Taken before the wait, since the screen may be destroyed while the request is under way.
    // After the wait it has to be tested before m_seq, which is a member of the screen.
    auto alive = guard(this);
    // Numbers the requests. If Leo is request 1 and Virgo request 2, a late Leo reply finds 1 != 2
    // and leaves without touching the data or the loading state; the Virgo reply ends the loading.
    const quint64 seq = ++m_seq;
    m_loading = true;
    render();
    // Keys and periods are plain letters: the query goes as it stands.
    const QUrl url(m_services.productBaseUrl + QStringLiteral("/api/horoscope.php?sign=") + m_sign +
                   QStringLiteral("&period=") + m_period);
    Http *http = m_services.http.get();
    const HttpResponse reply = co_await http->get(url, kTimeoutMs);
    // An older answer that lands after a newer request is dropped.
    if (!alive || seq != m_seq)
        co_return;
    const horoscope::Outcome o = horoscope::fromReply(reply);
    // Both parts of the outcome are stored before render() runs, so the notice matches the texts
    // it stands above.
    m_data = o.data;
    m_fallback = o.fallback;
    m_loading = false;
    render();
}

void HoroscopeScreen::buildPage(QVBoxLayout *body)
{
    auto [signRow, sh] = bareRow();
    // Buttons start without text or mark and are appended in the order of signs(), which lets
    // render() address them by index. The key is captured by value, so the click does not depend
    // on the loop variable.
    for (const horoscope::Sign &s : horoscope::signs()) {
        auto *b = choiceButton(QString(), false, QStringLiteral("sign_") + s.key);
        connect(b, &QPushButton::clicked, this, [this, key = s.key] { selectSign(key); });
        sh->addWidget(b);
        m_signButtons.append(b);
    }
    body->addWidget(flowing(signRow));

    auto [periodRow, ph] = bareRow();
    for (const QString &p : horoscope::periods()) {
        auto *b = choiceButton(QString(), false, QStringLiteral("period_") + p);
        connect(b, &QPushButton::clicked, this, [this, p] { selectPeriod(p); });
        ph->addWidget(b);
        m_periodButtons.append(b);
    }
    ph->addStretch(1);
    body->addWidget(flowing(periodRow));

    Card *signCard = _box();
    auto *sc = new QHBoxLayout(signCard);
    sc->setContentsMargins(16, 12, 16, 12);
    m_symbol = ui::plainLabel(QString(), {.px = 36, .color = AppTheme::maroonText});
    sc->addWidget(m_symbol);
    auto *sv = new QVBoxLayout;
    m_name = ui::tlabel(QString(), {.px = 20, .weight = 700, .color = AppTheme::maroonText});
    m_name->setObjectName(QStringLiteral("signName"));
    sv->addWidget(m_name);
    m_dates = ui::tlabel(QString(), {.px = 13, .color = AppTheme::textMuted});
    m_dates->setObjectName(QStringLiteral("signDates"));
    sv->addWidget(m_dates);
    // render() joins this line from pieces that are already translated, so it is a plain label and
    // not one that translates its text as a whole.
    m_line = ui::plainLabel(QString(), {.px = 13, .color = AppTheme::textDark});
    m_line->setObjectName(QStringLiteral("signLine"));
    sv->addWidget(m_line);
    sc->addLayout(sv, 1);
    body->addWidget(signCard);

    auto [catRow, ch] = bareRow();
    for (int i = 0; i < horoscope::categories().size(); ++i) {
        auto *b = choiceButton(QString(), false, QStringLiteral("category_") + horoscope::categories()[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { selectCategory(i); });
        ch->addWidget(b);
        m_categoryButtons.append(b);
    }
    ch->addStretch(1);
    body->addWidget(flowing(catRow));

    Card *guide = _box();
    auto *gv = new QVBoxLayout(guide);
    gv->setContentsMargins(16, 12, 16, 14);
    m_busy = new QProgressBar;
    m_busy->setObjectName(QStringLiteral("horoscopeProgress"));
    // A range of 0 to 0 makes QProgressBar show a moving busy indicator, as the progress of the
    // request is not known.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumHeight(6);
    gv->addWidget(m_busy);
    m_notice = ui::tlabel(horoscope::fallbackNotice(), {.px = 13, .weight = 600, .color = AppTheme::amberText, .wrap = true});
    m_notice->setObjectName(QStringLiteral("horoscopeFallbackNotice"));
    gv->addWidget(m_notice);
    m_guidance = ui::tlabel(QStringLiteral(" Guidance"), {.px = 16, .weight = 700, .color = AppTheme::maroonText});
    gv->addWidget(m_guidance);
    m_text = ui::tlabel(QString(), {.px = 14, .color = AppTheme::textDark, .wrap = true});
    m_text->setObjectName(QStringLiteral("horoscopeText"));
    gv->addWidget(m_text);
    body->addWidget(guide);

    Card *lucky = _box();
    auto *lv = new QVBoxLayout(lucky);
    lv->setContentsMargins(16, 12, 16, 14);
    lv->addWidget(ui::tlabel(QStringLiteral("Vedic Lucky Attributes"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    auto *pair = new QHBoxLayout;
    // The order is fixed by render(), which writes the number to m_attributes[0] and the colour to
    // m_attributes[1]. The key doubles as the label's object name.
    for (const auto &[label, key] : {std::pair{QStringLiteral("Lucky Numbers"), QStringLiteral("lucky_number")},
                                     std::pair{QStringLiteral("Lucky Color"), QStringLiteral("lucky_color")}}) {
        Card *b = _box();
        b->fill(AppTheme::color(AppTheme::cream));
        auto *bv = new QVBoxLayout(b);
        bv->addWidget(ui::tlabel(label, {.px = 12, .color = AppTheme::textMuted}));
        QLabel *v = ui::tlabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
        v->setObjectName(key);
        bv->addWidget(v);
        m_attributes.append(v);
        pair->addWidget(b, 1);
    }
    lv->addLayout(pair);
    m_remedyTitle = ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = AppTheme::maroonText});
    lv->addWidget(m_remedyTitle);
    m_remedy = ui::tlabel(QString(), {.px = 14, .color = AppTheme::textDark, .wrap = true});
    m_remedy->setObjectName(QStringLiteral("remedy"));
    lv->addWidget(m_remedy);
    body->addWidget(lucky);
    // The stretch takes up spare height, so the cards keep together at the top of a tall window.
    body->addStretch(1);
}

// Brings the widgets in line with the selection, the loading state and the last reply. It sends
// nothing and changes no selection, so it can be called again at will once buildPage() has run.
void HoroscopeScreen::render()
{
    const horoscope::Sign &sign = horoscope::signOf(m_sign);
    for (int i = 0; i < horoscope::signs().size(); ++i) {
        const horoscope::Sign &s = horoscope::signs()[i];
        sayText(m_signButtons[i], s.symbol + QLatin1Char(' ') + ui::tr(s.name));
        // Compares with the key of the sign found, not with m_sign, so an unknown sign marks
        // Aries, the same sign whose details appear below.
        setChosen(m_signButtons[i], s.key == sign.key);
    }
    for (int i = 0; i < horoscope::periods().size(); ++i) {
        const QString &p = horoscope::periods()[i];
        const bool on = p == m_period;
        sayText(m_periodButtons[i], (on ? QStringLiteral("✓ ") : QString()) + ui::tr(p));
        setChosen(m_periodButtons[i], on);
    }
    m_symbol->setText(sign.symbol);
    // The cast is not checked at run time and relies on these labels coming from ui::tlabel().
    // They take the English source text, so it must not be passed through ui::tr() first.
    static_cast<TText *>(m_name)->setSourceText(sign.name);
    static_cast<TText *>(m_dates)->setSourceText(sign.dates);
    // A phrase file may drop the trailing blank of a label.
    const auto label = [](const QString &english) {
        const QString t = ui::tr(english);
        return t.endsWith(QLatin1Char(' ')) ? t : t + QLatin1Char(' ');
    };
    // For Leo in English this reads "Element: Fire  •  Lord: Sun".
    m_line->setText(label(QStringLiteral("Element: ")) + ui::tr(sign.element) + QStringLiteral("  •  ") +
                    label(QStringLiteral("Lord: ")) + ui::tr(sign.planet));
    // Runs parallel to categories(), so a new category needs an entry here too. The first slot is
    // empty because index 0 gets the star instead.
    static const QStringList emojis{QString(), "❤️", "💼", "🍃", "📊"};
    for (int i = 0; i < horoscope::categories().size(); ++i) {
        sayText(m_categoryButtons[i], (i == 0 ? QStringLiteral("★") : emojis[i]) + QLatin1Char(' ') +
                                          ui::tr(horoscope::categories()[i]));
        setChosen(m_categoryButtons[i], i == m_category);
    }
    // While a request runs, m_data and m_fallback still belong to the previous reply, so the
    // guidance text and the notice are hidden and the progress bar takes their place.
    m_busy->setVisible(m_loading);
    m_notice->setVisible(!m_loading && m_fallback);
    m_guidance->setVisible(!m_loading);
    m_text->setVisible(!m_loading);
    static_cast<TText *>(m_text)->setSourceText(horoscope::categoryText(m_data, m_category));
    // The dash appears when there is no data or the key is absent, which includes the fallback
    // map.
    static_cast<TText *>(m_attributes[0])->setSourceText(horoscope::attribute(m_data, QStringLiteral("lucky_number"), QStringLiteral("—")));
    static_cast<TText *>(m_attributes[1])->setSourceText(horoscope::attribute(m_data, QStringLiteral("lucky_color"), QStringLiteral("—")));
    m_remedyTitle->setText(QStringLiteral("🪔 ") + ui::tr(QStringLiteral("Spiritual Remedy of the Day")));
    // The fallback map brings its own remedy, so this sentence appears when there is no data map
    // or a reply has no remedy.
    static_cast<TText *>(m_remedy)->setSourceText(horoscope::attribute(
        m_data, QStringLiteral("remedy"),
        QStringLiteral("Chant Gayatri Mantra or Om Namo Narayanaya 11 times for divine grace.")));
}

} // namespace vt

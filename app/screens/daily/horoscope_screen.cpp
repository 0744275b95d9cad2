#include "screens/daily/horoscope_screen.h"

#include "screens/daily/horoscope_model.h"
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
#include "widgets/ui_text.h"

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
    m_body = page->contentLayout();
    ui::onLanguageChanged(this, [this] { rebuild(); });
    rebuild();
    fetch();
}

void HoroscopeScreen::selectSign(const QString &key)
{
    m_sign = key.toLower();
    fetch();
}

void HoroscopeScreen::selectPeriod(const QString &period)
{
    if (!horoscope::periods().contains(period))
        return;
    m_period = period;
    fetch();
}

void HoroscopeScreen::selectCategory(int index)
{
    if (index < 0 || index >= horoscope::categories().size())
        return;
    m_category = index;
    rebuild();
}

QCoro::Task<void> HoroscopeScreen::fetch()
{
    auto alive = guard(this);
    const quint64 seq = ++m_seq;
    m_loading = true;
    rebuild();
    // Keys and periods are plain letters: the query goes as it stands.
    const QUrl url(m_services.productBaseUrl + QStringLiteral("/api/horoscope.php?sign=") + m_sign +
                   QStringLiteral("&period=") + m_period);
    Http *http = m_services.http.get();
    const HttpResponse reply = co_await http->get(url, kTimeoutMs);
    // An older answer that lands after a newer request is dropped.
    if (!alive || seq != m_seq)
        co_return;
    const horoscope::Outcome o = horoscope::fromReply(reply);
    m_data = o.data;
    m_fallback = o.fallback;
    m_loading = false;
    rebuild();
}

void HoroscopeScreen::rebuild()
{
    clearLayout(m_body);
    const horoscope::Sign &sign = horoscope::signOf(m_sign);

    auto [signRow, sh] = bareRow();
    for (const horoscope::Sign &s : horoscope::signs()) {
        auto *b = choiceButton(s.symbol + QLatin1Char(' ') + ui::tr(s.name), s.key == sign.key,
                        QStringLiteral("sign_") + s.key);
        connect(b, &QPushButton::clicked, this, [this, key = s.key] { selectSign(key); });
        sh->addWidget(b);
    }
    m_body->addWidget(flowing(signRow));

    auto [periodRow, ph] = bareRow();
    for (const QString &p : horoscope::periods()) {
        const bool on = p == m_period;
        auto *b = choiceButton((on ? QStringLiteral("✓ ") : QString()) + ui::tr(p), on, QStringLiteral("period_") + p);
        connect(b, &QPushButton::clicked, this, [this, p] { selectPeriod(p); });
        ph->addWidget(b);
    }
    ph->addStretch(1);
    m_body->addWidget(flowing(periodRow));

    Card *signCard = _box();
    auto *sc = new QHBoxLayout(signCard);
    sc->setContentsMargins(16, 12, 16, 12);
    sc->addWidget(ui::plainLabel(sign.symbol, {.px = 36, .color = AppTheme::maroonText}));
    auto *sv = new QVBoxLayout;
    QLabel *name = ui::tlabel(sign.name, {.px = 20, .weight = 700, .color = AppTheme::maroonText});
    name->setObjectName(QStringLiteral("signName"));
    sv->addWidget(name);
    QLabel *dates = ui::tlabel(sign.dates, {.px = 13, .color = AppTheme::textMuted});
    dates->setObjectName(QStringLiteral("signDates"));
    sv->addWidget(dates);
    // A phrase file may drop the trailing blank of a label.
    const auto label = [](const QString &english) {
        const QString t = ui::tr(english);
        return t.endsWith(QLatin1Char(' ')) ? t : t + QLatin1Char(' ');
    };
    QLabel *line = ui::plainLabel(label(QStringLiteral("Element: ")) + ui::tr(sign.element) + QStringLiteral("  •  ") +
                                      label(QStringLiteral("Lord: ")) + ui::tr(sign.planet),
                                  {.px = 13, .color = AppTheme::textDark});
    line->setObjectName(QStringLiteral("signLine"));
    sv->addWidget(line);
    sc->addLayout(sv, 1);
    m_body->addWidget(signCard);

    static const QStringList emojis{QString(), "❤️", "💼", "🍃", "📊"};
    auto [catRow, ch] = bareRow();
    for (int i = 0; i < horoscope::categories().size(); ++i) {
        const QString text = (i == 0 ? QStringLiteral("★") : emojis[i]) + QLatin1Char(' ') +
                             ui::tr(horoscope::categories()[i]);
        auto *b = choiceButton(text, i == m_category, QStringLiteral("category_") + horoscope::categories()[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { selectCategory(i); });
        ch->addWidget(b);
    }
    ch->addStretch(1);
    m_body->addWidget(flowing(catRow));

    Card *guide = _box();
    auto *gv = new QVBoxLayout(guide);
    gv->setContentsMargins(16, 12, 16, 14);
    if (m_loading) {
        auto *busy = new QProgressBar;
        busy->setObjectName(QStringLiteral("horoscopeProgress"));
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setMaximumHeight(6);
        gv->addWidget(busy);
    } else {
        if (m_fallback) {
            QLabel *n = ui::tlabel(horoscope::fallbackNotice(),
                                   {.px = 13, .weight = 600, .color = AppTheme::amberText, .wrap = true});
            n->setObjectName(QStringLiteral("horoscopeFallbackNotice"));
            gv->addWidget(n);
        }
        gv->addWidget(ui::tlabel(QStringLiteral(" Guidance"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
        QLabel *text = ui::tlabel(horoscope::categoryText(m_data, m_category),
                                  {.px = 14, .color = AppTheme::textDark, .wrap = true});
        text->setObjectName(QStringLiteral("horoscopeText"));
        gv->addWidget(text);
    }
    m_body->addWidget(guide);

    Card *lucky = _box();
    auto *lv = new QVBoxLayout(lucky);
    lv->setContentsMargins(16, 12, 16, 14);
    lv->addWidget(ui::tlabel(QStringLiteral("Vedic Lucky Attributes"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    auto *pair = new QHBoxLayout;
    const auto attr = [&](const QString &label, const QString &key, const QString &otherwise) {
        Card *b = _box();
        b->fill(AppTheme::color(AppTheme::cream));
        auto *bv = new QVBoxLayout(b);
        bv->addWidget(ui::tlabel(label, {.px = 12, .color = AppTheme::textMuted}));
        QLabel *v = ui::tlabel(horoscope::attribute(m_data, key, otherwise),
                               {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
        v->setObjectName(key);
        bv->addWidget(v);
        pair->addWidget(b, 1);
    };
    attr(QStringLiteral("Lucky Numbers"), QStringLiteral("lucky_number"), QStringLiteral("—"));
    attr(QStringLiteral("Lucky Color"), QStringLiteral("lucky_color"), QStringLiteral("—"));
    lv->addLayout(pair);
    lv->addWidget(ui::plainLabel(QStringLiteral("🪔 ") + ui::tr(QStringLiteral("Spiritual Remedy of the Day")),
                                 {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    QLabel *remedy = ui::tlabel(horoscope::attribute(m_data, QStringLiteral("remedy"),
                                                     QStringLiteral("Chant Gayatri Mantra or Om Namo Narayanaya 11 "
                                                                    "times for divine grace.")),
                                {.px = 14, .color = AppTheme::textDark, .wrap = true});
    remedy->setObjectName(QStringLiteral("remedy"));
    lv->addWidget(remedy);
    m_body->addWidget(lucky);
    m_body->addStretch(1);
}

} // namespace vt

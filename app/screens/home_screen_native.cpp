#include "screens/home_screen_native.h"

#include "screens/account_bridge.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/assets.h"
#include "services/clock.h"
#include "services/panchang_calculator.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/asset_image.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/chip.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/responsive.h"
#include "widgets/scaffold.h"
#include "widgets/section_header.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace vt {

// ---- view-model ------------------------------------------------------------

const QList<ZodiacSign> &DashboardModel::signs() {
    static const QList<ZodiacSign> list = {
        {"aries", "Aries", "♈", "Mar 21 – Apr 19"},
        {"taurus", "Taurus", "♉", "Apr 20 – May 20"},
        {"gemini", "Gemini", "♊", "May 21 – Jun 20"},
        {"cancer", "Cancer", "♋", "Jun 21 – Jul 22"},
        {"leo", "Leo", "♌", "Jul 23 – Aug 22"},
        {"virgo", "Virgo", "♍", "Aug 23 – Sep 22"},
        {"libra", "Libra", "♎", "Sep 23 – Oct 22"},
        {"scorpio", "Scorpio", "♏", "Oct 23 – Nov 21"},
        {"sagittarius", "Sagittarius", "♐", "Nov 22 – Dec 21"},
        {"capricorn", "Capricorn", "♑", "Dec 22 – Jan 19"},
        {"aquarius", "Aquarius", "♒", "Jan 20 – Feb 18"},
        {"pisces", "Pisces", "♓", "Feb 19 – Mar 20"},
    };
    return list;
}

const ZodiacSign &DashboardModel::sign(const QString &key) {
    for (const ZodiacSign &s : signs())
        if (s.key == key) return s;
    return signs().first();
}

const QList<ExploreTile> &DashboardModel::exploreTiles() {
    static const QList<ExploreTile> list = {
        {"Horoscope", "Daily Rashi", "wb_sunny", 0xFFD97706, "horoscope"},
        {"Birth Chart", "D1 Kundli", "donut_large", 0xFFB5451B, "kundali_form"},
        {"Panchang", "Tithi & Muhurta", "calendar_month", 0xFF16A34A, "panchang"},
        {"Planets", "Degrees & Dignity", "public", 0xFF0284C7, "planets"},
        {"Houses", "12 Bhavas", "house", 0xFF7C3AED, "houses"},
        {"Nakshatras", "27 Constellations", "star", 0xFFDB2777, "nakshatras"},
        {"Dashas", "Vimshottari Periods", "hourglass_top", 0xFF92400E, "dashas"},
        {"Yogas", "Auspicious Yogas", "spa", 0xFF0F766E, "yogas"},
    };
    return list;
}

const QList<RemedyTile> &DashboardModel::remedyTiles() {
    static const QList<RemedyTile> list = {
        {"🙏", "Today's Remedies", "Simple Vedic solutions", "transit_remedies"},
        {"📖", "Mantras", "For peace and success", "mantras"},
        {"🛕", "Temple Guidance", "Auspicious timings", "panchang"},
    };
    return list;
}

QJsonObject DashboardModel::fallbackPrediction() {
    return {
        {"overall", "Today brings positive energy and new opportunities. Stay focused on your goals and trust your "
                    "intuition. Lord Morvik's divine blessings will help you overcome obstacles."},
        {"love", "Emotional warmth and harmonious communication grace your relationships today. Singles may encounter "
                 "an inspiring spiritual connection."},
        {"career", "Your diligence and analytical skills stand out at work. A favorable day to present creative "
                   "proposals or initiate collaborative projects."},
        {"health", "Energy levels remain vibrant and balanced. Practice mindful breathing or morning walks to sustain "
                   "clarity and inner calm."},
        {"finance", "Sound financial instincts guide your decisions. Avoid impulsive spending; steady gains through "
                    "planned savings are indicated."},
    };
}

QString DashboardModel::greeting(int hour) {
    if (hour < 12) return QStringLiteral("Good Morning,");
    if (hour < 17) return QStringLiteral("Good Afternoon,");
    return QStringLiteral("Good Evening,");
}

namespace {

bool present(const QJsonObject &o, const QString &k) { return o.contains(k) && !o.value(k).isNull(); }

QString textOf(const QJsonValue &v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default: return {};
    }
}

// The `name` inside V[k] when that is a map; else k inside V["panchang"] when that is a map.
std::optional<QString> liveValue(const QJsonObject &v, const QString &k) {
    if (v.value(k).isObject()) {
        const QJsonObject m = v.value(k).toObject();
        if (present(m, QStringLiteral("name"))) return textOf(m.value(QStringLiteral("name")));
    }
    if (v.value(QStringLiteral("panchang")).isObject()) {
        const QJsonObject p = v.value(QStringLiteral("panchang")).toObject();
        if (present(p, k)) return textOf(p.value(k));
    }
    return std::nullopt;
}

} // namespace

PanchangValues DashboardModel::mergePanchang(const QJsonObject &L, const QJsonObject &V) {
    PanchangValues out;
    QString liveTithi;
    if (auto t = liveValue(V, QStringLiteral("tithi"))) liveTithi = *t;
    else if (V.value(QStringLiteral("tithi")).isString()) liveTithi = V.value(QStringLiteral("tithi")).toString();
    if (present(L, QStringLiteral("tithi")) && !textOf(L.value(QStringLiteral("tithi"))).isEmpty())
        out.tithi = textOf(L.value(QStringLiteral("tithi")));
    else if (!liveTithi.isEmpty()) out.tithi = liveTithi;
    else out.tithi = QStringLiteral("Krishna Ekadashi");

    auto limb = [&](const char *key, const char *fallback) {
        const QString k = QString::fromLatin1(key);
        if (auto v = liveValue(V, k)) return *v;
        if (present(L, k)) return textOf(L.value(k));
        return QString::fromLatin1(fallback);
    };
    out.nakshatra = limb("nakshatra", "Punarvasu");
    out.yoga = limb("yoga", "Siddha");
    out.karana = limb("karana", "Vishti");

    auto timing = [&](const char *key, const char *fallback) {
        const QString k = QString::fromLatin1(key);
        if (V.value(QStringLiteral("timings")).isObject()) {
            const QJsonObject t = V.value(QStringLiteral("timings")).toObject();
            if (present(t, k)) return textOf(t.value(k));
        }
        if (present(V, k)) return textOf(V.value(k));
        if (present(L, k)) return textOf(L.value(k));
        return QString::fromLatin1(fallback);
    };
    out.sunrise = timing("sunrise", "05:45 AM");
    out.sunset = timing("sunset", "05:22 PM");
    out.moonPhase = present(V, QStringLiteral("moon_phase")) ? textOf(V.value(QStringLiteral("moon_phase")))
                                                             : QStringLiteral("Waxing Crescent");
    return out;
}

SnapshotSigns DashboardModel::snapshot(const std::optional<QJsonObject> &b) {
    static const QString none = QStringLiteral("—");
    SnapshotSigns s{none, none, none, false};
    if (!b) return s;
    auto take = [&](const char *key, QString &into) {
        const QString k = QString::fromLatin1(key);
        if (present(*b, k) && !textOf(b->value(k)).isEmpty()) {
            into = textOf(b->value(k));
            s.fromChart = true;
        }
    };
    take("sun_sign", s.sun);
    take("moon_sign", s.moon);
    take("ascendant_sign", s.ascendant);
    return s;
}

QString DashboardModel::predictionText(const std::optional<QJsonObject> &data, int category) {
    if (!data) return fallbackPrediction().value(QStringLiteral("overall")).toString();
    static const char *keys[] = {"overall", "love", "career", "health", "finance"};
    if (category >= 1 && category <= 4) {
        const QString k = QString::fromLatin1(keys[category]);
        if (present(*data, k)) return textOf(data->value(k));
    }
    if (present(*data, QStringLiteral("overall"))) return textOf(data->value(QStringLiteral("overall")));
    return {};
}

std::optional<QJsonObject> DashboardModel::horoscopeFromReply(const HttpResponse &r) {
    if (r.error == HttpResponse::Error::None && r.status == 200) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.body, &err);
        if (err.error == QJsonParseError::NoError && doc.isObject()) {
            const QJsonObject o = doc.object();
            if (o.value(QStringLiteral("success")) == QJsonValue(true) && present(o, QStringLiteral("data"))) {
                if (o.value(QStringLiteral("data")).isObject()) return o.value(QStringLiteral("data")).toObject();
                return std::nullopt; // no horoscope data: the card shows the fallback overall text
            }
        }
    }
    return fallbackPrediction();
}

QString DashboardModel::dateText(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("ddd, d MMM yyyy")); }

QString DashboardModel::initial(const QString &username) {
    return username.isEmpty() ? QString() : username.left(1).toUpper();
}

QString DashboardModel::placeholderEmail(bool saas) {
    return saas ? QStringLiteral("contact@astrologer-studio.veltrana.app") : QStringLiteral("user@veltrana.app");
}

QString DashboardModel::sendQuestion(const QString &text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("When will I get married?") : t;
}

std::optional<QString> DashboardModel::submitQuestion(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    return t;
}

// ---- widget ------------------------------------------------------------------

namespace {

constexpr QRgb kCardBorder = 0xFFEBDDCB;

Card *whiteCard(int radius = 16, bool shadow = true) {
    auto *c = new Card;
    c->fill(Qt::white).border(QColor::fromRgba(kCardBorder)).radius(radius);
    if (shadow) c->shadow(QColor::fromRgba(AppTheme::cardShadow), 16, 3);
    return c;
}

QLabel *emoji(const QString &e, int px) {
    auto *l = ui::plainLabel(e, {.px = px, .align = Qt::AlignCenter});
    l->setFont(QFont(QStringLiteral("Noto Color Emoji"), -1));
    QFont f = l->font();
    f.setPixelSize(px);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("background: transparent; font-family: 'Noto Color Emoji';"));
    return l;
}

// The header's picture behind a dark shade; a maroon gradient without it.
// The scaled picture is kept for the current size: scaling it on every paint
// would cost more than the rest of the page.
class HeaderBand : public QWidget {
public:
    explicit HeaderBand(std::optional<QPixmap> bg) : m_bg(std::move(bg)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        if (m_cache.size() != size() * devicePixelRatioF()) {
            m_cache = QPixmap(size() * devicePixelRatioF());
            m_cache.setDevicePixelRatio(devicePixelRatioF());
            QPainter p(&m_cache);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            if (m_bg) {
                QSizeF s = m_bg->deviceIndependentSize();
                s.scale(size(), Qt::KeepAspectRatioByExpanding);
                p.drawPixmap(QRectF(QPointF((width() - s.width()) / 2, 0), s), *m_bg, QRectF(m_bg->rect()));
            } else {
                QLinearGradient g(0, 0, 0, height());
                g.setColorAt(0, QColor::fromRgba(0xFF4A000A));
                g.setColorAt(1, QColor::fromRgba(0xFF1A0204));
                p.fillRect(rect(), g);
            }
            QLinearGradient shade(0, 0, 0, height());
            shade.setColorAt(0, QColor(0, 0, 0, 115));
            shade.setColorAt(1, QColor(0, 0, 0, 217));
            p.fillRect(rect(), shade);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, m_cache);
    }

private:
    std::optional<QPixmap> m_bg;
    QPixmap m_cache;
};

QWidget *centred(QWidget *inner, int maxWidth, QMargins m) {
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(m);
    inner->setMaximumWidth(maxWidth);
    row->addWidget(inner, 1);
    return w;
}

} // namespace

NativeHomeTab::NativeHomeTab(const AppServices &services, std::function<void(const QString &)> onNavigate,
                             QWidget *parent)
    : QWidget(parent), m_services(services), m_onNavigate(std::move(onNavigate)) {
    setObjectName(QStringLiteral("NativeHomeTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(AppTheme::css(AppTheme::hubBg)));
    m_content = new QWidget;
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    scroll->setWidget(m_content);
    outer->addWidget(scroll);
    rebuild();
    account::onChanged(services, this, [this] { rebuild(); });
    // Both requests start right after the page is first drawn, so that the
    // network stack's first use does not delay the first frame.
    QTimer::singleShot(20, this, [this] {
        fetchLivePanchang();
        fetchHoroscope();
    });
}

QJsonObject NativeHomeTab::localPanchang() const {
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
    QJsonObject local;
    for (const auto &[k, v] : PanchangCalculator::calculatePanchang(now).entries()) local.insert(k, v);
    return local;
}

void NativeHomeTab::navigate(const QString &key) {
    if (m_onNavigate) m_onNavigate(key);
}

void NativeHomeTab::rebuild() {
    clearLayout(m_column);
    m_input = nullptr;
    m_column->addWidget(buildHeader());
    m_column->addWidget(buildLower());
    m_column->addStretch(1);
}

QWidget *NativeHomeTab::buildHeader() {
    auto *band = new HeaderBand(assetPixmap(m_services.assets.get(), QStringLiteral("images/morvik_hero_bg.jpg")));
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);

    // Top row: logo, bell, avatar.
    auto *top = new QHBoxLayout;
    top->addWidget(assetImage(m_services.assets.get(), QStringLiteral("images/veltrana_full_logo.png"), 44, [] {
        auto *w = new QWidget;
        auto *r = new QHBoxLayout(w);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(icons::label(u"auto_awesome", 24, AppTheme::color(AppTheme::gold)));
        r->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = 22, .weight = 700, .color = AppTheme::gold}));
        return w;
    }));
    top->addStretch(1);
    auto *bell = iconButton(QStringLiteral("notifications"), Qt::white, 24, ui::tr(QStringLiteral("Notifications & Alerts")));
    bell->setObjectName(QStringLiteral("bell"));
    connect(bell, &QToolButton::clicked, this, [this] { navigate(QStringLiteral("notifications")); });
    top->addWidget(bell);
    auto *avatar = new QPushButton(DashboardModel::initial(account::username(m_services)));
    avatar->setObjectName(QStringLiteral("avatar"));
    if (avatar->text().isEmpty()) avatar->setIcon(icons::icon(u"person", AppTheme::color(AppTheme::gold), 20));
    avatar->setFixedSize(34, 34);
    avatar->setCursor(Qt::PointingHandCursor);
    avatar->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1.5px solid %2;"
                                         " border-radius: 17px; font-weight: 700; font-size: 15px; }")
                              .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::gold)));
    connect(avatar, &QPushButton::clicked, this, [this] { showUserMenu(); });
    top->addWidget(avatar);
    col->addLayout(top);

    // Greeting and date.
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
    const PanchangValues pv = DashboardModel::mergePanchang(localPanchang(), m_live);
    auto *greet = new QHBoxLayout;
    auto *gl = new QVBoxLayout;
    gl->setSpacing(2);
    gl->addWidget(ui::tlabel(DashboardModel::greeting(now.time().hour()), {.px = 14, .color = 0xD9FFFFFF}));
    const QString name = account::username(m_services);
    gl->addWidget(ui::tlabel(name.isEmpty() ? QStringLiteral("Welcome") : name,
                             {.px = 26, .weight = 700, .color = 0xFFFFFFFF, .maxLines = 1}));
    gl->addWidget(ui::tlabel(QStringLiteral("May Lord Morvik guide you with wisdom, peace and success today. 🙏"),
                             {.px = 13, .color = 0xFFFDE68A, .wrap = true}));
    greet->addLayout(gl, 1);
    auto *date = new Card;
    date->fill(Qt::white).radius(12);
    auto *dl = new QVBoxLayout(date);
    dl->setContentsMargins(14, 10, 14, 10);
    dl->setSpacing(2);
    auto *dr = new QHBoxLayout;
    dr->setSpacing(6);
    dr->addWidget(icons::label(u"calendar_today", 16, AppTheme::color(AppTheme::primary)));
    dr->addWidget(ui::tlabel(DashboardModel::dateText(now.date()), {.px = 13, .weight = 700, .color = AppTheme::maroon}));
    dl->addLayout(dr);
    dl->addWidget(ui::tlabel(pv.tithi, {.px = 12, .color = AppTheme::amberText, .align = Qt::AlignCenter}));
    greet->addWidget(date, 0, Qt::AlignTop);
    col->addLayout(greet);

    auto *cards = new QHBoxLayout;
    cards->setSpacing(16);
    cards->addWidget(buildHoroscopeCard(), 1);
    cards->addWidget(buildAiCard(), 1);
    col->addLayout(cards);

    auto *lay = new QVBoxLayout(band);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(centred(inner, 1160, QMargins(28, 22, 28, 26)));
    return band;
}

QWidget *NativeHomeTab::buildHoroscopeCard() {
    const ZodiacSign &sg = DashboardModel::sign(m_sign);
    auto *card = whiteCard();
    card->setObjectName(QStringLiteral("horoscopeCard"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(12);
    auto *title = new QHBoxLayout;
    title->addWidget(icons::label(u"wb_sunny", 20, AppTheme::color(AppTheme::amber)));
    title->addWidget(ui::tlabel(QStringLiteral("Your Daily Horoscope"), {.px = 15, .weight = 700, .color = AppTheme::maroon}));
    title->addStretch(1);
    auto *chip = new Chip(ui::tr(sg.name), QStringLiteral("keyboard_arrow_down"));
    chip->setObjectName(QStringLiteral("signChip"));
    chip->setLayoutDirection(Qt::RightToLeft);
    chip->colors({.fill = AppTheme::color(AppTheme::amberPale), .text = AppTheme::color(AppTheme::amberText),
                  .border = AppTheme::color(AppTheme::amber)});
    connect(chip, &QPushButton::clicked, this, [this] { showSignPicker(); });
    title->addWidget(chip);
    col->addLayout(title);

    auto *body = new QHBoxLayout;
    body->setSpacing(14);
    auto *medal = new Card;
    medal->gradient(AppTheme::color(AppTheme::maroon), QColor::fromRgba(0xFF6B1A24)).border(AppTheme::color(AppTheme::gold), 2).radius(36);
    medal->setFixedSize(72, 72);
    auto *ml = new QVBoxLayout(medal);
    ml->setContentsMargins(2, 2, 2, 2);
    std::optional<QPixmap> pic;
    if (m_sign == QLatin1String("aries"))
        pic = assetPixmap(m_services.assets.get(), QStringLiteral("images/zodiac_aries_medallion.png"));
    if (pic) {
        auto *img = new QLabel;
        img->setPixmap(circleCrop(*pic, 68));
        ml->addWidget(img, 0, Qt::AlignCenter);
    } else {
        auto *sym = ui::plainLabel(sg.symbol, {.px = 34, .color = AppTheme::gold, .align = Qt::AlignCenter});
        sym->setObjectName(QStringLiteral("signSymbol"));
        ml->addWidget(sym);
    }
    body->addWidget(medal);
    auto *nl = new QVBoxLayout;
    nl->setSpacing(2);
    nl->addStretch(1);
    nl->addWidget(ui::tlabel(sg.name, {.px = 20, .weight = 700, .color = AppTheme::maroon}));
    nl->addWidget(ui::tlabel(sg.dates, {.px = 12, .color = AppTheme::textMuted}));
    nl->addStretch(1);
    body->addLayout(nl, 1);
    auto *go = iconButton(QStringLiteral("chevron_right"), AppTheme::color(AppTheme::primary), 22);
    go->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 19px; border: none; }"
                                     "QToolButton:hover { background: %2; }")
                          .arg(AppTheme::css(AppTheme::amberPale), AppTheme::css(0xFFFDE68A)));
    connect(go, &QToolButton::clicked, this, [this] { navigate(QStringLiteral("horoscope")); });
    body->addWidget(go, 0, Qt::AlignVCenter);
    col->addLayout(body);

    auto *text = ui::tlabel(DashboardModel::predictionText(m_horoscope, m_category),
                            {.px = 13, .color = AppTheme::textDark, .wrap = true, .maxLines = 4});
    text->setObjectName(QStringLiteral("prediction"));
    text->setMinimumHeight(text->fontMetrics().lineSpacing() * 4);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    col->addWidget(text);

    auto *pills = new QHBoxLayout;
    pills->setSpacing(8);
    const QStringList names = {"❤️ Love", "💼 Career", "🍃 Health", "📊 Finance"};
    for (int i = 0; i < names.size(); ++i) {
        auto *p = new Chip(ui::tr(names[i]));
        p->setObjectName(QStringLiteral("pill%1").arg(i + 1));
        p->setCheckable(true);
        p->setChecked(m_category == i + 1);
        p->colors({.fill = QColor::fromRgba(0xFFFBF4EA), .text = AppTheme::color(AppTheme::maroonText),
                   .border = QColor::fromRgba(kCardBorder), .selectedFill = AppTheme::color(AppTheme::amberPale),
                   .selectedText = AppTheme::color(AppTheme::amberText), .selectedBorder = AppTheme::color(AppTheme::goldDeep)});
        p->textSize(12, 600);
        connect(p, &QPushButton::clicked, this, [this, i] { tapCategory(i + 1); });
        pills->addWidget(p, 1);
    }
    col->addLayout(pills);
    return card;
}

QWidget *NativeHomeTab::buildAiCard() {
    auto *card = new Card;
    card->gradient(QColor::fromRgba(0xFF3B0A14), QColor::fromRgba(0xFF1E0509)).border(QColor(0xFF, 0xD5, 0x4F, 120), 1).radius(16);
    card->setObjectName(QStringLiteral("aiCard"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(12);
    auto *title = new QHBoxLayout;
    title->addWidget(icons::label(u"auto_awesome", 20, AppTheme::color(AppTheme::gold)));
    title->addWidget(ui::tlabel(QStringLiteral("Vedic AI Astrologer"), {.px = 15, .weight = 700, .color = 0xFFFFFFFF}));
    title->addStretch(1);
    auto *tag = ui::plainLabel(QStringLiteral("D1·D9·D60·Transit"), {.px = 10, .weight = 700, .color = AppTheme::gold});
    tag->setStyleSheet(QStringLiteral("color: %1; border: 1px solid rgba(255,213,79,140); border-radius: 8px;"
                                      " padding: 2px 8px; background: rgba(255,213,79,20);")
                           .arg(AppTheme::css(AppTheme::gold)));
    title->addWidget(tag);
    col->addLayout(title);
    col->addWidget(ui::tlabel(QStringLiteral("Ask any question about Marriage Timing, Career, Past Life Karma or Wealth. "
                                             "Answered in simple everyday language using Parashari divisional charts & "
                                             "current transits."),
                              {.px = 12, .color = 0xD9FFFFFF, .wrap = true}));
    auto *chips = new QGridLayout;
    chips->setSpacing(8);
    int n = 0;
    for (const QString &q : {QStringLiteral("💍 When will I get married?"), QStringLiteral("💼 Career Growth (D10)"),
                            QStringLiteral("🕉️ Past Life Karma (D60)"), QStringLiteral("💰 Wealth & Finances (D2)")}) {
        auto *c = new Chip(ui::tr(q));
        c->setObjectName(QStringLiteral("aiChip%1").arg(n));
        c->colors({.fill = QColor(255, 255, 255, 22), .text = QColor(0xFF, 0xF3, 0xD6), .border = QColor(255, 213, 79, 90)});
        c->textSize(12, 500);
        connect(c, &QPushButton::clicked, this, [this, q] { openAiAstrologer(q); });
        chips->addWidget(c, n / 2, n % 2);
        ++n;
    }
    col->addLayout(chips);
    col->addStretch(1);

    auto *inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("aiQuestion"));
    m_input->setPlaceholderText(ui::tr(QStringLiteral("Ask anything (e.g. When will I get married?)...")));
    m_input->setText(m_question);
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &t) { m_question = t; });
    connect(m_input, &QLineEdit::returnPressed, this, [this] {
        if (auto q = DashboardModel::submitQuestion(m_question)) openAiAstrologer(*q);
    });
    inputRow->addWidget(m_input, 1);
    auto *send = iconButton(QStringLiteral("send"), AppTheme::color(AppTheme::maroon), 20);
    send->setObjectName(QStringLiteral("aiSend"));
    send->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 18px; border: none; }"
                                       "QToolButton:hover { background: #FFE082; }")
                            .arg(AppTheme::css(AppTheme::gold)));
    connect(send, &QToolButton::clicked, this, [this] { openAiAstrologer(DashboardModel::sendQuestion(m_question)); });
    inputRow->addWidget(send);
    col->addLayout(inputRow);
    return card;
}

QWidget *NativeHomeTab::buildLower() {
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);

    // Explore Astrology.
    auto *explore = new SectionHeader(QStringLiteral("Explore Astrology"), QStringLiteral("grid_view"));
    explore->setLink(QStringLiteral("See All"));
    connect(explore, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("more")); });
    col->addWidget(explore);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const auto &tiles = DashboardModel::exploreTiles();
    const int cols = 4;
    for (int i = 0; i < tiles.size(); ++i) {
        const ExploreTile &t = tiles[i];
        auto *c = whiteCard(14, false);
        c->clickable(true);
        c->setObjectName(QStringLiteral("explore:") + t.route);
        c->setFixedHeight(72);
        auto *l = new QHBoxLayout(c);
        l->setContentsMargins(12, 10, 12, 10);
        l->setSpacing(10);
        auto *sq = new Card;
        QColor pale = QColor::fromRgba(t.color);
        pale.setAlpha(32);
        sq->fill(pale).radius(12);
        sq->setFixedSize(44, 44);
        auto *sl = new QVBoxLayout(sq);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(icons::label(t.icon, 24, QColor::fromRgba(t.color)), 0, Qt::AlignCenter);
        l->addWidget(sq);
        auto *tl = new QVBoxLayout;
        tl->setSpacing(1);
        tl->addWidget(ui::tlabel(t.title, {.px = 13, .weight = 700, .color = AppTheme::maroon, .maxLines = 1}));
        tl->addWidget(ui::tlabel(t.subtitle, {.px = 11, .color = AppTheme::textMuted, .maxLines = 1}));
        l->addLayout(tl, 1);
        connect(c, &Card::clicked, this, [this, r = t.route] { navigate(r); });
        grid->addWidget(c, i / cols, i % cols);
    }
    col->addLayout(grid);

    auto *banner = new Card;
    banner->gradient(QColor::fromRgba(0xFFFFF7E6), QColor::fromRgba(0xFFFDEBC8)).border(AppTheme::color(AppTheme::goldDeep), 1).radius(14);
    banner->clickable(true);
    banner->setObjectName(QStringLiteral("importBanner"));
    auto *bl = new QHBoxLayout(banner);
    bl->setContentsMargins(16, 12, 16, 12);
    bl->setSpacing(14);
    bl->addWidget(icons::label(u"upload_file", 30, AppTheme::color(AppTheme::primary)));
    auto *btl = new QVBoxLayout;
    btl->setSpacing(2);
    btl->addWidget(ui::tlabel(QStringLiteral("Import Chart (.jhd / Parashara Light 9.0)"),
                              {.px = 14, .weight = 700, .color = AppTheme::maroon}));
    btl->addWidget(ui::tlabel(QStringLiteral("Upload .jhd, PL 9.0 .xml / .pdf / .txt file or paste chart data"),
                              {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
    bl->addLayout(btl, 1);
    auto *up = ui::tlabel(QStringLiteral("Upload File"), {.px = 12, .weight = 700, .color = AppTheme::maroon});
    up->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 12px; padding: 6px 14px;")
                          .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::gold)));
    bl->addWidget(up);
    connect(banner, &Card::clicked, this, [this] { navigate(QStringLiteral("import_chart")); });
    col->addWidget(banner);

    // Festival strip: arrives with the devotional pages.
    auto *fest = whiteCard(14, false);
    fest->setObjectName(QStringLiteral("festivalStrip"));
    auto *fl = new QHBoxLayout(fest);
    fl->setContentsMargins(16, 14, 16, 14);
    fl->setSpacing(12);
    fl->addWidget(emoji(QStringLiteral("🪔"), 24));
    auto *ftl = new QVBoxLayout;
    ftl->setSpacing(2);
    ftl->addWidget(ui::tlabel(QStringLiteral("Hindu Festivals & Vrats"), {.px = 14, .weight = 700, .color = AppTheme::maroon}));
    ftl->addWidget(ui::tlabel(QStringLiteral("The festival calendar of the year with vrat vidhi and muhurta will appear here."),
                              {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    fl->addLayout(ftl, 1);
    col->addWidget(fest);

    // Today's Panchang.
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
    const PanchangValues pv = DashboardModel::mergePanchang(localPanchang(), m_live);
    auto *pHead = new SectionHeader(QStringLiteral("Today's Panchang"), QStringLiteral("calendar_month"));
    pHead->setLink(DashboardModel::dateText(now.date()));
    connect(pHead, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("panchang")); });
    auto *pc = whiteCard();
    pc->setObjectName(QStringLiteral("panchangCard"));
    auto *pcl = new QVBoxLayout(pc);
    pcl->setContentsMargins(8, 14, 8, 8);
    pcl->setSpacing(12);
    auto rule = [] {
        auto *r = new QWidget;
        r->setFixedWidth(1);
        r->setStyleSheet(QStringLiteral("background: #EBDDCB;"));
        return r;
    };
    auto *limbs = new QHBoxLayout;
    limbs->setContentsMargins(8, 0, 8, 0);
    const QList<std::tuple<QString, QString, QString>> limbRows = {
        {"🌙", "Tithi", pv.tithi}, {"⭐", "Nakshatra", pv.nakshatra}, {"🪷", "Yoga", pv.yoga}, {"♾️", "Karana", pv.karana}};
    for (int i = 0; i < limbRows.size(); ++i) {
        if (i) limbs->addWidget(rule());
        const auto &[e, label, value] = limbRows[i];
        auto *cell = new QVBoxLayout;
        cell->setSpacing(3);
        cell->addWidget(emoji(e, 20));
        cell->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        auto *v = ui::tlabel(value, {.px = 13, .weight = 700, .color = AppTheme::maroon, .align = Qt::AlignCenter, .maxLines = 1});
        v->setObjectName(QStringLiteral("panchang:") + label);
        cell->addWidget(v);
        limbs->addLayout(cell, 1);
    }
    pcl->addLayout(limbs);
    auto *band = new Card;
    band->fill(QColor::fromRgba(0xFFFBF4EA)).radius(10);
    auto *bandl = new QHBoxLayout(band);
    bandl->setContentsMargins(16, 10, 16, 12);
    const QList<std::tuple<QString, QString, QString>> times = {
        {"wb_sunny", "Sunrise", pv.sunrise}, {"wb_twilight", "Sunset", pv.sunset}, {"nights_stay", "Moon Phase", pv.moonPhase}};
    for (const auto &[icon, label, value] : times) {
        auto *cell = new QHBoxLayout;
        cell->setSpacing(8);
        cell->addWidget(icons::label(icon, 20, AppTheme::color(AppTheme::amber)));
        auto *tl = new QVBoxLayout;
        tl->setSpacing(0);
        tl->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted}));
        auto *v = ui::tlabel(value, {.px = 13, .weight = 700, .color = AppTheme::maroon, .maxLines = 1});
        v->setObjectName(QStringLiteral("panchang:") + label);
        tl->addWidget(v);
        cell->addLayout(tl, 1);
        bandl->addLayout(cell, 1);
    }
    pcl->addWidget(band);

    // Your Cosmic Snapshot.
    const SnapshotSigns snap = DashboardModel::snapshot(account::activeBirthData(m_services));
    auto *sHead = new SectionHeader(QStringLiteral("Your Cosmic Snapshot"), QStringLiteral("public"));
    sHead->setLink(QStringLiteral("View Full Chart"));
    connect(sHead, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("kundali_form")); });
    auto *sc = whiteCard();
    sc->setObjectName(QStringLiteral("snapshotCard"));
    auto *scl = new QVBoxLayout(sc);
    scl->setContentsMargins(8, 14, 8, 14);
    auto *cells = new QHBoxLayout;
    const QList<std::tuple<QString, QRgb, QString, QString>> snapRows = {
        {"wb_sunny", 0xFFD97706, "Sun", snap.sun}, {"nightlight_round", 0xFF4F46E5, "Moon", snap.moon},
        {"arrow_upward", 0xFF7C3AED, "Ascendant", snap.ascendant}};
    for (int i = 0; i < snapRows.size(); ++i) {
        if (i) cells->addWidget(rule());
        const auto &[icon, color, label, value] = snapRows[i];
        auto *cell = new QVBoxLayout;
        cell->setSpacing(4);
        auto *circle = new Card;
        circle->fill(QColor(qRed(color), qGreen(color), qBlue(color), 30)).radius(18);
        circle->setFixedSize(36, 36);
        auto *cil = new QVBoxLayout(circle);
        cil->setContentsMargins(0, 0, 0, 0);
        cil->addWidget(icons::label(icon, 20, QColor::fromRgba(color)), 0, Qt::AlignCenter);
        cell->addWidget(circle, 0, Qt::AlignHCenter);
        cell->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        auto *v = ui::tlabel(value, {.px = 14, .weight = 700, .color = AppTheme::maroon, .align = Qt::AlignCenter, .maxLines = 1});
        v->setObjectName(QStringLiteral("snapshot:") + label);
        cell->addWidget(v);
        cells->addLayout(cell, 1);
    }
    scl->addLayout(cells);
    if (!snap.fromChart)
        scl->addWidget(ui::tlabel(QStringLiteral("Cast your birth chart to see your Sun, Moon and Ascendant signs here."),
                                  {.px = 11, .color = AppTheme::textMuted, .italic = true, .wrap = true, .align = Qt::AlignCenter}));

    auto *two = new QGridLayout;
    two->setHorizontalSpacing(16);
    two->setVerticalSpacing(10);
    two->addWidget(pHead, 0, 0);
    two->addWidget(pc, 1, 0);
    two->addWidget(sHead, 0, 1);
    two->addWidget(sc, 1, 1);
    two->setColumnStretch(0, 3);
    two->setColumnStretch(1, 2);
    col->addSpacing(4);
    col->addLayout(two);

    // Daily Remedies & Guidance.
    auto *rHead = new SectionHeader(QStringLiteral("Daily Remedies & Guidance"), QStringLiteral("🪔"));
    rHead->setLink(QStringLiteral("See All"));
    connect(rHead, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("transit_remedies")); });
    col->addSpacing(4);
    col->addWidget(rHead);
    auto *rrow = new QHBoxLayout;
    rrow->setSpacing(10);
    for (const RemedyTile &t : DashboardModel::remedyTiles()) {
        auto *c = whiteCard(14, false);
        c->clickable(true);
        c->setObjectName(QStringLiteral("remedy:") + t.title);
        auto *l = new QHBoxLayout(c);
        l->setContentsMargins(14, 12, 14, 12);
        l->setSpacing(12);
        l->addWidget(emoji(t.icon, 26));
        auto *tl = new QVBoxLayout;
        tl->setSpacing(1);
        tl->addWidget(ui::tlabel(t.title, {.px = 13, .weight = 700, .color = AppTheme::maroon, .maxLines = 1}));
        tl->addWidget(ui::tlabel(t.subtitle, {.px = 11, .color = AppTheme::textMuted, .maxLines = 1}));
        l->addLayout(tl, 1);
        connect(c, &Card::clicked, this, [this, r = t.route] { navigate(r); });
        rrow->addWidget(c, 1);
    }
    col->addLayout(rrow);
    return centred(inner, 1160, QMargins(28, 22, 28, 32));
}

void NativeHomeTab::selectSign(const QString &key) {
    m_sign = key;
    rebuild();
    fetchHoroscope();
}

void NativeHomeTab::tapCategory(int c) {
    m_category = m_category == c ? 0 : c;
    rebuild();
}

QString NativeHomeTab::shownPrediction() const { return DashboardModel::predictionText(m_horoscope, m_category); }

void NativeHomeTab::openAiAstrologer(const QString &question) { vt::openAiAstrologer(this, m_services, question); }

QCoro::Task<void> NativeHomeTab::fetchHoroscope() {
    auto alive = guard(this);
    if (!m_services.http) co_return;
    QUrl url(m_services.productBaseUrl + QStringLiteral("/api/horoscope.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("sign"), m_sign.toLower());
    q.addQueryItem(QStringLiteral("period"), QStringLiteral("daily"));
    url.setQuery(q);
    std::shared_ptr<Http> http = m_services.http;
    const HttpResponse r = co_await http->get(url, 8000);
    if (!alive) co_return;
    m_horoscope = DashboardModel::horoscopeFromReply(r);
    rebuild();
}

QCoro::Task<void> NativeHomeTab::fetchLivePanchang() {
    auto alive = guard(this);
    try {
        const QJsonObject v = co_await account::advancedPanchang(m_services, 28.6139, 77.209);
        if (!alive) co_return;
        if (!v.isEmpty()) {
            // Stored in every case; the page is rebuilt only when what it shows changes.
            const QJsonObject local = localPanchang();
            const PanchangValues before = DashboardModel::mergePanchang(local, m_live);
            m_live = v;
            const PanchangValues after = DashboardModel::mergePanchang(local, m_live);
            if (!(before == after)) rebuild();
        }
    } catch (...) {
    }
}

void NativeHomeTab::showSignPicker() {
    auto *sheet = new Card;
    sheet->fill(Qt::white).radius(22);
    sheet->setObjectName(QStringLiteral("signPicker"));
    auto *col = new QVBoxLayout(sheet);
    col->setContentsMargins(22, 16, 22, 34);
    col->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(QStringLiteral("Select Zodiac Sign"), {.px = 17, .weight = 700, .color = AppTheme::maroon}));
    head->addStretch(1);
    auto *close = iconButton(QStringLiteral("close"), AppTheme::color(AppTheme::textMuted), 22);
    head->addWidget(close);
    col->addLayout(head);
    auto *div = new QWidget;
    div->setFixedHeight(1);
    div->setStyleSheet(QStringLiteral("background: #EBDDCB;"));
    col->addWidget(div);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    ModalOverlay *overlay = nullptr;
    const auto &all = DashboardModel::signs();
    QList<QPushButton *> buttons;
    for (int i = 0; i < all.size(); ++i) {
        const ZodiacSign &s = all[i];
        auto *b = new QPushButton(s.symbol + QStringLiteral("  ") + ui::tr(s.name));
        b->setObjectName(QStringLiteral("sign:") + s.key);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(44);
        const bool sel = s.key == m_sign;
        b->setStyleSheet(sel ? QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 12px; font-weight: 700;"
                                              " font-size: 14px; border: none; }")
                                   .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::gold))
                             : QStringLiteral("QPushButton { background: #FBF4EA; color: %1; border-radius: 12px;"
                                              " font-weight: 600; font-size: 14px; border: 1px solid #EBDDCB; }"
                                              "QPushButton:hover { border-color: %2; }")
                                   .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::goldDeep)));
        grid->addWidget(b, i / 3, i % 3);
        buttons << b;
    }
    col->addLayout(grid);
    overlay = showBottomSheet(this, sheet, 0.9, 640);
    QPointer<NativeHomeTab> self(this);
    connect(close, &QToolButton::clicked, overlay, &ModalOverlay::dismiss);
    for (int i = 0; i < buttons.size(); ++i) {
        connect(buttons[i], &QPushButton::clicked, overlay, [overlay, self, key = all[i].key] {
            overlay->dismiss();
            if (self) self->selectSign(key);
        });
    }
}

void NativeHomeTab::showUserMenu() {
    auto *card = new Card;
    card->fill(Qt::white).radius(18);
    card->setObjectName(QStringLiteral("userMenu"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(20, 20, 20, 14);
    col->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    const QString name = account::username(m_services);
    auto *av = ui::plainLabel(DashboardModel::initial(name), {.px = 20, .weight = 700, .color = AppTheme::gold,
                                                              .align = Qt::AlignCenter});
    av->setFixedSize(48, 48);
    av->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 24px;")
                          .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::gold)));
    top->addWidget(av);
    auto *who = new QVBoxLayout;
    who->setSpacing(2);
    who->addWidget(ui::plainLabel(name.isEmpty() ? ui::tr(QStringLiteral("Guest")) : name,
                                  {.px = 15, .weight = 700, .color = AppTheme::maroon}));
    QString email = account::userEmail(m_services);
    if (email.isEmpty()) email = DashboardModel::placeholderEmail(account::isSaasClient(m_services));
    auto *mail = ui::plainLabel(email, {.px = 12, .color = AppTheme::textMuted});
    mail->setObjectName(QStringLiteral("userEmail"));
    who->addWidget(mail);
    auto *badge = ui::plainLabel(QStringLiteral("✓ Verified Astrologer"), {.px = 10, .weight = 700, .color = 0xFF166534});
    badge->setStyleSheet(QStringLiteral("color: #166534; background: #DCFCE7; border-radius: 8px; padding: 2px 8px;"));
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    who->addWidget(badge);
    top->addLayout(who, 1);
    col->addLayout(top);
    auto divider = [&] {
        auto *d = new QWidget;
        d->setFixedHeight(1);
        d->setStyleSheet(QStringLiteral("background: #EFE4D6;"));
        col->addSpacing(6);
        col->addWidget(d);
        col->addSpacing(4);
    };
    divider();
    QPointer<NativeHomeTab> self(this);
    auto entry = [&](const char *icon, const char *text, QRgb color, std::function<void()> act) {
        auto *row = new Card;
        row->fill(Qt::transparent).radius(10).clickable(true);
        row->setObjectName(QStringLiteral("menu:") + QString::fromUtf8(text));
        row->setFixedHeight(42);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(10, 0, 10, 0);
        rl->setSpacing(12);
        rl->addWidget(icons::label(QString::fromLatin1(icon), 20, QColor::fromRgba(color)));
        rl->addWidget(ui::tlabel(QString::fromUtf8(text), {.px = 13, .weight = 600, .color = color}), 1);
        col->addWidget(row);
        connect(row, &Card::clicked, row, [row, act] {
            ModalOverlay::closeFor(row);
            act();
        });
    };
    entry("person", "My Profile & Account", AppTheme::maroon, [self] {
        if (self) self->navigate(QStringLiteral("profile"));
    });
    entry("folder_shared", "Client Vault & Saved Horoscopes", AppTheme::maroon, [self] {
        if (self) self->navigate(QStringLiteral("client_vault"));
    });
    entry("translate", "Change Language (17 Languages)", AppTheme::maroon, [self] {
        if (self) pushScreen(self, {.screen = ScreenId::LanguageSettings}, self->m_services);
    });
    entry("menu_book", "User Manual & Knowledge Base", AppTheme::maroon, [self] {
        if (self) openUserManual(self, self->m_services);
    });
    divider();
    entry("logout", "Logout / Sign Out", AppTheme::danger, [self]() {
        if (!self) return;
        [](QPointer<NativeHomeTab> self) -> QCoro::Task<void> {
            const AppServices *s = &self->m_services;
            co_await account::logout(*s);
            if (!self) co_return;
            if (auto *nav = NavigationStack::root(self)) {
                nav->replaceTop(createScreen({.screen = ScreenId::Login}, *s));
            }
        }(self);
    });
    showDialog(this, card, [](QSize win, QSize hint) {
        const int w = std::min(350, win.width() - 32);
        const int h = std::min(hint.height(), win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
}

} // namespace vt

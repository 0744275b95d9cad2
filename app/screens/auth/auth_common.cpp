/*
 * Supplies what the login and register screens share: checks of the typed text, messages drawn
 * from a JSON answer, and the widgets of both layouts. Screen state goes one way: authView turns
 * an AuthState into an AuthView, and applyAuthView pushes that into the widgets. AuthFrame holds a
 * mobile and a desktop page and one form card that moves between them. When a resize crosses the
 * limit the frame only emits layoutWanted; its owner has to change the state and apply the view,
 * which comes back to the frame as showLayout.
 */
#include "screens/auth/auth_common.h"

#include "utils/app_theme.h"
#include "utils/json_read.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/header_band.h"
#include "widgets/material_icons.h"
#include "widgets/notice_box.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt::auth {

// --- Rules ------------------------------------------------------------------

bool succeeded(const QJsonObject &r) {
    // A missing key gives an undefined value and so counts as failure, as do the number 1 and the
    // string "true".
    const QJsonValue v = r.value(QStringLiteral("success"));
    return v.isBool() && v.toBool();
}

// Goes through the map in key order, not in the order the answer was written. {"mobile": ["short",
// "bad"], "email": "taken"} gives "taken, short, bad". Values without a text form are skipped, and
// anything but an object gives an empty string.
QString joinErrors(const QJsonValue &errors) {
    if (!errors.isObject()) return {};
    QStringList parts;
    const QJsonObject map = errors.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().isArray()) {
            for (const QJsonValue &m : it.value().toArray())
                if (const auto t = json::textForm(m)) parts << *t;
        } else if (const auto t = json::textForm(it.value())) {
            parts << *t;
        }
    }
    return parts.join(QStringLiteral(", "));
}

// The field errors win over the general message, as they tell the user what to correct. The
// fallback is used only when there are no errors to join and "message" has no text form.
QString failureMessage(const QJsonObject &r, const QString &fallback) {
    const QString joined = joinErrors(r.value(QStringLiteral("errors")));
    if (!joined.isEmpty()) return joined;
    const auto message = json::textForm(r.value(QStringLiteral("message")));
    return message ? *message : fallback;
}

// The password is not trimmed, since spaces may be part of it: three spaces pass here, while an
// identifier of three spaces does not.
std::optional<QString> validateLogin(const QString &identifier, const QString &password) {
    if (identifier.trimmed().isEmpty() || password.isEmpty())
        return QStringLiteral("Please enter your email/mobile and password");
    return std::nullopt;
}

// Returns the first rule broken, or nullopt when the input passes. Name and identifier are trimmed
// for the checks only; the caller's strings stay as they are.
std::optional<QString> validateRegistration(const QString &nameIn, const QString &identifierIn,
                                            const QString &password) {
    const QString name = nameIn.trimmed();
    const QString id = identifierIn.trimmed();
    if (name.isEmpty() || id.isEmpty() || password.isEmpty()) return QStringLiteral("Please fill in all fields");
    if (name.size() < 3) return QStringLiteral("Full name must be at least 3 characters");
    // An "@" decides which rule applies, so "98765@" is judged as an email address and not as a
    // number.
    if (id.contains(QLatin1Char('@'))) {
        // No "@" and no white space (as JavaScript counts it) in any of the three parts.
        static const QString ws = QStringLiteral(
            "\\t\\n\\x{0b}\\f\\r \\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}\\x{feff}");
        static const QRegularExpression email(
            QStringLiteral("\\A[^@%1]+@[^@%1]+\\.[^@%1]+\\z").arg(ws));
        if (!email.match(id).hasMatch()) return QStringLiteral("Please enter a valid email address");
    } else {
        // Counts the digits 0 to 9 and passes over other characters, so "+91 98765 43210" has 12
        // and is accepted. Digits of other scripts are not counted.
        int digits = 0;
        for (QChar c : id)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++digits;
        if (digits < 10) return QStringLiteral("Please enter a valid 10-digit mobile number or email");
    }
    if (password.size() < 6) return QStringLiteral("Password must be at least 6 characters long");
    return std::nullopt;
}

// --- Hero pane ----------------------------------------------------------------

HeroPane::HeroPane(std::optional<QPixmap> picture, const QString &title, const QString &subtitle,
                   const QList<Feature> &features, const QString &closing, QWidget *parent)
    : QWidget(parent), m_picture(std::move(picture)) {
    setObjectName(QStringLiteral("heroPane"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(48, 36, 48, 40);
    col->setSpacing(10);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(icons::label(QStringLiteral("auto_awesome"), 20, AppTheme::color(AppTheme::gold)));
    top->addWidget(ui::plainLabel(kDevotionalLabel, {.px = 15, .weight = 600, .color = AppTheme::gold}));
    top->addStretch(1);
    col->addLayout(top);
    // Without a picture the sparkle takes its place. The stretches of 1 above and 2 below put it
    // about a third of the way down the free height; with a picture only the lower stretch is
    // there, pushing the texts to the bottom.
    if (!m_picture) {
        col->addStretch(1);
        col->addWidget(icons::label(QStringLiteral("auto_awesome"), 96, AppTheme::color(AppTheme::goldGlow)), 0,
                       Qt::AlignHCenter);
    }
    col->addStretch(2);
    col->addWidget(ui::plainLabel(title, {.px = 40, .weight = 800, .color = AppTheme::onPrimary}));
    col->addWidget(ui::tlabel(subtitle, {.px = 17, .weight = 500, .color = AppTheme::gold, .wrap = true}));
    col->addSpacing(14);
    for (const Feature &f : features) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *tile = new QLabel;
        tile->setFixedSize(34, 34);
        tile->setAlignment(Qt::AlignCenter);
        // Drawn at the pane's device pixel ratio at this moment, so the icon is sharp on a scaled
        // display.
        tile->setPixmap(icons::pixmap(f.icon, AppTheme::color(AppTheme::gold), 18, devicePixelRatioF()));
        tile->setObjectName(QStringLiteral("featureTile"));
        row->addWidget(tile);
        auto *l = ui::tlabel(f.text, {.px = 14, .weight = 500, .color = AppTheme::white95, .wrap = true});
        l->setObjectName(QStringLiteral("featureLine"));
        row->addWidget(l, 1);
        col->addLayout(row);
    }
    col->addSpacing(18);
    col->addWidget(ui::tlabel(closing, {.px = 13, .color = AppTheme::white70, .italic = true, .wrap = true}));
}

void HeroPane::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    // A pixmap that is present but null is treated here like no picture at all.
    if (m_picture && !m_picture->isNull()) {
        // The lower band of the picture carries its own wordmark, which would
        // stand behind the feature lines: only the part above it is shown.
        const QRectF source(0, 0, m_picture->width(), m_picture->height() * kHeroPictureShown);
        // Scales the shown part until it covers the pane, then centres it so that the excess is
        // cut off evenly. A 1000 x 1000 picture gives a source of 1000 x 760; in a pane of 500 x
        // 760 it keeps that size and starts at x = -250.
        const QSizeF s = source.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target((r.width() - s.width()) / 2, (r.height() - s.height()) / 2, s.width(), s.height());
        p.drawPixmap(target, *m_picture, source);
    } else {
        p.fillRect(r, AppTheme::color(AppTheme::maroonDeep));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Nearly opaque where the texts stand, so nothing of the picture's own
    // lettering shows through behind them.
    g.setColorAt(0, AppTheme::color(AppTheme::heroShadeTop));
    g.setColorAt(0.4, AppTheme::color(AppTheme::heroShadeMiddle));
    // The shade reaches its final colour at 58 percent of the height and keeps it to the bottom
    // edge.
    g.setColorAt(0.58, AppTheme::color(AppTheme::heroShadeBottom));
    g.setColorAt(1, AppTheme::color(AppTheme::heroShadeBottom));
    p.fillRect(r, g);
}

// --- Fields and boxes ----------------------------------------------------------------

Field makeField(const QString &label, const QString &hint, const QString &icon, bool password) {
    Field f;
    f.box = new QWidget;
    auto *col = new QVBoxLayout(f.box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);
    col->addWidget(ui::tlabel(label, {.px = 13, .weight = 700, .color = AppTheme::inputLabel}));
    f.edit = new QLineEdit;
    f.edit->setPlaceholderText(hint);
    f.edit->setMinimumHeight(44);
    f.edit->setFont(AppTheme::font(14));
    f.edit->addAction(icons::icon(icon, AppTheme::color(AppTheme::primary), 20), QLineEdit::LeadingPosition);
    if (password) {
        f.eye = f.edit->addAction(QIcon(), QLineEdit::TrailingPosition);
        f.eye->setObjectName(QStringLiteral("passwordEye"));
        // The first look of the eye comes from a default AuthState, so the rule pairing icon and
        // tooltip with the masking stays in authView alone.
        const AuthView start = authView({}, false);
        setPasswordHidden(f, start.passwordHidden, start.eyeIcon, start.eyeTooltip);
    }
    col->addWidget(f.edit);
    return f;
}

void setPasswordHidden(const Field &f, bool hidden, const QString &eyeIcon, const QString &eyeTooltip) {
    f.edit->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    // The eye is null in a field made without the password option; the echo mode is set all the
    // same.
    if (f.eye) {
        f.eye->setIcon(icons::icon(eyeIcon, AppTheme::color(AppTheme::textMuted), 20));
        f.eye->setToolTip(eyeTooltip);
    }
}

QWidget *emblem(int diameter) {
    auto *l = new QLabel;
    l->setObjectName(QStringLiteral("emblem"));
    l->setFixedSize(diameter, diameter);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(icons::pixmap(QStringLiteral("auto_awesome"), AppTheme::color(AppTheme::gold), diameter / 2,
                               l->devicePixelRatioF()));
    // The sheet of AuthFrame has corner rules for 68 and 72 only, each with half the diameter as
    // radius. A new size needs its own rule there, or the disc stays square.
    l->setProperty("diameter", diameter); // the frame's sheet rounds it
    return l;
}

// The dark band on top of the mobile layouts, with the back button at the left
// and the devotional label centred.
QWidget *headerBand(QToolButton *back, const QString &title, const QString &subtitle, bool withEmblem) {
    auto *band = new HeaderBand(
        {.from = AppTheme::maroonDeep, .to = AppTheme::maroonBanner, .shade = false, .bottomRadius = 28});
    band->setObjectName(QStringLiteral("authHeader"));
    auto *col = new QVBoxLayout(band);
    col->setContentsMargins(12, 10, 12, 26);
    col->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->addWidget(back);
    top->addStretch(1);
    top->addWidget(ui::plainLabel(kDevotionalLabel, {.px = 14, .weight = 600, .color = AppTheme::gold}));
    top->addStretch(1);
    // As wide as the back button on the other side; without it the label would sit right of the
    // centre by half that width.
    top->addSpacing(back->sizeHint().width());
    col->addLayout(top);
    if (withEmblem) {
        col->addSpacing(6);
        col->addWidget(emblem(68), 0, Qt::AlignHCenter);
    }
    col->addSpacing(4);
    col->addWidget(ui::plainLabel(title, {.px = 28, .weight = 800, .color = AppTheme::onPrimary, .align = Qt::AlignCenter}));
    col->addWidget(ui::tlabel(subtitle, {.px = 14, .weight = 500, .color = AppTheme::gold, .align = Qt::AlignCenter}));
    return band;
}

Card *formCardFrame() {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(24).shadow(
        AppTheme::color(AppTheme::cardShadow), 24, 6);
    card->setObjectName(QStringLiteral("formCard"));
    return card;
}

// --- View ------------------------------------------------------------------------------

AuthView authView(const AuthState &s, bool emblemOnDesktop) {
    AuthView v;
    v.desktop = s.desktop;
    v.cardEmblem = emblemOnDesktop && s.desktop;
    v.error = s.error;
    v.busy = s.busy;
    v.passwordHidden = s.passwordHidden;
    v.eyeIcon = s.passwordHidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off");
    v.eyeTooltip = s.passwordHidden ? QStringLiteral("Show password") : QStringLiteral("Hide password");
    return v;
}

// Apart from cardEmblem, each pointer in the parts is used unchecked, so all of those widgets must
// exist before the first call.
void applyAuthView(const AuthView &v, const AuthParts &p) {
    p.frame->showLayout(v.desktop);
    if (p.cardEmblem) p.cardEmblem->setVisible(v.cardEmblem);
    p.error->setMessage(v.error);
    p.submit->setBusy(v.busy);
    setPasswordHidden(*p.password, v.passwordHidden, v.eyeIcon, v.eyeTooltip);
}

// --- Frame ----------------------------------------------------------------------------

AuthFrame::AuthFrame(QWidget *mobileHeader, QWidget *heroPane, QWidget *formCard, QToolButton *desktopBack,
                     QWidget *parent)
    : QWidget(parent), m_card(formCard) {
    // A QWidget subclass paints the background of its style sheet only with this attribute. In the
    // selector Qt wants "--" where C++ has "::", so renaming the class or its namespace means
    // changing the sheet too.
    setAttribute(Qt::WA_StyledBackground, true);
    // The frame's sheet also gives the hero's feature tiles and the emblems
    // (a round gradient disc at the header's and the card's size) their looks.
    setStyleSheet(QStringLiteral("vt--auth--AuthFrame { background: %1; } QLabel#featureTile { background: %2; border-radius: 10px; }"
                                 "QLabel#emblem { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %3, stop:1 %4);"
                                 " border: 2px solid %5; }"
                                 "QLabel#emblem[diameter=\"68\"] { border-radius: 34px; }"
                                 "QLabel#emblem[diameter=\"72\"] { border-radius: 36px; }")
                      .arg(AppTheme::css(AppTheme::cream), AppTheme::css(AppTheme::goldTint), AppTheme::css(AppTheme::maroonBanner),
                           AppTheme::css(AppTheme::primary), AppTheme::css(AppTheme::goldDeep)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    outer->addWidget(m_stack);

    // Mobile: the header band, then the card, all scrolling.
    auto *mobile = new ScrollPage({.margins = {0, 0, 0, 24}});
    QVBoxLayout *mcol = mobile->contentLayout();
    mcol->addWidget(mobileHeader);
    auto *mslotHost = new QWidget;
    m_mobileSlot = new QVBoxLayout(mslotHost);
    m_mobileSlot->setContentsMargins(16, 18, 16, 0);
    mcol->addWidget(mslotHost);
    mcol->addStretch(1);
    // Becomes page 0, and the desktop page added below becomes page 1. showLayout selects by these
    // numbers, so the order of the two calls matters.
    m_stack->addWidget(mobile);

    // Desktop: two panes, 5 to 4; the back button above the scrolling form.
    auto *desk = new QWidget;
    auto *drow = new QHBoxLayout(desk);
    drow->setContentsMargins(0, 0, 0, 0);
    drow->setSpacing(0);
    // The stretch factors share the width 5 to 4, for instance 500 and 400 of 900, as long as the
    // minimum width set in showLayout leaves room for that.
    drow->addWidget(heroPane, 5);
    auto *rightPane = new QWidget;
    m_formPane = rightPane;
    auto *rcol = new QVBoxLayout(rightPane);
    rcol->setContentsMargins(0, 0, 0, 0);
    rcol->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 12, 16, 0);
    top->addWidget(desktopBack);
    top->addStretch(1);
    rcol->addLayout(top);
    auto *right = new ScrollPage({.margins = {32, 8, 32, 32}});
    m_formPage = right;
    m_desktopSlot = right->contentLayout();
    rcol->addWidget(right, 1);
    drow->addWidget(rightPane, 4);
    m_stack->addWidget(desk);
    // Places the card in the mobile slot at once, so it has a parent and a page before the first
    // resize arrives.
    showLayout(false);
}

void AuthFrame::showLayout(bool desktop) {
    // m_desktop starts as false, so without m_placed the constructor's call would return here and
    // the card would be in neither slot. Later it makes repeated calls cheap, which matters
    // because applyAuthView calls this on every change of state.
    if (m_placed && desktop == m_desktop) return;
    m_placed = true;
    m_desktop = desktop;
    // The one card (in its centring wrapper) moves between the two slots.
    for (QVBoxLayout *slot : {m_mobileSlot, m_desktopSlot})
        while (QLayoutItem *item = slot->takeAt(0)) delete item; // the card's item; the widget stays
    QVBoxLayout *slot = desktop ? m_desktopSlot : m_mobileSlot;
    // The stretches above and below centre the card vertically in the desktop pane; on mobile it
    // follows the header directly.
    if (desktop) slot->addStretch(1);
    slot->addWidget(m_card);
    if (desktop) slot->addStretch(1);
    m_stack->setCurrentIndex(desktop ? 1 : 0);
    // Beside the picture the form pane is as wide as its card needs (the
    // picture gives way); the stack is as wide as its widest page, so in the
    // narrow layout the pane asks for nothing. The card is measured itself:
    // just moved, it counts for nothing in its slot until it is shown again.
    // A low window scrolls the form, so its bar is counted too.
    int need = 0;
    if (desktop) {
        // Applies style and fonts first, since they change the size hint read below.
        m_card->ensurePolished();
        const QMargins m = m_formPage->widget()->layout()->contentsMargins();
        // A card needing 400, side margins of 32 each and a bar of 14 give 400 + 64 + 14 = 478.
        need = m_card->minimumSizeHint().width() + m.left() + m.right() +
               m_formPage->verticalScrollBar()->sizeHint().width();
    }
    m_formPane->setMinimumWidth(need);
}

// Does not switch by itself: m_desktop changes only in showLayout, so the signal repeats with each
// resize until the owner answers it. Going from 859 to 860 asks for the desktop layout, going back
// asks for the mobile one.
void AuthFrame::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    const bool desktop = isDesktopLayout(e->size().width());
    if (desktop != m_desktop) emit layoutWanted(desktop);
}

} // namespace vt::auth

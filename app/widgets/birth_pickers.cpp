/*
 * Lets the user choose a birth date from a calendar dialog, or a time from an hour, minute and
 * AM/PM dial that also works inside a form. In HourDial, m_dial holds the value and the widgets
 * mirror it: user edits go through set, which stores, redraws and announces, while setDial stores
 * and redraws silently. Both dialog functions put their content on a card, open it with showDialog
 * and return the overlay. On a choice they dismiss the overlay first and call the callback last.
 */
#include "widgets/birth_pickers.h"

#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/ui_text.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace vt {

using birthform::Dial;

namespace {

// Pads to two digits: 5 becomes "05", 12 stays "12".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The dial's captions are shown as they are, like the form's date captions.
QWidget *captioned(const QString &caption, QWidget *input) {
    auto [box, col] = bareColumn(4);
    col->addWidget(ui::tlabel(caption, {.px = 12, .weight = 600, .color = AppTheme::inputLabel}));
    col->addWidget(input);
    return box;
}

Card *pickerCard(const QString &name) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::gold), 1.2).radius(16);
    card->setObjectName(name);
    return card;
}

} // namespace

// The boxes are filled before their signals are connected, because adding the first item already
// changes the current index and would otherwise run the handlers on a half-built dial.
HourDial::HourDial(QWidget *parent) : QWidget(parent) {
    // The half of the day chosen: gold on maroon; the other outlined.
    setStyleSheet(AppTheme::boxStyle(QStringLiteral("QPushButton[selected=\"true\"]"),
                                     {.fill = AppTheme::maroon, .ink = AppTheme::gold, .border = AppTheme::maroon,
                                      .padding = QStringLiteral("0px"), .weight = 700}) +
                  QStringLiteral("QPushButton[selected=\"false\"] { background: transparent; color: %1; border: 1px solid %2; padding: 0px; }")
                      .arg(AppTheme::css(AppTheme::textDark), AppTheme::css(AppTheme::formChoiceBorder)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_hour = new QComboBox;
    m_hour->setObjectName(QStringLiteral("hourBox"));
    // Hour h sits at index h - 1, while in the minute box the index equals the minute. The
    // handlers below and display() compute with these positions rather than the item data.
    for (int h = 1; h <= 12; ++h) m_hour->addItem(two(h), h);
    m_minute = new QComboBox;
    m_minute->setObjectName(QStringLiteral("minuteBox"));
    for (int m = 0; m < 60; ++m) m_minute->addItem(two(m), m);
    for (QComboBox *b : {m_hour, m_minute}) b->setMinimumHeight(40);
    row->addWidget(captioned(QStringLiteral("Hour"), m_hour), 1);
    row->addWidget(ui::plainLabel(QStringLiteral(":"), {.px = 18, .weight = 700, .color = AppTheme::maroon}), 0,
                   Qt::AlignBottom);
    row->addWidget(captioned(QStringLiteral("Min"), m_minute), 1);
    auto *half = new QHBoxLayout;
    half->setSpacing(0);
    m_am = makeButton(ButtonKind::Secondary, QStringLiteral("AM"));
    m_pm = makeButton(ButtonKind::Secondary, QStringLiteral("PM"));
    m_am->setObjectName(QStringLiteral("amButton"));
    m_pm->setObjectName(QStringLiteral("pmButton"));
    for (QPushButton *b : {m_am, m_pm}) {
        b->setMinimumHeight(40);
        b->setFixedWidth(58);
        half->addWidget(b);
    }
    row->addLayout(half);
    // The two halves keep hour and minute and replace only pm. Clicking the half already chosen
    // still emits changed.
    connect(m_am, &QPushButton::clicked, this, [this] { set({m_dial.hour12, m_dial.minute, false}); });
    connect(m_pm, &QPushButton::clicked, this, [this] { set({m_dial.hour12, m_dial.minute, true}); });
    // Index 0 means hour 1, hence i + 1. m_filling marks changes made by display() itself, and i
    // is -1 when the box has no current item.
    connect(m_hour, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling && i >= 0) set({i + 1, m_dial.minute, m_dial.pm});
    });
    connect(m_minute, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling && i >= 0) set({m_dial.hour12, i, m_dial.pm});
    });
    display();
}

// Because nothing is emitted here, a host can call this from its own changed handler without
// starting a loop.
void HourDial::setDial(const Dial &dial) {
    m_dial = dial;
    display();
}

// The path of every user edit. The widgets are brought up to date before the signal, so a listener
// finds the boxes, the buttons and dial() in agreement.
void HourDial::set(const Dial &dial) {
    m_dial = dial;
    display();
    emit changed(m_dial);
}

// Copies m_dial into the widgets. Without m_filling, moving the boxes would run their handlers,
// and setDial would announce a change after all. The clamps keep the index inside the lists: an
// hour12 of 12 selects index 11, and a larger one would select 11 too.
void HourDial::display() {
    m_filling = true;
    m_hour->setCurrentIndex(std::clamp(m_dial.hour12, 1, 12) - 1);
    m_minute->setCurrentIndex(std::clamp(m_dial.minute, 0, 59));
    m_filling = false;
    m_am->setProperty("selected", !m_dial.pm);
    m_pm->setProperty("selected", m_dial.pm);
    // Qt does not re-evaluate a style sheet's property selectors when a dynamic property changes,
    // so the buttons must be unpolished and polished to swap their colours.
    for (QWidget *b : {static_cast<QWidget *>(m_am), static_cast<QWidget *>(m_pm)}) {
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

// Needs first <= last, since std::clamp requires ordered bounds. onPicked may be empty; a click on
// a day then only closes the dialog.
ModalOverlay *pickDateFromCalendar(QWidget *anchor, QDate initial, QDate first, QDate last,
                                   std::function<void(QDate)> onPicked) {
    Card *card = pickerCard(QStringLiteral("calendarDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(16, 14, 16, 14);
    auto *cal = new QCalendarWidget;
    cal->setObjectName(QStringLiteral("calendar"));
    cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    cal->setDateRange(first, last);
    // An invalid initial date opens the calendar at the last allowed day; a valid one outside the
    // range moves to the nearer bound.
    cal->setSelectedDate(initial.isValid() ? std::clamp(initial, first, last) : last);
    cal->setProperty("role", QStringLiteral("birthCalendar")); // its month bar on maroon
    col->addWidget(cal);
    // At least 280 high unless the window is too small: a hint 250 high in a 1000 x 700 window
    // gives 360 x 280 at (320, 210). In a window 300 wide the width drops to 276, which leaves 12
    // px on either side.
    ModalOverlay *overlay = showDialog(anchor, card, [](QSize win, QSize hint) {
        const int w = std::min(360, win.width() - 24);
        const int h = std::min(std::max(hint.height(), 280), win.height() - 24);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
    // With the overlay as context object, the connection ends when the overlay is destroyed, so
    // the captured pointer is not used after that.
    QObject::connect(cal, &QCalendarWidget::clicked, overlay, [overlay, onPicked](QDate picked) {
        const auto done = onPicked; // the overlay and this slot may go with the dismissal
        overlay->dismiss();
        if (done) done(picked);
    });
    return overlay;
}

ModalOverlay *pickTimeOnDial(QWidget *anchor, const Dial &initial, std::function<void(Dial)> onPicked) {
    Card *card = pickerCard(QStringLiteral("timeDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(16, 14, 16, 14);
    col->setSpacing(12);
    col->addWidget(ui::tlabel(QStringLiteral("Time of Birth"), {.px = 15, .weight = 700, .color = AppTheme::maroonText}));
    auto *dial = new HourDial;
    dial->setDial(initial);
    col->addWidget(dial);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Cancel")));
    auto *ok = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("OK")));
    cancel->setObjectName(QStringLiteral("timeDialogCancel"));
    ok->setObjectName(QStringLiteral("timeDialogOk"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    col->addLayout(buttons);
    // Unlike the calendar, the height has no lower bound; it follows the content's hint up to the
    // window's height less 24.
    ModalOverlay *overlay = showDialog(anchor, card, [](QSize win, QSize hint) {
        const int w = std::min(380, win.width() - 24);
        const int h = std::min(hint.height(), win.height() - 24);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
    // Cancel goes straight to dismiss, so onPicked is not called and the edits made on the dial
    // are lost.
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    // The time is read before dismiss because the dial lives inside the overlay's content and goes
    // with it. Edits on the dial reach the caller only here, as a single value.
    QObject::connect(ok, &QPushButton::clicked, overlay, [overlay, dial, onPicked] {
        const Dial chosen = dial->dial();
        const auto done = onPicked; // the overlay and this slot may go with the dismissal
        overlay->dismiss();
        if (done) done(chosen);
    });
    return overlay;
}

} // namespace vt

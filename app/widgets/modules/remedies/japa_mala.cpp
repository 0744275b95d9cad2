/*
 * Shows a dialog that counts recitations of a mantra, one bead for each press on a painted ring. A
 * press calls JapaMalaDialog::increment(), which advances m_count, refreshes the display and then
 * emits tapped(). The ring keeps a pointer to the dialog's m_count and reads it while painting, so
 * a changed count needs nothing but refresh() to show. The count belongs to the dialog object and
 * starts at zero with each new one.
 */
#include "widgets/modules/remedies/japa_mala.h"

#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/divider.h"
#include "widgets/material_icons.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace vt {

namespace {

// The bead ring: progress around a dark disc that shows the count; a press
// anywhere on it counts one bead.
class BeadRing : public QWidget {
public:
    // `count` is not owned and must outlive the ring; here it is a member of the dialog the ring
    // sits in.
    BeadRing(const JapaMalaCount *count, std::function<void()> onTap) : m_count(count), m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("beadRing"));
        setFixedSize(170, 170);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Counts on press, not on release. In quick tapping the second press of a pair arrives as a
    // double click, which QWidget passes on to this handler by default, so that bead is counted
    // too.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_onTap();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A 10 px pen is centred on this outline, so the stroke reaches 5 px to either side and
        // fills the 170 px widget exactly to its edge.
        const QRectF ring(5, 5, 160, 160);
        p.setPen(QPen(AppTheme::color(AppTheme::goldSand), 10));
        p.drawEllipse(ring);
        p.setPen(QPen(AppTheme::color(AppTheme::amber), 10, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, from three o'clock and counterclockwise. 90
        // * 16 starts at the top and the minus sign runs clockwise: 27 beads are 0.25 of a mala,
        // so the span is -1440, a quarter turn.
        p.drawArc(ring, 90 * 16, -int(m_count->progress() * 360 * 16));
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::color(AppTheme::maroon));
        // The ring's stroke ends 10 px inside the widget and the disc begins at 20, which leaves a
        // 10 px gap between them.
        p.drawEllipse(QRectF(20, 20, 130, 130));
        p.setPen(AppTheme::color(AppTheme::gold));
        p.setFont(AppTheme::font(38, QFont::Bold));
        p.drawText(QRectF(20, 38, 130, 50), Qt::AlignCenter, QString::number(m_count->beads));
        p.setPen(AppTheme::color(AppTheme::white85));
        p.setFont(AppTheme::font(12, QFont::DemiBold));
        p.drawText(QRectF(20, 88, 130, 18), Qt::AlignCenter, ui::tr(QStringLiteral("/ 108 Beads")));
        p.setPen(AppTheme::color(AppTheme::white70));
        p.setFont(AppTheme::font(11));
        p.drawText(QRectF(20, 108, 130, 18), Qt::AlignCenter, ui::tr(QStringLiteral("Tap to Chant")));
    }

private:
    const JapaMalaCount *m_count;
    std::function<void()> m_onTap;
};

// English source text for a translating label. Two malas and 5 beads read "Completed Malas: 2 (221
// Total)", as 2 * 108 + 5 = 221.
QString _totalsText(const JapaMalaCount &c)
{
    return QStringLiteral("Completed Malas: %1 (%2 Total)").arg(c.malas).arg(c.total());
}

} // namespace

JapaMalaDialog::JapaMalaDialog(const RemedyResult &row, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("japaMalaDialog"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // sets. The mantra box below sets it for its own fill.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#japaMalaDialog { background: %1; border-radius: 18px; }"
                                 "#japaMantraBox { background: %2; border-radius: 12px; }")
                      .arg(AppTheme::css(AppTheme::white), AppTheme::css(AppTheme::amberPale)));
    setMaximumWidth(380);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(20, 16, 20, 16);
    v->setSpacing(12);

    auto *title = new QHBoxLayout;
    title->addWidget(icons::label(QStringLiteral("spa"), 22, AppTheme::color(AppTheme::amber)));
    title->addWidget(ui::tlabel(QStringLiteral("%1 108 Japa Mala").arg(row.planetName),
                                {.px = 16, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}),
                     1);
    auto *close = makeButton(ButtonKind::Text, QString(), QStringLiteral("close"));
    close->setObjectName(QStringLiteral("japaClose"));
    connect(close, &QPushButton::clicked, this, [this] { ModalOverlay::closeFor(this); });
    title->addWidget(close);
    v->addLayout(title);
    v->addWidget(new Divider);

    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("japaMantraBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    auto *bv = new QVBoxLayout(box);
    bv->setContentsMargins(12, 10, 12, 10);
    bv->addWidget(ui::plainLabel(row.devanagariMantra, {.px = 17, .weight = 700, .color = AppTheme::amberDeep, .wrap = true,
                                                        .align = Qt::AlignCenter}));
    bv->addWidget(ui::plainLabel(row.beejMantra, {.px = 13, .color = AppTheme::textMuted, .italic = true, .wrap = true,
                                                  .align = Qt::AlignCenter}));
    v->addWidget(box);

    // The ring calls increment() and does not touch the count itself, so a tap and a call from
    // code take the same path.
    m_ring = new BeadRing(&m_count, [this] { increment(); });
    v->addWidget(m_ring, 0, Qt::AlignHCenter);

    auto *totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(icons::label(QStringLiteral("emoji_events"), 18, AppTheme::color(AppTheme::goldDeep)));
    m_totals = ui::tlabel(_totalsText(m_count), {.px = 13, .weight = 600, .color = AppTheme::maroonText});
    m_totals->setObjectName(QStringLiteral("japaTotals"));
    totals->addWidget(m_totals);
    totals->addStretch(1);
    v->addLayout(totals);

    auto *buttons = new QHBoxLayout;
    auto *reset = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Reset")), QStringLiteral("refresh"));
    reset->setObjectName(QStringLiteral("japaReset"));
    connect(reset, &QPushButton::clicked, this, &JapaMalaDialog::reset);
    auto *done = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Done")));
    done->setObjectName(QStringLiteral("japaDone"));
    connect(done, &QPushButton::clicked, this, [this] { ModalOverlay::closeFor(this); });
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(done);
    v->addLayout(buttons);
}

// The display is refreshed before the signal goes out, so a slot that reads count() or looks at
// the dialog finds the new state. The 108th bead sets beads back to 0, adds a mala and reports
// Heavy.
void JapaMalaDialog::increment()
{
    const JapaMalaCount::Tap tap = m_count.increment();
    refresh();
    emit tapped(tap);
}

// Clears the beads and the malas together and emits no signal, as tapped() stands for a counted
// bead.
void JapaMalaDialog::reset()
{
    m_count.reset();
    refresh();
}

void JapaMalaDialog::refresh()
{
    // Only schedules a repaint; the ring fetches the number through its pointer when it paints.
    m_ring->update();
    // m_totals is held as a plain QLabel, so the cast finds the translating label behind it. The
    // source text is replaced, not the shown one, which lets the label translate it.
    if (auto *t = qobject_cast<TText *>(m_totals))
        t->setSourceText(_totalsText(m_count));
}

// Returns null when there is no anchor to open over, so a caller has to check before using the
// result. The dialog is made without a parent and then handed to the overlay.
JapaMalaDialog *JapaMalaDialog::open(QWidget *anchor, const RemedyResult &row)
{
    if (!anchor)
        return nullptr;
    auto *d = new JapaMalaDialog(row);
    ModalOverlay::open(anchor, d, ModalOverlay::Placement::Center, centredDialog(380, 460));
    return d;
}

} // namespace vt

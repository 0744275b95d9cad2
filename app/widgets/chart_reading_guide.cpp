/*
 * Builds the chart reading guide, a card that is either a short bar or a full step-by-step view,
 * along with the framed shells and wrapping rows used around it. State goes one way: a setter
 * changes m_state or m_options, refreshView() turns these into m_view, and render() replaces the
 * body with one built from m_view. The guide's widgets are thus not updated in place, and their
 * handlers call back into the setters or the caller's callbacks. WrapRow places its parts by hand,
 * with layoutAt() deciding both their positions and the height they need.
 */
#include "widgets/chart_reading_guide.h"

#include "services/app_services.h"
#include "services/clock.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/columns_fit.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/chip.h"

#include <QShowEvent>
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <numeric>

namespace vt {

namespace {

// The guide's own colours.
constexpr QRgb kAmberBright = AppTheme::gold;
constexpr QRgb kAmberDark = AppTheme::amberBright;

// Made under `parent`: moving a styled button under another parent later polishes it again.
QPushButton *_pill(const QString &text, const QString &icon, bool filled, QWidget *owner, std::function<void()> onClick,
                   QWidget *parent)
{
    auto *b = new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    b->setCursor(Qt::PointingHandCursor);
    if (!icon.isEmpty())
        b->setIcon(icons::icon(icon, AppTheme::color(filled ? AppTheme::gold : AppTheme::maroon), 16));
    b->setProperty("look", filled ? QStringLiteral("guidePill") : QStringLiteral("guidePillOutline"));
    // `owner` is the context of the connection, so the handler goes with whichever of button and
    // owner dies first. An empty onClick makes a pill that does nothing.
    QObject::connect(b, &QPushButton::clicked, owner, [onClick] {
        if (onClick)
            onClick();
    });
    return b;
}

} // namespace

ChartReadingGuideCard::ChartReadingGuideCard(const AppServices &services, const KundliResult &chart,
                                             std::function<void(int)> openTab, Options options, QWidget *parent)
    : QWidget(parent), m_services(services), m_chart(chart), m_openTab(std::move(openTab)), m_options(std::move(options))
{
    setObjectName(QStringLiteral("chartReadingGuide"));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    // The stored value is "dismissed", the reverse of expanded: with nothing stored the guide
    // opens in full. A dialog neither reads nor writes it.
    if (!m_options.dialogMode)
        m_state.expanded = !m_services.preferences->getBool(kGuideDismissedKey).value_or(false);
    if (m_services.translation)
        connect(m_services.translation, &TranslationService::changed, this, [this] { renderWhenShown(); });
    render();
}

// Only redraws and does not call onHighlightChange. The chip in turn calls that callback and
// changes nothing itself, so whoever receives it has to come back here for the new state to show,
// and the two never call each other in a circle.
void ChartReadingGuideCard::setHighlight(bool on)
{
    m_options.highlight = on;
    render();
}

// Takes the step as it comes, with no range check. The callback runs last, when the guide already
// shows the new step.
void ChartReadingGuideCard::setStep(int step)
{
    m_state.step = step;
    render();
    if (m_options.onStepChange)
        m_options.onStepChange(step);
}

void ChartReadingGuideCard::setExpanded(bool expanded)
{
    m_state.expanded = expanded;
    render();
    if (!m_options.dialogMode)
        m_services.preferences->setBool(kGuideDismissedKey, !expanded); // a failed write only forgets it
}

void ChartReadingGuideCard::chooseLanguage(const QString &code)
{
    // Stored and drawn first, so the choice is kept even when there is no translation service. A
    // change the service signals comes back through renderWhenShown().
    m_state.languageOverride = code;
    render();
    if (m_services.translation)
        m_services.translation->setLanguage(code); // switches the whole application
}

// A card on a page not shown takes the new language's view now and builds
// its widgets when it is next shown.
void ChartReadingGuideCard::renderWhenShown()
{
    // Waiting is for a card out of sight in a window that is on screen, such as one on another
    // tab. In a window still hidden the body is built at once, so it is ready for the first
    // showing.
    if (isVisible() || !window()->isVisible() || !m_body) return render();
    refreshView();
    m_bodyStale = true;
}

void ChartReadingGuideCard::showEvent(QShowEvent *e)
{
    if (m_bodyStale) render();
    QWidget::showEvent(e);
}

// Today's date goes into the terms, so the view is as old as its last refresh; a new day alone
// does not redraw the card.
void ChartReadingGuideCard::refreshView()
{
    const QString lang = guideLanguage(m_state, resolveGuideLang(m_services.translation));
    m_view = guideView(m_state, lang, guideTerms(m_chart, m_services.clock->now().date()), m_options.dialogMode,
                       m_options.highlight);
}

void ChartReadingGuideCard::render()
{
    refreshView();
    m_bodyStale = false;
    // The call may come from a click inside the old body, on a step chip or the language box for
    // example; a plain delete here would destroy the sender in the middle of its signal.
    retireWidget(m_body);
    m_body = m_view.expanded ? buildFull() : buildBar();
    m_root->addWidget(m_body);
}

namespace {

QWidget *_highlightChip(const GuideView &v, bool on, bool darkHeader, QWidget *owner, std::function<void(bool)> change,
                        QWidget *parent)
{
    auto *b = new QPushButton(QString(v.highlightLabel).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    b->setObjectName(QStringLiteral("guideHighlight"));
    b->setCursor(Qt::PointingHandCursor);
    const QRgb ink = on ? (darkHeader ? AppTheme::maroon : AppTheme::gold) : AppTheme::maroon;
    b->setIcon(icons::icon(on ? u"highlight" : u"highlight_off", AppTheme::color(ink), 16));
    b->setProperty("tone", !on ? QStringLiteral("off") : darkHeader ? QStringLiteral("onDark") : QStringLiteral("onLight"));
    // `on` is the state at build time, and a click asks for its opposite. The chip does not toggle
    // itself: a rebuilt one takes its place.
    QObject::connect(b, &QPushButton::clicked, owner, [change, on] { change(!on); });
    return b;
}

QComboBox *_languageBox(const QString &value, bool dark, ChartReadingGuideCard *owner, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("guideLanguage"));
    box->setProperty("dark", dark);
    const QIcon icon = icons::icon(u"translate", AppTheme::color(AppTheme::maroon), 14);
    const auto names = TranslationService::nativeNames();
    // Sized to the language shown: measuring all seventeen names loads a font
    // for each of their scripts, which cost more than the rest of the card.
    for (const auto &[code, name] : names)
        if (code == value)
            box->addItem(icon, name, code);
    // A value not among the names leaves the box empty here: no width is pinned, and findData()
    // below gives -1, which becomes the first entry.
    if (box->count() > 0) {
        box->ensurePolished();
        box->setMinimumWidth(box->sizeHint().width());
    }
    // Switched before the box is refilled, as a policy that adjusts to the contents would measure
    // every entry.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->clear();
    for (const auto &[code, name] : names)
        box->addItem(icon, name, code);
    box->setCurrentIndex(std::max(0, box->findData(value)));
    // `activated` is sent for choices of the user alone, so setting the index from code does not
    // switch the language.
    QObject::connect(box, &QComboBox::activated, owner, [owner, box](int i) { owner->chooseLanguage(box->itemData(i).toString()); });
    return box;
}

} // namespace

QWidget *ChartReadingGuideCard::buildBar()
{
    auto *bar = new Card(this);
    bar->setObjectName(QStringLiteral("guideBar"));
    bar->fill(AppTheme::color(AppTheme::amberWash)).border(AppTheme::color(AppTheme::goldDeep), 1).radius(12);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(12, 8, 12, 8);
    h->setSpacing(10);
    h->addWidget(icons::label(u"menu_book", 18, AppTheme::color(AppTheme::maroon), bar));
    h->addWidget(ui::plainLabel(m_view.barTitle, {.px = 14, .weight = 700, .color = AppTheme::maroon}, bar), 1);
    if (m_options.onHighlightChange)
        h->addWidget(_highlightChip(m_view, m_options.highlight, false, this, m_options.onHighlightChange, bar));
    h->addWidget(_languageBox(m_view.language, false, this, bar));
    auto *full = _pill(m_view.fullGuide, QStringLiteral("open_in_full"), true, this, [this] { setExpanded(true); }, bar);
    full->setObjectName(QStringLiteral("guideFull"));
    h->addWidget(full);
    return bar;
}

QWidget *ChartReadingGuideCard::buildFull()
{
    auto *card = new Card(this);
    card->setObjectName(QStringLiteral("guideFullCard"));
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::goldDeep), 1).radius(14);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(10);

    auto *band = new QWidget(card);
    band->setObjectName(QStringLiteral("guideBand"));
    band->setAttribute(Qt::WA_StyledBackground); // the application sheet's #guideBand, with its badge
    auto *bh = new QHBoxLayout(band);
    bh->setContentsMargins(16, 12, 16, 12);
    bh->setSpacing(10);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto *badge = ui::plainLabel(m_view.badge, {.px = 10, .weight = 700, .color = AppTheme::maroon}, band);
    badge->setObjectName(QStringLiteral("guideBadge"));
    badge->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    titles->addWidget(badge);
    titles->addWidget(ui::plainLabel(m_view.title, {.px = 16, .weight = 700, .color = AppTheme::onPrimary, .wrap = true}, band));
    bh->addLayout(titles, 1);
    auto *controls = new WrapRow(band, 10);
    if (m_options.onHighlightChange)
        controls->add(_highlightChip(m_view, m_options.highlight, true, this, m_options.onHighlightChange, controls));
    controls->add(_languageBox(m_view.language, true, this, controls));
    const bool dialog = m_options.dialogMode;
    auto *minimise = _pill(m_view.minimize, dialog ? QStringLiteral("close") : QStringLiteral("expand_less"), false, this,
                           [this, dialog] {
                               // A dialog is closed as a whole and leaves the stored preference
                               // alone; on a page the card shrinks to the bar and remembers it.
                               if (dialog)
                                   ModalOverlay::closeFor(this);
                               else
                                   setExpanded(false);
                           },
                           controls);
    minimise->setObjectName(QStringLiteral("guideMinimise"));
    controls->add(minimise);
    bh->addWidget(controls, 0, Qt::AlignVCenter);
    // The band takes the card's width whatever it asks for, and puts the
    // controls under the title when that width cannot hold both.
    band->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // 16 + 16 repeats the left and right margins of bh and has to change with them.
    new ColumnsFit(bh, band, 16 + 16);
    v->addWidget(band);

    auto *personal = ui::emojiLabel(QStringLiteral("✨"), m_view.personalLine,
                                    {.px = 13, .weight = 600, .color = AppTheme::amberDeep, .wrap = true}, card);
    personal->setObjectName(QStringLiteral("guidePersonal"));
    ui::setBox(personal, {.fill = AppTheme::amberPale, .radius = 8, .padding = QStringLiteral("8px 12px")});
    auto *pad = new QVBoxLayout;
    pad->setContentsMargins(14, 0, 14, 0);
    pad->setSpacing(10);
    pad->addWidget(personal);

    auto [chipsHolder, chips] = bareRow(6);
    for (int i = 0; i < m_view.chips.size(); ++i) {
        auto *c = new Chip(m_view.chips[i].label, {}, chipsHolder);
        c->colors({.fill = AppTheme::color(AppTheme::white), .text = AppTheme::color(AppTheme::maroon), .border = AppTheme::color(AppTheme::goldDeep),
                   .selectedFill = AppTheme::color(AppTheme::maroon), .selectedText = AppTheme::color(AppTheme::gold),
                   .selectedBorder = AppTheme::color(AppTheme::maroon)})
            .textSize(12, m_view.chips[i].selected ? 700 : 600);
        // A click toggles the chip's check by itself, but setStep() builds new chips, whose checks
        // come from m_view alone.
        c->setCheckable(true);
        c->setChecked(m_view.chips[i].selected);
        c->setObjectName(QStringLiteral("guideStep:%1").arg(i));
        connect(c, &QPushButton::clicked, this, [this, i] { setStep(i); });
        chips->addWidget(c);
    }
    chips->addStretch(1);
    // flowing() moves the chips into a new row and deletes chipsHolder, so neither it nor its
    // layout may be used past this line. The stretch goes with it, since only widgets are carried
    // over.
    pad->addWidget(flowing(chipsHolder));

    auto *panel = new Card(card);
    panel->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::goldDeep), 1).radius(10);
    auto *pv = new QVBoxLayout(panel);
    pv->setContentsMargins(14, 12, 14, 12);
    pv->setSpacing(8);
    pv->addWidget(ui::plainLabel(m_view.heading, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}, panel));
    pv->addWidget(ui::plainLabel(m_view.body, {.px = 13, .color = AppTheme::textBody, .wrap = true}, panel));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    const int tab = m_view.actionTab;
    auto *action = _pill(m_view.actionLabel, QStringLiteral("open_in_new"), true, this, [this, tab, dialog] {
        if (dialog)
            ModalOverlay::closeFor(this);
        if (m_openTab)
            m_openTab(tab);
    }, panel);
    action->setObjectName(QStringLiteral("guideAction"));
    buttons->addWidget(action);
    buttons->addStretch(1);
    if (m_view.showPrevious) {
        auto *prev = _pill(m_view.previousLabel, QString(), false, this, [this] { setStep(m_view.step - 1); }, panel);
        prev->setObjectName(QStringLiteral("guidePrevious"));
        buttons->addWidget(prev);
    }
    if (m_view.showNext) {
        auto *next = _pill(m_view.nextLabel, QString(), true, this, [this] { setStep(m_view.step + 1); }, panel);
        next->setObjectName(QStringLiteral("guideNext"));
        buttons->addWidget(next);
    }
    pv->addLayout(buttons);
    pad->addWidget(panel);
    v->addLayout(pad);
    return card;
}

void ChartReadingGuideCard::showModal(QWidget *anchor, const AppServices &services, const KundliResult &chart,
                                      std::function<void(int)> openTab)
{
    auto *scroll = new ScrollPage({.margins = {0, 0, 0, 0}});
    scroll->setObjectName(QStringLiteral("chartReadingGuideDialog"));
    // With only dialogMode set there is no onHighlightChange, so the dialog has no highlight chip,
    // and step changes are reported to nobody.
    auto *guide = new ChartReadingGuideCard(services, chart, std::move(openTab), {.dialogMode = true});
    scroll->contentLayout()->addWidget(guide);
    // In a window of 360 x 600 the dialog is at most 332 x 560: 14 pixels free at each side, 20
    // above and below. The guide's size hint is read at each call, so the body built last is the
    // one that counts.
    ModalOverlay::open(anchor, scroll, ModalOverlay::Placement::Center, [guide](QSize win, QSize) {
        const int w = std::min(guideDialogWidth(win.width()), win.width() - 28); // 14 from each side at most
        const int h = std::min(guide->sizeHint().height() + 4, win.height() - 40);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
}

// The first of two steps: the caller builds its card under `host`, then passes shell and card to
// placeInGuidedShell(). Building under the final parent avoids a second polish. Without a
// highlight there is no frame and host is the plain parent, so the caller can do the same in both
// cases.
GuidedCardShell makeGuidedChartCardShell(const GuidedCardFrame &f, QWidget *parent)
{
    if (!f.highlight)
        return {.frame = nullptr, .host = parent};
    auto *frame = new Card(parent);
    frame->setObjectName(f.current ? QStringLiteral("guidedFrameCurrent") : QStringLiteral("guidedFrame"));
    // These border widths are not whole numbers, so Card::paintEvent() paints the frame as a path
    // instead of a stretched tile. The layout margins of 3 below keep the content clear of the
    // wider border, 2.6.
    frame->fill(AppTheme::color(AppTheme::white)).border(QColor::fromRgba(f.current ? kAmberBright : kAmberDark), f.current ? 2.6 : 1.8).radius(16);
    QColor amber = QColor::fromRgba(kAmberDark);
    amber.setAlphaF(f.current ? 0.27 : 0.13);
    frame->shadow(amber, f.current ? 14 : 6, 2);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(3, 3, 3, 3);
    v->setSpacing(0);
    auto *band = new QWidget(frame);
    band->setObjectName(QStringLiteral("guideFrameBand"));
    band->setAttribute(Qt::WA_StyledBackground); // the application sheet's #guideFrameBand, with its step tag
    band->setProperty("current", f.current);
    auto *bv = new QVBoxLayout(band);
    bv->setContentsMargins(10, 8, 10, 8);
    bv->setSpacing(6);
    auto *top = new QHBoxLayout;
    auto *line = new WrapRow(band);
    auto *badge = ui::emojiLabel(f.current ? QStringLiteral("⚡") : QStringLiteral("💡"), f.copy.stepTag,
                                 {.px = 11, .weight = 700, .color = AppTheme::gold}, band);
    badge->setObjectName(QStringLiteral("guideStepTag"));
    top->addWidget(badge);
    top->addStretch(1);
    bv->addLayout(top);
    auto *primary = _pill(f.copy.firstAction, f.primaryIcon, true, frame, f.primary, line);
    primary->setObjectName(QStringLiteral("guidePrimary"));
    auto *secondary = _pill(f.copy.secondAction, f.secondaryIcon, false, frame, f.secondary, line);
    secondary->setObjectName(QStringLiteral("guideSecondary"));
    line->add(primary);
    line->add(secondary);
    bv->addWidget(line);
    bv->addWidget(ui::plainLabel(f.copy.description, {.px = 11, .color = AppTheme::amberDeep, .wrap = true}, band));
    v->addWidget(band);
    return {.frame = frame, .host = frame};
}

WrapRow::WrapRow(QWidget *parent, int spacing, Wrap wrap) : QWidget(parent), m_spacing(spacing), m_wrap(wrap)
{
    // Placed by hand: a box layout would answer for the height in place of heightForWidth.
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

void WrapRow::add(QWidget *w, int stretch)
{
    if (w->parentWidget() != this)
        w->setParent(this);
    // m_items and m_stretches share their index and must grow together, as layoutAt() reads both.
    // A negative stretch would take width away from the part, so it counts as 0.
    m_items.append(w);
    m_stretches.append(std::max(0, stretch));
    // A child given to a parent already on screen stays hidden until it is shown.
    w->show();
    updateGeometry();
    place();
}

namespace {
// A minimum set by hand can exceed the hint, and setGeometry() would then make the part larger
// than the place planned for it.
QSize ownSize(const QWidget *i) { return i->sizeHint().expandedTo(i->minimumSize()); }

// Stacked, each part is as wide as the row allows up to its own width, and
// as high as that width needs (a caption may wrap).
QSize stackedSize(const QWidget *i, int width)
{
    const QSize h = ownSize(i);
    const int w = std::min(h.width(), width);
    // A wrapping label's own hint may be for fewer lines than its width needs.
    return {w, i->hasHeightForWidth() ? std::max(h.height(), i->heightForWidth(w)) : h.height()};
}
} // namespace

int WrapRow::rowWidth() const
{
    int w = 0;
    for (QWidget *i : m_items)
        w += ownSize(i).width();
    // Gaps lie between parts only: widths of 80, 60 and 40 with a spacing of 10 give 180 + 20 =
    // 200. The max keeps an empty row at 0.
    return w + m_spacing * std::max<int>(0, int(m_items.size()) - 1);
}

// Decides where the parts go for heightForWidth(), lines() and place() alike, so the height
// promised and the height used agree. From rowWidth() up, all parts stand side by side; below it
// each takes its own width, at most `w`, and lines break. The rectangles come back in the order of
// m_items.
QList<QRect> WrapRow::layoutAt(int w, int *height, int *lines) const
{
    QList<QRect> out;
    const int spare = std::max(0, w - rowWidth());
    const int stretches = std::accumulate(m_stretches.cbegin(), m_stretches.cend(), 0);
    // Side by side, each part at its own width plus its share of the spare.
    const auto sideWidth = [&](qsizetype k) {
        // At width 230 with a rowWidth() of 200 and stretches 1, 0 and 2, the spare 30 is shared
        // as 10, 0 and 20. The division rounds down, so a few pixels may stay free at the right.
        return ownSize(m_items[k]).width() + (stretches ? spare * m_stretches[k] / stretches : 0);
    };
    const auto sideHeight = [&](qsizetype k) {
        QWidget *i = m_items[k];
        const int own = ownSize(i).height();
        return i->hasHeightForWidth() ? std::max(own, i->heightForWidth(sideWidth(k))) : own;
    };
    int rowHeight = 0;
    if (w >= rowWidth())
        for (qsizetype k = 0; k < m_items.size(); ++k)
            rowHeight = std::max(rowHeight, sideHeight(k));
    int x = 0, y = 0, lineHeight = 0, lineCount = 1;
    qsizetype lineStart = 0;
    // Parts of one line stand centred on its height.
    const auto endLine = [&] {
        for (qsizetype k = lineStart; k < out.size(); ++k)
            out[k].moveTop(y + (lineHeight - out[k].height()) / 2);
        lineStart = out.size();
    };
    for (qsizetype k = 0; k < m_items.size(); ++k) {
        QWidget *i = m_items[k];
        if (w >= rowWidth()) {
            const int iw = sideWidth(k), ih = sideHeight(k);
            out.append(QRect(x, (rowHeight - ih) / 2, iw, ih));
            x += iw + m_spacing;
            continue;
        }
        const QSize h = stackedSize(i, w);
        // x > 0 keeps the first part of a line in place however wide it is. Flow with widths 80,
        // 60 and 40, spacing 10 and w = 160: the second part ends at 150, the third would start at
        // 160 and goes to line two. Stack gives each part its own line, three in all.
        const bool newLine = x > 0 && (m_wrap == Wrap::Stack || x + h.width() > w);
        if (newLine) {
            // Centring uses the y and lineHeight of the finished line, so it has to run before
            // both move on. With heights 20 and 30 the first part drops by 5, and the next line
            // starts at 30 + 10 = 40.
            endLine();
            y += lineHeight + m_spacing;
            x = lineHeight = 0;
            ++lineCount;
        }
        out.append(QRect(x, y, h.width(), h.height()));
        x += h.width() + m_spacing;
        lineHeight = std::max(lineHeight, h.height());
    }
    if (w >= rowWidth()) {
        y = 0;
        lineHeight = rowHeight;
    } else {
        endLine();
    }
    if (height)
        *height = m_items.isEmpty() ? 0 : y + lineHeight;
    if (lines)
        *lines = m_items.isEmpty() ? 0 : lineCount;
    return out;
}

int WrapRow::lines() const
{
    int n = 0;
    layoutAt(width(), nullptr, &n);
    return n;
}

QSize WrapRow::minimumSizeHint() const
{
    // Since parts can stand on lines of their own, the row can shrink to the widest of their
    // minimum widths. The height is only that of the tallest part; what a narrow width really
    // needs is heightForWidth()'s answer.
    int w = 0, h = 0;
    for (QWidget *i : m_items) {
        w = std::max(w, i->minimumSizeHint().expandedTo(i->minimumSize()).width());
        h = std::max(h, ownSize(i).height());
    }
    return {w, h};
}

QSize WrapRow::sizeHint() const { return {rowWidth(), heightForWidth(rowWidth())}; }

int WrapRow::heightForWidth(int w) const
{
    int h = 0;
    layoutAt(w, &h);
    return h;
}

void WrapRow::place()
{
    const QList<QRect> at = layoutAt(width());
    for (qsizetype k = 0; k < m_items.size(); ++k)
        m_items[k]->setGeometry(at[k]);
}

// A part whose text or size changed (a translation, new details) asks
// its parent to lay out again: the row takes its new size and places anew.
bool WrapRow::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest) {
        // The new size is reported upwards first, and the parts are placed at the present width
        // meanwhile; if the row is then resized, resizeEvent() places them again.
        updateGeometry();
        place();
    }
    return QWidget::event(e);
}

WrapRow *flowing(QWidget *row, int spacing)
{
    QLayout *l = row->layout();
    // A negative `spacing` takes the old row's own, or 6 if that row has no layout.
    auto *out = new WrapRow(row->parentWidget(), spacing >= 0 ? spacing : std::max(0, l ? l->spacing() : 6), WrapRow::Wrap::Flow);
    out->setObjectName(row->objectName());
    // Gathered before any is moved: giving a widget a new parent takes it out of the old layout,
    // which would shift the indexes under the loop.
    QList<QWidget *> parts;
    for (int i = 0; l && i < l->count(); ++i)
        if (QWidget *w = l->itemAt(i)->widget())
            parts << w;
    for (QWidget *w : parts) {
        // add() shows each part, so one hidden on purpose is noted before and hidden again after.
        // isHidden() alone is also true for a part not shown yet.
        const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
        out->add(w);
        w->setHidden(hidden);
    }
    delete row;
    return out;
}

void WrapRow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    place();
}

QWidget *placeInGuidedShell(const GuidedCardShell &shell, QWidget *card)
{
    // Without a frame the card itself is the result, so the caller can add the returned widget to
    // its page in either case. With one, the card goes below the band already in the frame's
    // layout.
    if (!shell.frame)
        return card;
    shell.frame->layout()->addWidget(card);
    return shell.frame;
}

} // namespace vt

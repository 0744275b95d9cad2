/*
 * Turns the workspace's list of open charts into a strip of clickable pills, and turns clicks and
 * menu choices back into workspace calls. Data goes one way: workspaceBarView() reduces the tabs
 * to a plain description, and render() rebuilds every pill from it whenever the workspace signals
 * a change. The actions never edit pills themselves; they change the workspace and wait for that
 * signal. Charts picked from the vault or the famous list both end in openComputed(), which
 * calculates first and opens a tab only on success. Since a workspace call may replace the bar,
 * the actions copy the callback they need beforehand.
 */
#include "widgets/workspace_tab_bar.h"

#include "services/app_services.h"
#include "services/famous_people_service.h"
#include "services/local_kundli_calculator.h"
#include "services/saved_charts_service.h"
#include "utils/app_theme.h"
#include "utils/birth_values.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/navigator.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QScrollArea>
#include <QToolButton>

namespace vt {

// Works from its arguments alone, without widgets. Pills keep the order of the tabs, so a pill's
// position is also its tab index, which the click handlers in render() rely on; the "New Profile"
// pill therefore goes last. Every pointer in `tabs` must be non-null.
WorkspaceBarView workspaceBarView(const QList<OpenChartTabPtr> &tabs, int activeIndex, bool newProfileActive)
{
    WorkspaceBarView v;
    v.visible = !tabs.isEmpty() || newProfileActive;
    for (int i = 0; i < tabs.size(); ++i) {
        const OpenChartTab &t = *tabs[i];
        WorkspacePill p;
        // The trimmed, lower-case key serves the comparison only: " Unknown Seeker " becomes
        // "Unknown", while any other title is shown exactly as stored.
        const QString key = t.title.trimmed().toLower();
        p.title = key == QLatin1String("unknown") || key == QLatin1String("unknown seeker") ? QStringLiteral("Unknown")
                                                                                            : t.title;
        // A tab without input, or with any gender but "female" in whatever case, gets the male
        // symbol.
        p.female = t.input && t.input->gender.toLower() == QLatin1String("female");
        // While a new profile is being entered no chart is highlighted, so at most one pill is
        // active.
        p.active = !newProfileActive && i == activeIndex;
        v.pills.append(p);
    }
    // The values follow the field order title, female, active, closable, newProfile. With no chart
    // open the pill has no close mark, as closing it would leave nothing to go back to.
    if (newProfileActive)
        v.pills.append({QStringLiteral("New Profile"), false, true, !tabs.isEmpty(), true});
    return v;
}

namespace {

// One pill: a click on it chooses it; its close mark closes it. Its ground
// and border go between the dim and the highlighted look (0..1), animated.
class _Pill : public QFrame {
public:
    // Left empty for the "New Profile" pill, where a click then does nothing.
    std::function<void()> onChoose;

    // Jumps to `from` at once, then glides to `to`. Equal ends start no animation, so a redraw
    // that leaves the choice alone does not flicker.
    void setHighlight(double from, double to)
    {
        setLevel(from);
        if (from == to)
            return;
        // The animation is a child of the pill: it deletes itself when done, and goes with the
        // pill if a redraw removes that midway.
        auto *a = new QVariantAnimation(this);
        a->setDuration(180);
        a->setStartValue(from);
        a->setEndValue(to);
        a->setEasingCurve(QEasingCurve::OutCubic);
        connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setLevel(v.toDouble()); });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }

protected:
    // Reacts to the press, not the release. A press on the close mark is taken by that button and
    // does not reach the pill, so closing does not also choose.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && onChoose)
            onChoose();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppTheme::mix(AppTheme::color(AppTheme::pillBorder), AppTheme::color(AppTheme::gold), m_level), 1));
        p.setBrush(AppTheme::mix(AppTheme::color(AppTheme::pillFill), AppTheme::color(AppTheme::pillActiveFill), m_level));
        // A 1 px pen is centred on its path, so the half-pixel inset keeps the border whole and
        // sharp: a 100 × 30 pill is outlined from 0.5 to 99.5 and from 0.5 to 29.5.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 15, 15);
    }

private:
    // The level is also published as a property, since the class itself cannot be named outside
    // this source.
    void setLevel(double level)
    {
        m_level = level;
        setProperty("highlight", level);
        update();
    }
    double m_level = 0;
};

} // namespace

// `services` is kept by reference and must outlive the bar. The pill row and its layout have to
// exist before the first render(), which empties and refills them.
WorkspaceTabBar::WorkspaceTabBar(const AppServices &services, std::function<void()> onNewProfile,
                                 std::function<void(int)> onTabSelected, QWidget *parent)
    : QWidget(parent), m_services(services), m_onNewProfile(std::move(onNewProfile)),
      m_onTabSelected(std::move(onTabSelected))
{
    setObjectName(QStringLiteral("workspaceTabBar"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // One sheet for the bar: its ground, the pills' row and the two buttons beside it.
    setStyleSheet(QStringLiteral("#workspaceTabBar { background: %1; }"
                                 " #pillRow { background: transparent; }"
                                 " QToolButton#openChart, QToolButton#compareCharts { color: %2; border: 1px solid %3;"
                                 " border-radius: 14px; padding: 0 12px; font-weight: 600; }"
                                 " QToolButton#openChart::menu-indicator, QToolButton#compareCharts::menu-indicator { image: none; }")
                      .arg(AppTheme::css(AppTheme::workspaceBar), AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::pillBorder)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(8);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // More charts open than the bar holds: its thin bar shows under the pills.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row grows to the viewport's width when there are few pills and scrolls when its minimum
    // width exceeds it.
    scroll->setWidgetResizable(true);
    m_pillRow = new QWidget;
    m_pillRow->setObjectName(QStringLiteral("pillRow"));
    m_pills = new QHBoxLayout(m_pillRow);
    m_pills->setContentsMargins(0, 2, 0, 2);
    m_pills->setSpacing(6);
    scroll->setWidget(m_pillRow);
    scroll->viewport()->setAutoFillBackground(false);
    row->addWidget(scroll, 1);

    auto *open = new QToolButton(this);
    open->setObjectName(QStringLiteral("openChart"));
    open->setToolTip(QStringLiteral("Open Another Chart / दूसरा चार्ट खोलें"));
    open->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    open->setIcon(icons::icon(QStringLiteral("add"), AppTheme::color(AppTheme::gold), 16));
    // The button has no action of its own: a press opens the menu straight away.
    open->setPopupMode(QToolButton::InstantPopup);
    open->setCursor(Qt::PointingHandCursor);
    m_menu = new QMenu(open);
    const std::pair<const char *, const char *> entries[] = {{"From Client Vault / Saved Kundlis", "vault"},
                                                             {"From Famous Personalities", "famous"},
                                                             {"New Kundli Input Form", "new"}};
    for (const auto &[text, value] : entries) {
        // The action carries the untranslated value, and its text is set apart from it, so a
        // change of language never alters what openChartEntry() receives.
        QAction *a = m_menu->addAction(QString());
        a->setData(QString::fromLatin1(value));
        const QString english = QString::fromUtf8(text);
        onTranslationsChanged(a, [a, english] { a->setText(ui::tr(english)); });
        connect(a, &QAction::triggered, this, [this, v = QString::fromLatin1(value)] { openChartEntry(v); });
    }
    open->setMenu(m_menu);
    open->setFixedHeight(30);
    row->addWidget(open);

    auto *cmp = new QToolButton(this);
    cmp->setObjectName(QStringLiteral("compareCharts"));
    cmp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmp->setIcon(icons::icon(QStringLiteral("compare_arrows"), AppTheme::color(AppTheme::gold), 16));
    cmp->setCursor(Qt::PointingHandCursor);
    cmp->setFixedHeight(30);
    connect(cmp, &QToolButton::clicked, this, &WorkspaceTabBar::compare);
    row->addWidget(cmp);
    onTranslationsChanged(this, [this, open, cmp] {
        open->setText(ui::tr(QStringLiteral("Open Chart")));
        cmp->setText(ui::tr(QStringLiteral("Compare")));
        render();
    });

    connect(m_services.workspace, &ChartWorkspaceService::changed, this, [this] { render(); });
    render();
}

// Rebuilds all pills rather than patching them. The only thing carried over from the old set is
// which pill was highlighted, so that the change can be animated.
void WorkspaceTabBar::render()
{
    ChartWorkspaceService &ws = *m_services.workspace;
    m_view = workspaceBarView(ws.tabs(), ws.activeTabIndex(), ws.isNewProfileActive());
    if (!m_view.visible) {
        setFixedHeight(0);
        hide();
    } else {
        setFixedHeight(kHeight);
        show();
    }
    // The pill highlighted until now fades out as the new one fades in.
    QString wasActive;
    // takeAt() hands over the layout item but not its widget, so both are released here; the
    // closing stretch has no widget. The pills go by deleteLater() because this can run inside a
    // click on one of them, whose handler must still return.
    while (QLayoutItem *item = m_pills->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            if (w->property("active").toBool())
                wasActive = w->objectName();
            w->deleteLater();
        }
        delete item;
    }
    for (int i = 0; i < m_view.pills.size(); ++i) {
        const WorkspacePill &p = m_view.pills[i];
        auto *pill = new _Pill;
        pill->setObjectName(p.newProfile ? QStringLiteral("newProfilePill") : QStringLiteral("pill%1").arg(i));
        pill->setProperty("active", p.active);
        pill->setCursor(Qt::PointingHandCursor);
        const bool was = !wasActive.isEmpty() && pill->objectName() == wasActive;
        // Going from tab 0 to tab 2, pill0 runs 1 to 0, pill2 runs 0 to 1 and pill1 stays at 0. On
        // the first draw there is no earlier pill, so the active one starts at 1 and nothing
        // moves.
        pill->setHighlight(was || (p.active && wasActive.isEmpty()) ? 1.0 : 0.0, p.active ? 1.0 : 0.0);
        auto *h = new QHBoxLayout(pill);
        h->setContentsMargins(10, 2, 6, 2);
        h->setSpacing(6);
        const QString symbol = p.newProfile ? QStringLiteral("add") : p.female ? QStringLiteral("female") : QStringLiteral("male");
        h->addWidget(icons::label(symbol, 15, AppTheme::color(p.active ? AppTheme::gold : AppTheme::pillDimText)));
        const ui::TextStyle style{.px = 13, .weight = p.active ? 700 : 500,
                                  .color = p.active ? AppTheme::onPrimary : AppTheme::pillDimText};
        // Only the fixed "New Profile" text goes through translation; a person's name is shown as
        // it is.
        QLabel *title = p.newProfile ? ui::tlabel(p.title, style) : ui::plainLabel(QString(), style);
        title->setObjectName(QStringLiteral("pillTitle"));
        if (!p.newProfile) {
            // Measured with the label's own font, as the active pill's bolder text is wider. The
            // tooltip keeps the full name.
            title->setText(title->fontMetrics().elidedText(p.title, Qt::ElideRight, kTitleWidth));
            title->setToolTip(p.title);
        }
        h->addWidget(title);
        if (p.closable) {
            auto *x = new QToolButton;
            x->setObjectName(QStringLiteral("closePill"));
            x->setIcon(icons::icon(QStringLiteral("close"), AppTheme::color(AppTheme::pillDimText), 14));
            x->setAutoRaise(true);
            x->setFixedSize(20, 20);
            x->setCursor(Qt::PointingHandCursor);
            // The new profile is not a tab and has no index to close, so it takes its own path.
            if (p.newProfile)
                connect(x, &QToolButton::clicked, this, &WorkspaceTabBar::closeNewProfile);
            else
                connect(x, &QToolButton::clicked, this, [this, i] { closePill(i); });
            h->addWidget(x);
        }
        // The captured index holds only for this set of pills; the next workspace change replaces
        // them together with their handlers.
        if (!p.newProfile)
            pill->onChoose = [this, i] { choosePill(i); };
        m_pills->addWidget(pill, 0, Qt::AlignVCenter);
    }
    m_pills->addStretch(1);
}

void WorkspaceTabBar::choosePill(int index)
{
    // The handlers may replace this bar (its screen follows the new tab).
    const auto onSelected = m_onTabSelected;
    // From here on only locals are used, not members.
    m_services.workspace->selectTab(index);
    if (onSelected)
        onSelected(index);
}

// The selection callback is not called here, unlike in the other actions.
void WorkspaceTabBar::closePill(int index) { m_services.workspace->closeTab(index); }

void WorkspaceTabBar::closeNewProfile()
{
    ChartWorkspaceService &ws = *m_services.workspace;
    const auto onSelected = m_onTabSelected;
    ws.cancelNewProfile();
    // With no chart left, an index of 0 against a size of 0 fails the test, so the callback is
    // never given a tab that does not exist.
    if (ws.activeTabIndex() < ws.tabs().size() && onSelected)
        onSelected(ws.activeTabIndex());
}

// Any value other than "new" and "famous" leads to the saved-charts picker, "vault" included.
void WorkspaceTabBar::openChartEntry(const QString &value)
{
    if (value == QLatin1String("new")) {
        if (m_onNewProfile)
            m_onNewProfile();
        return;
    }
    if (value == QLatin1String("famous")) {
        // The task is not awaited; the coroutine carries on by itself and checks that the bar
        // still lives.
        pickFamousPerson();
        return;
    }
    // The saved-charts picker opens as a page of its own and answers with a record.
    Navigator *nav = Navigator::of(this);
    if (!nav)
        return;
    // The picker may answer after the bar is gone; the pointer is null by then and the answer is
    // dropped.
    QPointer<WorkspaceTabBar> self(this);
    ScreenRequest request{.screen = ScreenId::SavedCharts};
    request.selectMode = true;
    request.onChartPicked = [self](const QJsonObject &record) {
        if (self)
            self->openPickedChart(record);
    };
    nav->open(this, request);
}

void WorkspaceTabBar::openPickedChart(const QJsonObject &record)
{
    if (record.value(QStringLiteral("action")).toString() == QLatin1String("new_form")) {
        if (m_onNewProfile)
            m_onNewProfile();
        return;
    }
    QJsonObject entry = record;
    const QJsonValue form = record.value(QStringLiteral("form_data"));
    // A record whose form data is neither an object nor a string stands in as its own form, so
    // fields kept at its top level are still found.
    entry.insert(QStringLiteral("form_data"),
                 form.isObject() || form.isString() ? QJsonValue(SavedChartsService::parseFormData(form)) : QJsonValue(record));
    // A record without its birth date, time or place opens nothing rather than a sample chart.
    const std::optional<KundliInput> input = SavedChartsService::inputFor(entry);
    if (!input)
        return;
    // A date, time or place that does not read is said, never computed as another.
    if (const QString problem = birthvalues::problemOf(*input); !problem.isEmpty()) {
        Snackbar::show(window(), ui::tr(QStringLiteral("This saved chart cannot be opened:")) + QLatin1Char(' ') + problem,
                       AppTheme::color(AppTheme::toastWarning), 6000);
        return;
    }
    openComputed(*input);
}

void WorkspaceTabBar::openComputed(const KundliInput &input)
{
    try {
        // Calculated before the workspace is touched, so a throw leaves the open tabs as they
        // were.
        auto result = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(input));
        // The chart opened here becomes the active pill, as one chosen is.
        const auto onSelected = m_onTabSelected;
        ChartWorkspaceService *ws = m_services.workspace;
        ws->openChart(std::make_shared<const KundliInput>(input), result);
        if (onSelected)
            onSelected(ws->activeTabIndex());
    } catch (const std::exception &) {
        // A birth year the ephemeris does not cover: nothing to open.
    }
}

KundliInput WorkspaceTabBar::famousInput(const FamousPerson &person)
{
    KundliInput in = FamousPeopleService::inputFor(person);
    // workspaceBarView() picks the pill's symbol from this field.
    in.gender = person.gender;
    return in;
}

QCoro::Task<void> WorkspaceTabBar::pickFamousPerson()
{
    // Taken before the wait, since the bar may be destroyed during it; no member is read
    // afterwards until this has been checked.
    auto alive = guard(this);
    const QList<FamousPerson> people = co_await FamousPeopleService::getOrLoadFamousPeople(m_services.assets);
    if (!alive || people.isEmpty())
        co_return;
    Card *card = dialogCard(QStringLiteral("famousPicker"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(10);
    col->addWidget(ui::tlabel(QStringLiteral("Select Famous Personality"),
                              {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("famousList"));
    list->setFrameShape(QFrame::NoFrame);
    // The click handler keeps its own copy of this list, because the coroutine has ended by the
    // time a row is clicked. Rows are added in the same order, so a row number is an index into
    // it.
    const QList<FamousPerson> shown = people.mid(0, 30);
    for (const FamousPerson &p : shown)
        list->addItem(p.name + QLatin1Char('\n') + p.displayDate + QStringLiteral(" · ") + p.place);
    col->addWidget(list, 1);
    ModalOverlay *overlay = showDialog(this, card, [](QSize win, QSize) {
        // At most 380 × 400, with 16 px left free on each side: a 360 × 900 window gives 328 × 400
        // at (16, 250).
        const int w = std::min(380, win.width() - 32), h = std::min(400, win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
    connect(list, &QListWidget::itemClicked, overlay, [this, alive, list, shown, overlay](QListWidgetItem *item) {
        // The row is read before dismiss(), which may take the list down with the dialog.
        const int row = list->row(item);
        overlay->dismiss();
        if (alive && row >= 0 && row < shown.size())
            openComputed(famousInput(shown.at(row)));
    });
}

void WorkspaceTabBar::compare()
{
    if (Navigator *nav = Navigator::of(this))
        nav->open(this, {.screen = ScreenId::ChartComparison, .mode = ComparisonMode::Vedic});
}

} // namespace vt

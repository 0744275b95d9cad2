#include "widgets/workspace_tab_bar.h"

#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/material_icons.h"
#include "widgets/navigator.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>

namespace vt {

WorkspaceBarView workspaceBarView(const QList<OpenChartTabPtr> &tabs, int activeIndex, bool newProfileActive)
{
    WorkspaceBarView v;
    v.visible = !tabs.isEmpty() || newProfileActive;
    for (int i = 0; i < tabs.size(); ++i) {
        const OpenChartTab &t = *tabs[i];
        WorkspacePill p;
        const QString key = t.title.trimmed().toLower();
        p.title = key == QLatin1String("unknown") || key == QLatin1String("unknown seeker") ? QStringLiteral("Unknown")
                                                                                            : t.title;
        p.female = t.input && t.input->gender.toLower() == QLatin1String("female");
        p.active = !newProfileActive && i == activeIndex;
        v.pills.append(p);
    }
    if (newProfileActive)
        v.pills.append({QStringLiteral("New Profile"), false, true, !tabs.isEmpty(), true});
    return v;
}

namespace {

// One pill: a click on it chooses it; its close mark closes it.
class _Pill : public QFrame {
public:
    std::function<void()> onChoose;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && onChoose)
            onChoose();
    }
};

} // namespace

WorkspaceTabBar::WorkspaceTabBar(const AppServices &services, std::function<void()> onNewProfile,
                                 std::function<void(int)> onTabSelected, QWidget *parent)
    : QWidget(parent), m_services(services), m_onNewProfile(std::move(onNewProfile)),
      m_onTabSelected(std::move(onTabSelected))
{
    setObjectName(QStringLiteral("workspaceTabBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#workspaceTabBar { background: %1; }").arg(AppTheme::css(AppTheme::workspaceBar)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(8);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_pillRow = new QWidget;
    m_pillRow->setObjectName(QStringLiteral("pillRow"));
    m_pillRow->setStyleSheet(QStringLiteral("#pillRow { background: transparent; }"));
    m_pills = new QHBoxLayout(m_pillRow);
    m_pills->setContentsMargins(0, 6, 0, 6);
    m_pills->setSpacing(6);
    scroll->setWidget(m_pillRow);
    scroll->viewport()->setAutoFillBackground(false);
    row->addWidget(scroll, 1);

    const QString buttonCss = QStringLiteral("QToolButton { color: %1; border: 1px solid %2; border-radius: 14px;"
                                             " padding: 0 12px; font-weight: 600; }"
                                             " QToolButton::menu-indicator { image: none; }")
                                  .arg(AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::pillBorder));
    auto *open = new QToolButton(this);
    open->setObjectName(QStringLiteral("openChart"));
    open->setToolTip(QStringLiteral("Open Another Chart / दूसरा चार्ट खोलें"));
    open->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    open->setIcon(icons::icon(QStringLiteral("add"), AppTheme::color(AppTheme::gold), 16));
    open->setPopupMode(QToolButton::InstantPopup);
    open->setCursor(Qt::PointingHandCursor);
    open->setStyleSheet(buttonCss);
    m_menu = new QMenu(open);
    const std::pair<const char *, const char *> entries[] = {{"From Client Vault / Saved Kundlis", "vault"},
                                                             {"From Famous Personalities", "famous"},
                                                             {"New Kundli Input Form", "new"}};
    for (const auto &[text, value] : entries) {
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
    cmp->setStyleSheet(buttonCss);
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
    while (QLayoutItem *item = m_pills->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (int i = 0; i < m_view.pills.size(); ++i) {
        const WorkspacePill &p = m_view.pills[i];
        auto *pill = new _Pill;
        pill->setObjectName(p.newProfile ? QStringLiteral("newProfilePill") : QStringLiteral("pill%1").arg(i));
        pill->setProperty("active", p.active);
        pill->setCursor(Qt::PointingHandCursor);
        pill->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 15px; }")
                                .arg(pill->objectName(),
                                     AppTheme::css(p.active ? AppTheme::pillActiveFill : AppTheme::pillFill),
                                     AppTheme::css(p.active ? AppTheme::gold : AppTheme::pillBorder)));
        auto *h = new QHBoxLayout(pill);
        h->setContentsMargins(10, 2, 6, 2);
        h->setSpacing(6);
        const QString symbol = p.newProfile ? QStringLiteral("add") : p.female ? QStringLiteral("female") : QStringLiteral("male");
        h->addWidget(icons::label(symbol, 15, AppTheme::color(p.active ? AppTheme::gold : AppTheme::pillDimText)));
        const ui::TextStyle style{.px = 13, .weight = p.active ? 700 : 500,
                                  .color = p.active ? AppTheme::onPrimary : AppTheme::pillDimText};
        QLabel *title = p.newProfile ? ui::tlabel(p.title, style) : ui::plainLabel(QString(), style);
        title->setObjectName(QStringLiteral("pillTitle"));
        if (!p.newProfile) {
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
            if (p.newProfile)
                connect(x, &QToolButton::clicked, this, &WorkspaceTabBar::closeNewProfile);
            else
                connect(x, &QToolButton::clicked, this, [this, i] { closePill(i); });
            h->addWidget(x);
        }
        if (!p.newProfile)
            pill->onChoose = [this, i] { choosePill(i); };
        m_pills->addWidget(pill);
    }
    m_pills->addStretch(1);
}

void WorkspaceTabBar::choosePill(int index)
{
    // The handlers may replace this bar (its screen follows the new tab).
    const auto onSelected = m_onTabSelected;
    m_services.workspace->selectTab(index);
    if (onSelected)
        onSelected(index);
}

void WorkspaceTabBar::closePill(int index) { m_services.workspace->closeTab(index); }

void WorkspaceTabBar::closeNewProfile()
{
    ChartWorkspaceService &ws = *m_services.workspace;
    const auto onSelected = m_onTabSelected;
    ws.cancelNewProfile();
    if (ws.activeTabIndex() < ws.tabs().size() && onSelected)
        onSelected(ws.activeTabIndex());
}

void WorkspaceTabBar::openChartEntry(const QString &value)
{
    if (value == QLatin1String("new")) {
        if (m_onNewProfile)
            m_onNewProfile();
        return;
    }
    // The saved-charts picker and the famous-people archive open as their own pages.
    if (Navigator *nav = Navigator::of(this))
        nav->open(this, {.screen = value == QLatin1String("vault") ? ScreenId::SavedCharts : ScreenId::FamousPeople});
}

void WorkspaceTabBar::compare()
{
    if (Navigator *nav = Navigator::of(this))
        nav->open(this, {.screen = ScreenId::ChartComparison, .mode = ComparisonMode::Vedic});
}

} // namespace vt

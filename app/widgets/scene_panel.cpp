#include "widgets/scene_panel.h"

#include "utils/app_theme.h"

#include "widgets/ui_text.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

namespace vt {

ScenePanel::ScenePanel(Layout layout, int minWidth, QWidget *parent)
    : QWidget(parent), m_layout(std::move(layout)), m_minWidth(minWidth)
{
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    if (m_minWidth > 0)
        setMinimumWidth(m_minWidth);
}

const scene::Scene &ScenePanel::sceneFor(double width) const
{
    width = std::max(width, double(std::max(m_minWidth, 1)));
    if (width != m_width) {
        m_scene = m_layout ? m_layout(width) : scene::Scene{};
        m_width = width;
    }
    return m_scene;
}

const scene::Scene &ScenePanel::sceneNow() const { return sceneFor(width()); }

int ScenePanel::heightForWidth(int w) const { return int(std::ceil(sceneFor(w).size.height())); }

QSize ScenePanel::sizeHint() const
{
    const int w = std::max(m_minWidth, 600);
    return {w, heightForWidth(w)};
}

QSize ScenePanel::minimumSizeHint() const { return {m_minWidth, 0}; }

void ScenePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    scene::paint(p, sceneFor(width()));
}

namespace {

// A table that scrolls sideways when the column is narrower than it needs,
// and is as tall as its rows (plus the bar while one shows).
class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll(ScenePanel *panel, int minWidth) : m_panel(panel), m_min(minWidth)
    {
        setWidget(panel);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        viewport()->setAutoFillBackground(false);
        fit(600);
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QScrollArea::resizeEvent(e);
        fit(e->size().width());
    }

private:
    void fit(int w)
    {
        const int inner = std::max(w, m_min);
        const int bar = w < m_min ? horizontalScrollBar()->sizeHint().height() : 0;
        setFixedHeight(m_panel->heightForWidth(inner) + bar);
    }
    ScenePanel *m_panel;
    int m_min;
};

} // namespace

void showRebuiltChildren(QWidget *parent)
{
    if (!parent || !parent->isVisible())
        return;
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

QWidget *makePaintedTable(const panel::Table &t, int minWidth)
{
    panel::Table translated = t;
    for (QString &h : translated.headers)
        h = ui::tr(h);
    for (auto &row : translated.rows)
        for (panel::Cell &c : row)
            c.text = ui::tr(c.text);
    auto *p = new ScenePanel([translated](double w) { return panel::tableScene(translated, w); }, minWidth);
    p->setObjectName(QStringLiteral("paintedTable"));
    return new SidewaysScroll(p, minWidth);
}


namespace panel {

namespace {

const scene::TextMeasure &measure()
{
    static const scene::TextMeasure m = scene::defaultTextMeasure();
    return m;
}

double textWidth(const QString &t, double px, int weight) { return measure()(t, px, weight).width(); }
double lineHeight(double px, int weight) { return measure()(QStringLiteral("Ag"), px, weight).height(); }

// Greedy word wrap by measured widths; a word wider than the line stands alone.
QStringList wrapLines(const QString &text, double width, double px, int weight)
{
    QStringList lines;
    for (const QString &para : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : para.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && textWidth(candidate, px, weight) > width) {
                lines.append(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.append(line);
    }
    return lines;
}

scene::Text text(const QString &s, QPointF pos, scene::Anchor anchor, double px, int weight, QRgb color)
{
    scene::Text t;
    t.text = s;
    t.pos = pos;
    t.anchor = anchor;
    t.pixelSize = px;
    t.weight = weight;
    t.color = color;
    return t;
}

} // namespace

double addWrapped(scene::Scene &sc, const QString &s, QPointF topLeft, double width, double px, int weight, QRgb color,
                  double lineGap)
{
    const double lh = lineHeight(px, weight);
    double y = topLeft.y();
    for (const QString &line : wrapLines(s, width, px, weight)) {
        sc.add(text(line, QPointF(topLeft.x(), y), scene::Anchor::TopLeft, px, weight, color));
        y += lh + lineGap;
    }
    return y - topLeft.y() - lineGap;
}

double wrappedHeight(const QString &s, double width, double px, int weight, double lineGap)
{
    const qsizetype n = wrapLines(s, width, px, weight).size();
    return n * lineHeight(px, weight) + (n - 1) * lineGap;
}

double tagWidth(const QString &s, double px) { return textWidth(s, px, 700) + 16; }

double addTag(scene::Scene &sc, const QString &s, double left, double midY, double px, QRgb fg, QRgb bg, QRgb border)
{
    const double w = tagWidth(s, px), h = lineHeight(px, 700) + 4;
    sc.add(scene::Rect{QRectF(left, midY - h / 2, w, h), bg, border ? border : bg, border ? 1.0 : 0.0, h / 2});
    sc.add(text(s, QPointF(left + w / 2, midY), scene::Anchor::Center, px, 700, fg));
    return w;
}

scene::Scene tableScene(const Table &t, double width)
{
    constexpr double kHead = 36, kRow = 34, kPad = 12, kPx = 13;
    scene::Scene sc;
    const qsizetype cols = t.headers.size();
    sc.size = QSizeF(width, kHead + kRow * t.rows.size() + 4);
    sc.clip = QRectF(QPointF(0, 0), sc.size);
    sc.clipRadius = 12;
    sc.add(scene::Rect{QRectF(QPointF(0, 0), sc.size), AppTheme::onPrimary, AppTheme::tileBorder, 1, 12});
    if (cols == 0)
        return sc;
    double total = 0;
    for (qsizetype c = 0; c < cols; ++c)
        total += t.weights.value(c, 1.0);
    QList<double> x{0};
    for (qsizetype c = 0; c < cols; ++c)
        x.append(x.last() + width * t.weights.value(c, 1.0) / total);
    sc.add(scene::Rect{QRectF(0, 0, width, kHead), AppTheme::maroon, 0, 0, 0});
    for (qsizetype c = 0; c < cols; ++c)
        sc.add(text(t.headers[c], QPointF(x[c] + kPad, kHead / 2), scene::Anchor::CenterLeft, kPx, 700, AppTheme::gold));
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        const double top = kHead + r * kRow;
        const bool lit = t.highlighted.value(r, false);
        const QRgb fill = lit ? AppTheme::highlightFill : (r % 2 == 0 ? AppTheme::onPrimary : AppTheme::cream);
        sc.add(scene::Rect{QRectF(0, top, width, kRow), fill, 0, 0, 0});
        if (lit)
            sc.add(scene::Rect{QRectF(0, top, 4, kRow), AppTheme::goldDeep, 0, 0, 0});
        sc.add(scene::Line{QPointF(0, top + kRow), QPointF(width, top + kRow), AppTheme::divider, 1, false,
                           scene::Line::Cap::Flat});
        const QList<Cell> &row = t.rows[r];
        for (qsizetype c = 0; c < std::min<qsizetype>(cols, row.size()); ++c) {
            const Cell &cell = row[c];
            const double mid = top + kRow / 2;
            if (cell.badge) {
                addTag(sc, cell.text, x[c] + kPad, mid, 11, AppTheme::onPrimary, cell.color ? cell.color : AppTheme::textFaint);
                continue;
            }
            const double room = x[c + 1] - x[c] - 2 * kPad;
            QString s = cell.text;
            const int weight = cell.bold ? 700 : 400;
            // Cut a text that does not fit its column rather than overrun the next.
            while (s.size() > 1 && textWidth(s, kPx, weight) > room)
                s.chop(2), s += QStringLiteral("…");
            sc.add(text(s, QPointF(x[c] + kPad, mid), scene::Anchor::CenterLeft, kPx, weight,
                        cell.color ? cell.color : AppTheme::textDark));
        }
    }
    return sc;
}

} // namespace panel

} // namespace vt

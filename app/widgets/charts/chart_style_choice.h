#pragma once
#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

// The "Chart Style:" caption and the three style buttons the chart modules
// share; the button of the current style is filled, the others outlined.
namespace vt {

struct ChartStyleChoiceLook {
    bool onDark = false;     // on a maroon band: gold on maroon, else maroon on white
    bool withCaption = true; // "Chart Style:" before the buttons
};

// The three buttons in place: a new choice re-marks them, a new language
// re-says them.
class ChartStyleChoice : public QWidget {
    Q_OBJECT
public:
    ChartStyleChoice(const QString &selected, std::function<void(const QString &)> choose, ChartStyleChoiceLook look,
                     QWidget *parent = nullptr);
    // Marks the button of `style` chosen ("Bengali" also for "East").
    void setSelected(const QString &style);
    QString selected() const { return m_selected; }

private:
    QColor m_tick, m_tickOn;
    QString m_selected;
};

// `selected` names the button drawn chosen ("Bengali" also for "East").
ChartStyleChoice *makeChartStyleChoice(const QString &selected, std::function<void(const QString &)> choose,
                              ChartStyleChoiceLook look = {}, QWidget *parent = nullptr);

} // namespace vt

class QScrollArea;
class QVBoxLayout;
class QHBoxLayout;

namespace vt {

// The page of a chart module: a vertically scrolling row of a 440-pixel
// column (heading card, style choice, diagram) and the rest of the width.
struct ChartModulePage {
    QScrollArea *scroll;
    QVBoxLayout *left;  // the fixed column
    QHBoxLayout *row;   // add the right-hand part with stretch 1
};
ChartModulePage makeChartModulePage();

// The white heading card at the top of the left column.
QWidget *makeChartModuleHeading(const QString &title, const QString &line, int titlePx = 17);

} // namespace vt

namespace vt {
// Takes a rebuilt part out of the view at once (out of layouts and child
// lists) and deletes it once the event that replaced it has been handled.
void retireWidget(QWidget *w);
} // namespace vt

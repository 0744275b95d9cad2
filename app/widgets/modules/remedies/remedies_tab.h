#pragma once
#include "models/kundli_model.h"

#include <QDate>
#include <memory>

#include <QString>
#include <QWidget>

// The Remedies module: key figures of the chart's remedies, five sections
// (karma alignment, priority remedies, benefic boosters, the nine-graha
// explorer, gemstone rules) chosen by pills, and the doctrine card. The page
// is built once and each part made again only when what it shows changes,
// so a tap keeps the scroll position; a new language re-applies it.
// The chart's remedies are read once per chart and day.
namespace vt {

class Clock;
class PartSlot;
struct RemediesTabView;
class ScrollPage;
class Timers;

class RemediesTab : public QWidget {
    Q_OBJECT
public:
    RemediesTab(const KundliResult &chart, const Clock &clock, const Timers &timers, QWidget *parent = nullptr);

    // Another chart in place: the section, filter and copied mantra stay.
    void setChart(const KundliResult &chart);
    void selectSection(const QString &key);
    void setPlanetFilter(const QString &planet);
    // What the copy button of a card does: clipboard, "Copied!" for 2 s.
    void copyMantra(const QString &planet, const QString &text);

    QString section() const { return m_section; }
    QString planetFilter() const { return m_filter; }
    QString copiedPlanet() const { return m_copied; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void render();
    QWidget *buildSection(QWidget *parent, bool twoUp, double hint);
    void refreshCopyButtons();
    int layoutKey() const;

    KundliResult m_chart;
    const Clock &m_clock;
    const Timers &m_timers;
    QString m_section = QStringLiteral("karma");
    QString m_filter = QStringLiteral("All");
    QString m_copied;
    ScrollPage *m_page = nullptr;
    int m_builtKey = -1;
    std::shared_ptr<const RemediesTabView> m_view; // of the chart on m_viewDay
    QDate m_viewDay;
    int m_generation = 0; // bumped by a new chart or day
    PartSlot *m_banner = nullptr, *m_pills = nullptr, *m_sectionPart = nullptr, *m_philosophy = nullptr;
};

} // namespace vt

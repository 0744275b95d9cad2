#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace vt {

using KundliInputPtr = std::shared_ptr<const KundliInput>;

// One open chart. Held through a shared pointer and changed in place by a
// relocation, so every holder sees the chart that is shown now.
struct OpenChartTab {
    QString title;
    KundliInputPtr input;
    KundliResultPtr result;
    KundliResultPtr natalResult; // as opened, at the birth place; never replaced
};
using OpenChartTabPtr = std::shared_ptr<OpenChartTab>;

// The charts open at the same time, like a browser's tabs, and whether the
// user is entering a new profile. Not persisted; UI thread only. changed() is
// emitted synchronously at the end of an operation that changed something.
class ChartWorkspaceService : public QObject {
    Q_OBJECT
public:
    explicit ChartWorkspaceService(QObject *parent = nullptr);
    // The process's workspace; views get it through AppServices.
    static ChartWorkspaceService &instance();

    // Two birth data sets are one chart when trimmed, lower-cased names and
    // the trimmed birth date and time agree (the birth-place date and time of
    // a relocated input). Place, zone, gender and ayanamsa do not count.
    static bool sameChart(const KundliInput &a, const KundliInput &b);

    QList<OpenChartTabPtr> tabs() const { return m_tabs; }
    OpenChartTabPtr activeTab();
    int activeTabIndex() const { return m_activeIndex; }
    bool isNewProfileActive() const { return m_newProfileActive; }
    // The open tab that holds this chart (by identity), or null.
    OpenChartTabPtr tabFor(const KundliInput &input) const;

    // Registers a chart, or selects the open tab of the same chart and keeps
    // that tab's own input and result (a relocated tab stays relocated).
    void openChart(KundliInputPtr input, KundliResultPtr result);
    // The birth-data form's submit: like openChart, but when the same chart is
    // open with other place, coordinates or zone, that tab takes the new input
    // and result (the user corrected the birth data) instead of showing the old.
    void submitChart(KundliInputPtr input, KundliResultPtr result);
    void selectTab(int index);
    void closeTab(int index);
    void setNewProfileActive();
    void cancelNewProfile();
    void updateActiveTabLocation(KundliInputPtr input, KundliResultPtr result);
    // Writes a relocation or reset into the tab that holds `shown` (by
    // identity); false when no open tab holds it.
    bool updateTabLocation(const KundliInput &shown, KundliInputPtr input, KundliResultPtr result);

    // Opens one default chart when the workspace is empty, once per instance:
    // the input kept under "last_kundli_input" (the caller reads the text from
    // the preference store), else the sample chart. Only a failure of the
    // sample's own calculation reaches the caller.
    void initDefaultIfEmpty(const std::optional<QString> &lastKundliInput);

    // The built-in sample chart's birth data (also the per-key defaults).
    static KundliInput sampleInput();
    // The stored input of "last_kundli_input", or nothing when it is absent or unreadable.
    static std::optional<KundliInput> storedInput(const QString &json);

signals:
    void changed();

private:
    int indexOf(const KundliInput &input) const;

    QList<OpenChartTabPtr> m_tabs;
    int m_activeIndex = 0;
    bool m_defaultInitialized = false;
    bool m_newProfileActive = false;
};

} // namespace vt

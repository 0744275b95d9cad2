/*
 * Keeps a list of open charts, the index of the one shown and a flag for the new-profile form, and
 * emits changed() after updates so that views can read the state again. Tabs are found by birth
 * identity, not by pointer, so opening a chart a second time selects its existing tab. Opening and
 * submitting first bring the input to its legal offset, and submitting ends by going through the
 * opening path. Relocations write into the shared tab object, so holders of that pointer see the
 * new chart without fetching it again. At startup one default chart can be computed and opened the
 * same way.
 */
#include "services/chart_workspace_service.h"
#include "utils/birth_moment.h"

#include "services/local_kundli_calculator.h"
#include "utils/birth_values.h"
#include "utils/json_read.h"

#include <QJsonObject>

namespace vt {

namespace {

// The birth fields win when present, so a relocated input still matches the record it came from.
QString _birthDate(const KundliInput &in) { return (in.birthDob ? *in.birthDob : in.dob).trimmed(); }
QString _birthTime(const KundliInput &in) { return (in.birthTob ? *in.birthTob : in.tob).trimmed(); }

// Coordinates and offset are compared exactly: a latitude of 28.6139 against 28.6140 is already
// another place.
bool _samePlace(const KundliInput &a, const KundliInput &b)
{
    return a.place.trimmed() == b.place.trimmed() && a.latitude == b.latitude
        && a.longitude == b.longitude && a.timezone == b.timezone
        && a.timezoneName == b.timezoneName;
}

} // namespace

ChartWorkspaceService::ChartWorkspaceService(QObject *parent) : QObject(parent) {}

ChartWorkspaceService &ChartWorkspaceService::instance()
{
    // Built on the first call and without a parent, so no QObject tree deletes it.
    static ChartWorkspaceService service;
    return service;
}

// Date and time are compared as text, so "15:35" and "15:35:00" make two different charts.
bool ChartWorkspaceService::sameChart(const KundliInput &a, const KundliInput &b)
{
    return a.name.trimmed().toLower() == b.name.trimmed().toLower()
        && _birthDate(a) == _birthDate(b) && _birthTime(a) == _birthTime(b);
}

int ChartWorkspaceService::indexOf(const KundliInput &input) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i]->input && sameChart(*m_tabs[i]->input, input))
            return i;
    return -1;
}

OpenChartTabPtr ChartWorkspaceService::tabFor(const KundliInput &input) const
{
    const int i = indexOf(input);
    return i < 0 ? nullptr : m_tabs[i];
}

OpenChartTabPtr ChartWorkspaceService::activeTab()
{
    if (m_tabs.isEmpty())
        return nullptr;
    // An index out of range is reset to the first tab here, which is why this getter is not const.
    if (m_activeIndex < 0 || m_activeIndex >= m_tabs.size())
        m_activeIndex = 0;
    return m_tabs[m_activeIndex];
}

namespace {
// The input as the chart was cast: at the birth place's legal offset (castChart does the same).
KundliInputPtr resolved(KundliInputPtr input)
{
    if (!input)
        return input;
    KundliInput legal = withLegalOffset(*input);
    // An input that needs no change keeps its pointer; otherwise a new object is made, because the
    // shared one is const.
    return legal == *input ? input : std::make_shared<const KundliInput>(std::move(legal));
}
} // namespace

void ChartWorkspaceService::openChart(KundliInputPtr input, KundliResultPtr result)
{
    input = resolved(std::move(input));
    // Cleared even when no tab is found or added, so any call leaves the new-profile form.
    m_newProfileActive = false;
    const int found = input ? indexOf(*input) : -1;
    if (found >= 0) {
        m_activeIndex = found;
    } else if (input && result) {
        // The number is taken before the append: with two tabs open, a nameless chart becomes
        // "Chart 3".
        QString title = input->name.trimmed();
        if (title.isEmpty())
            title = QStringLiteral("Chart %1").arg(m_tabs.size() + 1);
        // Both result fields start as the same object; a relocation later replaces only the first.
        m_tabs.append(std::make_shared<OpenChartTab>(OpenChartTab{title, input, result, result}));
        m_activeIndex = int(m_tabs.size()) - 1;
    }
    emit changed();
}

// The matching tab is updated first, then openChart finds that same tab, selects it and emits
// changed() once for the whole submit.
void ChartWorkspaceService::submitChart(KundliInputPtr input, KundliResultPtr result)
{
    input = resolved(std::move(input));
    const int found = input ? indexOf(*input) : -1;
    if (found >= 0 && result) {
        OpenChartTab &tab = *m_tabs[found];
        // The form submits birth data at the birth place, so a changed place
        // is a correction of the natal chart, not a relocation.
        if (!tab.input || !_samePlace(*tab.input, *input) || tab.input->isRelocated()) {
            tab.input = input;
            tab.result = result;
            tab.natalResult = result;
        }
    }
    openChart(std::move(input), std::move(result));
}

void ChartWorkspaceService::selectTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_activeIndex = index;
    m_newProfileActive = false;
    emit changed();
}

void ChartWorkspaceService::closeTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_tabs.removeAt(index);
    // With no tab left the new-profile form takes over. Otherwise the index is pulled back only
    // when it passes the end: closing the last of three while it is active moves it from 2 to 1.
    if (m_tabs.isEmpty()) {
        m_activeIndex = 0;
        m_newProfileActive = true;
    } else if (m_activeIndex >= m_tabs.size()) {
        m_activeIndex = int(m_tabs.size()) - 1;
    }
    emit changed();
}

// Tabs and active index stay untouched, so cancelNewProfile returns to the chart shown before.
void ChartWorkspaceService::setNewProfileActive()
{
    if (m_newProfileActive)
        return;
    m_newProfileActive = true;
    emit changed();
}

void ChartWorkspaceService::cancelNewProfile()
{
    m_newProfileActive = false;
    emit changed();
}

// natalResult and title are left alone, so the chart as opened at the birth place remains
// available.
void ChartWorkspaceService::updateActiveTabLocation(KundliInputPtr input, KundliResultPtr result)
{
    const OpenChartTabPtr tab = activeTab();
    if (!tab || !input || !result)
        return;
    tab->input = std::move(input);
    tab->result = std::move(result);
    emit changed();
}

bool ChartWorkspaceService::updateTabLocation(const KundliInput &shown, KundliInputPtr input,
                                              KundliResultPtr result)
{
    // The lookup must finish before the tab's input is replaced, since `shown` may refer to the
    // very object that the assignment releases.
    const OpenChartTabPtr tab = tabFor(shown);
    if (!tab || !input || !result)
        return false;
    tab->input = std::move(input);
    tab->result = std::move(result);
    emit changed();
    return true;
}

KundliInput ChartWorkspaceService::sampleInput()
{
    KundliInput in;
    in.name = QStringLiteral("Meera");
    in.dob = QStringLiteral("2021-01-29");
    in.tob = QStringLiteral("15:35");
    in.place = QStringLiteral("New Delhi, Delhi, India");
    in.latitude = 28.6139;
    in.longitude = 77.209;
    in.ayanamsa = QStringLiteral("1");
    in.gender = QStringLiteral("Female");
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    return in;
}

std::optional<KundliInput> ChartWorkspaceService::storedInput(const QString &jsonText)
{
    bool ok = false;
    const QJsonValue parsed = json::parseValue(jsonText.toUtf8(), &ok);
    if (!ok || !parsed.isObject())
        return std::nullopt;
    const QJsonObject o = parsed.toObject();
    // Starts from the sample, so a key without a usable text keeps the sample's value; so does a
    // missing or null number, such as latitude 28.6139.
    KundliInput in = sampleInput();
    const auto text = [&](const char *key, QString &field) {
        if (auto v = json::textForm(o.value(QLatin1String(key))))
            field = *v;
    };
    text("name", in.name);
    text("dob", in.dob);
    text("tob", in.tob);
    text("place", in.place);
    text("gender", in.gender);
    text("timezone_name", in.timezoneName);
    const auto number = [&](const char *key, double &field) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return true;
        // A number stored as another type, such as the string "28.6", rejects the whole record
        // instead of falling back to the sample's value.
        if (!v.isDouble())
            return false;
        field = v.toDouble();
        return true;
    };
    if (!number("lat", in.latitude) || !number("lon", in.longitude) || !number("timezone", in.timezone))
        return std::nullopt;
    // A day, time or place that does not read is unreadable, never another day's chart.
    if (!birthvalues::problemOf(in).isEmpty())
        return std::nullopt;
    in.ayanamsa = QStringLiteral("1");
    return in;
}

void ChartWorkspaceService::initDefaultIfEmpty(const std::optional<QString> &lastKundliInput)
{
    if (m_defaultInitialized || !m_tabs.isEmpty())
        return;
    // Set before the calculation, so a failure is not retried and closing the default chart does
    // not bring it back.
    m_defaultInitialized = true;
    if (lastKundliInput) {
        if (const auto in = storedInput(*lastKundliInput)) {
            try {
                auto result = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
                openChart(std::make_shared<const KundliInput>(*in), std::move(result));
                return;
            } catch (const std::exception &) {
                // An unreadable stored chart falls back to the sample.
            }
        }
    }
    const KundliInput sample = sampleInput();
    // Outside the try block, so an exception from the sample's calculation goes to the caller and
    // no tab is added.
    auto result = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(sample));
    openChart(std::make_shared<const KundliInput>(sample), std::move(result));
}

} // namespace vt

#pragma once
#include "models/kundli_model.h"
#include "services/api_service.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The chart library of the current account: the local vault, the active
// birth profile when the vault lacks it, and the account's charts on the
// server, merged into one list; and the deletion of one chart everywhere.
//
// A deleted chart leaves a mark ("deleted_saved_charts_<scope>": its ids,
// title and birth date) so that no later merge lists it again: server copies
// that match a mark are left out and their deletion is sent again. A chart
// saved anew under that title and birth date lifts the mark.
namespace vt {

class ApiService;
class Clock;
class Http;
class Preferences;

struct SavedChartsConfig {
    int listTimeoutMs = 12000;
    int deleteTimeoutMs = 15000;
};

// The long-lived services a load or a delete works with; copied into the
// work, so that it may finish after the screen that started it has closed.
struct SavedChartsContext {
    ApiService *api = nullptr;
    Preferences *prefs = nullptr;
    Http *http = nullptr;
    const Clock *clock = nullptr;
    SavedChartsConfig config;
};

class SavedChartsService {
public:
    enum class Source { Active, Device, Cloud };

    static constexpr int kMarkLimit = 200;

    // The merged list: vault order, the active profile at the head when the
    // vault lacks it, then the server lists. "Active" is on the entry of the
    // active birth data only. The vault is read as the file holds it now, and
    // only server charts it lacks are added to it (nothing else is written).
    static QCoro::Task<QList<QJsonObject>> load(SavedChartsContext context);
    // Removes the chart from the vault (and the active birth data when it is
    // this chart), marks it deleted, and deletes its server copies when
    // logged in. The result says whether the local deletion was kept.
    static QCoro::Task<VaultSaveResult> deleteChart(SavedChartsContext context, QJsonObject entry);

    // An object as it is; a JSON text of an object decoded; else an empty object.
    static QJsonObject parseFormData(const QJsonValue &value);
    // The entries whose title, date, place or import source contains the
    // trimmed, lower-cased search text (all of them for a blank text).
    static QList<QJsonObject> filter(const QList<QJsonObject> &charts, const QString &search);
    static Source sourceOf(const QJsonObject &entry);
    // The person's name: the form data's "name", else the title, else "Profile".
    static QString personName(const QJsonObject &entry);
    // "id", else "chart_id", as text.
    static QString idOf(const QJsonObject &entry);
    // The birth data to open an entry with (the zone guessed from the place
    // when the record has none); nothing when the record lacks its birth
    // date, time or coordinates, which would give some other moment's chart.
    static std::optional<KundliInput> inputFor(const QJsonObject &entry);

    static QString marksKey(const QString &scope);
};

} // namespace vt

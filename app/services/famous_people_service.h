#pragma once
#include "models/kundli_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The famous-people birth-data archive: one CSV file among the assets,
// parsed once per run and then searched in memory.
//
// File layout (one header line, then one person a line):
//   name, gender, "<time> <D/M/YYYY> <zone>", place[, anything further]
// e.g.  Example Person One,Female,10:15 5/7/1905 +05:30,"Pune, Maharashtra, India"
namespace vt {

class Assets;
class Preferences;

struct FamousPerson {
    QString name;
    QString gender;      // as written ("Male", "Female")
    QString place;
    QString isoDate;     // YYYY-MM-DD
    QString displayDate; // DD/MM/YYYY
    QString time;        // as written
    double timezone = 0; // hours east of UTC
    QString zoneText;    // as written, e.g. "+05:30"
    double latitude = 0;
    double longitude = 0;

    bool operator==(const FamousPerson &) const = default;
};

class FamousPeopleService {
public:
    // The archive's place among the assets, and under the working directory.
    static QString assetPath() { return QStringLiteral("data/famous_people.csv"); }
    static QString workingDirPath() { return QStringLiteral("assets/data/famous_people.csv"); }
    static constexpr int kSearchLimit = 100;

    // The held list; the first call (and every call while the list is empty)
    // reads the file. Callers that come while a read runs share its list.
    // The assets are held by the read, which may end after its caller has gone.
    static QCoro::Task<QList<FamousPerson>> getOrLoadFamousPeople(std::shared_ptr<const Assets> assets);
    // Drops the held list, so the next call reads the file again.
    static void forget();
    // Whether a read of the archive is under way.
    static bool loading();

    // At most 100 persons in list order. Gender "All" (exactly) is no filter;
    // any other text must equal the person's gender without regard to case.
    static QList<FamousPerson> search(const QList<FamousPerson> &people, const QString &gender,
                                      const QString &query);

    static QList<FamousPerson> parseCsv(const QString &text);
    static std::optional<FamousPerson> parseCsvLine(const QString &line);

    // The birth data of a person as the chart engine takes it.
    static KundliInput inputFor(const FamousPerson &person);
    // The vault record the archive files for a person.
    static QJsonObject vaultRecord(const FamousPerson &person, qint64 idMs, qint64 chartIdMs,
                                   const QDateTime &createdAt);
    // Files a person at the head of a vault (the JSON text of a list under
    // `vaultKey`), replacing every record of the same title; nothing else is
    // dropped. An unreadable stored vault counts as empty. False when the
    // store could not keep the change.
    static bool saveToVault(Preferences &prefs, const QString &vaultKey, const QJsonObject &record);
};

} // namespace vt

#pragma once
#include "services/lal_kitab_service.h"
#include "utils/app_theme.h"
#include "scenes/chart_scene.h"
#include "scenes/lal_kitab_table_scene.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What the Lal Kitab tab shows, as plain values computed from the engine's
// records, and the scenes of its dense tables and tile grids. Texts are the
// English sources; the view translates them whole.
namespace vt {

struct LalKitabTabState {
    QString activeSection = QStringLiteral("teva");
    QString chartStyle = QStringLiteral("north"); // "north", "south" or "bengali"
    int selectedHouse = 1;
    int selectedAge = 30;

    bool operator==(const LalKitabTabState &) const = default;
};

inline constexpr int kLalKitabWideWidth = 950;
inline bool lalKitabWideLayout(int windowWidth) { return windowWidth >= kLalKitabWideWidth; }

struct LalKitabMetricTile {
    QString label;
    QString value; // shown alone when count < 0
    int count = -1;
    QString unit;
    QRgb color = 0;
};
QList<LalKitabMetricTile> lalKitabMetricTiles(const LalKitabTevaType &teva, int activeDebts);
// Tile width for the width W inside the banner: four, two or one to a row.
double lalKitabMetricTileWidth(double w);

struct LalKitabPill {
    QString key;
    QString label; // the debts pill carries its count, "(n)"
    QString icon;
};
QList<LalKitabPill> lalKitabSectionPills(int activeDebts);

struct LalKitabAlert {
    QString title;
    QString text;
    QString icon;
    QRgb tone = 0;
    bool showsAndhaRemedy = false;
};
LalKitabAlert lalKitabTevaAlert(const LalKitabTevaType &teva);

// One house of the fixed Aries teva with its Kalpurush significations.
struct LalKitabHouseSignificance {
    int house = 0;
    QString sign;
    QString signDevanagari;
    QString pakkaLords;
    QString kismatLord;
    QString bodyParts;
    QString bodyPartsDevanagari;
    QString title;
    QStringList significations;
    QString awakeningRule;
    QString aspectNote;
    QString furtherNote;
};
// House 1..12; any other number gives house 1.
const LalKitabHouseSignificance &lalKitabHouseSignificance(int house);
QString lalKitabKalpurushLabel(int house);

struct LalKitabNabaligRow {
    QString year, age, house, focus;
    bool highlighted = false;
};
QList<LalKitabNabaligRow> lalKitabNabaligRows(const LalKitabTevaType &teva);
// The sleeping houses line and, when there are any, the sleeping planets line.
QStringList lalKitabSleepingSummary(const LalKitabTevaType &teva);

struct LalKitabOccupant {
    QString name;
    QString phalaType;
    QRgb color = 0; // blue for GrahaPhala, amber otherwise
};
struct LalKitabInspector {
    int house = 1;
    QString heading;
    QString lords;
    QString occupantsLine;
    QList<LalKitabOccupant> occupants; // empty: a sleeping house
    QStringList significations;
    QString awakeningRule;
};
LalKitabInspector lalKitabHouseInspector(const LalKitabHouseMap &map, const QList<LalKitabPlanet> &planets, int house);

QList<LalKitabMatrixRow> lalKitabHousesMatrix(const LalKitabHouseMap &map, int selectedHouse);

QString lalKitabOrdinal(int n);
// Whether the chart's Moon (the first planet named so, in any case) has a sign
// to read the ghat chakra from; without one the tab shows no ghat chakra.
bool lalKitabGhatReadable(const KundliResult &result);
QList<LalKitabTile> lalKitabGhatTiles(const LalKitabGhatChakra &g);
QList<LalKitabTile> lalKitabFavorableTiles(const LalKitabFavorablePoints &f);

struct LalKitabDebtsView {
    int activeCount = 0;
    bool clear = true;
    QString bannerTitle;
    QString bannerText;
    QList<LalKitabDebt> active;
    QList<LalKitabDebt> inactive;
    QString inactiveTitle;
};
LalKitabDebtsView lalKitabDebtsView(const QList<LalKitabDebt> &debts);

struct LalKitabBlemishCard {
    bool afflicted = false;
    QString title;
    QString pill;
    QString text;
    QStringList lines; // the remedies, or the impacts shown
};
LalKitabBlemishCard lalKitabManglikCard(const LalKitabTevaType &teva);
LalKitabBlemishCard lalKitabKaalSarpaCard(const LalKitabTevaType &teva);

// The annual chart's planets placed in their annual houses (sign "Fixed").
LalKitabHouseMap lalKitabAnnualHouseMap(const QList<LalKitabVarshphalPlanet> &annual);

} // namespace vt

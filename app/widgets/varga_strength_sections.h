#pragma once
#include "utils/astro_strengths.h"
#include "scenes/chart_scene.h"
#include "widgets/strengths_tab.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

namespace vt {

class TranslationService;

struct AspectItem {
    int aspect = 7;
    int targetHouse = 1;
    QString targetSign;
    QString lord;
    int strength = 100;
};

struct PlanetAspectSummary {
    QString planet;
    int house = 1;
    QString sign;
    QString status;
    QList<AspectItem> items;
};

// Aspect number to percent, in rule order (the 7th first).
QList<std::pair<int, int>> vargaAspectRules(const QString &planet);
// The lord of an English sign name; empty for any other text.
QString signLordOf(const QString &sign);

// The strengths of the varga's planets, judged on their varga signs.
QList<PlanetStrength> vargaStrengths(const KundliResult &chart, const VargaChart &varga);
// Houses 1..12 to 25 plus a tenth of each occupant's score, held to 18..45.
QMap<int, int> vargaHouseScores(const VargaChart &varga, const QList<PlanetStrength> &strengths);
QList<PlanetAspectSummary> vargaAspectSummaries(const VargaChart &varga, const QList<PlanetStrength> &strengths);

// What one house tile of the potency matrix shows, in the language given.
struct VargaHouseTile {
    QString chip, sign, score, bhava, lord;
    QString occupants; // empty: none
    bool strong = false;
    double fraction = 0; // of the score bar
};
QList<VargaHouseTile> vargaHouseTiles(const VargaChart &varga, const QMap<int, int> &scores, const QString &lang);
// Tiles to a row at a width: four, fewer when a tile's first line would not fit.
int vargaHouseTileColumns(const QList<VargaHouseTile> &tiles, double width);
scene::Scene vargaHouseTilesScene(const QList<VargaHouseTile> &tiles, double width);
scene::Scene vargaDignityScene(const QList<PlanetStrength> &strengths, double width);
scene::Scene vargaAspectsScene(const QList<PlanetAspectSummary> &list, const QString &vargaKey, double width);

// A rounded box painted directly; topOnly rounds only the top corners (a head band).
QWidget *paintedBox(QRgb fill, QRgb border, double radius, bool topOnly = false, QWidget *parent = nullptr);

// The house potency matrix, the dignity list and the aspect cards of one
// varga; the matrix is built in `parent`, the other two in `lowerParent`.
QWidget *buildVargaStrengthSections(const KundliResult &chart, const VargaRow &row, const VargaChart &varga,
                                    const TranslationService *translation, QWidget **dignity, QWidget **aspects,
                                    QWidget *parent = nullptr, QWidget *lowerParent = nullptr);

} // namespace vt

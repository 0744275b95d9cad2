#pragma once
#include "utils/astro_strengths.h"
#include "scenes/chart_scene.h"
#include "scenes/varga_strength_scene.h"
#include "widgets/modules/strengths/strengths_tab.h"
#include "widgets/ui_text.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>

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

QList<VargaHouseTile> vargaHouseTiles(const VargaChart &varga, const QMap<int, int> &scores, const QString &lang);
// The dignity list's and the aspect cards' rows in the interface language.
QList<VargaDignityRow> vargaDignityRows(const QList<PlanetStrength> &strengths);
QList<VargaAspectCard> vargaAspectCards(const QList<PlanetAspectSummary> &list, const QString &vargaKey);

// A rounded box painted directly; topOnly rounds only the top corners (a head band).
QWidget *paintedBox(QRgb fill, QRgb border, double radius, bool topOnly = false, QWidget *parent = nullptr);
// The house potency matrix, the dignity list and the aspect cards of one
// varga; the matrix is built in `parent`, the other two in `lowerParent`.
QWidget *buildVargaStrengthSections(const KundliResult &chart, const VargaRow &row, const VargaChart &varga,
                                    const TranslationService *translation, QWidget **dignity, QWidget **aspects,
                                    QWidget *parent = nullptr, QWidget *lowerParent = nullptr);

} // namespace vt

#pragma once
#include "scenes/chart_input.h"
#include "scenes/varga_chart_scene.h"
#include "services/medical_astrology_service.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the medical tab computes itself from the stored reading: the
// submodule list, filters, the remedies' priority order, colours that carry a
// meaning, the house maps and resident lines of its charts, the inspector
// rows and the D60 sightlines. Pure functions; the views only lay them out.
namespace vt::medtab {

struct Submodule {
    QString id, label, sub, icon;
};
const QList<Submodule> &submodules();
// 850 logical pixels or more is wide.
inline bool isWide(double width) { return width >= 850; }

// ---- 100-year matrix
bool matrixRowPasses(const LifetimeDashaAntardashaPrognosis &row, const QString &filter, const QString &query);
QRgb matrixLevelColor(const QString &level);

// ---- remedies and D1/D60
QList<PlanetD1D60Comparison> remedyOrder(const MedicalAstrologyResult &r);
int remedyScore(const PlanetD1D60Comparison &row, const MedicalAstrologyResult &r);
struct VerdictStyle {
    QString icon;
    QRgb color;
};
VerdictStyle verdictStyle(const QString &title);

// ---- active dasha
QRgb bhuktiAccent(const QString &relationship, const QString &alert);
// The first active prognosis, else the first one; nullptr for an empty list.
const DashaHealthPrognosis *activePrognosis(const QList<DashaHealthPrognosis> &list);
QRgb severityChipFill(const QString &level);
QRgb severityChipText(const QString &level);
QRgb doshaChipFill(const QString &dosha);
QRgb doshaChipText(const QString &dosha);

// ---- triangulation
int afflictedCount(const QList<VargaPlanetPosition> &list);
QString gocharaStressPoints(const QList<TransitHealthTrigger> &triggers);

// ---- predictions
bool predictionPasses(const VargaMedicalPrediction &p, const QString &filter);
bool showsSusceptibilities(const QString &filter);
QRgb predictionLevelColor(const QString &level);
VerdictStyle vargaStyle(const QString &key);
QRgb susceptibilityColor(const DiseaseSusceptibility &d);

// ---- charts
HouseMap d1HouseMap(const KundliResult &chart);
// The house map of division n from ascendant sign S; leaveOutAscendant also
// leaves out "Ascendant" and "Lagna" entries (the D60 workstation's map).
HouseMap vargaHouseMap(const KundliResult &chart, int n, int S, bool leaveOutAscendant = false);
struct ChartType {
    QString key, pill, title, subtitle;
    int division;
};
const QList<ChartType> &chartTypes();
const ChartType &chartType(const QString &key); // "D1" for an unknown key
// Ascendant sign, house map and title sign of a chart type.
struct MedicalChartData {
    int ascSign = 1;
    HouseMap houseMap;
    QString titleSign;
};
MedicalChartData medicalChartData(const KundliResult &chart, const MedicalAstrologyResult &r, const QString &type);
struct ResidentLine {
    QString text;
    bool red = false;
};
ResidentLine residentLine(const QString &type, int house, const HouseMap &map);
const BodyZoneInfo *zoneOfHouse(const MedicalAstrologyResult &r, int house);

// ---- house inspector
struct InspectorRow {
    QString label;
    QStringList residents;
    bool flagged = false;
    QString note;
};
QList<InspectorRow> inspectorRows(const KundliResult &chart, const MedicalAstrologyResult &r, int house);
QStringList housePrescriptions(int house);

// ---- D60 workstation
QList<D60AspectRule> d60Sightlines(int house, const HouseMap &map);
QString signDescription(int sign);
QString d60Domain(int house);
int registryColumns(double width);

} // namespace vt::medtab

#pragma once
#include "services/medical_astrology_service.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"
#include "widgets/modules/medical_astrology/medical_doc.h"

#include <QString>

// The medical tab's painted pages, one pure function per block: each lays the
// stored reading out for a width (fixed texts in the UI language) and names
// its tappable regions by id ("pill:<id>", "zone:<i>", "matrix:<filter>",
// "varga:<key>", "type:<key>", "style:<name>", "aspects", "mode:<mode>").
namespace vt::medsec {

using mdoc::Doc;

struct ChartChoices {
    QString type = QStringLiteral("D1");
    QString style = QStringLiteral("North");
    bool aspects = true;
    QString mode = QStringLiteral("selected");
};

Doc banner(const MedicalAstrologyResult &r, double width);
Doc pills(const QString &active, double width);
Doc footer(double width);
Doc disclaimer(double width);
Doc emptyState(double width);

Doc interactiveHeading(double width);
// The chart card's header band (type pills only when withTypes) and its zone footer.
Doc chartHeader(const QString &title, const QString &subtitle, const ChartChoices &c, bool withTypes, double width);
// `data`: the chart of the chosen type (medtab::medicalChartData), worked out by the card once per type.
Doc chartFooter(const medtab::MedicalChartData &data, const MedicalAstrologyResult &r, const ChartChoices &c, int house,
                double width);
Doc houseInspector(const KundliResult &chart, const MedicalAstrologyResult &r, int house, double width);

Doc activeDasha(const MedicalAstrologyResult &r, bool wide, double width);
Doc matrixHeader(const MedicalAstrologyResult &r, const QString &filter, double width);
Doc matrixCount(int shown, int total, double width);
Doc matrixCard(const LifetimeDashaAntardashaPrognosis &row, bool wide, double width);
Doc matrixEmpty(double width);

Doc moolaTop(const MedicalAstrologyResult &r, double width);
// `map`: the D60 houses without the ascendant (medtab::vargaHouseMap), worked out once per chart.
Doc d60Inspector(const HouseMap &map, const MedicalAstrologyResult &r, int d60Asc, int house, double width);
Doc moolaTable(const MedicalAstrologyResult &r, double width);
Doc registryGrid(const MedicalAstrologyResult &r, double width);

Doc nakshatraAndDasha(const MedicalAstrologyResult &r, double width);
Doc bodyMapHead(const MedicalAstrologyResult &r, int zoneIndex, double width);
Doc bodyZoneDetail(const MedicalAstrologyResult &r, int zoneIndex, double width);
Doc triangulation(const MedicalAstrologyResult &r, double width);
Doc vipareeta(const MedicalAstrologyResult &r, double width);
Doc predictions(const MedicalAstrologyResult &r, const QString &filter, double width);
Doc remedies(const MedicalAstrologyResult &r, double width);

} // namespace vt::medsec

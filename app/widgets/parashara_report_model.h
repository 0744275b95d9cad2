#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

// What the classical report view shows: the chart of the active key with its
// ascendant and houses, the category buttons and chips, and the Parashari
// readings of the current selection. Fixed texts are English; the labelled
// paragraphs carry the engine's English as it stands.
namespace vt {

struct ReportState {
    QString chart = QStringLiteral("D1");
    QString style = QStringLiteral("North");
    QString category = QStringLiteral("Planet"); // "Planet", "HouseLord" or "General"
    QString planet = QStringLiteral("Mars");
    int house = 1;
    QString subject = QStringLiteral("nature"); // "nature", "physical" or "lucky"
};
ReportState initialReportState(const QString &chartKey, const QString &planet);

// The eleven chart keys of the selector with their titles, in selector order.
const QList<QPair<QString, QString>> &reportChartKeys();
// The colour of a dignity label's pill.
QRgb reportDignityColor(const QString &label);

struct ReportChip {
    QString key, label;
    bool selected = false;
};
struct ReportPill {
    QString text;
    QRgb color = 0;
};
struct ReportParagraph {
    QString label; // "Auspicious Results : "
    QString text;  // engine English, shown untranslated
};
struct PlacementReportView {
    QString title, placement;
    QList<ReportPill> pills;
    QList<ReportParagraph> results; // the auspicious and inauspicious paragraphs
    QString rashiHeading;
    ReportPill dignity;
    QStringList rashiLines;
    QList<ReportParagraph> rashiParagraphs;
    QString qualities;
    bool hasNakshatra = false;
    QString nakshatraHeading, nakshatraPill;
    QStringList nakshatraLines;
    QList<ReportParagraph> nakshatraParagraphs;
    QString nakshatraReference;
    QString classicalReference;
};
struct GeneralReportView {
    QString heading, text;
    QList<QPair<QString, QString>> rows; // the lucky points
};

struct ReportView {
    QString controlTitle;
    int selectorIndex = -1; // entry of reportChartKeys(); -1 for a key outside it
    QString headerTitle, ascLine;
    // An empty chart text means the chart can be drawn from these.
    QString chartEmptyText;
    int chartAsc = 1;
    std::optional<double> chartAscLongitude; // none: the ascendant is drawn without a degree
    QMap<int, QList<Planet>> houseMap;
    QString chartLabel;
    QList<ReportChip> categories, chips;
    // A reading that cannot be given for this chart: one explanation instead.
    QString reportEmptyText;
    std::optional<PlacementReportView> placement;
    std::optional<GeneralReportView> general;
};

ReportView reportView(const KundliResult &result, const ReportState &state);

} // namespace vt

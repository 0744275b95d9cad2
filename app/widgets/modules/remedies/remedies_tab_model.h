#pragma once
#include "models/kundli_model.h"
#include "services/karma_alignment_engine.h"
#include "utils/astro_remedies.h"

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

// What the Remedies module shows for a chart: the four key figures, the five
// section pills, the remedy cards of each section and the house cards of the
// karma alignment section, all computed from the remedy and karma engines.
namespace vt {

struct RemedyMetric {
    QString label, value, caption, icon;
    QRgb accent = 0;
};

struct RemedySectionPill {
    QString key, label, icon;
};

struct RemedyTile {
    QString title, body, icon;
};

// One remedy card: a row of the remedy table read for this chart.
struct RemedyCardView {
    QString planet;
    QRgb color = 0;
    QString badge;          // the first two letters of the planet
    QString title;          // "<planet> Remedies"
    QString devanagariName;
    QString placement;      // "<sign> (H<house>)"; empty without a chart planet
    bool combust = false, retrograde = false;
    QString diagnosis;      // "Astrological Diagnosis: …"
    QStringList quickPills; // gemstone, rudraksha, yantra, donation day
    QString japaBadge;      // "7000 Japa"
    QString devanagariMantra, mantra, secondMantra;
    QString copyText;       // what the copy button puts on the clipboard
    QList<RemedyTile> tiles;
    const RemedyResult *row = nullptr;
};

struct KarmaAuditView {
    bool malefic = false;
    QString placeTag, deityTag, rootCause, atonement;
};

struct KarmaMantraView {
    QString name, line, devanagari, rosary, copyText;
};

// One house card of the karma alignment section.
struct KarmaCardView {
    int house = 0;
    bool critical = false;
    QString tag;       // "HOUSE <n>"
    QString title;     // "<house name> • <sign>"
    QString occupants; // "Sun (3.2°) • Mercury (18.1°)" or "Unoccupied House"
    QString shadow;
    QStringList professions, seva, habits;
    QStringList rudrakshaHeads, rudrakshaBenefits; // "📿 <mukhi> (<deity>): " and the benefit
    QList<KarmaMantraView> mantras;
    QList<KarmaAuditView> audits;
};

struct RemediesTabView {
    QList<RemedyMetric> metrics; // four tiles
    QList<RemedySectionPill> pills;
    QList<RemedyCardView> priority;
    QList<RemedyCardView> benefics;
    QList<KarmaCardView> karma;
};

// A "#rrggbb" or "#aarrggbb" text as an ARGB colour (every "#" dropped, six
// digits made opaque); the muted text colour when it does not read.
QRgb remedyColor(const QString &hex);

// The planet of the mahadasha running at `now`: the first row whose start
// lies strictly before and whose end strictly after it, its dates read as
// ISO texts or as the offline engine's dd/MM/yyyy; "—" when none does.
QString activeMahadasha(const QList<Dasha> &dashas, const QDateTime &now);

RemedyCardView remedyCardView(const PlanetRemedyAnalysis &entry);
// The all-planets explorer: every table row ("All") or the row of one planet.
QList<RemedyCardView> explorerCards(const KundliResult &chart, const QString &filter);
KarmaCardView karmaCardView(const KarmaChannelizationItem &item);

RemediesTabView remediesTabView(const KundliResult &chart, const QDateTime &now);

// What the tab lays out by: tiles in a row for the banner's inner width (four
// above 700, two above 400, else one), a remedy card's width for the
// section's width, and the window width of the wide layout.
inline constexpr int kRemediesWideWindow = 950;
int remedyMetricColumns(double innerWidth);
double remedyCardWidth(bool wideLayout, double sectionWidth);
inline bool karmaColumnsSideBySide(double innerWidth) { return innerWidth >= 750; }

} // namespace vt

#pragma once
#include "models/kundli_model.h"
#include "scenes/dasha_periods_scene.h"
#include "services/multi_dasha_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the Dasha tab shows, computed from the chart and the view's selection:
// the system catalogue and chips, the activator tags of each planet, the hero
// header, the condition banner, the running-period spotlight, the period
// cards and the insight panels. The widget only lays this out.
namespace vt {

struct DashaSystemEntry {
    QString key;
    QString title;
    QString category; // "Nakshatra" or "Rashi"
    QString cycleLabel;
    QString icon; // Material icon name
};
const QList<DashaSystemEntry> &dashaSystemCatalogue();

struct DashaActivators {
    QStringList marakas, marriage, education, career, obstacles;
};
DashaActivators computeDashaActivators(const QList<Planet> &planets, int ascendantSign);

// The tags of a main period's lord, in the fixed order.
QList<DashaTag> dashaTags(const DashaActivators &a, const QString &lord);

struct DashaScreenState {
    QString category = QStringLiteral("Nakshatra");
    QString systemKey = QStringLiteral("vimshottari");
    std::optional<int> expanded;
};

// The selection rules: another category selects its first system; a chip
// selects its own key. Both reset the expanded card to the active period.
DashaScreenState selectDashaCategory(DashaScreenState s, const QString &category);
DashaScreenState selectDashaSystem(DashaScreenState s, const QString &key);
// The index of the first active period, the card open after a recalculation.
std::optional<int> activePeriodIndex(const DashaSystemResult &r);
// Clicking a card: the open card closes, any other opens.
DashaScreenState toggleDashaCard(DashaScreenState s, int index);

struct DashaChip {
    QString key, title, cycleLabel, icon;
    bool selected = false;
};
struct DashaSpotlight {
    QString daysLine; // empty when no days remain
    QString mainGlyph, mainTitle, mainDates;
    QString subGlyph, subTitle, subDates;
    quint32 color = 0, subColor = 0;
    QString progressLabel, progressValue;
    double fraction = 0;
};
struct DashaScreenView {
    bool nakshatraSelected = true;
    QList<DashaChip> chips;
    QString heroTitle, heroLine, heroBadge;
    bool conditionSatisfied = false;
    QString bannerHeading, bannerText;
    std::optional<DashaSpotlight> spotlight;
    QList<DashaCard> cards;
    std::optional<std::pair<QString, QString>> influence; // heading, text
    QString principlesHeading, principlesText;
};

DashaScreenView dashaScreenView(const DashaSystemResult &r, const DashaActivators &a,
                                const DashaScreenState &s);

} // namespace vt

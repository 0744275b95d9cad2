#pragma once
#include "models/kundli_model.h"
#include "models/varshphal_result.h"
#include "scenes/varshphal_cards_scene.h"
#include "widgets/scene_panel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

// What the Varshphal tab shows for its state: the banner tiles, the age
// selector, the section pills and the rows and cards of each section, all
// read from the one annual chart the tab keeps. Fixed texts are English.
namespace vt {

struct VarshphalTabState {
    int selectedAge = 0;
    QString activeSubmodule = QStringLiteral("overview");
    QString chartStyle = QStringLiteral("North");
    std::optional<int> selectedHouse;
    VarshphalResultPtr cachedResult;
    QString problem; // not empty: the chart cannot be cast, and why
};

// The age `n` held to 0..100.
int varshphalClampAge(int n);

struct VarshphalTile {
    QString label, value, caption, icon;
    QRgb accent = 0;
};

struct VarshphalPill {
    QString key, label, icon;
    bool selected = false;
};

using VarshphalCell = panel::Cell;
using VarshphalRow = QList<VarshphalCell>;

struct VarshphalTable : panel::Table {
    QString title;
};

struct VarshphalMunthaCard {
    bool warning = false;
    QString title, tag, reading, lordLine, natalLine;
};

struct VarshphalTabView {
    QString problem; // not empty: the whole tab is this explanation
    QString title = QStringLiteral("Tajika Varshphal (वर्षफल - सौर वर्ष)");
    QString subtitle = QStringLiteral("Annual Solar Return • Muntha Progression • Panchadhikari & Harsha Bala • 16 Tajika "
                                      "Yogas • 16 Sahams • Mudda Dasha");
    QList<VarshphalTile> tiles;
    QString ageHeading, ageBadge;
    bool canDecrease = false, canIncrease = false;
    int age = 0;
    QList<VarshphalPill> pills;
    QString section; // the key of the section shown, as dispatched

    // overview
    QString chartHeading;
    QStringList legend; // muntha, year lord, lagna
    VarshphalMunthaCard muntha;
    VarshphalTable planets;
    // panchadhikari
    QString yearLordTitle, yearLordReason;
    VarshphalTable bearers, harsha;
    // yogas, sahams, dashas
    QList<VarshphalYogaCard> yogas;
    QList<VarshphalSahamCard> sahams;
    QList<VarshphalDashaRow> dashas;
};

// The five section pills in order, with their keys and icons (labels without counts).
const QList<VarshphalPill> &varshphalPills();

// `wide`: the tab is 950 logical pixels wide or more; `now` decides the
// running mudda period.
VarshphalTabView varshphalTabView(const VarshphalTabState &state, bool wide, const QDateTime &now);

// The first word of a harsha bala grade ("Purna" …).
QString varshphalGradeWord(int total);
// "04 Jul 1986, 08:39 PM" in the moment's own zone.
QString varshphalMomentText(const QDateTime &moment);
// Whether a muntha in this house is a warning (4, 6, 7, 8 or 12).
bool varshphalMunthaWarns(int house);

} // namespace vt

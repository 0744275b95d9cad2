#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QString>

// The Varshphal tab's painted lists as scenes: the Tajika yoga cards, the
// saham cards and the mudda dasha rows. Texts come in the interface language.
namespace vt {

enum class VarshphalTone { Neutral, Good, Bad };

struct VarshphalYogaCard {
    QString badge, title, status, definition, result;
    VarshphalTone tone = VarshphalTone::Neutral;
    bool active = false;
};

struct VarshphalSahamCard {
    QString title, house, signification, place, lord, reading;
    bool favorable = false;
};

struct VarshphalDashaRow {
    QString badge, title, span, prediction;
    bool current = false;
};

scene::Scene varshphalYogaCardsScene(const QList<VarshphalYogaCard> &cards, double w);
// Two cards to a row when `wide`.
scene::Scene varshphalSahamCardsScene(const QList<VarshphalSahamCard> &cards, double w, bool wide);
// `current` is the tag on the running period.
scene::Scene varshphalDashaRowsScene(const QList<VarshphalDashaRow> &rows, double w, const QString &current);

} // namespace vt

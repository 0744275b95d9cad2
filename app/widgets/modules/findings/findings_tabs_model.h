#pragma once
#include "utils/astro_doshas.h"
#include "utils/astro_predictions.h"

#include <QList>
#include <QString>

// What the Doshas and Predictions tabs show: a card per dosha check with the
// colours its finding carries, and the placement readings grouped by life area.
namespace vt {

struct DoshaCard {
    QString name, status, severityLine, description;
    bool present = true;       // border and badge red, else green
    bool strongSeverity = false; // severity red, else orange
};
QList<DoshaCard> doshaCards(const QList<DoshaResult> &results);

struct PredictionCard {
    QString title; // "<planet> Influence"
    QString text;
};
struct PredictionGroup {
    QString category;
    QList<PredictionCard> cards;
};
// Groups in the order their category first occurs, cards in list order.
QList<PredictionGroup> predictionGroups(const QList<PredictionResult> &results);

} // namespace vt

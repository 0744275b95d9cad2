#pragma once
#include "services/lal_kitab_service.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Lal Kitab engine's compiled-in texts, shared by its rule files.
namespace vt::lalkitab {

// The row of the planet-by-house text table.
struct RemedyRow {
    QString phalit;
    QString inauspiciousTriggers;
    QStringList precautions;
    QStringList remedies;
    QString palmistrySign;
};

// The special row of a (planet, house) pair, else the general row.
RemedyRow remediesFor(const QString &planet, int house);

const QList<QMap<QString, QString>> &nabaligCycle();
const QStringList &manglikRemedies();
const QStringList &kaalSarpaImpacts();
const QString &andhaRemedy();

// The nine debts in their fixed order, every one inactive.
const QList<LalKitabDebt> &debtTemplates();

// The twelve ghat chakra records, Aries first.
const QList<LalKitabGhatChakra> &ghatChakras();

// The fixed part of the favourable points (numbers left 0 and empty).
const LalKitabFavorablePoints &favorableDefaults();

// Devanagari planet name, else the name itself.
QString devanagariName(const QString &planet);

} // namespace vt::lalkitab

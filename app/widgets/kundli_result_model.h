#pragma once
#include "models/kundli_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The result screen's texts and data that do not depend on its widgets: the
// header lines, the save form, the messages after a change of place and the
// quick-jump entries.
namespace vt {

// An anonymous chart ("Unknown", "Unknown Seeker", a date holding "unknown").
bool isAnonymousChart(const KundliInput &input);

struct ResultHeader {
    QString title;   // "Horoscope for: <name>"
    QString details; // date and place, or the relocation line
    bool relocated = false; // the location icon drawn in gold
};
// Translates a fixed phrase; names, places and dates never pass through it, so
// they are never sent to the online translation. The default keeps English.
using PhraseTranslator = std::function<QString(const QString &)>;

ResultHeader resultHeader(const KundliInput &input, const KundliResult &result, const PhraseTranslator &tr = {});

// What the vault receives: the birth data (the birth-place values of a
// relocated input), the gender and the ayanamsa, keys in a fixed order,
// coordinates and zone as reals.
QJsonObject vaultFormData(const KundliInput &input);
// The keys of vaultFormData in the order they are written.
const QStringList &vaultFormKeys();

// The message after the relocation dialog.
QString relocationMessage(const KundliInput &input, const KundliResult &result, const PhraseTranslator &tr = {});
QString resetMessage(const KundliInput &resetInput, const PhraseTranslator &tr = {});

struct QuickJump {
    QString title;
    int module;
};
const QList<QuickJump> &quickJumps();

} // namespace vt

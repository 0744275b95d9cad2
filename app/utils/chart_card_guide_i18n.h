#pragma once
#include <QList>
#include <QString>

// Per-language texts of the guided chart cards of the D1 workspace.
namespace vt {

struct CardGuideAction {
    QString stepTag;
    QString description;
    QString firstAction;
    QString secondAction;
};

struct ChartCardGuideCopy {
    QString highlightOn;  // "Highlight All Cards: ON"
    QString highlightOff; // "Highlight Cards: OFF"
    // In card order: lagna chart, divisional chart, planetary bodies, dasha,
    // planetary strength, birth panchanga.
    QList<CardGuideAction> cards;
};

class ChartCardGuideI18n {
public:
    // The record of the code; the English record for any other code.
    static const ChartCardGuideCopy &forLang(const QString &code);
};

} // namespace vt

#pragma once
#include <QList>
#include <QString>

// Per-language texts of the chart-reading guide, picked by UI language code.
namespace vt {

struct ChartGuideStepCopy {
    QString chip;
    QString heading;
    QString body; // template with {lagna}, {moon}, {dasha}
    QString action;
    int targetTab = 0; // result-workspace tab the action opens
};

struct ChartGuideCopy {
    QString badge;
    QString title;
    QString summaryTemplate; // "Your Lagna: {lagna} · Moon: {moon} · Active Mahadasha: {dasha}"
    QString languageLabel;
    QString minimize;
    QString collapsedHeader;
    QString previous;
    QString nextStep;
    QString fullGuide;
    QList<ChartGuideStepCopy> steps; // five
};

class ChartGuideI18n {
public:
    // The record of the code; the English record for any other code.
    static const ChartGuideCopy &forLang(const QString &code);
    // A sign, planet or phrase in the language (sign table, planet table,
    // phrase table, in that order); the term itself when none has it.
    static QString translateTerm(const QString &term, const QString &code);
    // Fills {lagna}, {moon} and {dasha} with their translated terms.
    static QString formatText(const QString &tpl, const QString &code, const QString &lagna, const QString &moon,
                              const QString &dasha);
};

} // namespace vt

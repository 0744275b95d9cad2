#pragma once
#include "models/kundli_model.h"

#include <QString>
#include <QWidget>
#include <functional>

// The Sun Chart module: the chart read from the Sun's sign, in the result
// screen's chart style, beside the table of the twelve solar houses.
namespace vt {

class TranslationService;

class SunChartTab : public QWidget {
    Q_OBJECT
public:
    // `setStyle` stores a new style with the result screen, which rebuilds its modules.
    SunChartTab(const KundliResult &chart, const QString &chartStyle, std::function<void(const QString &)> setStyle,
                TranslationService *translation = nullptr, QWidget *parent = nullptr);
};

} // namespace vt

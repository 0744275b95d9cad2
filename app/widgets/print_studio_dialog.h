#pragma once
#include "models/kundli_model.h"
#include "reports/report_config.h"

#include <QSize>
#include <QString>
#include <memory>

class QWidget;

namespace vt {

class Preferences;
class ModalOverlay;
namespace report {
class ReportOpener;
}

// The astrologer profile kept between runs under its seven keys; a missing
// key reads as its sample default, a stored empty text stays empty.
report::AstrologerProfile loadAstrologerProfile(const Preferences *prefs);
void saveAstrologerProfile(Preferences *prefs, const report::AstrologerProfile &profile);

// The print studio: edition, chapters, chart style and branding for the
// dossier of one chart; "Generate & Print Dossier" writes it to the private
// report folder and opens it in the browser.
struct PrintStudio {
    // The dialog's size on a screen (window) of that size.
    static QSize dialogSize(QSize screen);
    static ModalOverlay *show(QWidget *anchor, KundliResult chart, KundliInput input,
                              std::shared_ptr<Preferences> prefs, const QString &initialPreset = QStringLiteral("master"),
                              report::ReportOpener *opener = nullptr);
};

} // namespace vt

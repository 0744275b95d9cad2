#pragma once
#include "models/kundli_model.h"

#include <QJsonObject>
#include <QString>

class QWidget;

namespace vt {
class ModalOverlay;
}

// The quick reports' print actions: a message while the document is built,
// then the file written and opened; a failure shown only while the calling
// view is still there.
namespace vt::report {

void printVargaReport(QWidget *from, const KundliInput &input, const KundliResult &result, const QString &vargaKey);
void printAll60VargaReport(QWidget *from, const KundliInput &input, const KundliResult &result);
void printMedicalAstrologyReport(QWidget *from, const KundliInput &input, const KundliResult &result);
void printMatchMakingReport(QWidget *from, const QString &groomName, const QString &brideName, const QJsonObject &result);
// The dialog the medical report shows once the browser has it.
ModalOverlay *showMedicalDossierReady(QWidget *from, const QString &name);

} // namespace vt::report

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if defined(VT_TEST_MAIN_GUI)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#if defined(VT_TEST_MAIN_SERVICES)
#include "services/app_update_service.h"
#endif
#if defined(VT_TEST_MAIN_GUI)
#include "services/translation_service.h"
#include "widgets/ttext.h"
#endif

// Shared main: the engine and pure-service tests run on a QCoreApplication,
// the view tests on a QApplication on the offscreen platform; a fixed zone
// unless the test sets one itself.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "UTC");
    // Test machines have no GPU: pages keep the panel they show without a web view.
    if (!qEnvironmentVariableIsSet("VT_NO_WEB_VIEW")) qputenv("VT_NO_WEB_VIEW", "1");
    // A temporary folder of this process: tests run side by side write
    // reports of the same fixture chart under the same names.
    QTemporaryDir ownTemp;
    if (ownTemp.isValid()) qputenv("TMPDIR", QFile::encodeName(ownTemp.path()));
    ::testing::InitGoogleMock(&argc, argv);
    TestApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VeltranaTests"));
#if defined(VT_TEST_MAIN_GUI)
    // The views follow the process-wide service, as under the application root.
    vt::useTranslation(vt::TranslationService::instance());
#endif
#if defined(VT_TEST_MAIN_SERVICES)
    // The fake server answers on plain http at 127.0.0.1.
    vt::update::allowLoopbackUpdateAddressesForTests(true);
#endif
    return RUN_ALL_TESTS();
}

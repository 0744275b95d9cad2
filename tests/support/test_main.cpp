#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Shared main: a QApplication on the offscreen platform, fixed zone unless the
// test sets one itself.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "UTC");
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VeltranaTests"));
    return RUN_ALL_TESTS();
}

#include "services/app_update_service.h"

#include <gtest/gtest.h>

using namespace vt::update;

// Plain http to the loopback host is a test's switch; the program, which never
// sets it, takes https addresses only.
TEST(UpdateAddresses, LoopbackHttpOnlyWhenATestAllowsIt) {
    allowLoopbackUpdateAddressesForTests(false);
    EXPECT_TRUE(isAllowedAddress(QStringLiteral("https://veltrana.app/setup.exe")));
    EXPECT_FALSE(isAllowedAddress(QStringLiteral("http://127.0.0.1:8080/setup.exe")));
    EXPECT_FALSE(isAllowedAddress(QStringLiteral("http://localhost/setup.exe")));
    allowLoopbackUpdateAddressesForTests(true);
    EXPECT_TRUE(isAllowedAddress(QStringLiteral("http://127.0.0.1:8080/setup.exe")));
    EXPECT_TRUE(isAllowedAddress(QStringLiteral("http://localhost/setup.exe")));
    EXPECT_FALSE(isAllowedAddress(QStringLiteral("http://veltrana.app/setup.exe")));
}

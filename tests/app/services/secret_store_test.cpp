#include "services/secret_store.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace vt;

namespace {

TEST(MemorySecretStore, KeepsRemovesAndForgets) {
    MemorySecretStore s;
    EXPECT_FALSE(QCoro::waitFor(s.read("k")));
    EXPECT_TRUE(QCoro::waitFor(s.write("k", "v")));
    EXPECT_EQ(QCoro::waitFor(s.read("k")), "v");
    EXPECT_TRUE(QCoro::waitFor(s.write("k", "")));
    EXPECT_EQ(QCoro::waitFor(s.read("k")), ""); // an empty secret is still a secret
    EXPECT_TRUE(QCoro::waitFor(s.remove("k")));
    EXPECT_TRUE(QCoro::waitFor(s.remove("k")));
    EXPECT_FALSE(QCoro::waitFor(s.read("k")));
}

// Whatever answers on this machine (a credential store, or the memory
// stand-in when none does), a written secret reads back within this run
// and is gone after removal.
TEST(KeychainSecretStore, RoundTripOrStandIn) {
    KeychainSecretStore s(QStringLiteral("VeltranaTests-%1").arg(QCoreApplication::applicationPid()));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(QCoro::waitFor(s.write("probe", "secret-value")));
    EXPECT_EQ(QCoro::waitFor(s.read("probe")), "secret-value");
    EXPECT_TRUE(QCoro::waitFor(s.remove("probe")));
    EXPECT_FALSE(QCoro::waitFor(s.read("probe")));
    EXPECT_LT(t.elapsed(), 10000);
}

} // namespace

// Network connectivity: which kinds of connection the machine has.
#include "vt_plugins/connectivity_plugin.h"
#include "connectivity/connectivity_plugin.h"
#include "plugin_support.h"

#include <QJsonArray>

namespace vt::plugins {

// Kinds come out in the order their first usable interface appears: Ethernet, Wi-Fi and a second
// Ethernet card give ["ethernet", "wifi"].
QStringList connectivityKinds(const QList<InterfaceState> &interfaces) {
    QStringList kinds;
    for (const auto &i : interfaces) {
        // All four conditions must hold: a card that is up and running but has no address yet does
        // not count as a connection.
        if (!i.up || !i.running || i.loopback || !i.hasAddress) continue;
        QString kind;
        switch (i.type) {
        case QNetworkInterface::Wifi:
        case QNetworkInterface::Ieee80216: kind = QStringLiteral("wifi"); break;
        case QNetworkInterface::Ethernet: kind = QStringLiteral("ethernet"); break;
        case QNetworkInterface::Phonet:
        case QNetworkInterface::Ieee802154:
        case QNetworkInterface::SixLoWPAN: kind = QStringLiteral("mobile"); break;
        case QNetworkInterface::Ieee1394:
        case QNetworkInterface::CanBus:
        case QNetworkInterface::Fddi:
        case QNetworkInterface::Slip:
        case QNetworkInterface::Loopback:
        case QNetworkInterface::Virtual:
        // Virtual adapters land here too, so a tunnel that Qt reports as Virtual shows as "other";
        // only Ppp gives "vpn".
        case QNetworkInterface::Unknown: kind = QStringLiteral("other"); break;
        case QNetworkInterface::Ppp: kind = QStringLiteral("vpn"); break;
        }
        if (!kinds.contains(kind)) kinds << kind;
    }
    // Added only to an empty list, so "none" never stands beside another kind.
    if (kinds.isEmpty()) kinds << QStringLiteral("none");
    return kinds;
}

namespace {

// Copies what the system reports into plain records, which lets connectivityKinds work on any list
// without touching real hardware.
QList<InterfaceState> systemInterfaces() {
    QList<InterfaceState> out;
    for (const auto &ni : QNetworkInterface::allInterfaces()) {
        InterfaceState s;
        s.up = ni.flags().testFlag(QNetworkInterface::IsUp);
        s.running = ni.flags().testFlag(QNetworkInterface::IsRunning);
        s.loopback = ni.flags().testFlag(QNetworkInterface::IsLoopBack);
        // An address of any family or scope is enough; whether it reaches the internet is not
        // tested.
        s.hasAddress = !ni.addressEntries().isEmpty();
        s.type = ni.type();
        out << s;
    }
    return out;
}

} // namespace
} // namespace vt::plugins

// The handler keeps no state: each "check" reads the interfaces afresh.
extern "C" void VtConnectivityPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar) {
    vt::plugins::setMethodHandler(
        registrar, QStringLiteral(VT_CONNECTIVITY_CHANNEL),
        [](const vt::engine::MethodCall &call, const vt::engine::MethodResult &result) {
            if (call.method == QLatin1String("check"))
                result.success(QJsonArray::fromStringList(vt::plugins::connectivityKinds(vt::plugins::systemInterfaces())));
            else
                result.notImplemented();
        });
}

#pragma once
#include <QList>
#include <QNetworkInterface>
#include <QStringList>

namespace vt::plugins {

struct InterfaceState {
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
};

// Connection kinds ("wifi", "ethernet", "mobile", "bluetooth", "vpn", "other")
// of the usable interfaces, each once; ["none"] when there is none.
QStringList connectivityKinds(const QList<InterfaceState> &interfaces);

} // namespace vt::plugins

#pragma once
#include <QObject>
#include <functional>

class QGeoPositionInfoSource;

namespace vt::plugins {

// Makes the position source for one request (null: no location service). The
// default uses the system's default Qt Positioning source; tests install their own.
using PositionSourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;
Q_DECL_EXPORT void setPositionSourceFactory(PositionSourceFactory factory);

} // namespace vt::plugins

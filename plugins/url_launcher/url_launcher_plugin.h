#pragma once
#include <QUrl>

namespace vt::plugins {

// Whether the desktop can be asked to open the address: a valid address with a
// scheme, and for a local file an existing one.
bool canLaunchUrl(const QUrl &url);

} // namespace vt::plugins

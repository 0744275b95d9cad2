#pragma once
#include <QString>
#include <QUrl>

class QWidget;

// The embedded player page of the temple page. Where no web view can be made
// (built without one, a machine without GPU, or VT_NO_WEB_VIEW set to other than 0), make()
// gives null and the page keeps its black panel.
namespace vt::temple_player {

// A web view that shows `html` (the page base `base`) and lets only addresses
// under `allowedPrefix` load inside; any other navigation is handed to
// `openOutside`.
QWidget *make(QWidget *parent);
void load(QWidget *view, const QString &html, const QUrl &base, const QString &allowedPrefix);

// What the player does with a navigation: the page itself and the video
// frames load; another site opens in the system browser only when the user
// clicked a link of the page itself; anything else (a nested frame, a
// script, a redirect) is refused without opening anything.
enum class NavigationKind { LinkClicked, Other };
enum class NavigationAnswer { Load, OpenOutside, Refuse };
NavigationAnswer navigationAnswer(const QUrl &url, NavigationKind kind, bool isMainFrame, const QUrl &base,
                                  const QString &allowedPrefix);

} // namespace vt::temple_player

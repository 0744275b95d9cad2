#pragma once
#include "utils/app_theme.h"

#include <QColor>
#include <QString>
#include <functional>

class QWidget;
class QLabel;

// A transient message floating above the bottom edge of the window; it goes
// away by itself. A new message replaces the one shown.
namespace vt {

struct Snackbar {
    static QLabel *show(QWidget *anchor, const QString &text, QColor background = AppTheme::color(AppTheme::toastNeutral),
                        int durationMs = 2000);
    // A message with one action beside it (a button named "snackbarAction"):
    // what the user can do about it, such as opening the folder of a file.
    static QLabel *show(QWidget *anchor, const QString &text, const QString &actionText,
                        std::function<void()> action, QColor background, int durationMs);
    // The message shown in a window now, or null.
    static QLabel *current(const QWidget *anchor);
};

} // namespace vt

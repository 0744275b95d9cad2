#pragma once
#include "screens/tabs/profile_tab.h"
#include "utils/app_theme.h"
#include "widgets/ui_text.h"

#include <QRgb>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The small pieces both layouts of the profile tab are built from.
namespace vt {

class Assets;

namespace profile_tab::parts {

QLabel *tl(const QString &english, const ui::TextStyle &st);
// The account's name: a user's as typed, a guest's in the interface language.
QLabel *nameLabel(const Model &m, const ui::TextStyle &st);
QPushButton *filledButton(const QString &english, const QString &icon, QRgb fill, QRgb text = AppTheme::onPrimary);
QPushButton *lineButton(const QString &english, const QString &icon, QRgb color);
QWidget *logo(const Assets *assets, int height);
QLabel *avatar(const QString &initial, int diameter);
QFrame *divider();
QWidget *scrolled(QWidget *inner);

} // namespace profile_tab::parts
} // namespace vt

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
// The application sheet's account buttons, by tone: filled in primary, gold
// or pale amber; outlined in light ink or in the error colour.
enum class Filled { Primary, Gold, Amber };
enum class Outlined { Light, Error };
QPushButton *filledButton(const QString &english, const QString &icon, Filled tone = Filled::Primary);
QPushButton *lineButton(const QString &english, const QString &icon, Outlined tone = Outlined::Light);
QWidget *logo(const Assets *assets, int height);
QLabel *avatar(const QString &initial, int diameter);
QFrame *divider();
QWidget *scrolled(QWidget *inner);

} // namespace profile_tab::parts
} // namespace vt

#pragma once
#include <QMargins>
#include <QPixmap>
#include <QRgb>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

// Small pieces shared by the dashboard's view files.
namespace vt {

class Card;

namespace dashboard {

// A white card with the dashboard's border (and shadow).
Card *whiteCard(int radius = 16, bool shadow = true);
QLabel *emoji(const QString &e, int px);
// `inner` at most maxWidth wide, between margins.
QWidget *centred(QWidget *inner, int maxWidth, QMargins margins);
// A thin vertical rule between cells.
QWidget *rule();

} // namespace dashboard
} // namespace vt

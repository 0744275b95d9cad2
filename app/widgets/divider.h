#pragma once
#include "utils/app_theme.h"

#include <QFrame>

// A thin horizontal rule between the sections of a card or a list.
namespace vt {

class Divider : public QFrame {
    Q_OBJECT
public:
    explicit Divider(QRgb color = AppTheme::divider, int thickness = 1, QWidget *parent = nullptr);
    // The upright rule between two columns.
    static Divider *vertical(QRgb color, int thickness = 1, QWidget *parent = nullptr);
};

} // namespace vt

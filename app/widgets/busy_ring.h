#pragma once
#include "utils/app_theme.h"

#include <QWidget>

// A turning ring: the wait of a page or dialog whose length is not known.
namespace vt {

class BusyRing : public QWidget {
    Q_OBJECT
public:
    explicit BusyRing(int diameter = 36, QRgb color = AppTheme::primary, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    void timerEvent(QTimerEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QRgb m_color;
    int m_timer = 0;
    int m_angle = 0;
};

} // namespace vt

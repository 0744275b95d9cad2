#pragma once
#include <QPainter>
#include <QWidget>
#include <algorithm>

// A thin rounded bar filled from the left to a share of its width, painted:
// a progress bar or a gradient with a sheet of its own was polished again
// each time the card holding it was made.
namespace vt {

class ShareBar : public QWidget {
public:
    ShareBar(double share, QColor fill, QColor track, int height, QWidget *parent = nullptr)
        : QWidget(parent), m_share(std::clamp(share, 0.0, 1.0)), m_fill(fill), m_track(track)
    {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    double share() const { return m_share; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double radius = height() / 2.0;
        p.setBrush(m_track);
        p.drawRoundedRect(QRectF(rect()), radius, radius);
        if (m_share <= 0) return;
        p.setBrush(m_fill);
        p.drawRoundedRect(QRectF(0, 0, width() * m_share, height()), radius, radius);
    }

private:
    double m_share;
    QColor m_fill, m_track;
};

} // namespace vt

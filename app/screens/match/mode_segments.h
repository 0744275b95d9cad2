#pragma once
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QVariantAnimation;

// A row of equal segments with one highlighted; the highlight slides to a
// newly chosen segment over 180 ms.
namespace vt {

class ModeSegments : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 180;

    explicit ModeSegments(QWidget *parent = nullptr);

    // Texts shown as given (translated by the caller).
    void setLabels(const QStringList &labels);
    void setCurrent(int index);
    int current() const { return m_current; }
    // Where the highlight is drawn now, and where the segment `index` lies.
    QRectF highlightRect() const;
    QRectF segmentRect(int index) const;
    bool sliding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QStringList m_labels;
    int m_current = 0;
    double m_pos = 0; // the highlight's left edge in segments
    QVariantAnimation *m_slide = nullptr;
};

} // namespace vt

#pragma once
#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

// A section title with an optional leading icon (a Material name or an emoji)
// and an optional trailing link such as "See All".
namespace vt {

class SectionHeader : public QWidget {
    Q_OBJECT
public:
    SectionHeader(const QString &title, const QString &icon = {}, QColor color = QColor(0x6B, 0x1A, 0x24),
                  int px = 15, QWidget *parent = nullptr);
    // Adds the trailing link (English text, translated) with an arrow.
    QPushButton *setLink(const QString &text, QColor color = QColor(0xB5, 0x45, 0x1B));
    QLabel *titleLabel() const { return m_title; }

signals:
    void linkClicked();

private:
    QLabel *m_title;
    QPushButton *m_link = nullptr;
};

} // namespace vt

#pragma once
#include <QLayout>
#include <QList>

namespace vt {

// A layout that sets its widgets side by side and goes on in further lines
// when they do not fit its width; its height follows the width. For rows of
// chips whose widgets come and go (KeyedRow), where a WrapRow would own them.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 6);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in `rect` (only measures unless `apply`); the height taken.
    int place(const QRect &rect, bool apply) const;
    QList<QLayoutItem *> m_items;
    int m_linesHeight = 0; // the height its lines took at its width, last laid out
};

} // namespace vt

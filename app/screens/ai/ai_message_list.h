#pragma once
#include <QScrollArea>
#include <QVector>
#include <functional>

class QPropertyAnimation;

// The chat's message list, built lazily: only the rows in and near the view
// exist as widgets; the others keep their measured height (or an estimate
// until they have been built once). Rows far out of view are released and
// built again when they come back.
namespace vt {

class AiMessageList : public QScrollArea {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(int index)>;
    using Estimate = std::function<int(int index, int width)>;
    static constexpr int kGap = 10;
    static constexpr int kScrollMs = 300;

    AiMessageList(Builder build, Estimate estimate, QWidget *parent = nullptr);

    // One more row at the end.
    void append();
    int count() const { return int(m_rows.size()); }
    int builtCount() const;
    QWidget *builtRow(int index) const;
    // Slides to the end over 300 ms.
    void scrollToEnd();
    // Lays the rows out now (the list also does so after every scroll and resize).
    void relayout();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Row {
        QWidget *widget = nullptr;
        int height = 0;
        int measuredAt = -1; // the width the height was measured at
    };
    int rowWidth() const;
    int heightOf(int index, int width) const;
    void build(int index, int width);
    void measure(int index, int width);
    void scheduleRelayout();

    Builder m_build;
    Estimate m_estimate;
    QVector<Row> m_rows;
    QWidget *m_host = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    bool m_laying = false;
    bool m_pending = false;
};

} // namespace vt

#pragma once
#include "utils/astro_remedies.h"

#include <QWidget>

class QLabel;

// Counting recitations of one beej mantra on a mala of 108 beads: every tap
// is a bead, every 108 beads one completed mala. Nothing is kept after the
// dialog closes.
namespace vt {

struct JapaMalaCount {
    static constexpr int kBeads = 108;
    enum class Tap { Light, Heavy }; // heavy: a mala was just completed

    int beads = 0; // 0..107 in the current mala
    int malas = 0;

    Tap increment()
    {
        if (++beads < kBeads)
            return Tap::Light;
        ++malas;
        beads = 0;
        return Tap::Heavy;
    }
    void reset() { beads = malas = 0; }
    int total() const { return malas * kBeads + beads; }
    double progress() const { return double(beads) / kBeads; }
};

// The counter's dialog body, shown in a dismissible overlay.
class JapaMalaDialog : public QWidget {
    Q_OBJECT
public:
    explicit JapaMalaDialog(const RemedyResult &row, QWidget *parent = nullptr);
    const JapaMalaCount &count() const { return m_count; }
    // Opens the dialog over the window of `anchor`.
    static JapaMalaDialog *open(QWidget *anchor, const RemedyResult &row);

    void increment();
    void reset();

signals:
    void tapped(JapaMalaCount::Tap tap);

private:
    void refresh();
    JapaMalaCount m_count;
    QWidget *m_ring = nullptr;
    QLabel *m_totals = nullptr;
};

} // namespace vt

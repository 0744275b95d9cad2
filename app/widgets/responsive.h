#pragma once
#include <QSize>
#include <algorithm>

// Break-points and size rules shared by the views; pure functions.
namespace vt::responsive {

inline constexpr int kWide = 900;    // wide layouts from this window width
inline constexpr int kCompact = 600; // below: one column

enum class Width { Compact, Medium, Wide };

inline Width widthClass(int width) {
    if (width >= kWide) return Width::Wide;
    if (width >= kCompact) return Width::Medium;
    return Width::Compact;
}

// Side margin of a centred reading column: 48 on wide windows, else 16.
inline int sideMargin(int windowWidth) { return windowWidth >= kWide ? 48 : 16; }

// Width of a centred column of at most maxWidth between the margins.
inline int columnWidth(int windowWidth, int maxWidth) {
    return std::max(0, std::min(maxWidth, windowWidth - 2 * sideMargin(windowWidth)));
}

// Columns of a grid of tiles at most maxTile wide with gap between them.
inline int gridColumns(int availableWidth, int maxTile, int gap, int minColumns = 1) {
    if (maxTile <= 0) return minColumns;
    const int n = (availableWidth + gap + maxTile + gap - 1) / (maxTile + gap); // ceil
    return std::max(minColumns, n);
}

// A dialog sized to a fraction of the window, clamped, and kept `margin` from the edges.
inline QSize dialogSize(QSize window, double fw, double fh, QSize minSize, QSize maxSize, int margin = 16) {
    int w = std::clamp(int(window.width() * fw), minSize.width(), maxSize.width());
    int h = std::clamp(int(window.height() * fh), minSize.height(), maxSize.height());
    w = std::min(w, std::max(0, window.width() - 2 * margin));
    h = std::min(h, std::max(0, window.height() - 2 * margin));
    return {w, h};
}

} // namespace vt::responsive

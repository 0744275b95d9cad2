#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_scene.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

// What the special chart tests share: a measure that does not depend on the
// installed fonts, and readers of a scene's texts and shapes.
namespace vt::test {

// Every character 0.6 of the size wide, lines 1.4 of it high.
inline scene::TextMeasure fixedMeasure() {
    return [](const QString &text, double size, int) { return QSizeF(0.6 * size * text.size(), 1.4 * size); };
}

inline const scene::Text *textOf(const scene::Scene &s, const QString &text) {
    for (const scene::Text *t : s.texts())
        if (t->text == text) return t;
    return nullptr;
}

inline QStringList allTexts(const scene::Scene &s) {
    QStringList out;
    for (const scene::Text *t : s.texts()) out << t->text;
    return out;
}

template <typename T> std::vector<const T *> itemsOf(const scene::Scene &s) {
    std::vector<const T *> out;
    for (const auto &item : s.items)
        if (const auto *t = std::get_if<T>(&item)) out.push_back(t);
    return out;
}

inline Planet named(const QString &name, bool retro = false) {
    Planet p;
    p.name = name;
    p.isRetrograde = retro;
    return p;
}

inline QImage paintScene(const scene::Scene &s) {
    QImage img(s.size.toSize(), QImage::Format_ARGB32);
    img.fill(0xFFFFFFFF);
    QPainter p(&img);
    scene::paint(p, s);
    p.end();
    return img;
}

// Colour distance per channel, for pixel checks of rendered pictures.
inline bool near(QRgb a, QRgb b, int tolerance = 40) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace vt::test

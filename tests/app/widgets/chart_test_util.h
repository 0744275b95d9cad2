#pragma once
#include "widgets/charts/chart_contract.h"
#include "scenes/chart_scene.h"

#include <QPolygonF>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Small builders and scene readers the chart view tests share.
namespace vt::test {

inline Planet pl(const QString &name, double degree = 10, bool retro = false, bool combust = false)
{
    Planet p;
    p.name = name;
    p.degree = degree;
    p.isRetrograde = retro;
    p.isCombust = combust;
    return p;
}

inline ChartInput chartOf(int asc, HouseMap map, QString label = QStringLiteral("Lagna Chart"))
{
    ChartInput in;
    in.ascSign = asc;
    in.houseMap = std::move(map);
    in.label = std::move(label);
    return in;
}

inline QList<Planet> fivePlanets()
{
    return {pl("Sun", 28.2), pl("Moon", 19.1, true), pl("Mars", 29.7, false, true), pl("Mercury", 17.5, true, true),
            pl("Jupiter", 10.4)};
}

inline const chart::ChartLabels &englishLabels()
{
    static const chart::ChartLabels labels = chart::ChartLabels::forLanguage(QStringLiteral("en"));
    return labels;
}

// Widths and heights that depend only on the text's length and size, so
// positions can be computed by hand.
inline scene::TextMeasure fixedMeasure(double widthShare = 0.6)
{
    return [widthShare](const QString &text, double size, int) {
        return QSizeF(widthShare * size * text.size(), 1.3 * size);
    };
}

inline std::vector<const scene::Text *> textsNamed(const scene::Scene &s, const QString &text)
{
    std::vector<const scene::Text *> out;
    for (const scene::Text *t : s.texts())
        if (t->text == text)
            out.push_back(t);
    return out;
}

inline const scene::Text *textNamed(const scene::Scene &s, const QString &text)
{
    const auto all = textsNamed(s, text);
    return all.empty() ? nullptr : all.front();
}

// Every text lies inside the region that holds its centre, and no two texts
// overlap. `region` gives the places of the chart, 1 to `places`.
inline void expectTextsClear(const scene::Scene &s, const std::function<QPolygonF(int)> &region,
                             const scene::TextMeasure &measure, const std::string &what, int places = 12)
{
    std::vector<QRectF> boxes;
    for (const scene::Text *t : s.texts()) {
        const QRectF box = scene::inkBox(scene::textBox(*t, measure));
        int owner = 0;
        for (int i = 1; i <= places && !owner; ++i)
            if (region(i).containsPoint(box.center(), Qt::OddEvenFill))
                owner = i;
        ASSERT_NE(owner, 0) << what << ": '" << t->text.toStdString() << "' lies in no place";
        EXPECT_TRUE(scene::insideConvex(region(owner), box))
            << what << ": '" << t->text.toStdString() << "' leaves place " << owner;
        for (size_t j = 0; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[j].intersects(box))
                << what << ": '" << t->text.toStdString() << "' overlaps " << s.texts()[j]->text.toStdString();
        boxes.push_back(box);
    }
}

} // namespace vt::test

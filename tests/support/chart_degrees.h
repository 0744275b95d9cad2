#pragma once
#include "support/chart_fixtures.h"
#include "scenes/chart_scene.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <optional>

// Reading the degrees a North chart drew, from its scene or from the SVG of a
// report. The North view draws a planet's short name, then its degree bold at
// 8/13 of the name's size; nothing in between.
namespace vt::test {

struct DrawnText {
    QString text;
    double size = 0;
    int weight = 400;
};

inline QList<DrawnText> textsOf(const scene::Scene &s)
{
    QList<DrawnText> out;
    for (const scene::Text *t : s.texts())
        out.append({t->text, t->pixelSize, t->weight});
    return out;
}

// The texts of each <svg> element of a document, in document order.
inline QList<QList<DrawnText>> svgTexts(const QString &html)
{
    static const QRegularExpression svg(QStringLiteral("<svg[^>]*>(.*?)</svg>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression text(
        QStringLiteral("<text[^>]* font-size=\"([0-9.]+)\" font-weight=\"([0-9]+)\"[^>]*>([^<]*)</text>"));
    QList<QList<DrawnText>> out;
    for (auto m = svg.globalMatch(html); m.hasNext();) {
        QList<DrawnText> texts;
        const QString body = m.next().captured(1);
        for (auto t = text.globalMatch(body); t.hasNext();) {
            const auto tm = t.next();
            texts.append({tm.captured(3), tm.captured(1).toDouble(), tm.captured(2).toInt()});
        }
        out.append(texts);
    }
    return out;
}

// The degree drawn beside the first text `name` ("As" for the ascendant);
// none when that text carries no degree or is not there.
inline std::optional<QString> degreeAfter(const QList<DrawnText> &texts, const QString &name)
{
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i].text != name)
            continue;
        const DrawnText &next = texts[i + 1];
        if (next.weight == 700 && qAbs(next.size - texts[i].size * 8.0 / 13.0) < 0.06)
            return next.text;
        return std::nullopt;
    }
    return std::nullopt;
}

// Libra rising at 12.7°: the ascendant is 192.7°, whose degree is 12 in D1,
// 24 in D9 (1734.3°), 07 in D10 (1927°) and 12 in D60 (11562°). The Sun at
// Cancer 10.5° (100.5°) is Libra 4.5° in D9 (904.5°). No "Ascendant" row.
inline KundliResult libraChart(double ascDegree = 12.7)
{
    KundliResult c = normalChart();
    c.ascendantDegree = ascDegree;
    c.planets.removeIf([](const Planet &p) { return p.name == QLatin1String("Ascendant"); });
    for (Planet &p : c.planets)
        if (p.name == QLatin1String("Sun"))
            p = chartPlanet(QStringLiteral("Sun"), 4, 10.5, 7);
    return c;
}

inline QString shown(const std::optional<QString> &degree) { return degree ? *degree : QStringLiteral("(none)"); }

inline bool hasText(const QList<DrawnText> &texts, const QString &name)
{
    for (const DrawnText &t : texts)
        if (t.text == name)
            return true;
    return false;
}

} // namespace vt::test

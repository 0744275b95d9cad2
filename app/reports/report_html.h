#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_scene.h"
#include "utils/birth_moment.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <QStringList>

// Pieces every printed report is made of: escaping, the page frame and its
// style sheet, chart drawings as inline SVG, and the small value formats the
// pages share. Everything here is pure text building.
namespace vt::report {

// The text with &, <, >, " and ' written as entities: every value that comes
// from the birth data, the chart, an engine or the astrologer profile goes
// through this before it is placed in HTML or SVG.
QString esc(const QString &text);

// A file-name part: every UTF-16 unit outside A-Z, a-z, 0-9, "_" and "-"
// becomes "_", and the result is cut to 80 units.
QString safeNamePart(const QString &name);

// "12.97° N" / "33.87° S", "77.59° E" / "73.94° W"; "—" for a value that is
// not a number or lies outside the range.
QString latitudeText(double latitude);
QString longitudeText(double longitude);
// "UTC+05:30", "UTC−05:00" (a real minus sign), "—" when not a number.
QString zoneText(double hours);
// "<d>° <m>′ <s>″" of a degree within a sign.
QString dmsText(double degree);

// A scene as one <svg> element of the given printed size (CSS pixels); its
// view box is the scene's own size. Texts are escaped.
QString svgOfScene(const scene::Scene &scene, double printedSize);

enum class ChartDrawing { North, South, Bengali };
// The birth-chart view of that style for the house map, drawn as SVG; the
// ascendant carries a degree only when its longitude is given. Without an
// ascendant sign (outside 1..12) a "—" block stands in its place.
QString chartSvg(ChartDrawing style, int ascSign, std::optional<double> ascLongitude,
                 const QMap<int, QList<Planet>> &houseMap, const QString &label, double printedSize);

// One complete document: UTF-8, the given title, the shared style sheet plus
// `extraCss`, the body, and a script that opens the print dialog once the
// page has loaded (after `printDelayMs`). `a4` sets the page to A4 with 12 mm
// margins and numbers the printed pages; without it the browser's paper applies.
struct DocumentFrame {
    QString title;
    QString extraCss;
    bool a4 = true;
    int printDelayMs = 500; // below 0: no print script
    QString lang = QStringLiteral("en");
};
QString document(const DocumentFrame &frame, const QString &body);

// One printed page: a section that starts on a new sheet.
QString page(const QString &inner, const QString &cssClass = {});
// A table with escaped header cells; rows are given as ready HTML cells.
QString table(const QStringList &headers, const QList<QStringList> &rowsHtml, const QString &cssClass = {});
// A two-column grid of label and escaped value.
QString detailsGrid(const QList<std::pair<QString, QString>> &labelValue);

// The sign names, English and Devanagari, by sign number 1..12 (clamped).
QString signEnglish(int sign);
QString signDevanagari(int sign);

// The program's name and version as the build states them.
QString programLine();

} // namespace vt::report

namespace vt::report {
// The ayanamsa the chart was computed with, by the input's code: "Lahiri
// (Chitra Paksha)", "Raman", "Krishnamurti (KP)"; "—" for another code.
QString ayanamsaName(const QString &code);
// "<date> at <time>" of the birth (birthDateShown, birthTimeShown), a missing
// part printed as "—".
QString birthMomentText(const std::optional<BirthMoment> &birth, const KundliInput &input);
// Text or "—" when it is empty.
QString orDash(const QString &text);
} // namespace vt::report

namespace vt::report {
// "<p><b>label</b> value</p>", both escaped.
QString labelled(const QString &label, const QString &value);
// A badge of the given class with the escaped text.
QString badge(const QString &text, const QString &cssClass = {});
// House map of planets by whole-sign houses: the planet's house when it lies
// in 1..12, else counted from its sign; outer planets left out.
QMap<int, QList<Planet>> houseMapOf(const QList<Planet> &planets, int ascSign);
} // namespace vt::report

/*
 * Checks the planet table at two levels: the plain row and status data, and the labels a real
 * widget shows. The row tests pass in a translation function that brackets its argument, which
 * reveals the words that go through translation and the numbers and dashes that do not. The widget
 * tests then read the QLabel texts, one painted pixel and the lifetime of the cells over a
 * language change. The language belongs to a shared service, so the test that changes it sets
 * English both before and after its work.
 */
#include "chart_test_util.h"
#include "services/translation_service.h"
#include "support/waits.h"
#include "widgets/modules/planet_table.h"

#include <QCoroTask>
#include <QPointer>

#include <QLabel>

using namespace vt;
using namespace vt::test;

namespace {

QString mark(const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); }

// Sets the sign number and the sign name together so that they agree; the degree is always 12.
// Tests that need another degree or an empty nakshatra change the result.
Planet at(const QString &name, int sign, bool retro = false, bool combust = false)
{
    Planet p = pl(name, 12.0, retro, combust);
    p.signNo = sign;
    p.sign = signNameOfNumber(sign);
    p.nakshatra = QStringLiteral("Hasta");
    p.nakshatraPada = QStringLiteral("2");
    return p;
}

} // namespace

TEST(PlanetTable, StatusLinesCombustRetrogradeThenDignity)
{
    struct Case { Planet p; QStringList lines; };
    // The order within a list matters, as the lists are compared whole. Mercury in sign 6 earns
    // two dignity lines at once, while a sign of 0 earns none, even for the Sun.
    const Case cases[] = {
        {at("Mercury", 6, true), {"Retrograde", "Exalted", "Own House"}},
        {at("Venus", 12, true, true), {"Combust", "Retrograde", "Exalted"}},
        {at("Sun", 7), {"Debilitated"}},
        {at("Mars", 8), {"Own House"}},
        {at("Saturn", 11), {"Own House"}},
        {at("Moon", 1), {}},
        {at("Rahu", 2), {}},
        {at("Uranus", 1, true), {"Retrograde"}},
        {at("Sun", 0), {}},
        {at("sun", 1), {}}, // names compare with case
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlanetTable::statusLines(c.p), c.lines) << c.p.name.toStdString() << " " << c.p.signNo;
}

TEST(PlanetTable, RowsStartWithTheAscendantAndKeepEveryPlanet)
{
    Planet bare = at("Ketu", 4);
    bare.nakshatra.clear();
    bare.degree = 7.5;
    // The list holds an "Ascendant" of its own. It keeps its row beside the one built from the
    // sign and degree arguments, so three planets give four rows.
    const QList<Planet> planets{at("Uranus", 3), at("Ascendant", 6), bare};
    const QList<PlanetTableRow> rows = PlanetTable::rows(planets, QStringLiteral("Virgo"), 23.5, mark);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].planet, "«Ascendant»");
    EXPECT_EQ(rows[0].rashi, "«Virgo»");
    EXPECT_EQ(rows[0].degree, "23.50000000");
    EXPECT_EQ(rows[0].nakshatra, "-");
    EXPECT_FALSE(rows[0].nakshatraLink);
    EXPECT_EQ(rows[0].status, "-");
    EXPECT_EQ(rows[1].planet, "«Uranus»");
    // The name and the word "Pada" are translated separately, and the number stays outside the
    // brackets.
    EXPECT_EQ(rows[1].nakshatra, "«Hasta» -\n«Pada» 2");
    EXPECT_EQ(rows[2].planet, "«Ascendant»");
    EXPECT_EQ(rows[3].degree, "7.50000000");
    EXPECT_TRUE(rows[3].nakshatra.startsWith("«» -")); // an empty name still gets the link cell
    EXPECT_TRUE(rows[3].nakshatraLink);

    const QList<Planet> mixed{at("Venus", 12, true, true)};
    // Row 0 is the ascendant, so the first planet is at index 1. Its status lines are translated
    // one by one and then joined, not translated as one text.
    EXPECT_EQ(PlanetTable::rows(mixed, "Aries", 0, mark)[1].status, "«Combust»\n«Retrograde»\n«Exalted»");
    Planet nan = at("Moon", 2);
    nan.degree = std::nan("");
    EXPECT_EQ(PlanetTable::rows({nan}, "Aries", 0, mark)[1].degree, "—");
}

TEST(PlanetTable, AnEmptyListShowsTheHeaderAndTheAscendant)
{
    EXPECT_EQ(PlanetTable::rows({}, "Leo", 1.25, mark).size(), 1);
    PlanetTable table({}, QStringLiteral("Leo"), 1.25);
    table.resize(480, 400);
    QStringList texts;
    for (const QLabel *l : table.findChildren<QLabel *>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Planet"));
    EXPECT_TRUE(texts.contains("Ascendant"));
    EXPECT_TRUE(texts.contains("1.25000000"));
    // Five header cells and five ascendant cells: planet, rashi, degree, nakshatra and status.
    EXPECT_EQ(texts.size(), 5 + 5);
    const QImage img = table.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(240, 6)).rgb(), QColor(0xFFFBEFE3).rgb()); // the tinted header row
}

// A new language re-says the cells in place: the same labels, other texts.
TEST(PlanetTable, ALanguageChangeReTextsTheSameCells)
{
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    PlanetTable table({at(QStringLiteral("Mars"), 10)}, QStringLiteral("Leo"), 1.25, nullptr, &tr);
    const auto cellWith = [&](const QString &text) -> QLabel * {
        for (QLabel *l : table.findChildren<QLabel *>())
            if (l->text() == text)
                return l;
        return nullptr;
    };
    // A QPointer turns null when its label is deleted, so a table that rebuilt its cells would
    // fail the checks below even if the new texts were right.
    const QPointer<QLabel> mars = cellWith(QStringLiteral("Mars"));
    const QPointer<QLabel> exalted = cellWith(QStringLiteral("Exalted"));
    ASSERT_TRUE(mars && exalted);
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    // The new texts may arrive after setLanguage has finished, hence the wait instead of a direct
    // comparison.
    EXPECT_TRUE(test::waitUntil([&] { return mars && mars->text() != QLatin1String("Mars"); }, "Mars in Hindi"));
    ASSERT_TRUE(exalted);
    EXPECT_NE(exalted->text(), QStringLiteral("Exalted"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    EXPECT_TRUE(test::waitUntil([&] { return mars && mars->text() == QLatin1String("Mars"); }, "Mars in English"));
}

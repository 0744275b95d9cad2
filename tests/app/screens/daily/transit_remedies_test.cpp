#include "screens/daily/gochara_rules.h"
#include "screens/daily/transit_remedies_screen.h"
#include "widgets/planet_glyph.h"

#include "app/screens/shell_fixture.h"
#include "support/chart_fixtures.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

Planet at(const char *name, const char *sign, bool atichari = false)
{
    Planet p;
    p.name = name;
    p.sign = sign;
    p.isAtichari = atichari;
    return p;
}

} // namespace

TEST(GocharaRules, HousesReadingsAndTheBeneficTable)
{
    struct Case {
        const char *planet, *planetSign, *chosen;
        int house;
        const char *titleStart;
        bool favourable, benefic;
    };
    const Case cases[] = {
        {"Saturn", "Pisces", "Aries", 12, "Sade Sati Phase Active", false, false},
        {"Saturn", "Aries", "Aries", 1, "Sade Sati Phase Active", false, false},
        {"Saturn", "Leo", "Aries", 5, "Saturn transiting House 5 relative to your Aries", true, false},
        {"Saturn", "Gemini", "Aries", 3, "Auspicious Saturn Transit", true, true},
        {"Saturn", "Cancer", "Aries", 4, "Dhaiya (Small Panoti) Active", false, false},
        {"Jupiter", "Gemini", "Aries", 3, "Brihaspati Transit in House 3 ·", false, false},
        {"Jupiter", "Leo", "Aries", 5, "Guru Bala Active", true, true},
        {"Rahu", "Virgo", "Aries", 6, "Rahu in Upachaya House", true, true},
        {"Ketu", "Gemini", "Aries", 3, "Ketu transiting House 3 relative to your Aries", true, true},
        {"Mars", "Capricorn", "Aries", 10, "Mars transiting House 10", true, false},
        {"Saturn", "Leo", "aries", 12, "Sade Sati Phase Active", false, false}, // sign names are exact
    };
    for (const Case &c : cases) {
        const QList<Planet> transits{at(c.planet, c.planetSign)};
        const int house = gochara::transitHouse(transits, c.planet, c.chosen);
        EXPECT_EQ(house, c.house) << c.planet << " " << c.planetSign;
        const gochara::TransitInfo info = gochara::transitInfo(c.planet, house, c.chosen);
        EXPECT_TRUE(info.title.startsWith(c.titleStart)) << info.title.toStdString();
        EXPECT_EQ(info.favourable, c.favourable) << c.planet << " " << house;
        EXPECT_EQ(gochara::isBenefic(c.planet, house), c.benefic) << c.planet << " " << house;
    }
    EXPECT_FALSE(gochara::isBenefic("saturn", 3)); // the table's names are exact
    EXPECT_TRUE(gochara::isBenefic("Venus", 12));
}

TEST(GocharaRules, AllPlanetsReadsSaturnAndNoPositionClaimsNoHouse)
{
    const QList<Planet> transits{at("Sun", "Leo"), at("SATURN", "Aquarius")};
    EXPECT_EQ(gochara::planetSign(transits, "All Planets"), "Aquarius");
    EXPECT_EQ(gochara::transitHouse(transits, "All Planets", "Aries"), 11);
    EXPECT_EQ(gochara::remedyLines("All Planets").rudraksha, "7 Mukhi");
    // Before any position arrives no sign is made up.
    EXPECT_EQ(gochara::planetSign({}, "Saturn"), QString());
    EXPECT_EQ(gochara::transitHouse({}, "Saturn", "Pisces"), 0);
    EXPECT_EQ(gochara::titleLines("One").second, QString());
    EXPECT_EQ(gochara::titleLines("A · B · C"), std::make_pair(QString("A"), QString("B · C")));
    EXPECT_EQ(gochara::routeToIndex("varga_charts"), 0);
    EXPECT_EQ(gochara::routeToIndex("panchang"), 3);
}

TEST(GocharaRules, ProfileMoonIsComputedAtTheProfilesOwnZone)
{
    // 00:30 on 1 Jan 2000 in India is 19:00 UTC the day before; read at
    // another zone the Moon (about 13° a day) can sit in another sign.
    const QJsonObject india{{"dob", "2000-01-01"}, {"tob", "00:30"}, {"timezone", 5.5}, {"place", "Delhi"},
                            {"lat", 28.6}, {"lon", 77.2}};
    const QString moon = gochara::profileMoonSign(india);
    ASSERT_FALSE(moon.isEmpty());
    const QDateTime birth(QDate(2000, 1, 1), QTime(0, 30), Qt::OffsetFromUTC, 19800);
    QString want;
    for (const Planet &p : TransitCalculationService::calculateLocalPlanets(birth))
        if (p.name == "Moon")
            want = p.sign;
    EXPECT_EQ(moon, want);
    EXPECT_EQ(gochara::profileMoonSign(QJsonObject{{"dob", "17/05/1990"}}), QString());
}

TEST(PlanetGlyphScene, NameDecidesTheGlyphWithoutCase)
{
    const auto same = [](const scene::Scene &a, const scene::Scene &b) { return a.items.size() == b.items.size(); };
    const QSizeF sq(74, 74);
    EXPECT_EQ(planetGlyphKind("SATURN"), "saturn");
    EXPECT_EQ(planetGlyphKind("All Planets"), "jupiter");
    EXPECT_EQ(planetGlyphKind(""), "jupiter");
    EXPECT_TRUE(same(planetGlyphScene("SATURN", sq), planetGlyphScene("saturn", sq)));
    EXPECT_FALSE(same(planetGlyphScene("Saturn", sq), planetGlyphScene("Mars", sq)));

    // Saturn: the near half of the ring is the last item, drawn over the body.
    const scene::Scene saturn = planetGlyphScene("Saturn", QSizeF(100, 60));
    const auto *front = std::get_if<scene::Path>(&saturn.items.back());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(qAlpha(front->color), 255);
    // Radii follow the width; only the ring height follows the height.
    double maxX = 0, maxY = 0;
    for (const QPointF &p : front->points) {
        maxX = std::max(maxX, std::abs(p.x() - 50));
        maxY = std::max(maxY, std::abs(p.y() - 30));
    }
    EXPECT_GT(maxX, 40);
    EXPECT_LT(maxY, 25);

    // Jupiter's bands stay inside the body.
    const scene::Scene jupiter = planetGlyphScene("jupiter", sq);
    const double r = 0.35 * 74;
    for (const auto &item : jupiter.items)
        if (const auto *l = std::get_if<scene::Line>(&item)) {
            EXPECT_LE(QLineF(QPointF(37, 37), l->a).length(), r + 0.01);
            EXPECT_LE(QLineF(QPointF(37, 37), l->b).length(), r + 0.01);
        }
}

TEST(TransitRemediesScreen, ChartSignsLocalPositionsAndAllPlanets)
{
    AppServices services = testServices();
    TransitRemediesScreen screen(services, QString(), std::make_shared<KundliResult>(normalChart()));
    QTest::qWaitFor([&] { return !screen.isLoading(); }, 3000);
    QStringList names;
    for (const Planet &p : screen.transits())
        names << p.name;
    EXPECT_EQ(names, QStringList({"Sun", "Moon", "Rahu", "Ketu", "Mars", "Jupiter", "Saturn", "Mercury", "Venus"}));
    EXPECT_EQ(screen.chosenPlanet(), "Saturn");
    QString moon;
    for (const Planet &p : normalChart().planets)
        if (p.name == "Moon")
            moon = p.sign;
    EXPECT_EQ(screen.chosenSign(), moon);

    screen.findChild<QPushButton *>("row_Mars")->click(); // not a planet option
    EXPECT_EQ(screen.chosenPlanet(), "Saturn");
    screen.findChild<QPushButton *>("row_Rahu")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.chosenPlanet(), "Rahu");

    screen.choosePlanet("All Planets");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // drop the replaced cards
    const QString head = screen.findChild<QLabel *>("headline")->text();
    const QString saturnSign = gochara::planetSign(screen.transits(), "Saturn");
    EXPECT_TRUE(head.startsWith("All Planets in " + saturnSign)) << head.toStdString();
    EXPECT_EQ(screen.findChild<QLabel *>("atichari"), nullptr);
    EXPECT_EQ(screen.findChild<QPushButton *>("profileCount")->text(), "15 Profiles"); // not logged in
}

TEST(TransitRemediesScreen, ProfileWithoutStoredSignTakesItsComputedMoonOrShowsNone)
{
    AppServices services = testServices();
    TransitRemediesScreen screen(services);
    screen.chooseSign("Leo");
    screen.switchToProfile({"Asha", "Sister", "", "", QJsonObject{{"dob", "2000-01-01"}, {"tob", "00:30"}, {"timezone", 5.5}}});
    EXPECT_EQ(screen.profileName(), "Asha");
    EXPECT_EQ(screen.chosenSign(), gochara::profileMoonSign(QJsonObject{{"dob", "2000-01-01"}, {"tob", "00:30"}, {"timezone", 5.5}}));
    screen.chooseSign("Leo");
    screen.switchToProfile({"Ravi", "", "", "", QJsonObject{}});
    EXPECT_EQ(screen.profileName(), "Ravi");
    EXPECT_EQ(screen.chosenSign(), "Leo"); // nothing to compute from: the sign stays
}

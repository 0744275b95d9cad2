#include "chart_test_util.h"
#include "services/translation_service.h"
#include "support/offline_translations.h"
#include "utils/app_theme.h"
#include "utils/astro_house_sign_significance.h"
#include "widgets/bottom_sheet.h"
#include "widgets/charts/house_detail_bottom_sheet.h"
#include "services/offline_astrology_dictionary.h"
#include "widgets/ttext.h"
#include "support/waits.h"

#include <QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// Marks every text translated while the page is built, so a test sees which are.
QString mark(const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); }

HouseDetailView describe(int asc, const HouseMap &map, int house)
{
    return HouseDetailBottomSheet::describe(asc, QStringLiteral("Lagna Chart"), map, house, mark);
}

Planet at(const QString &name, int sign, double degree = 12.5)
{
    Planet p = pl(name, degree);
    p.signNo = sign;
    p.sign = signNameOfNumber(sign);
    return p;
}

const HouseInfoRow *row(const HouseInfoCard &card, const QString &key)
{
    for (const HouseInfoRow &r : card.rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

} // namespace

TEST(HouseDetailSheet, HeaderAndLordOfAnAriesAscendantWithMarsAtHome)
{
    const HouseDetailView v = describe(1, {{1, {at("Mars", 1)}}}, 1);
    EXPECT_EQ(v.sign, 1);
    EXPECT_EQ(v.houseChip, "«House» 1");
    EXPECT_EQ(v.glyph, "♈");
    EXPECT_EQ(v.titleLine, "«Tanu Bhava (Lagna)» • «Aries (Mesha)»");
    EXPECT_EQ(v.lord, "Mars (Mangala)");
    EXPECT_EQ(v.rulerHouse, 1);
    EXPECT_EQ(v.rulerInHouse, " («in H1»)");
    ASSERT_EQ(v.houseSignCards.size(), 2);
    const HouseInfoRow *status = row(v.houseSignCards[1], "Lord Status in Chart");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->value,
              "«Dispositor Mars (Mangala) is located in House 1, channeling the energy of House 1 into House 1.»");
    // Titles are asked for whole, so each language puts "Significance" where it goes.
    EXPECT_EQ(v.houseSignCards[0].title, "🛕 «Tanu Bhava (Lagna) Significance»");
    // The sign's glyph stays; its symbol's name is translated on its own.
    EXPECT_EQ(v.houseSignCards[1].title, "♈ «Ram» «Aries (Mesha) Significance»");
    EXPECT_EQ(v.houseSignCards[0].badge, "«House of Self, Soul & Vitality»");
    QStringList keys;
    for (const HouseInfoRow &r : v.houseSignCards[0].rows)
        keys << r.key;
    EXPECT_EQ(keys, QStringList({"Life Domains", "Classification", "Governs Body Parts", "Natural Karaka",
                                 "Key Relationships"}));
}

TEST(HouseDetailSheet, ALordInNoHouseLeavesOutItsHouse)
{
    for (const HouseMap &map : {HouseMap{}, HouseMap{{3, {at("Sun", 3)}}}}) {
        const HouseDetailView v = describe(1, map, 1);
        EXPECT_EQ(v.rulerHouse, 0);
        EXPECT_TRUE(v.rulerInHouse.isEmpty());
        EXPECT_FALSE(row(v.houseSignCards[1], "Lord Status in Chart"));
    }
    // The lord is found by the first word of the ruling planet, in any house, in house order.
    EXPECT_EQ(HouseDetailBottomSheet::rulerHouse("Venus (Shukra)", {{9, {at("Venus", 9)}}, {4, {at("Venus", 4)}}}), 4);
    EXPECT_EQ(HouseDetailBottomSheet::rulerHouse("", {{1, {at("Venus", 1)}}}), 0);
}

TEST(HouseDetailSheet, PlanetsTabCountsEveryEntryButCardsSkipTheAscendant)
{
    const HouseDetailView empty = describe(1, {}, 5);
    EXPECT_EQ(empty.planetCount, 0);
    EXPECT_EQ(empty.planetBadgeColor, 0x4DFFFFFFu);
    EXPECT_TRUE(empty.planets.isEmpty());
    EXPECT_EQ(empty.emptyTitle, "No Planets Seated in House 5");
    EXPECT_TRUE(empty.emptyText.contains("Check the \"Aspects\" tab"));

    Planet saturn = at("Saturn", 1, 7.456);
    saturn.isRetrograde = saturn.isCombust = true;
    const HouseDetailView v = describe(1, {{1, {at("Ascendant", 1), saturn}}}, 1);
    EXPECT_EQ(v.planetCount, 2);
    EXPECT_NE(v.planetBadgeColor, 0x4DFFFFFFu);
    ASSERT_EQ(v.planets.size(), 1);
    const HousePlanetCard &c = v.planets.front();
    EXPECT_EQ(c.name, "Saturn");
    EXPECT_EQ(c.degreeLine, "«7.46° in Aries»");
    EXPECT_EQ(c.retrogradeBadge, "«RETROGRADE (R)»");
    EXPECT_EQ(c.combustBadge, "«COMBUST (C)»");
    EXPECT_EQ(c.aspectsCast, "«House 3», «House 7», «House 10»");
    EXPECT_EQ(c.natureColor, 0xFFB91C1Cu); // Saturn is a malefic for Aries
}

TEST(HouseDetailSheet, NakshatraComesFromTheNameElseTheLongitude)
{
    Planet named = at("Moon", 1, 2.0);
    named.nakshatra = QStringLiteral("Rohini");
    named.nakshatraPada = QStringLiteral("3");
    Planet bare = at("Sun", 2, 15.0); // 45° falls in Rohini too
    bare.nakshatraPada.clear();
    const HouseDetailView v = describe(1, {{1, {named}}, {2, {bare}}}, 1);
    EXPECT_EQ(v.planets.front().nakshatraLine, "«Nakshatra: Rohini (Pada 3)»");
    // The star's deity, reading and shakti are shown in the sheet's language too.
    EXPECT_EQ(v.planets.front().deity, "«Brahma / Prajapati»");
    EXPECT_EQ(v.planets.front().description,
              "«The Creator God, overseer of growth, fertility, beauty, and prosperity.»");
    EXPECT_EQ(v.planets.front().shakti, "«Rohana Shakti (Power of growth, attraction, and manifestation)»");
    const HouseDetailView w = describe(1, {{2, {bare}}}, 2);
    EXPECT_EQ(w.planets.front().nakshatraLine, "«Nakshatra: Rohini»");
}

// The star's deity, reading and shakti are drawn in the language in force and follow a change of it.
TEST(HouseDetailSheet, PlanetsTabShowsTheStarInTheLanguageInForce)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    // 28° of Aries lies in Krittika, whose deity is Agni.
    HouseDetailBottomSheet sheet(1, QStringLiteral("Lagna Chart"), {{1, {at("Mars", 1, 28.0)}}}, 1, nullptr, &tr);
    sheet.selectTab(1);
    const auto shows = [&sheet](const QString &text) {
        for (const QLabel *l : sheet.findChildren<QLabel *>())
            if (l->text().contains(text)) return true;
        return false;
    };
    EXPECT_TRUE(shows(QStringLiteral(": अग्नि")));
    EXPECT_TRUE(shows(QStringLiteral("ब्रह्मांडीय पवित्र अग्नि के देवता")));
    EXPECT_TRUE(shows(QStringLiteral("दहन शक्ति (")));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    EXPECT_TRUE(shows(QStringLiteral(": அக்னி")));
    EXPECT_TRUE(shows(QStringLiteral("தகன சக்தி (")));
    EXPECT_FALSE(shows(QStringLiteral("दहन")));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    EXPECT_TRUE(shows(QStringLiteral(": Agni")));
    EXPECT_TRUE(shows(QStringLiteral("Dahana Shakti (Power to burn away impurities and illuminate truth)")));
}

TEST(HouseDetailSheet, AspectsTabListsWhatReachesTheHouse)
{
    const HouseMap moon{{1, {at("Moon", 1)}}};
    const HouseDetailView seventh = describe(1, moon, 7);
    ASSERT_EQ(seventh.aspects.size(), 1);
    EXPECT_EQ(seventh.aspects.front().planet, "Moon");
    EXPECT_EQ(seventh.aspects.front().fromHouse, 1);
    EXPECT_EQ(seventh.aspects.front().aspectType, "7th Aspect (Drishti)");
    EXPECT_EQ(seventh.aspectCount, 1);
    EXPECT_EQ(seventh.aspectsCard.badge, "«1 Aspect»");
    EXPECT_EQ(seventh.aspectsCard.title, "«Aspects (Drishti) Influencing House 7»");
    const HouseDetailView first = describe(1, moon, 1);
    EXPECT_TRUE(first.aspects.isEmpty());
    EXPECT_EQ(first.aspectBadgeColor, 0x4DFFFFFFu);
    EXPECT_EQ(first.rulesCard.rows.size(), 5);
    EXPECT_EQ(first.rulesCard.badge, "Vedic Sutra");
}

TEST(HouseDetailSheet, NumbersOutsideTheRangeShowTheFirstHouseRecord)
{
    for (int house : {0, 13, -3}) {
        const HouseDetailView v = describe(1, {{1, {at("Mars", 1)}}}, house);
        EXPECT_TRUE(v.titleLine.startsWith("«Tanu Bhava")) << house;
        EXPECT_EQ(v.sign, chart::signOfHouse(1, house));
        EXPECT_EQ(v.planetCount, 0);
    }
    const HouseDetailView v = describe(15, {}, 1);
    EXPECT_EQ(v.sign, 3);
}

TEST(HouseDetailSheet, OpensAsABottomSheetWithThreeTabs)
{
    QWidget window;
    window.resize(700, 800);
    window.show();
    ModalOverlay *overlay =
        HouseDetailBottomSheet::show(&window, 1, QStringLiteral("Lagna Chart"), {{1, {at("Mars", 1)}}}, 1);
    ASSERT_TRUE(overlay);
    auto *sheet = qobject_cast<HouseDetailBottomSheet *>(overlay->content());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->selectedTab(), 0);
    const auto tabs = sheet->findChildren<QPushButton *>();
    QPushButton *close = sheet->findChild<QPushButton *>("closeButton");
    ASSERT_TRUE(close);
    EXPECT_EQ(tabs.size(), 4); // three tabs and the close button
    sheet->selectTab(2);
    EXPECT_EQ(sheet->findChild<QStackedWidget *>()->currentIndex(), 2);
    EXPECT_LE(overlay->content()->height(), int(800 * 0.88) + 1);
    // The header band is drawn in the dark red of the theme.
    const QImage img = sheet->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(img.width() / 2, 24)).rgb(), QColor::fromRgba(AppTheme::maroon).rgb());
    // The house chip takes its gold from the sheet's own rules.
    QLabel *chip = nullptr;
    for (QLabel *l : sheet->findChildren<QLabel *>())
        if (l->property("look").toString() == QLatin1String("houseChip")) chip = l;
    ASSERT_TRUE(chip);
    const QImage chipImg = chip->grab().toImage();
    EXPECT_EQ(QColor(chipImg.pixel(5, chipImg.height() / 2)).rgb(), QColor::fromRgba(AppTheme::gold).rgb());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return ModalOverlay::openIn(&window).isEmpty(); }, "the sheet to close"));
}

// The tab row stands on the header's deep red: the unchosen names in faint
// white, the chosen one in gold over its gold line, the count badges in white.
TEST(HouseDetailSheet, TabRowShowsLightInkOnItsDeepRed)
{
    QWidget window;
    window.resize(900, 800);
    window.show();
    ModalOverlay *overlay = HouseDetailBottomSheet::show(&window, 1, QStringLiteral("Lagna Chart"), {}, 1);
    ASSERT_TRUE(overlay);
    auto *sheet = qobject_cast<HouseDetailBottomSheet *>(overlay->content());
    ASSERT_TRUE(sheet);
    QList<QPushButton *> tabs;
    for (QPushButton *b : sheet->findChildren<QPushButton *>())
        if (b->property("look").toString() == QLatin1String("houseTab")) tabs << b;
    ASSERT_EQ(tabs.size(), 3);
    const QColor deep = QColor::fromRgba(AppTheme::maroonDeep);
    // The lightest pixel of a part and how it stands against the row's ground.
    const auto lightest = [](const QImage &img, QRect r) {
        QColor best = Qt::black;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.lightness() > best.lightness()) best = c;
            }
        return best;
    };
    // Read from the whole sheet: a part grabbed alone has no ground under it.
    const QImage all = sheet->grab().toImage();
    const auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(sheet, QPoint(0, 0)), w->size()); };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QRect r = rectOf(tabs[i]);
        EXPECT_EQ(all.pixelColor(r.topLeft() + QPoint(2, 2)).rgb(), deep.rgb()) << "the row's ground";
        const QColor ink = lightest(all, r.adjusted(0, 0, 0, -4));
        EXPECT_GT(AppTheme::contrast(ink.rgb(), deep.rgb()), 4.5) << ink.name().toStdString();
        if (i == 0) {
            EXPECT_GT(ink.red(), ink.blue() + 80) << "the chosen name is gold: " << ink.name().toStdString();
            const QColor line = all.pixelColor(r.center().x(), r.bottom() - 1);
            EXPECT_EQ(line.rgb(), QColor::fromRgba(AppTheme::gold).rgb()) << "its gold line";
        }
        if (QLabel *badge = tabs[i]->findChild<QLabel *>(QStringLiteral("tabBadge"))) {
            const QRect b = rectOf(badge);
            const QColor fill = all.pixelColor(b.center().x(), b.top() + 1);
            const QColor glyph = lightest(all, b.adjusted(2, 2, -2, -2));
            EXPECT_GT(glyph.lightness(), 200) << "the count in white: " << glyph.name().toStdString();
            EXPECT_GT(AppTheme::contrast(glyph.rgb(), fill.rgb()), 3.0);
        }
    }
}

// The functional nature of a seated planet (its card) and of one aspecting
// the house (the aspects tab) reads in the chosen language, title and reason,
// and back in English after a switch.
TEST(HouseDetailSheet, FunctionalNaturesFollowTheLanguage)
{
    test::useOfflineTranslations();
    const std::shared_ptr<void> backToEnglish(nullptr, [](void *) { TranslationService::configure(TranslationService::Seams{}); });
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    // Taurus rising: Mars sits in the 7th, the Moon looks at it from the 1st.
    HouseDetailBottomSheet sheet(2, QStringLiteral("Lagna Chart"), {{7, {at("Mars", 8)}}, {1, {at("Moon", 2)}}}, 7);
    sheet.resize(640, 700);
    sheet.QWidget::show();
    const auto shown = [&sheet] {
        test::drainEvents();
        QStringList out;
        for (const QLabel *l : sheet.findChildren<QLabel *>()) out << l->text();
        return out;
    };
    const QString marsReason = QStringLiteral("Rules 7th Maraka house and 12th house of loss.");
    const QString moonReason = QStringLiteral("Rules 3rd house of effort and struggle.");
    QStringList texts = shown();
    // The card says the nature with "for this Ascendant" as one line; the aspects tab says it alone.
    for (const QString &hindi : {QStringLiteral("इस लग्न के लिए मारक एवं पाप"), QStringLiteral("सप्तम मारक भाव और हानि के द्वादश भाव का स्वामी।"),
                                 QStringLiteral("कार्यात्मक पाप"), QStringLiteral("प्रयास और संघर्ष के तृतीय भाव का स्वामी।")})
        EXPECT_TRUE(texts.contains(hindi)) << hindi.toStdString() << " in " << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(marsReason));
    EXPECT_FALSE(texts.contains(moonReason));
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("en")));
    texts = shown();
    EXPECT_TRUE(texts.contains(marsReason) && texts.contains(moonReason)) << texts.join(u'|').toStdString();
}

// A planet card's meaning in the house is asked in the chosen language, and
// a planet the table does not know gets the general line, asked the same way.
TEST(HouseDetailSheet, PlacementSignificanceShowsInTheChosenLanguage)
{
    struct Case {
        const char *lang, *planet;
        int sign;
        const char *shown;
    };
    const Case cases[] = {
        {"ta", "Sun", 10, "திக்பலம்! உச்சமான தொழில்முறை அதிகாரம், அரசு கௌரவம், புகழ் மற்றும் நிர்வாகத் தலைமை."},
        {"hi", "Mercury", 1, "दिग्बल! युवा रूप, प्रखर हाज़िरजवाबी, वाक्पटु वाणी और आजीवन अध्ययन।"},
        {"de", "Uranus", 1, "Beeinflusst dieses Haus gemäß seinem Wesen, seinem Dispositor und seinen Aspekten."},
    };
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(c.lang)));
        const QString planet = QString::fromLatin1(c.planet);
        const QString english = AstroHouseSignSignificance::getPlanetInHouseMeaning(planet, c.sign);
        HouseDetailBottomSheet sheet(1, QStringLiteral("Lagna Chart"), {{c.sign, {at(planet, c.sign)}}}, c.sign,
                                     nullptr, &tr);
        sheet.selectTab(1);
        TText *meaning = nullptr;
        for (TText *t : sheet.findChildren<TText *>())
            if (t->sourceText() == english) meaning = t;
        ASSERT_TRUE(meaning) << "no card shows " << english.toStdString();
        EXPECT_TRUE(waitUntil([&] { return meaning->translatedText() == QString::fromUtf8(c.shown); },
                              "the meaning in the chosen language"))
            << meaning->translatedText().toStdString();
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    TranslationService::configure(TranslationService::Seams{});
}

// Every text the sheet shows of the houses, the signs and its own cards, the
// composed lines included, comes out of the offline dictionary with no English
// word left in the languages of other scripts. The planets' own readings
// (nature, nakshatra, placement) are not asked here.
TEST(HouseDetailSheet, EveryHouseAndSignTextIsTranslatedInTheOtherScripts)
{
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3,}"));
    // Sun..Ketu in houses 1..9 of an Aries chart: every lord is found, every
    // kind of aspect is cast, and houses 10..12 stay empty.
    HouseMap map;
    const char *grahas[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    for (int i = 0; i < 9; ++i) {
        Planet p = at(QString::fromLatin1(grahas[i]), i + 1, 3.25 * (i + 1));
        p.nakshatraPada = QString::number(i % 4 + 1);
        map[i + 1] = {p};
    }
    for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
        if (!OfflineAstrologyDictionary::hasOtherScript(code))
            continue;
        QStringList left;
        const auto tr = [&](const QString &s) { return OfflineAstrologyDictionary::translate(s, code).value_or(s); };
        const auto check = [&](const QString &s) {
            if (englishWord.match(s).hasMatch())
                left << s;
        };
        for (int house = 1; house <= 12; ++house) {
            const HouseDetailView v = HouseDetailBottomSheet::describe(1, QString(), map, house, tr);
            // The lines as composed, shown as they stand or asked for again.
            QStringList composed{v.houseChip, v.titleLine, v.rulerInHouse, v.aspectsCard.title, v.aspectsCard.badge};
            for (const HouseInfoCard &card : v.houseSignCards) {
                composed << card.title << card.badge;
                for (const HouseInfoRow &r : card.rows)
                    composed << r.value;
            }
            for (const HousePlanetCard &c : v.planets)
                composed << c.degreeLine << c.nakshatraLine << c.nakshatraLordLine << c.aspectsCast << c.retrogradeBadge
                         << c.combustBadge;
            for (const QString &s : composed)
                check(s);
            // What the view translates as it shows it.
            QStringList shown{v.lord, v.element, v.classification, v.emptyTitle, v.emptyText, v.noAspectText,
                              v.rulesCard.title, v.rulesCard.badge};
            for (const HouseInfoCard &card : v.houseSignCards)
                for (const HouseInfoRow &r : card.rows)
                    shown << r.key + QLatin1Char(':');
            for (const HouseInfoRow &r : v.rulesCard.rows)
                shown << r.key + QLatin1Char(':') << r.value;
            for (const HouseAspectRow &a : v.aspects)
                shown << a.aspectType << a.planet + QStringLiteral(" from House ") + QString::number(a.fromHouse);
            for (const QString &s : shown)
                check(tr(s));
        }
        left.removeDuplicates();
        EXPECT_TRUE(left.isEmpty()) << code.toStdString() << ": " << left.size() << " left, first: "
                                    << left.value(0).toStdString();
    }
}

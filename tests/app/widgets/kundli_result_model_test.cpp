// The result screen's header, save form and change-of-place messages.
#include "widgets/kundli_result_model.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

// The birth input that the tests start from. Moved charts are made from it with relocateTo, so
// both its values and the new place's can show up in what the model returns.
KundliInput pune()
{
    KundliInput in;
    in.name = QStringLiteral("Asha");
    in.dob = QStringLiteral("1990-04-02");
    in.tob = QStringLiteral("06:10");
    in.place = QStringLiteral("Pune");
    in.latitude = 18.52;
    in.longitude = 73.86;
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("IST");
    in.gender = QStringLiteral("Female");
    return in;
}

KundliResult leo()
{
    KundliResult r;
    r.ascendantSign = QStringLiteral("Leo");
    r.ascendantSignNo = 5;
    r.ascendantDegree = 12.125; // exact halves round away from zero
    return r;
}

TEST(ResultHeader, AnonymousRelocatedAndPlain)
{
    struct Case {
        const char *what;
        KundliInput in;
        const char *title, *details;
    };
    KundliInput seeker = pune();
    // The spaces around the name are deliberate: a padded name must still count as anonymous. The
    // next input keeps the name Asha and has only an upper-case unknown date, which alone must
    // hide the name, time and place too.
    seeker.name = QStringLiteral(" Unknown Seeker ");
    KundliInput unknownDate = pune();
    unknownDate.dob = QStringLiteral("UNKNOWN");
    // 06:10 at +5.5 is 00:40 UTC, which is 02:40 at +2, so the moved chart stands for the same
    // moment on the same date. The timezone name is left empty here.
    const KundliInput oslo = pune().relocateTo(QStringLiteral("1990-04-02"), QStringLiteral("Oslo"), QString(),
                                               QStringLiteral("02:40"), 59.9, 10.7, 2);
    // The "D: " mark before the sign belongs to charts at their birth place, anonymous ones
    // included. A relocated chart drops it and names both places instead.
    const Case cases[] = {
        {"plain", pune(), "Horoscope for: Asha", "1990-04-02 · Pune [D: Leo|5]"},
        {"anonymous by name", seeker, "Horoscope for: Unknown", "Unknown DOB · Unknown Time · Unknown Place [D: Leo|5]"},
        {"anonymous by date", unknownDate, "Horoscope for: Unknown", "Unknown DOB · Unknown Time · Unknown Place [D: Leo|5]"},
        {"relocated", oslo, "Horoscope for: Asha", "📍 Current: Oslo (Birth: Pune) [Leo|5]"},
    };
    for (const Case &c : cases) {
        const ResultHeader h = resultHeader(c.in, leo());
        EXPECT_EQ(h.title, QString::fromUtf8(c.title)) << c.what;
        EXPECT_EQ(h.details, QString::fromUtf8(c.details)) << c.what;
    }
    EXPECT_TRUE(resultHeader(oslo, leo()).relocated);
}

TEST(ResultSave, RelocatedChartFilesTheBirthData)
{
    // The new date, time, place and offset all differ from the birth ones, so a form filled from
    // the current values would fail the checks below.
    const KundliInput oslo = pune().relocateTo(QStringLiteral("1990-04-01"), QStringLiteral("Oslo"), QStringLiteral("CET"),
                                               QStringLiteral("23:40"), 59.9, 10.7, 1);
    const QJsonObject o = vaultFormData(oslo);
    // Only the number of keys is compared, so a field added to the form must be added to
    // vaultFormKeys() as well.
    EXPECT_EQ(o.keys().size(), vaultFormKeys().size());
    EXPECT_EQ(o.value(QStringLiteral("dob")).toString(), QStringLiteral("1990-04-02"));
    EXPECT_EQ(o.value(QStringLiteral("tob")).toString(), QStringLiteral("06:10"));
    EXPECT_EQ(o.value(QStringLiteral("place")).toString(), QStringLiteral("Pune"));
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("lat")).toDouble(), 18.52);
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("timezone")).toDouble(), 5.5);
    EXPECT_EQ(o.value(QStringLiteral("timezone_name")).toString(), QStringLiteral("IST"));
    EXPECT_EQ(o.value(QStringLiteral("gender")).toString(), oslo.gender); // kept, so a reopened chart keeps it
    EXPECT_EQ(o.value(QStringLiteral("ayanamsa")).toString(), oslo.ayanamsa);
    // A chart that was never moved must file its own place.
    EXPECT_EQ(vaultFormData(pune()).value(QStringLiteral("place")).toString(), QStringLiteral("Pune"));
}

TEST(ResultMessages, RelocationOrBackAtTheBirthPlace)
{
    const KundliInput oslo = pune().relocateTo(QStringLiteral("1990-04-02"), QStringLiteral("Oslo"), QString(),
                                               QStringLiteral("02:40"), 59.9, 10.7, 2);
    EXPECT_EQ(relocationMessage(oslo, leo()), QStringLiteral("Current Native Location: Oslo • Lagna: Leo (12.13°)"));
    // The same function words both cases: an input at its birth place gives the reset message, a
    // moved one the current location.
    EXPECT_EQ(relocationMessage(pune(), leo()), QStringLiteral("Reset to Birth Place: Pune • Lagna: Leo (12.13°)"));
    EXPECT_EQ(resetMessage(oslo.resetToBirthLocation()), QStringLiteral("Reset to Birth Location: Pune"));
    // Pins the order of the jumps: the third entry must lead to module 20.
    EXPECT_EQ(quickJumps()[2].module, 20);
}

TEST(ResultHeader, OnlyFixedPhrasesAreTranslated)
{
    QStringList asked;
    // Records each phrase it is asked for and wraps its answer in angle brackets, so the expected
    // texts show which parts were translated and which were joined on untouched. In "[<Leo>|5]"
    // the sign's name was translated and its number was not.
    const PhraseTranslator tr = [&](const QString &english) {
        asked << english;
        return QStringLiteral("<") + english + QStringLiteral(">");
    };
    const KundliInput oslo = pune().relocateTo(QStringLiteral("1990-04-02"), QStringLiteral("Oslo"), QString(),
                                               QStringLiteral("02:40"), 59.9, 10.7, 2);
    const ResultHeader h = resultHeader(oslo, leo(), tr);
    EXPECT_EQ(h.title, QStringLiteral("<Horoscope for:> Asha"));
    EXPECT_EQ(h.details, QStringLiteral("📍 <Current:> Oslo (<Birth:> Pune) [<Leo>|5]"));
    EXPECT_EQ(relocationMessage(oslo, leo(), tr), QStringLiteral("<Current Native Location:> Oslo • <Lagna:> <Leo> (12.13°)"));
    EXPECT_EQ(resetMessage(oslo.resetToBirthLocation(), tr), QStringLiteral("<Reset to Birth Location:> Pune"));
    // Neither the name nor a place ever reaches the translation.
    for (const QString &phrase : asked) {
        EXPECT_FALSE(phrase.contains(QStringLiteral("Asha"))) << phrase.toStdString();
        EXPECT_FALSE(phrase.contains(QStringLiteral("Oslo"))) << phrase.toStdString();
        EXPECT_FALSE(phrase.contains(QStringLiteral("Pune"))) << phrase.toStdString();
    }
}

} // namespace

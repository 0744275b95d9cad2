/*
 * Holds the fixed table of the 27 lunar mansions and finds a row either from a zodiac longitude or
 * from a spelled name. The longitude look-up turns an angle into an array index by arithmetic, so
 * it depends on the rows standing in zodiac order. The name look-up scans the same rows from the
 * top and takes the first that fits. Both hand out references into one table that is built on
 * first use and not changed afterwards, so callers share the rows and no set-up call is needed.
 */
#include "utils/astro_nakshatras.h"

#include <cmath>

namespace vt {

// Row order is part of the contract: number equals index plus one, and fromFullDegree() relies on
// it, so moving or dropping a row would shift its answers. Two patterns help to check an edit. The
// rulers repeat every nine rows from Ketu to Mercury, so rows 1, 10 and 19 share Ketu. The
// elements run in unbroken blocks: Earth for 1 to 5, Water for 6 to 11, Fire for 12 to 17, Air for
// 18 to 22 and Ether for 23 to 27.
const std::array<NakshatraData, 27> &AstroNakshatras::all() {
    // A static local is initialised once, on the first call, and concurrent first calls wait for
    // it. Values are positional in the field order of NakshatraData, and as all but the number are
    // strings, two swapped columns would still compile. The outer braces belong to std::array, the
    // inner ones to the array inside it. A 28th row fails to compile, but a missing one leaves a
    // default row with number 0 and an empty name.
    static const std::array<NakshatraData, 27> rows = {{
        {1, QStringLiteral("Ashwini"), QStringLiteral("Ashwini Kumaras"), QStringLiteral("Divine twin physicians of the Gods, bringing swift healing, miraculous cures, and vitality."), QStringLiteral("Ketu"), QStringLiteral("Horse head"), QStringLiteral("Deva"), QStringLiteral("Earth"), QStringLiteral("Shidravyapani Shakti (Power to quickly heal and accomplish tasks)")},
        {2, QStringLiteral("Bharani"), QStringLiteral("Yama"), QStringLiteral("God of cosmic truth, justice, righteousness, and the afterlife."), QStringLiteral("Venus"), QStringLiteral("Yoni / Triangle"), QStringLiteral("Manushya"), QStringLiteral("Earth"), QStringLiteral("Apabharani Shakti (Power to cleanse, transform, and bear life)")},
        {3, QStringLiteral("Krittika"), QStringLiteral("Agni"), QStringLiteral("Cosmic Sacred Fire god, radiant purifier, and source of energy and digestion."), QStringLiteral("Sun"), QStringLiteral("Knife / Flame / Razor"), QStringLiteral("Rakshasa"), QStringLiteral("Earth"), QStringLiteral("Dahana Shakti (Power to burn away impurities and illuminate truth)")},
        {4, QStringLiteral("Rohini"), QStringLiteral("Brahma / Prajapati"), QStringLiteral("The Creator God, overseer of growth, fertility, beauty, and prosperity."), QStringLiteral("Moon"), QStringLiteral("Chariot / Ox-cart / Banyan Tree"), QStringLiteral("Manushya"), QStringLiteral("Earth"), QStringLiteral("Rohana Shakti (Power of growth, attraction, and manifestation)")},
        {5, QStringLiteral("Mrigashira"), QStringLiteral("Soma / Chandra"), QStringLiteral("The Moon God, lord of divine nectar (Amrita), sensitivity, and search for truth."), QStringLiteral("Mars"), QStringLiteral("Deer head"), QStringLiteral("Deva"), QStringLiteral("Earth"), QStringLiteral("Prinana Shakti (Power to give fulfillment, delight, and nourishment)")},
        {6, QStringLiteral("Ardra"), QStringLiteral("Rudra"), QStringLiteral("The fierce, transformative storm form of Lord Shiva who destroys illusions."), QStringLiteral("Rahu"), QStringLiteral("Teardrop / Diamond"), QStringLiteral("Manushya"), QStringLiteral("Water"), QStringLiteral("Yatna Shakti (Power to achieve through effort and overcome suffering)")},
        {7, QStringLiteral("Punarvasu"), QStringLiteral("Aditi"), QStringLiteral("Mother of the Gods, personification of boundless cosmic grace, renewal, and safety."), QStringLiteral("Jupiter"), QStringLiteral("Bow and Quiver of arrows"), QStringLiteral("Deva"), QStringLiteral("Water"), QStringLiteral("Vasutva Prapana Shakti (Power to regain wealth and restore fortune)")},
        {8, QStringLiteral("Pushya"), QStringLiteral("Brihaspati"), QStringLiteral("The supreme Guru and high priest of the Gods, source of sacred wisdom and dharma."), QStringLiteral("Saturn"), QStringLiteral("Cow udder / Lotus / Circle"), QStringLiteral("Deva"), QStringLiteral("Water"), QStringLiteral("Brahmavarchasa Shakti (Power to create spiritual energy and nourishment)")},
        {9, QStringLiteral("Ashlesha"), QStringLiteral("Nagas / Sarpas"), QStringLiteral("Divine serpent deities, guardians of esoteric wisdom, kundalini, and intuition."), QStringLiteral("Mercury"), QStringLiteral("Coiled serpent"), QStringLiteral("Rakshasa"), QStringLiteral("Water"), QStringLiteral("Visasleshana Shakti (Power to embrace and paralyze obstacles)")},
        {10, QStringLiteral("Magha"), QStringLiteral("Pitris"), QStringLiteral("Sacred ancestral spirits, custodians of royal lineage, honor, and ancestral heritage."), QStringLiteral("Ketu"), QStringLiteral("Royal throne / Palanquin"), QStringLiteral("Rakshasa"), QStringLiteral("Water"), QStringLiteral("Tyaga Shakti (Power to leave the body and achieve ancestral glory)")},
        {11, QStringLiteral("Purva Phalguni"), QStringLiteral("Bhaga"), QStringLiteral("God of marital bliss, divine fortune, pleasure, prosperity, and love."), QStringLiteral("Venus"), QStringLiteral("Front legs of a bed / Hammock"), QStringLiteral("Manushya"), QStringLiteral("Water"), QStringLiteral("Prajanana Shakti (Power of creative union and recreation)")},
        {12, QStringLiteral("Uttara Phalguni"), QStringLiteral("Aryaman"), QStringLiteral("God of noble chivalry, friendship, contracts, alliances, and generosity."), QStringLiteral("Sun"), QStringLiteral("Back legs of a bed"), QStringLiteral("Manushya"), QStringLiteral("Fire"), QStringLiteral("Chayani Shakti (Power of wealth gained through partnership and honor)")},
        {13, QStringLiteral("Hasta"), QStringLiteral("Savitur"), QStringLiteral("Solar deity of morning awakening, creative hand skills, and divine light."), QStringLiteral("Moon"), QStringLiteral("Hand / Open palm / Fist"), QStringLiteral("Deva"), QStringLiteral("Fire"), QStringLiteral("Hasta Sthapana Shakti (Power to manifest desires through skilled hands)")},
        {14, QStringLiteral("Chitra"), QStringLiteral("Vishwakarma / Tvashtar"), QStringLiteral("The Divine Celestial Architect, craftsman of marvelous cosmic forms and gems."), QStringLiteral("Mars"), QStringLiteral("Bright jewel / Pearl"), QStringLiteral("Rakshasa"), QStringLiteral("Fire"), QStringLiteral("Punya Chayani Shakti (Power to accumulate spiritual merit and beauty)")},
        {15, QStringLiteral("Swati"), QStringLiteral("Vayu"), QStringLiteral("The Wind God, sovereign of breath, freedom, independence, and movement."), QStringLiteral("Rahu"), QStringLiteral("Young plant sprout swaying in wind / Coral"), QStringLiteral("Deva"), QStringLiteral("Fire"), QStringLiteral("Pradhvamsa Shakti (Power to disperse, scatter obstacles, and bend with ease)")},
        {16, QStringLiteral("Vishakha"), QStringLiteral("Indragni (Indra & Agni)"), QStringLiteral("Dual deities of supreme royal power and fierce spiritual fire, ensuring victory."), QStringLiteral("Jupiter"), QStringLiteral("Triumphal arch / Potter's wheel"), QStringLiteral("Rakshasa"), QStringLiteral("Fire"), QStringLiteral("Vyapana Shakti (Power to achieve focused, determined triumph)")},
        {17, QStringLiteral("Anuradha"), QStringLiteral("Mitra"), QStringLiteral("God of divine friendship, cordial alliances, devotion, and compassion."), QStringLiteral("Saturn"), QStringLiteral("Lotus flower / Staff"), QStringLiteral("Deva"), QStringLiteral("Fire"), QStringLiteral("Radhana Shakti (Power of worship, friendship, and divine connection)")},
        {18, QStringLiteral("Jyeshtha"), QStringLiteral("Indra"), QStringLiteral("King of the Gods and ruler of thunder, bestowing leadership, supremacy, and victory."), QStringLiteral("Mercury"), QStringLiteral("Circular amulet / Talisman / Umbrella"), QStringLiteral("Rakshasa"), QStringLiteral("Air"), QStringLiteral("Arohana Shakti (Power to rise, conquer, and hold leadership)")},
        {19, QStringLiteral("Mula"), QStringLiteral("Nirriti"), QStringLiteral("Goddess of dissolution and the root realm, stripping away superficiality."), QStringLiteral("Ketu"), QStringLiteral("Tied bundle of roots / Elephant goad"), QStringLiteral("Rakshasa"), QStringLiteral("Air"), QStringLiteral("Barhana Shakti (Power to destroy the root of illusion and initiate rebirth)")},
        {20, QStringLiteral("Purva Ashadha"), QStringLiteral("Apas"), QStringLiteral("Cosmic Water Goddess, purifying goddess of emotion, invincibility, and flow."), QStringLiteral("Venus"), QStringLiteral("Winnowing basket / Fan"), QStringLiteral("Manushya"), QStringLiteral("Air"), QStringLiteral("Varchograhana Shakti (Power of invincibility and deep purification)")},
        {21, QStringLiteral("Uttara Ashadha"), QStringLiteral("Vishwadevas"), QStringLiteral("The Universal Cosmic Gods representing collective cosmic laws and righteousness."), QStringLiteral("Sun"), QStringLiteral("Elephant tusk / Small cot"), QStringLiteral("Manushya"), QStringLiteral("Air"), QStringLiteral("Apradhrishya Shakti (Power to grant permanent, undisputed victory)")},
        {22, QStringLiteral("Shravana"), QStringLiteral("Lord Vishnu"), QStringLiteral("The Preserver and Sustainer of the Universe, guardian of sacred knowledge and hearing."), QStringLiteral("Moon"), QStringLiteral("Ear / Three footprints of Vamana"), QStringLiteral("Deva"), QStringLiteral("Air"), QStringLiteral("Samhanana Shakti (Power of listening, learning, and connecting wisdom)")},
        {23, QStringLiteral("Dhanishta"), QStringLiteral("Ashta Vasus"), QStringLiteral("The Eight Solar Gods of elemental light, music, rhythm, and immense abundance."), QStringLiteral("Mars"), QStringLiteral("Drum (Mridangam / Damaru) / Flute"), QStringLiteral("Rakshasa"), QStringLiteral("Ether"), QStringLiteral("Khyapayitri Shakti (Power to bestow fame, rhythm, and boundless wealth)")},
        {24, QStringLiteral("Shatabhisha"), QStringLiteral("Varuna"), QStringLiteral("God of cosmic waters, cosmic order (Rita), secrets, and hundred divine healers."), QStringLiteral("Rahu"), QStringLiteral("Empty circle / Hundred flowers or physicians"), QStringLiteral("Rakshasa"), QStringLiteral("Ether"), QStringLiteral("Bheshaja Shakti (Power of miraculous healing and unraveling secrets)")},
        {25, QStringLiteral("Purva Bhadrapada"), QStringLiteral("Aja Ekapada"), QStringLiteral("One-footed Cosmic Dragon/Serpent of Fire, representing supreme tapasya and spiritual fire."), QStringLiteral("Jupiter"), QStringLiteral("Sword / Two front legs of a funeral cot"), QStringLiteral("Manushya"), QStringLiteral("Ether"), QStringLiteral("Yajamana Udyamana Shakti (Power to elevate the soul through ascetic tapas)")},
        {26, QStringLiteral("Uttara Bhadrapada"), QStringLiteral("Ahirbudhnya"), QStringLiteral("Serpent of the Celestial Depths, guardian of deep cosmic waters and kundalini foundation."), QStringLiteral("Saturn"), QStringLiteral("Two back legs of a funeral cot / Twins"), QStringLiteral("Manushya"), QStringLiteral("Ether"), QStringLiteral("Varshovridhi Shakti (Power to bring rain, stability, and enduring peace)")},
        {27, QStringLiteral("Revati"), QStringLiteral("Pushan"), QStringLiteral("Nourisher and safe guide of travelers, protector of herds and souls on final journey."), QStringLiteral("Mercury"), QStringLiteral("Pair of fish / Drum"), QStringLiteral("Deva"), QStringLiteral("Ether"), QStringLiteral("Kshiradyapani Shakti (Power of safe passage, nourishment, and abundance)")},
    }};
    // The table outlives the call, so callers may keep this reference, or pointers to its rows,
    // until static objects are destroyed at exit.
    return rows;
}

// Wraps the angle into one turn, divides by the span and uses the whole part as the index.
// Longitude 50 gives 50 / 13.33 = 3.75, so index 3, Rohini. 725 wraps to 5 and gives 0.375,
// Ashwini; -10 wraps to 350 and gives 26.25, Revati.
const NakshatraData &AstroNakshatras::fromFullDegree(double longitude) {
    // fmod of an infinity is NaN, and NaN would pass both comparisons below unchanged and reach
    // the cast to int, where the result is undefined. Testing first keeps it out.
    double r = std::isfinite(longitude) ? std::fmod(longitude, 360.0) : 0.0;
    // fmod keeps the sign of its first argument, so -370 comes out as -10 and needs a turn added
    // to become 350. One addition is enough because the remainder lies above -360.
    if (r < 0) r += 360.0;
    // Adding 360 to a tiny negative remainder such as -1e-20 rounds to exactly 360.0 in a double.
    // That is the start of the circle again, hence 0.
    if (r >= 360.0) r = 0.0;
    // r is not negative here, so the index is at least 0. Should the division round a value just
    // below 360 up to 27, the remainder turns it into 0 instead of an index past the last row.
    const int i = static_cast<int>(std::floor(r / kNakshatraSpan)) % 27;
    // The index counts from 0 and the number in the row from 1: index 3 is the row numbered 4.
    return all()[static_cast<size_t>(i)];
}

// Matches by containment after both spellings are brought to lower case. " Dhanishtha " is
// trimmed, lowered and respelled to "dhanishta", which finds row 23; without the respelling
// neither string would contain the other.
const NakshatraData &AstroNakshatras::getNakshatraInfo(const QString &name) {
    // trimmed() strips the ends only, so a doubled space inside "Purva Phalguni" would still keep
    // it from matching. Lowering must come before the replacement below, which looks for
    // lower-case text.
    QString t = name.trimmed().toLower();
    // The chart engine spells row 23 "Dhanishtha"; the table keeps "Dhanishta".
    t.replace(QLatin1String("dhanishtha"), QLatin1String("dhanishta"));
    // The first fitting row wins, so table order decides between rows that share a word:
    // "phalguni" alone gives Purva Phalguni, row 11, and not Uttara Phalguni, row 12.
    for (const NakshatraData &row : all()) {
        const QString n = row.name.toLower();
        // Testing both ways accepts a longer input, such as "Rohini nakshatra", as well as a
        // shortened one. No name in the table is contained in another, so a full name finds its
        // own row; a new or respelled row should keep that true.
        if (t.contains(n) || n.contains(t)) return row;
    }
    return all()[0];
}

} // namespace vt

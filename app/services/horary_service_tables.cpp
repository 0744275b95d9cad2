// The constant tables of the horary oracles: the Sri Ram Shalaka grid and its
// nine verses, the eight Ramal figures and the box of 15.
#include "services/horary_service.h"

namespace vt {

// The cells are strings rather than single characters because one syllable can take several code
// points: the sixth cell of the first row joins two consonants with a virama. evaluateRamShalaka
// picks the verse from the cell's position, not from its text, so editing a cell changes the
// syllable shown and not the answer.
const std::array<std::array<QString, 15>, 15> &HoraryService::ramShalakaGrid() {
    // The nine verses syllable by syllable, row by row; four closing cells fill it to 225.
    static const char *const cells[15][15] = {
        {"सु", "नु", "सि", "य", "स", "त्य", "अ", "सी", "स", "ह", "मा", "री", "पू", "जि", "हि"},
        {"म", "न", "का", "म", "ना", "तु", "म्हा", "री", "प्र", "बि", "सि", "न", "ग", "र", "की"},
        {"जै", "स", "ब", "का", "जा", "हृ", "द", "यँ", "रा", "खि", "कौ", "स", "ल", "पु", "र"},
        {"रा", "जा", "उ", "घ", "रि", "हिं", "बि", "म", "ल", "बि", "लो", "च", "न", "ही", "के"},
        {"मि", "ट", "हिं", "दो", "ष", "दु", "ख", "भ", "व", "र", "ज", "नी", "के", "ग", "र"},
        {"ल", "सु", "धा", "रि", "पु", "क", "र", "हिं", "मि", "ता", "ई", "गो", "प", "द", "सिं"},
        {"धु", "अ", "न", "ल", "सि", "त", "ला", "ई", "बि", "धि", "ब", "स", "सु", "ज", "न"},
        {"कु", "सं", "ग", "प", "रा", "हीं", "फ", "नि", "म", "नि", "स", "म", "नि", "ज", "गु"},
        {"न", "अ", "नु", "स", "रा", "हीं", "मु", "द", "मं", "ग", "ल", "मय", "सं", "त", "स"},
        {"मा", "जू", "जि", "मि", "ज", "ग", "जं", "ग", "म", "ती", "र", "थ", "रा", "जू", "हो"},
        {"इ", "हि", "सो", "ई", "जो", "रा", "म", "र", "चि", "रा", "खा", "को", "क", "रि", "त"},
        {"र्क", "ब", "ढ़ा", "वै", "सा", "खा", "न", "हिं", "अ", "स", "सं", "स", "य", "अ", "रु"},
        {"अ", "ज्ञा", "ना", "अ", "सि", "अ", "भि", "मा", "न", "सु", "ने", "हु", "मु", "नि", "ज्ञा"},
        {"ना", "ज", "हँ", "सु", "म", "ति", "त", "हँ", "सं", "प", "त्ति", "ना", "ना", "ज", "हँ"},
        {"कु", "म", "ति", "त", "हँ", "बि", "प", "त्ति", "नि", "धा", "ना", "श्री", "रा", "म", "जय"},
    };
    // The lambda runs once, on the first call, and the language makes that initialisation safe
    // across threads. Later calls return the same decoded grid, so references to it stay valid
    // until the program ends.
    static const std::array<std::array<QString, 15>, 15> grid = [] {
        std::array<std::array<QString, 15>, 15> g;
        // Both loops rely on full rows. A row of the source array written with fewer than fifteen
        // entries would still compile, with null pointers at its end, and those cells would come
        // out as empty strings; one with too many would be refused by the compiler.
        for (size_t r = 0; r < 15; ++r)
            for (size_t c = 0; c < 15; ++c) g[r][c] = QString::fromUtf8(cells[r][c]);
        return g;
    }();
    return grid;
}

// The order of the verses is part of the oracle, since evaluateRamShalaka uses the remainder by
// nine as the index here. Cell 0 gives the first verse, and the last cell, 224, gives remainder 8
// and so the ninth. Moving a verse changes the answer of 25 cells, and a list shorter than nine
// would be read past its end.
const QList<RamShalakaResult> &HoraryService::ramShalakaChaupais() {
    // Holds just the parts that belong to the verse itself. The syllable, row and column depend on
    // the chosen cell and are set later on the caller's copy.
    struct Verse {
        const char *chaupai, *source, *meaning, *label;
        bool favourable;
    };
    // The flag is set by hand and does not follow from the label's wording: the verse labelled
    // neutral counts as favourable, and just the fifth and eighth are not. Code that needs a yes
    // or no should read the flag rather than search the label.
    static const Verse verses[] = {
        {"सुनु सिय सत्य असीस हमारी। पूजिहि मन कामना तुम्हारी॥", "बालकाण्ड — गौरी पूजन प्रसंग",
         "Goddess Gauri blesses Sita Ji that her heartfelt desire will surely be fulfilled. This Chaupai indicates "
         "total success, divine grace, and joy in your proposed endeavor.",
         "Extremely Auspicious — Absolute Success", true},
        {"प्रबिसि नगर कीजै सब काजा। हृदयं राखि कौसलपुर राजा॥", "सुन्दरकाण्ड — लंका प्रवेश प्रसंग",
         "Lord Hanuman enters Lanka meditating upon Lord Rama and succeeds in all his heroic deeds. Meditate on the "
         "Divine and embark on your work; all hurdles will be conquered.",
         "Highly Auspicious — Victory Over Obstacles", true},
        {"उघरिहिं बिमल बिलोचन हीके। मिटहिं दोष दुख भवरजनी के॥", "बालकाण्ड — गुरु वंदना प्रसंग",
         "The inner vision opens with clarity and understanding, dispersing all sorrows and confusion. Your work "
         "will bear fruit once doubt is removed.",
         "Auspicious — Clarity & Eventual Success", true},
        {"गरल सुधा रिपु करहिं मिताई। गोपद सिंधु अनल सितलाई॥", "सुन्दरकाण्ड — भगवत्कृपा प्रसंग",
         "By divine grace, poison turns into nectar, enemies turn into friends, and blazing fires cool into calm. "
         "Even unfavorable circumstances will tilt in your favor.",
         "Highly Auspicious — Adversity Turns to Favor", true},
        {"बिधि बस सुजन कुसंग पराहीं। फनि मनि सम निज गुन अनुसराहीं॥", "बालकाण्ड — सत्संग महिमा प्रसंग",
         "Noble souls may sometimes be surrounded by unfavorable companions, but retain their virtues. Exercise "
         "caution in partnerships; success is delayed until the right alliance is formed.",
         "Moderate / Caution Required — Delay Indicated", false},
        {"मुद मंगलमय संत समाजू। जिमि जग जंगम तीरथराजू॥", "बालकाण्ड — संत महिमा प्रसंग",
         "Associating with virtuous people brings sacred joy like the wandering king of pilgrimage shrines. Seek "
         "guidance from elders and mentors for grand success.",
         "Auspicious — Prosperity Through Mentorship", true},
        {"होइहि सोई जो राम रचि राखा। को करि तर्क बढ़ावै साखा॥", "बालकाण्ड — शिव-पार्वती प्रसंग",
         "Whatever is destined by the supreme will shall transpire; arguing over it only multiplies anxiety. "
         "Surrender the outcome to God and proceed peacefully.",
         "Neutral — Surrender to Divine Timing", true},
        {"नहिं अस संसय अरु अज्ञाना। असि अभिमान सुनेहु मुनि ज्ञाना॥", "उत्तरकाण्ड — ज्ञान प्रसंग",
         "Let go of doubts, false pride, and anxiety. Right now, mental illusions may lead you astray; wait for "
         "better astrological timing.",
         "Unfavorable — Postpone Immediate Action", false},
        {"जहँ सुमति तहँ संपति नाना। जहँ कुमति तहँ बिपत्ति निधाना॥", "सुन्दरकाण्ड — विभीषण वचन प्रसंग",
         "Where there is wisdom and moral rectitude, abundant prosperity dwells; where there is discord, hardship "
         "follows. Maintain ethical clarity and success is assured.",
         "Auspicious — Success Follows Ethical Actions", true},
    };
    static const QList<RamShalakaResult> table = [] {
        QList<RamShalakaResult> t;
        // The values are matched to RamShalakaResult by position, with an empty syllable and a
        // zero row and column first. If the struct's fields are reordered this line must follow;
        // swapping two text fields would still compile and show the texts under the wrong
        // headings.
        for (const Verse &v : verses)
            t.append({QString(), 0, 0, QString::fromUtf8(v.chaupai), QString::fromUtf8(v.source),
                      QString::fromUtf8(v.meaning), QString::fromUtf8(v.label), v.favourable});
        return t;
    }();
    return table;
}

// A figure's place in the list is its number minus one, and figureForThrow selects by place, using
// remainders 0 to 7. A throw of 2, 1, 1, 1 adds up to 24, remainder 0, and returns figure number
// 1. All eight entries can be reached, so the list must keep its length and order.
const QList<RamalFigure> &HoraryService::ramalFigures() {
    // The nature is free text with differing forms, such as "Saumya (Benefic)", "Highly Benefic"
    // and "Mixed / Dynamic", so comparing it with one fixed string would miss entries. The four
    // numbers in braces are the points per line from the top: 1, 2, 1, 1 has its double point on
    // the second line.
    static const QList<RamalFigure> figures = {
        {1, "Lahiya (Al-Lahyan)", "The Beard / Elevation", "Saumya (Benefic)", "Air", {1, 1, 1, 2},
         "Honor, elevated status, and successful negotiations. Auspicious for career and reputation."},
        {2, "Biyaz (Al-Bayad)", "The White Light / Purity", "Saumya (Benefic)", "Water", {2, 2, 1, 2},
         "Pure intentions, mental peace, recovery from sickness, and financial gain."},
        {3, "Kausaj (Al-Kawsaj)", "The Cleansed / Reversal", "Krura (Malefic)", "Earth", {2, 1, 1, 1},
         "Sudden unexpected change. Avoid risk-taking or rash financial investments today."},
        {4, "Humra (Al-Hamra)", "The Red Fire / Courage", "Krura (Malefic)", "Fire", {1, 2, 1, 1},
         "Fierce competition or heated arguments. Favorable for sports, surgery, or legal fights, but unfavorable "
         "for marriage."},
        {5, "Nasrat-ul-Kharij", "Victory Departing Outside", "Mixed / Dynamic", "Fire", {1, 1, 2, 2},
         "Excellent for travel, departure, and recovery of debts from outside sources. Stay mobile."},
        {6, "Nasrat-ul-Dakhil", "Victory Entering Inward", "Highly Benefic", "Earth", {2, 2, 1, 1},
         "Wealth entering the home, purchase of assets, childbirth, and lasting prosperity."},
        {7, "Utarid (At-Tariq)", "The Wayfarer / Mercury Path", "Saumya (Benefic)", "Water", {1, 1, 1, 1},
         "Fast communication, clear pathway opening up, swift journeys, and speedy resolution."},
        {8, "Kabd-ul-Dakhil", "Bound Inside / Consolidation", "Stable / Benefic", "Earth", {2, 2, 2, 2},
         "Total stability, enduring friendship, immovable property purchase, and safe keeping."},
    };
    // figureForThrow hands out references to these entries, which holds because the static list is
    // never changed or destroyed while the program runs normally.
    return figures;
}

// Keyed by the digit standing in the square, not by the cell's position: the top left cell holds 4
// and so leads to entry 4, and the centre leads to entry 5. The keys cover 1 to 9, the same digits
// as boxOf15Square. Looking up another number with value(), such as 0 or 10, yields an entry with
// two empty strings, so a caller should check the key if it must tell the difference.
const QMap<int, BoxOf15Entry> &HoraryService::boxOf15Interpretations() {
    // Keys must stay distinct, because a repeated key in the initialiser would replace the earlier
    // entry without a warning. The explicit UTF-8 decoding is for the dashes and curly apostrophes
    // in the texts.
    static const QMap<int, BoxOf15Entry> box = {
        {1, {QString::fromUtf8("Auspicious — New Beginning"),
             QString::fromUtf8("Sun’s brilliance supports your courage. Success is guaranteed through independent "
                               "endeavor.")}},
        {2, {QString::fromUtf8("Harmonious — Partnership & Peace"),
             QString::fromUtf8("Moon’s grace brings cooperation. Seeking counsel from trusted allies will accelerate "
                               "the result.")}},
        {3, {QString::fromUtf8("Auspicious — Expansion & Fortune"),
             QString::fromUtf8("Jupiter’s benevolence grants high prosperity, educational success, and joyful "
                               "news.")}},
        {4, {QString::fromUtf8("Challenging — Rahu’s Test"),
             QString::fromUtf8("Beware of deception, illusions, or rushed decisions. Pause and verify facts "
                               "thoroughly.")}},
        {5, {QString::fromUtf8("Highly Auspicious — Center of Strength"),
             QString::fromUtf8("Mercury’s analytical clarity. Rapid financial progress and communication "
                               "breakthrough.")}},
        {6, {QString::fromUtf8("Auspicious — Luxury & Fulfilled Desire"),
             QString::fromUtf8("Venus grants auspicious relationships, comforts, vehicular pleasure, and "
                               "celebration.")}},
        {7, {QString::fromUtf8("Spiritual / Detachment Advised"),
             QString::fromUtf8("Ketu encourages introspection. Material rewards may be slow, but spiritual "
                               "resolution is near.")}},
        {8, {QString::fromUtf8("Delayed — Saturn’s Discipline"),
             QString::fromUtf8("Heavy responsibility and perseverance required. Hard work today will yield firm "
                               "success later.")}},
        {9, {QString::fromUtf8("Triumphant — Mars Courage"),
             QString::fromUtf8("Energetic victory over competitors, successful physical tasks, and assertive "
                               "breakthroughs.")}},
    };
    // Callers get a reference to the shared map; iterating over it visits the digits in ascending
    // order, which differs from the order in which the square lays them out.
    return box;
}

} // namespace vt

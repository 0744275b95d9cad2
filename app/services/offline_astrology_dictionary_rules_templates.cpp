// Texts composed from a fixed sentence and chart values ("Sub-periods of
// Mercury", "Sun is placed in house 8 (Capricorn), …"). The fixed sentence is
// a phrase key with %1 … %9 where the values stand; a text matching the key
// is answered with the key's translation, each value translated on its own.
// A reading made of several such sentences is answered sentence by sentence.
// Keys that open with a text run early in the chain, the others late.
#include "services/offline_astrology_dictionary_rules.h"

#include <QSet>
#include <algorithm>

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;

// The keys, most particular first: a text takes the first key it matches.
const char *const kTemplateKeys[] = {
    // Dasha tabs
    "%1Y Cycle",
    "%1 days remaining in %2",
    "Elapsed Progress in %1",
    "%1% Completed",
    "Sub-periods of %1",
    "%1 Astrological Influence",
    "%1 Years",
    "%1 Yrs Balance",
    "%1 Y, %2 M, %3 D",
    "Cycle: %1 Years · Starting Balance: %2",
    "• Classical Category: %1.\n• Full Cycle Duration: %2 Years.\n• Applicability: %3",
    "Jaimini Chara sign progression. Lord %1 is placed in %2.",
    "%1 in D60 House %2",
    "However, placed in the %1th house, this period involves facing internal obstacles, transformation, or hidden "
    "challenges.",
    "Placed in a Kendra (%1th house), these events will be highly visible and directly impact your core life pillars.",
    "Placed in a Trikona (%1th house), this is a highly blessed period for wisdom, fortune, and spiritual growth.",
    // Arudha Lagna
    "Count %1 houses forward from Lord (%2)",
    "Classical Shastra Principles: Arudha Lagna in %1",
    // Yogas
    "%1% Strength",
    "Harsha Yoga (%1 in House %2)",
    "Sarala Yoga (%1 in House %2)",
    "Vimala Yoga (%1 in House %2)",
    "Chaturgraha Pravrajya Yoga (House %1)",
    "Neechabhanga Raja Yoga (%1)",
    "Kuja Dosha (Manglik in House %1)",
    "Daridra Yoga (11th Lord in House %1)",
    "The lords of Kendra (%1) and Trikona (%2) combine to unleash royal auspiciousness.",
    "Connection between %1th Lord (%2) and %3th Lord (%4)",
    "Angaraka Yoga (%1 + %2)",
    "Chandra Grahan Yoga (%1 + %2)",
    "Guru Chandal Yoga (%1 + %2)",
    "Shrapit Yoga (%1 + %2)",
    "Surya Grahan Yoga (%1 + %2)",
    "Posited directly in 6th House of Diseases (%1)",
    "The elephant (Gaja - wisdom/memory) united with the lion (Kesari - royal majesty). Jupiter is in Kendra from Moon "
    "(relative house %1). Guarantees enduring fame, noble speech, victory over foes, scholarly intellect, and lifelong "
    "spiritual protection.",
    // Divisional readings
    "This %1 chart must be judged for %2. In this chart the divisional Lagna is %3. Therefore the whole result of %1 starts "
    "from %3's nature: initiative, temperament, direction and strength of this life area are judged from this Lagna and "
    "its house placements.",
    "In the %1 house from divisional Lagna, %2 is placed in %3. This house represents %4.",
    "%1 brings %2 into this house.",
    "The Varga Lagna Lord (%1) is strongly placed in the supportive %2 house. This is a highly auspicious BPHS "
    "principle, acting as a massive shield that protects the significations of %3 and ensures the native has the "
    "inherent capacity to achieve success here.",
    "The Varga Lagna Lord (%1) is placed in the difficult Dusthana %2 house. This is a challenging Parashari "
    "indication. It shows that matters regarding %3 will require immense struggle, face hidden delays, or involve "
    "karmic debts that must be paid before stability is achieved.",
    "The Varga Lagna Lord (%1) is neutrally placed in the %2 house, meaning success in %3 will heavily depend on your "
    "efforts and the running Dashas.",
    "Overall, the structure of this %1 chart is remarkably strong. Because the core foundation (Lagna/Lagna Lord) and "
    "key supportive houses are fortified, you will experience natural growth, blessings, and positive manifestations "
    "regarding %2. Obstacles will be easily overcome.",
    "Overall, this %1 chart is perfectly mixed. It contains distinct blessings that will grant success, but also clear "
    "afflictions that will cause intermittent friction regarding %2. The outcome will fluctuate heavily based on the "
    "running Dasha and your conscious free will.",
    "Overall, this %1 chart is under severe karmic pressure. The affliction to the foundation (Lagna/Lagna Lord) or "
    "the presence of aggressive malefics in sensitive areas signifies that matters of %2 will require immense "
    "patience, struggle, and maturity. Success is delayed and demands heavy karmic correction.",
    "💍 Marriage & Spouse Persona: In this D9 Navamsha, House 7 is energized by %1. Venus rests in House %2, indicating a "
    "partnership blessed with genuine emotional maturity, cultural refinement, and spiritual compatibility in the second "
    "half of life.",
    "💍 Marriage & Spouse Persona: In this D9 Navamsha, House 7 is unoccupied and governed by its lord. Venus rests in "
    "House %1, indicating a partnership blessed with genuine emotional maturity, cultural refinement, and spiritual "
    "compatibility in the second half of life.",
    "👑 Professional Stature & Leadership: House 10 in Dashamsha is activated by %1. With Sun in House %2, your career "
    "path commands executive authority, respected reputation, and gradual elevation to high social prestige.",
    "👑 Professional Stature & Leadership: House 10 in Dashamsha is guided by its dispositor. With Sun in House %1, your "
    "career path commands executive authority, respected reputation, and gradual elevation to high social prestige.",
    "🕉️ Root Destiny & Past Karma (D60): As the supreme micro-divisional chart, Shashtiamsha reveals the exact karmic "
    "seeds you bring into this birth. Fortunate blessings accumulate through House 9 (%1), while spiritual "
    "transcendence is nurtured in House 12 (%2).",
    "✨ Divisional Fruition: This %1 chart aligns planetary energies toward %2. The planetary placements and house "
    "aspects manifest focused results during their respective Mahadasha and Antardasha periods.",
    "🔮 Special Yogas in %1: Auspicious combinations formed include: %2. These yogas amplify the favorable "
    "manifestations of this divisional chart.",
    // Moon and Sun charts
    "Moon is treated as Lagna for Chandra Kundli. The Moon sign becomes the 1st house. Moon sign lord is %1.",
    "The Sun Chart places the Sun in the 1st house (Ascendant). Sun sign lord is %1. It highlights career, authority, "
    "father, executive dharma and soul purpose.",
    // Ghatika, Bhava and Hora Lagnas
    "Ghatika Lagna: %1 (House %2 from the Natal Lagna)",
    "Bhava Lagna: %1 (House %2 from the Natal Lagna)",
    "Local Sunrise: %1",
    "Ishta Kala: %1 Ghatis, %2 Vighatis",
    "Sun at Sunrise: %1°",
    "✦ KENDRA PLACEMENT: Your Bhava Lagna sits firmly in the powerful Kendra (House %1). Your physical existence is "
    "built to endure, and you possess a naturally robust constitution.",
    "✦ TRIKONA PLACEMENT: Resting in the sacred Trikona (House %1), your physical energy and health are protected by "
    "unseen grace. You possess miraculous recuperative powers.",
    "✦ DUSTHANA PLACEMENT: Resting in the profound depths of the Dusthana (House %1), your physical vitality requires "
    "fierce guarding. You must prioritize rest over raw, continuous exertion.",
    "✦ UPACHAYA/PANAPHARA PLACEMENT: Placed in House %1, the story of your physical vitality is one of constant "
    "evolution. Your strength and immunity are destined to grow over time.",
    "✦ KENDRA PLACEMENT: Positioned in the towering Kendras (House %1), your chart carries a massive Raja Yoga. Society "
    "will naturally look to you for leadership and executive authority.",
    "✦ TRIKONA PLACEMENT: Because your power sits in the Trikona (House %1), your authority is not won through brute "
    "force, but through wisdom and intellectual counsel.",
    "✦ UPACHAYA PLACEMENT: Placed in the fierce Upachaya (House %1), your status is achieved by crushing competition "
    "and fighting persistently for your throne.",
    "✦ PLACEMENT: Residing in House %1, your truest power is exercised behind closed doors, navigating complex systems "
    "to wield a quiet, profound authority.",
    "✦ STRONG KARTA: The Lord of your Ghatika Lagna (%1) is highly dignified. You will achieve great authority and fame "
    "effortlessly.",
    "✦ STRONG KARTA: The Lord of your Bhava Lagna (%1) is well-placed, gifting you robust health, physical protection, "
    "and a smoother life journey.",
    "✦ AFFLICTED KARTA: The Lord of your Ghatika Lagna (%1) faces afflictions. You may face significant hurdles or "
    "opposition in attaining your desired authority.",
    "✦ AFFLICTED KARTA: The Lord of your Bhava Lagna (%1) is afflicted, suggesting recurrent struggles with physical "
    "vitality and a need for protective health routines.",
    // KP
    "KP Ayanamsa: %1°",
    "CSL: %1",
    // Lal Kitab
    "Sleeping Planets: %1",
    "Jupiter conjunct with Saturn, Rahu, or Ketu in House %1 sanctifies the chart into a Dharmi Tewa.",
    "In your Kundali, Mars is placed in the House %1. According to Lal Kitab, you may be a very idealistic person. "
    "Passion and energy should be channelized constructively to prevent domestic friction.",
    // Varshphal
    "%1 (Age %2)",
    "Annual Chart (%1)",
    "Varsha Lagna: %1",
    "Muntha House (%1)",
    "Year Lord: %1",
    "Year Lord (वर्षपति): %1",
    "Aspects Varsha Lagna with highest Harsha Bala (%1/20 pts) as %2",
    "Holds highest planetary strength (%1/20 pts) among 5 Office Bearers",
    "%1 / 20 pts",
    "Due to retrograde motion of %1, key initiatives may encounter revisions before final achievement.",
    "Combustion of %1 suggests seeking second opinions before major signing.",
    "Posited in favorable House %1 (%2 ruled by %3); confers robust success in its domain.",
    "Posited in House %1 (%2 ruled by %3); requires conscious spiritual diligence.",
    "%1 Mudda (%2 days)",
    // Predictions
    "%1 Influence",
    "%1 is placed in house %2 (%3), which is ruled by %4. This placement strongly influences %5. Because %1 represents "
    "%6, you will see these themes manifesting prominently in this area of your life.",
    // Ashtakavarga
    "%1 Points",
    "%1 pts",
    "H11 (%1) vs H12 (%2)",
    // Planetary deities
    "D60 Part: #%1 of 60",
    // A name after a mark, a sign with its degree, words joined by a slash
    // ("Exalted / Retrograde") and a list of names: the loosest keys last.
    "⭐ %1",
    "★ %1",
    "✦ %1",
    "%1 %2°",
    "%1 in House %2",
    "%1 / %2",
    "%1, %2",
};

// Keys that open with a value but are particular enough to be tried before
// the other rules (which would answer them half: "Gemini (Sign 3)").
const char *const kEarlyKeys[] = {
    "%1 (Sign %2) — %3 houses from Lagna",
    "%1 (Sign %2)",
};

struct Template {
    KeyPattern pattern;
    bool early = false; // tried before the other rules
};

const std::vector<Template> &templates() {
    static const std::vector<Template> list = [] {
        std::vector<Template> out;
        const auto add = [&](const char *k, bool early) {
            Template t{keyPattern(QString::fromUtf8(k), false)};
            t.early = early || !t.pattern.head.isEmpty();
            out.push_back(std::move(t));
        };
        for (const char *k : kEarlyKeys) add(k, true);
        for (const char *k : kTemplateKeys) add(k, false);
        return out;
    }();
    return list;
}

} // namespace

bool isReadingTemplateKey(const QString &key) {
    static const QSet<QString> keys = [] {
        QSet<QString> k;
        for (const char *t : kEarlyKeys) k.insert(QString::fromUtf8(t));
        for (const char *t : kTemplateKeys) k.insert(QString::fromUtf8(t));
        return k;
    }();
    return keys.contains(key);
}

namespace {

// Keys that open with a value match loosely ("%1 Years" would take
// "Bal: 4.5 Years"): unless listed early they are tried after every other rule.
Answer byTemplate(const RuleInput &in, bool early) {
    if (in.code < 0 || in.code == kEn || !in.t.contains(QLatin1Char(' '))) return std::nullopt;
    for (const Template &t : templates()) {
        if (t.early != early || !in.t.startsWith(t.pattern.head)) continue;
        // A reading answers only when every value in it translates.
        if (auto a = answerByKey(t.pattern, in.t, in.lang, in.code, {.loose = false, .mustTranslate = true})) return a;
    }
    return std::nullopt;
}

} // namespace

// "29 Jan 2026, 10:16 PM": the date as the date rules give it, the time as it stands.
Answer dateWithTime(const RuleInput &in) {
    static const QRegularExpression re(QStringLiteral("\\A(\\d{1,2} [A-Za-z]{3} \\d{4}), (\\d{1,2}:\\d{2}(?: [AP]M)?)\\z"));
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const auto date = ask(m.captured(1), in.lang);
    if (!date) return std::nullopt;
    return *date + QLatin1String(", ") + m.captured(2);
}

// A reading of several sentences, each of which the dictionary knows: the
// longest run (up to four) of leading sentences that is answered at once, then the rest.
Answer readingBySentences(const RuleInput &in) {
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+(?=\\S)"));
    // Runs of sentences are asked whole, never split again.
    thread_local bool splitting = false;
    if (splitting || in.code < 0 || in.code == kEn) return std::nullopt;
    const QStringList parts = in.t.split(end);
    if (parts.size() < 2) return std::nullopt;
    splitting = true;
    const struct Reset {
        ~Reset() { splitting = false; }
    } reset;
    // No key holds more than four sentences: longer runs are never asked, so
    // a reading nothing knows fails after a few asks, not one per sentence.
    constexpr qsizetype kLongestKey = 4;
    QStringList out;
    for (qsizetype from = 0; from < parts.size();) {
        qsizetype to = std::min(parts.size(), from + kLongestKey);
        std::optional<QString> a;
        for (; to > from; --to) {
            if (from == 0 && to == parts.size()) continue; // the whole text is what is asked
            a = ask(QStringList(parts.mid(from, to - from)).join(QLatin1Char(' ')), in.lang);
            if (a) break;
        }
        if (!a) return std::nullopt;
        out << *a;
        from = to;
    }
    return out.join(QLatin1Char(' '));
}

Answer earlyReadings(const RuleInput &in) { return byTemplate(in, true); }
Answer lateReadings(const RuleInput &in) { return byTemplate(in, false); }

} // namespace vt::dict

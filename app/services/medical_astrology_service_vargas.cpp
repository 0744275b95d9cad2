/*
 * Builds eight health prediction cards from planet positions in several divisional charts, the
 * current period lords and a list of health yogas. Helpers look up a planet, filter the afflicted
 * ones, load a card's fixed texts and find a sign's lord. The method then runs eight blocks in
 * order: the first seven take a text card and add a level, focus, planets, reading and timing,
 * while the last counts afflictions across five charts and fills its card by hand. Most blocks
 * turn on one boolean, fired, which picks both the severity and the reading. Nothing is stored
 * between calls; the result depends on the arguments and the text tables.
 */
#include "services/medical_astrology_service.h"

#include "services/medical_astrology_tables.h"

#include <algorithm>

namespace vt {

using namespace medical;

namespace {

// Short name for QStringLiteral, undefined again at the end of the file. The argument has to be
// literal text, because the long readings rely on the compiler joining adjacent string pieces into
// one literal; variable parts go in through arg() afterwards.
#define S QStringLiteral

// The position of a planet in a division; the first position when it is absent.
VargaPlanetPosition positionOf(const QList<VargaPlanetPosition> &list, const char *planet)
{
    // The first match wins, so a name that occurs twice in the list yields the earlier entry.
    for (const VargaPlanetPosition &p : list)
        if (p.planet == QLatin1String(planet))
            return p;
    // The caller can tell a fallback from a real hit only by comparing the planet field with the
    // name it asked for. The empty check must come first, since first() on an empty QList is not
    // allowed.
    return list.isEmpty() ? VargaPlanetPosition{} : list.first();
}

// Keeps the order of the source list, which matters to the D30 degeneration card because it names
// the first entry of the result.
QList<VargaPlanetPosition> afflictedOf(const QList<VargaPlanetPosition> &list)
{
    QList<VargaPlanetPosition> out;
    for (const VargaPlanetPosition &p : list)
        if (p.afflicted)
            out << p;
    return out;
}

// Unlike positionOf, this has no fallback: a planet that is absent from the list counts as not
// afflicted.
bool afflictedPlanet(const QList<VargaPlanetPosition> &list, const QString &planet)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const VargaPlanetPosition &p) { return p.afflicted && p.planet == planet; });
}

// Copies only the fixed texts. Level, focus, affected planets, reading and timing stay at their
// defaults until the calling block sets them.
VargaMedicalPrediction card(int index)
{
    // The index is not range-checked, and the callers pass 0 to 6 in the order of their blocks.
    // The table therefore needs at least seven entries, and reordering it would put texts under
    // the wrong calculation.
    const PredictionCardTexts &t = predictionCards()[index];
    VargaMedicalPrediction p;
    p.vargaKey = t.key;
    p.vargaTitle = t.title;
    p.theme = t.theme;
    p.themeDevanagari = t.themeDevanagari;
    p.diseases = t.diseases;
    p.tissues = t.tissues;
    p.herbalRemedy = t.herbal;
    p.rudraksha = t.rudraksha;
    p.mantra = t.mantra;
    p.seva = t.seva;
    return p;
}

// Goes from sign number to sign name to lord. The fallback is used only when signLord returns an
// empty string, so callers have a planet name to work with even for a sign that has no lord.
QString lordOr(int sign, const char *fallback)
{
    const QString l = MedicalAstrologyService::signLord(signNameOfNumber(sign));
    return l.isEmpty() ? QString::fromLatin1(fallback) : l;
}

} // namespace

// Appends exactly eight cards in a fixed order, whatever the input. A condition that does not hold
// gives a milder card, not a missing one.
QList<VargaMedicalPrediction> MedicalAstrologyService::_computeMultiVargaPredictions(
    int d30Asc, const QList<VargaPlanetPosition> &d30, const QList<VargaPlanetPosition> &d60, int d6Asc,
    const QList<D6PlanetPosition> &d6, int d8Asc, const QList<VargaPlanetPosition> &d8,
    const DashaHealthCorrelation &corr, const QList<YogaResult> &healthYogas, const KundliResult &chart)
{
    // The period lords are compared by name with planet names, so both must use the same spelling.
    // MD can raise a level in the first and last cards; AD appears only in texts and in the last
    // card's fallback planet list.
    const QString MD = corr.mahadashaLord, AD = corr.antardashaLord;
    // A case-sensitive substring test: any result whose name contains the word counts, and no
    // other field of it is examined.
    const auto yoga = [&](const char *word) {
        return std::any_of(healthYogas.begin(), healthYogas.end(),
                           [&](const YogaResult &y) { return y.name.contains(QLatin1String(word)); });
    };
    // These three flags never lower a card that has fired. They only replace the mild level:
    // harsha on the D6 immunity card, sarala on D8 surgery, vimala on D30 neurology, and any of
    // them on the convergence card.
    const bool harsha = yoga("Harsha"), sarala = yoga("Sarala"), vimala = yoga("Vimala");
    QList<VargaMedicalPrediction> out;

    // 1. D6 immunity.
    {
        VargaMedicalPrediction p = card(0);
        const QString lord = lordOr(d6Asc, "Mars");
        // The byte array made by toLatin1 lives until the end of this full expression, so the
        // pointer stays valid during the call. Storing the pointer for later use would leave it
        // dangling.
        const VargaPlanetPosition L = positionOf(d6, lord.toLatin1().constData());
        const QList<VargaPlanetPosition> aff = afflictedOf(d6);
        // Either an afflicted D6 ascendant lord or three afflicted planets is enough. With an
        // unafflicted lord and two afflicted planets the card stays mild, even if one of the two
        // is the mahadasha lord.
        const bool fired = L.afflicted || aff.size() >= 3;
        const bool mdAfflicted = std::any_of(aff.begin(), aff.end(), [&](const auto &a) { return a.planet == MD; });
        // The mahadasha lord only matters once the card has fired. With Sun, Moon and Saturn
        // afflicted, MD Saturn gives Critical and MD Venus gives Elevated.
        p.level = fired ? (mdAfflicted ? S("Critical") : S("Elevated")) : (harsha ? S("Benefic Armor") : S("Moderate"));
        p.focus = S("D6 Lagna (%1) & Houses 6, 8, 12 of Shashtamsha").arg(signNameOfNumber(d6Asc));
        QStringList list;
        // Runs whether or not the card fired, so a mild card can still name afflicted planets.
        for (const VargaPlanetPosition &a : aff) {
            p.affectedPlanets << a.planet;
            list << S("%1 in H%2").arg(a.planet).arg(a.house);
        }
        // The arg() call binds to the first branch only, as the mild text has no placeholders.
        // Passing both strings in one arg() call replaces them together, so text inserted for %1
        // is not searched for %2.
        p.reading = fired ? S("Shashtamsha Lagna lord (%1) or multiple Grahas are placed in D6 Dusthanas (%2). The "
                              "biological defense mechanism shows heightened sensitivity to acute microbial invasions, "
                              "rapid temperature spikes, and episodic leukocytic exhaustion.")
                                .arg(lord, list.join(S(", ")))
                          : S("Shashtamsha indicators demonstrate resilient physiological resistance. White blood cell "
                              "phagocytosis and cellular prana respond promptly to standard medical and herbal support.");
        p.timing = S("Vulnerability peaks during %1-%2 when D6 Dusthana lords are stimulated.").arg(MD, AD);
        out << p;
    }
    // 2. D6 digestion.
    {
        VargaMedicalPrediction p = card(1);
        // Every D6 planet in house 6 is gathered here, with no regard to its afflicted flag.
        QStringList h6;
        for (const VargaPlanetPosition &x : d6)
            if (x.house == 6)
                h6 << x.planet;
        const bool fiery = std::any_of(h6.begin(), h6.end(), [](const QString &n) {
            return oneOf(n, {"Mars", "Sun", "Rahu", "Ketu"});
        });
        // Two separate triggers: a fiery planet in house 6, or Mars afflicted in any D6 house.
        const bool fired = fiery || afflictedPlanet(d6, S("Mars"));
        const bool marsRahu = h6.contains(S("Mars")) || h6.contains(S("Rahu"));
        // Critical needs Mars or Rahu in house 6 itself. Sun alone there gives Elevated, as does
        // Mars afflicted in another house while house 6 is empty.
        p.level = fired ? (marsRahu ? S("Critical") : S("Elevated")) : S("Moderate");
        p.focus = S("D6 6th House (Roga Bhava) & Pitta Grahas");
        // An empty house 6 falls back to Mars and Sun, so the card names planets in every case.
        p.affectedPlanets = h6.isEmpty() ? QStringList{S("Mars"), S("Sun")} : h6;
        QStringList list;
        for (const QString &n : h6)
            list << n + S(" in H6");
        p.reading = fired ? S("Mars or fiery malefics occupy critical positions in Shashtamsha (%1). This aggravates "
                              "Pachaka Pitta (digestive fire), causing gastric lining erosion, hyperchlorhydria, bile "
                              "reflux, and ulcerative flare-ups in the duodenum or colon.")
                                .arg(list.join(S(", ")))
                          : S("Digestive fire (Agni) maintains steady metabolic equilibrium with balanced doshic "
                              "secretions in the gastrointestinal tract.");
        p.timing = S("Immediate caution required during Mars or Rahu Antardasha sub-cycles.");
        out << p;
    }
    // Declared outside the blocks because both D8 cards read these positions.
    const VargaPlanetPosition Ma = positionOf(d8, "Mars"), Sa = positionOf(d8, "Saturn"), Ra = positionOf(d8, "Rahu"),
                              Ke = positionOf(d8, "Ketu");
    // 3. D8 surgery.
    {
        VargaMedicalPrediction p = card(2);
        // Mars fires from four houses, Saturn and Rahu from two. Mars in house 12 is enough, while
        // Saturn in house 12 is not.
        const bool fired = inHouses(Ma.house, {1, 6, 8, 12}) || inHouses(Sa.house, {1, 8}) || inHouses(Ra.house, {1, 8});
        // Only Mars or Saturn in house 8 reaches the top level; Rahu in house 8 with neither of
        // them there stays at Elevated.
        p.level = fired ? (Ma.house == 8 || Sa.house == 8 ? S("Critical Emergency Risk") : S("Elevated"))
                        : (sarala ? S("Benefic Armor") : S("Guarded"));
        p.focus = S("D8 Lagna (%1) & House 8 (Randhra / Shastra Sthana)").arg(signNameOfNumber(d8Asc));
        // Mars is listed unconditionally. The other three depend on their afflicted flags, not on
        // the house test above, so the list can differ from what fired the card.
        p.affectedPlanets << S("Mars");
        if (Sa.afflicted)
            p.affectedPlanets << S("Saturn");
        if (Ra.afflicted)
            p.affectedPlanets << S("Rahu");
        if (Ke.afflicted)
            p.affectedPlanets << S("Ketu");
        p.reading = fired ? S("In the Ashtamsha (D8) longevity divisional chart, Mars or malefic nodes occupy vulnerable "
                              "angles (Mars in H%1, Saturn in H%2, Rahu in H%3). Classical texts describe this "
                              "configuration as Shastra Prayoga — elevating susceptibility to surgical interventions, "
                              "invasive procedural incisions, accidental trauma, lacerations, or hemorrhages.")
                                .arg(Ma.house)
                                .arg(Sa.house)
                                .arg(Ra.house)
                          : S("Ashtamsha planetary dignities indicate constitutional physical armor. Traumatic risks "
                              "are neutralized or reduced to minor superficial abrasions without critical surgical "
                              "necessity.");
        p.timing = S("Heightened vigilance mandatory during Mars Mahadasha/Antardasha or Saturn-Mars Shadashtaka periods.");
        out << p;
    }
    // 4. D8 longevity and spine.
    {
        VargaMedicalPrediction p = card(3);
        // Any planet in D8 house 8 fires the card, not just Saturn.
        const bool fired = dusthana(Sa.house) ||
                           std::any_of(d8.begin(), d8.end(), [](const auto &x) { return x.house == 8; });
        p.level = fired ? S("Elevated") : S("Moderate");
        p.focus = S("D8 8th House (Ayur Bhava) & Saturn Placements");
        p.affectedPlanets << Sa.planet;
        if (Ke.house == 8)
            p.affectedPlanets << S("Ketu");
        p.affectedPlanets << lordOr(d8Asc, "Mars");
        p.reading = fired ? S("Saturn in D8 House %1 exerts gravitational compression upon the skeletal matrix and bone "
                              "marrow (Majja Dhatu). This creates predispositions toward premature degenerative disc "
                              "disease, lumbar radiculopathy, cartilage thinning, and bone density loss under prolonged "
                              "physical stress.")
                                .arg(Sa.house)
                          : S("Strong Ashtamsha disposition protects fundamental longevity (Purnayu), supporting "
                              "sustained cellular regeneration well into advanced age.");
        p.timing = S("Active during Saturn Mahadasha or transit of Saturn across natal 8th house.");
        out << p;
    }
    // These D30 positions serve the next three cards. Saturn is called Sa30 because Sa already
    // holds its D8 position in this same scope.
    const VargaPlanetPosition Ju = positionOf(d30, "Jupiter"), Ve = positionOf(d30, "Venus"),
                              Me = positionOf(d30, "Mercury"), Mo = positionOf(d30, "Moon"),
                              Sa30 = positionOf(d30, "Saturn");
    // 5. D30 metabolism.
    {
        VargaMedicalPrediction p = card(4);
        // Judged by house alone; the afflicted flags of Jupiter and Venus play no part here.
        const bool fired = dusthana(Ju.house) || dusthana(Ve.house);
        p.level = fired ? (Ju.house == 8 || Ve.house == 8 ? S("Critical") : S("Elevated")) : S("Guarded");
        p.focus = S("D30 Lagna (%1) & Jupiter/Venus Trimshamshas").arg(signNameOfNumber(d30Asc));
        p.affectedPlanets = {Ju.planet, Ve.planet};
        p.reading = fired ? S("In the Trimshamsha (D30) chart of chronic karma and hereditary miseries, Jupiter "
                              "(governor of Medas/adipose tissue and pancreas) or Venus (renal and endocrine harmony) "
                              "occupies Dusthanas (Jupiter in H%1, Venus in H%2). This signals an inherited familial "
                              "predisposition toward metabolic syndrome, insulin resistance (Madhumeha), hepatic "
                              "steatosis, or diabetic microvascular stress.")
                                .arg(Ju.house)
                                .arg(Ve.house)
                          : S("Trimshamsha metabolic sectors demonstrate balanced endocrine function with moderate "
                              "hereditary resistance against glycemic imbalances.");
        p.timing = S("Monitored closely during Jupiter Mahadasha or Venus-Jupiter planetary interactions.");
        out << p;
    }
    // 6. D30 neurology.
    {
        VargaMedicalPrediction p = card(5);
        // Here either the house or the afflicted flag is enough, for Mercury or for the Moon.
        const bool fired = dusthana(Me.house) || dusthana(Mo.house) || afflictedPlanet(d30, S("Mercury")) ||
                           afflictedPlanet(d30, S("Moon"));
        // Mercury in house 8 is what separates Critical from Elevated; a fired card with the Moon
        // in house 8 and Mercury elsewhere gives Elevated.
        p.level = fired ? (Me.house == 8 ? S("Critical") : S("Elevated")) : (vimala ? S("Benefic Armor") : S("Moderate"));
        p.focus = S("D30 Mercury & Moon Trimshamsha Alignment");
        p.affectedPlanets = {S("Mercury"), S("Moon")};
        if (Sa30.afflicted)
            p.affectedPlanets << S("Saturn");
        p.reading = fired ? S("Trimshamsha reveals karmic stress upon Mercury (synaptic neural pathways, Broca vocal "
                              "motor center) and Moon (sensory limbic processing, mental tranquility) in Houses %1 and "
                              "%2. In classical Ayur-Jyotish, this configuration governs neurological anomalies: Autism "
                              "Spectrum sensory overload, delayed speech articulation, convulsive neural spike "
                              "thresholds (Apasmara), and autonomic nervous hyperarousal.")
                                .arg(Me.house)
                                .arg(Mo.house)
                          : S("Neuro-cognitive sectors in Trimshamsha reflect stable synaptic transmission and steady "
                              "sensory integration resilience.");
        p.timing = S("Active during Mercury or Moon Mahadashas, or Antardashas ruled by Rahu/Ketu/Saturn.");
        out << p;
    }
    // 7. D30 chronic degeneration.
    {
        VargaMedicalPrediction p = card(6);
        const QList<VargaPlanetPosition> aff = afflictedOf(d30);
        // The count needed is four here, against three on the D6 immunity card.
        const bool fired = dusthana(Sa30.house) || aff.size() >= 4;
        p.level = fired ? S("Elevated") : S("Moderate");
        p.focus = S("D30 Saturn Trimshamsha & House 8 of Misfortune");
        p.affectedPlanets << Sa30.planet;
        if (!aff.isEmpty())
            p.affectedPlanets << aff.first().planet;
        p.reading = fired ? S("Saturn occupies a heavy karmic sector in Trimshamsha (House %1). This manifests as "
                              "deep-seated chronic physical miseries (Arishta) that resist rapid conventional relief, "
                              "predisposing toward progressive neuromuscular rigidity, wasting (Kshaya), Parkinsonian "
                              "tremors, or chronic joint ankylosis.")
                                .arg(Sa30.house)
                          : S("Trimshamsha chronic indicators are neutralized by benefic planetary aspects, ensuring "
                              "manageable long-term physical vitality.");
        p.timing = S("Expressed during Saturn-Saturn or Saturn-Ketu Vimshottari planetary periods.");
        out << p;
    }
    // 8. Five-chart convergence.
    {
        // This card starts empty instead of from the text table, so each text field has to be set
        // in this block.
        VargaMedicalPrediction p;
        p.vargaKey = S("MULTI");
        p.vargaTitle = S("5-Chart Multi-Varga Convergence");
        p.theme = S("5-Varga Synthesized Clinical Prognosis (D1 • D6 • D8 • D30 • D60 Triangulation)");
        p.themeDevanagari = S("पञ्च-वर्ग समेकित स्वास्थ्य निष्कर्ष एवं रोग निवारण सूत्र");
        QStringList convergent;
        for (const Planet &pl : chart.planets) {
            if (isOuter(pl.name))
                continue;
            // One vote per chart, at most five: D1 votes by house, the four divisions by their
            // afflicted flag. A planet in a D1 dusthana and afflicted in D6 and D60 scores 3 and
            // converges; one afflicted only in D8 and D30 scores 2 and does not. This is the only
            // use of the D60 list.
            const int count = int(dusthana(pl.house)) + int(afflictedPlanet(d6, pl.name)) +
                              int(afflictedPlanet(d8, pl.name)) + int(afflictedPlanet(d30, pl.name)) +
                              int(afflictedPlanet(d60, pl.name));
            if (count >= 3)
                convergent << pl.name;
        }
        // One convergent planet is enough to raise the level, and the mahadasha lord among them
        // raises it further. With Mars and Saturn convergent, MD Mars gives the alert and MD Venus
        // gives Elevated Convergence.
        if (!convergent.isEmpty())
            p.level = convergent.contains(MD) ? S("Critical Multi-Varga Alert") : S("Elevated Convergence");
        else
            p.level = harsha || sarala || vimala ? S("Benefic Armor & Convalescence") : S("Moderate Equilibrium");
        p.focus = S("Cross-Triangulated Alignment of D1, D6, D8, D30, and D60");
        // Without convergence the two period lords are listed, so the card still names planets.
        p.affectedPlanets = convergent.isEmpty() ? QStringList{MD, AD} : convergent;
        // The same planet list fills both placeholders, joined by commas for %1 and by "and" for
        // %2.
        p.reading = convergent.isEmpty()
                        ? S("Cross-divisional analysis demonstrates substantial karmic balance. Afflictions present in "
                            "D1 are successfully buffered and insulated by benefic alignments in D6, D8, or D30, "
                            "indicating that any physical ailments will be responsive to standard clinical medicine and "
                            "Ayurvedic lifestyle tuning.")
                        : S("Deep cross-varga triangulation confirms that %1 is simultaneously afflicted across 3 or "
                            "more divisional charts (D1 physical body, D6 acute sickness, D8 surgical trauma, D30 "
                            "chronic arishta, and D60 root karma). This represents a Triple-Confirmed Karmic Focus. "
                            "Allopathic preventative diagnostics must focus urgently on the tissues governed by %2.")
                              .arg(convergent.join(S(", ")), convergent.join(S(" and ")));
        // The third entry is assembled from the yoga flags. The spaces after the first two names
        // separate them, so harsha and vimala together read "(Harsha Vimala)". The empty QString
        // gives both arms of each conditional the same type.
        p.diseases = {S("Multi-chart confirmed vulnerability requiring synchronized medical & spiritual protocols"),
                      S("Physical manifestation in D1 reinforced by acute D6 friction and deep D30 roots"),
                      S("Vipareeta Raja Yoga armor (") + (harsha ? S("Harsha ") : QString()) +
                          (sarala ? S("Sarala ") : QString()) + (vimala ? S("Vimala") : QString()) +
                          S(") provides extraordinary convalescence power"),
                      S("Targeted organ systems require annual baseline diagnostic imaging and pathology tests")};
        p.tissues = {S("Multi-Systemic Homeostasis"), S("Primary Vital Organs"), S("Ojas Immunity Matrix")};
        p.timing = S("Peak attention required during current Vimshottari Mahadasha: %1-%2.").arg(MD, AD);
        p.herbalRemedy = S("Holistic Tridosha balancing diet; seasonal Panchakarma detoxification; daily Pranayama and "
                           "Surya Namaskar.");
        p.rudraksha = S("Comprehensive Siddha Mala or Lagnesh + Roga Karaka bio-magnetic combination Rudraksha.");
        p.mantra = S("Combined Maha Mrityunjaya Mantra and Sri Vishnu Sahasranama Stotram.");
        p.seva = S("Strict adherence to mandatory karma: Regular clinical checkups, healthy satvik diet, and dedicated "
                   "humanitarian seva.");
        out << p;
    }
    return out;
}

#undef S

} // namespace vt

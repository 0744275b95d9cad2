/*
 * Turns a planet name into a set of five remedy texts by way of a fixed table held in memory. The
 * name is first converted to a number by the dignity helper, and that number picks the row, so the
 * row order here and the numbering there form one contract that has to change together. A name the
 * helper does not number falls through to a general row at the end, which means a caller gets
 * filled-in texts either way and has no error to check. Nothing is computed from a chart, and the
 * table is not altered after it is built.
 */
#include "utils/astro_yogas.h"
#include "utils/astro_dignity.h"

#include <array>

// The per-planet remedy table of the yoga engine.
namespace vt {

// The result is returned by value, so the caller owns its copy and can edit it without touching
// the table. The copy is cheap because QString shares its character data until one side is
// modified. The return value does not tell whether the name was recognised: the fallback looks
// like any other remedy, and its first text, "5-Mukhi Rudraksha", closely resembles the Jupiter
// row's "5-Mukhi (Panchabrahma) or 11-Mukhi Rudraksha". A caller that needs to know the difference
// must test the name itself.
YogaRemedy AstroYogas::getRemedyForPlanet(const QString &planet) {
    // Built once, on the first call, and kept until the program ends; C++ guarantees a single
    // initialisation even if several threads arrive together. Rows 0 to 8 run Sun, Moon, Mars,
    // Mercury, Jupiter, Venus, Saturn, Rahu, Ketu, and row 9 is the default. Each row fills
    // YogaRemedy by position: rudraksha, bioMagneticAction, mantra, charity, karmicAtonement. All
    // five are QString, so two swapped texts, or two swapped rows, still compile and simply show
    // up under the wrong heading or planet. An eleventh row would not compile, but a dropped one
    // would leave the last element with empty strings and shift the rows after it.
    static const std::array<YogaRemedy, 10> rows = {{
        {QStringLiteral("1-Mukhi (or 12-Mukhi Surya Rudraksha)"),
         QStringLiteral("Emits high-frequency electromagnetic resonance that invigorates cellular mitochondria, balances the pineal gland, and stimulates the cardiac pacemaker cells to normalize blood pressure."),
         QStringLiteral("Om Hram Hreem Hroum Sah Suryaya Namah (7,000 repetitions or 108 times daily at sunrise)"),
         QStringLiteral("Donate whole wheat grain, jaggery (gur), copper vessel, ruby, or red cloth to elderly scholars or father-figures on Sunday morning before 10 AM. Perform Anna Daanam (feeding cooked sweet wheat porridge to the needy)."),
         QStringLiteral("Pitri Rina (ancestral soul debt and disrespect towards elders/authority in past lives) is expiated through humility, Surya Arghya with copper pot, and serving father figures.")},
        {QStringLiteral("2-Mukhi (Ardhanareshwara) Rudraksha"),
         QStringLiteral("Bio-magnetic stabilization of autonomic neuro-transmitters, calming limbic emotional hyper-reactivity, balancing fluid-electrolyte homeostasis, and reducing cortisol surges."),
         QStringLiteral("Om Shram Shreem Shrom Sah Chandramase Namah (11,000 repetitions or 108 times daily at dusk)"),
         QStringLiteral("Donate white rice, raw cow milk, silver coin, white conch, or pearl to elderly women, mothers, or widows on Monday evening. Provide clean potable water to thirsty animals and travelers."),
         QStringLiteral("Matri Rina (unresolved sorrow caused to mother or maternal ancestors, emotional neglect) is neutralized by touching maternal feet daily and serving cows with fresh water.")},
        {QStringLiteral("3-Mukhi (Agni Deva) Rudraksha"),
         QStringLiteral("Regulates sympathetic nervous system adrenaline spikes, reduces cellular inflammatory markers (CRP), cleanses bone marrow circulation, and stabilizes digestive Agni."),
         QStringLiteral("Om Kram Kreem Kroum Sah Bhaumaya Namah (10,000 repetitions or 108 times daily on red asana)"),
         QStringLiteral("Donate red lentils (masoor dal), copper utensils, jaggery, red coral, or sweet boondi/halwa to blood donors, soldiers, or laborers on Tuesday afternoon. Feed sweet bread to monkeys or street dogs."),
         QStringLiteral("Bhratri Rina (past-life fraternal betrayal, aggression, property disputes with siblings or blood shedding) is atoned by supporting brothers, blood donation, and protecting helpless living beings.")},
        {QStringLiteral("4-Mukhi (Brahma) or 10-Mukhi Rudraksha"),
         QStringLiteral("Enhances prefrontal cortex neuroplasticity, clears neural synapses, balances the thyroid axis, and harmonizes bio-electric nervous conductance."),
         QStringLiteral("Om Bram Breem Broum Sah Budhaya Namah (9,000 repetitions or 108 times daily on green asana)"),
         QStringLiteral("Donate whole green mung dal, green vegetables, emerald, bronze bell, stationery/books to poor orphan students on Wednesday morning. Feed fresh green spinach or green grass (Chara) to cows."),
         QStringLiteral("Vidya & Vyapar Rina (past-life commercial dishonesty, cheating students, or breaking sacred promises) is expiated through scholarship funding, truthfulness, and feeding stray cows.")},
        {QStringLiteral("5-Mukhi (Panchabrahma) or 11-Mukhi Rudraksha"),
         QStringLiteral("Generates deeply grounding electromagnetic alpha-wave entrainment in the brain, balances hepatic lipid metabolism, and promotes arterial endothelial elasticity."),
         QStringLiteral("Om Gram Greem Groum Sah Gurave Namah (19,000 repetitions or 108 times daily at Brahma Muhurta)"),
         QStringLiteral("Donate yellow gram (chana dal), raw turmeric, pure cow ghee, yellow sapphire, saffron, or religious scriptures to Gurus, teachers, or temple priests on Thursday morning. Plant and water Peepal/Banana trees."),
         QStringLiteral("Guru Rina (disrespect to spiritual preceptors, neglect of moral ethics, breach of philosophical vows) is dissolved through humble prostration to teachers, pilgrimage, and unconditional reverence for wisdom.")},
        {QStringLiteral("6-Mukhi (Kartikeya) or 13-Mukhi (Kamadeva) Rudraksha"),
         QStringLiteral("Emits subtle electro-capacitive frequencies that optimize reproductive hormonal balance (testosterone/estrogen), skin epidermal regeneration, and microvascular renal perfusion."),
         QStringLiteral("Om Dram Dreem Droum Sah Shukraya Namah (16,000 repetitions or 108 times daily after sunset)"),
         QStringLiteral("Donate white sugar, pure cow ghee, white silk clothes, curd, silver, diamond/zircon, or fragrant white flowers to young underprivileged girls or blind persons on Friday. Respect and support women with dignified generosity."),
         QStringLiteral("Stri Rina (past-life emotional exploitation of women, vanity, squandering marital sanctity) is neutralized through unwavering respect towards women, protecting destitute maidens, and feeding white cows.")},
        {QStringLiteral("7-Mukhi (Mahalakshmi) or 14-Mukhi (Deva Mani) Rudraksha"),
         QStringLiteral("Stabilizes low-frequency bio-potentials in musculoskeletal tissues, strengthens bone mineral density, alleviates neuromuscular constriction, and balances lymphatic flow."),
         QStringLiteral("Om Pram Preem Proum Sah Shanaicharaya Namah (23,000 repetitions or 108 times daily under Peepal tree)"),
         QStringLiteral("Donate black sesame seeds, mustard oil in iron bowl (Chhaya Daan), black blanket, iron tongs, blue sapphire, or leather footwear to disabled persons, sweepers, or laborers on Saturday evening. Feed black dogs and crows."),
         QStringLiteral("Karmic Labor Debt (past-life exploitation of servants, tyranny over weak or laborers) is eradicated by serving elderly disabled people, offering footwear, and honoring the working class with dignity.")},
        {QStringLiteral("8-Mukhi (Lord Ganesha / Asthamurti) Rudraksha"),
         QStringLiteral("Shields cellular aura from environmental electromagnetic turbulence (EMF), mitigates psychic hallucination/paranoia, and normalizes erratic cardiac arrhythmic spikes."),
         QStringLiteral("Om Bhram Bhreem Bhroum Sah Rahave Namah (18,000 repetitions or 108 times daily after nightfall)"),
         QStringLiteral("Donate black mustard seeds, dark blue/striped blankets, lead metal, coconut (flowed in running river), radish, or hessian cloth to sweepers or lepers on Saturday night. Feed bread soaked in milk to stray dogs."),
         QStringLiteral("Sarpa & Chhal Rina (past-life deceit, sorcery, illicit wealth accumulation, harming serpents or nature) is neutralized through Nag Kanya Puja, feeding street dogs, and planting holy basil / Neem trees.")},
        {QStringLiteral("9-Mukhi (Maa Durga) or Ganesha Rudraksha"),
         QStringLiteral("Resonates with the nervous autonomic plexuses to dissolve phantom sensory pains, alleviates sudden immune flare-ups, and facilitates deep meditational transpersonal absorption."),
         QStringLiteral("Om Stram Streem Stroum Sah Ketave Namah (17,000 repetitions or 108 times daily at sunrise)"),
         QStringLiteral("Donate multi-colored (two-toned) blanket, sesame seeds, sour curd, bananas, cat's eye gemstone, or sharp steel knife to monks, renunciants, or orphanages on Tuesday/Sunday. Feed two-colored dogs and birds."),
         QStringLiteral("Kula Rina (past-life betrayal of spiritual lineage or abandonment of spiritual vows) is atoned by selfless service in pilgrimage hermitages, feeding stray dogs, and practicing silent Dhyana.")},
        {QStringLiteral("5-Mukhi Rudraksha"),
         QStringLiteral("General bio-magnetic balancing of cellular prana and cardiovascular rhythm."),
         QStringLiteral("Om Namah Shivaya (108 times daily)"),
         QStringLiteral("Perform general Anna Daanam (feeding hungry living beings) and offering fresh water to birds."),
         QStringLiteral("Kriyamana karma harmonized through righteous lifestyle and selfless charity.")},
    }};
    // How names are matched is decided wholly by grahaIndex, so spelling rules belong there and
    // not here. This function relies on two things from it: a negative number means the name is
    // not a graha, and any other number is the planet's position in the Sun to Ketu order used by
    // the rows above.
    const int i = dignity::grahaIndex(planet);
    // Negative values are caught before indexing because std::array's operator[] does no bounds
    // check, and -1 would read outside the table. For example, 0 gives the Sun row with the
    // "Suryaya" mantra, 6 gives Saturn's, 8 gives Ketu's, and -1 becomes 9, the default row with
    // "Om Namah Shivaya". There is no upper check, so the index must stay within 0 to 8. If a
    // planet is ever added, the array size, the position of the default row and the literal 9 have
    // to move together.
    return rows[i < 0 ? 9 : i];
}

} // namespace vt

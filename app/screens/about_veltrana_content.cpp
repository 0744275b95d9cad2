// The About page's texts.
#include "screens/about_veltrana_screen.h"

namespace vt {

namespace {

using K = AboutBlock::Kind;

// The initialisers follow the block's field order: kind, text, icon, items. Decoding as UTF-8
// keeps any non-ASCII character in the literal intact. Line breaks stay in the text, which the
// last card uses to set its sentences on separate lines within one paragraph.
AboutBlock para(const char *t) { return {K::Paragraph, QString::fromUtf8(t), {}, {}}; }
// Differs from para only in its kind, so whatever draws the block has to choose the weight from
// the kind; the text itself carries no markup.
AboutBlock bold(const char *t) { return {K::Bold, QString::fromUtf8(t), {}, {}}; }
// Takes the icon first and the text second, the opposite of the order inside the block. Both are
// plain C strings, so swapping them compiles without complaint and would show the icon's name as
// the sentence.
AboutBlock highlight(const char *icon, const char *t) {
    // Latin-1 is enough for the icon because the names passed here are plain ASCII identifiers,
    // while the sentence goes through UTF-8 like the other texts.
    return {K::Highlight, QString::fromUtf8(t), QString::fromLatin1(icon), {}};
}
// In the calls below the first item is a lead-in sentence and the points follow it, which matches
// listText, where the first entry gets no bullet. A new list without a lead-in would therefore
// lose the bullet on its first point. Commas alone separate the items: long ones are split into
// adjacent literals that the compiler joins, so a forgotten comma silently merges two points into
// one. The kind is given only for the bold variant.
AboutBlock points(std::initializer_list<const char *> items, K kind = K::List) {
    QStringList l;
    // Copies each literal into a QString in the order written, so the block owns its texts and
    // does not depend on the initializer list, which ends with the call.
    for (const char *i : items) l << QString::fromUtf8(i);
    // Text and icon stay empty for a list; the lead-in is the first item and not the text field,
    // so code that reads only the text finds nothing here.
    return {kind, {}, {}, l};
}

} // namespace

QString AboutContent::heroHeading() {
    // The adjacent literals become one string at compile time. The space before each closing quote
    // is what keeps the words apart at a join, so keep it when rewrapping the lines.
    return QStringLiteral("Advanced Vedic Astrology Software – Understand Your Karma. Recognize Your Opportunities. "
                          "Navigate Your Life.");
}

// Returns plain text without markup or line breaks, so the wrapping is left to whatever shows it.
// The text is fixed and does not pass through a translation call here.
QString AboutContent::heroParagraph() {
    return QStringLiteral("Veltrana is a multi-platform Vedic astrology software created to bring the ancient wisdom "
                          "of Indian astrology into the modern digital world. Our mission is to make astrology easier "
                          "to understand, explore and apply in everyday life through the help of technology.");
}

// Turns a list block's items into one string for a single label: "Ask:", "One" and "Two" become
// "Ask:", then "• One" and "• Two" on lines of their own. A single item comes back unchanged, with
// no bullet.
QString AboutContent::listText(const QStringList &items) {
    // An empty list has to leave here, because first() requires at least one item.
    if (items.isEmpty()) return {};
    // Starts from a copy of the lead-in; appending to it detaches the string's shared data, so the
    // caller's list keeps its first item as it was.
    QString s = items.first();
    // Starts at 1 because item 0 is already in the string. The line break goes in front of each
    // bullet, so the result has none at its end and a label gets no blank last line.
    for (int i = 1; i < items.size(); ++i) s += QStringLiteral("\n• ") + items[i];
    return s;
}

namespace {

// The cards of the page, in their order.
const QList<AboutCard> kCards = {
        {1, "explore_rounded", "Our Vision: Astrology Is Like a GPS for Life",
         {para("Life is a long journey. Before setting out on a long road trip, we look at the weather forecast. The "
               "forecast cannot change the weather, but it helps us prepare: we carry an umbrella, take another route "
               "or simply drive more carefully."),
          highlight("navigation_rounded",
                    "Astrology is like a GPS for life. It cannot guarantee that every difficulty will disappear, but it "
                    "can offer insights into the possible nature of the journey ahead."),
          points({"Through Vedic Astrology and birth chart analysis, we aim to help people explore:",
                "Why certain situations repeatedly occur in their lives.",
                "Why some periods feel favourable while others bring challenges.",
                "Which areas of life may require greater attention.",
                "What upcoming Mahadasha and Antardasha periods may indicate.",
                "How planetary transits may influence different areas of life.",
                "How to prepare themselves for different circumstances."}),
          bold("Our objective is not simply to predict what might happen. We want to help people understand WHY certain "
               "patterns may exist, WHEN particular periods deserve attention, and WHAT they can do to respond more "
               "consciously.")}},
        {2, "spa_rounded", "Understanding the Roots: D60 Shashtiamsha and Karmic Astrology",
         {para("Veltrana gives special importance to the D60 (Shashtiamsha) chart and its traditional link with deeper "
               "karmic influences. To understand the fruits, one must first understand the roots: a tree with weak "
               "roots bears poor fruit however carefully its branches are tended, and surface-level planetary "
               "combinations alone give an incomplete picture."),
          highlight("park_rounded", "Don't just look at the fruits. Understand the roots."),
          points({"The D60 chart is traditionally studied in Vedic Astrology for deeper karmic interpretations. Our "
                "approach is to explore these deeper astrological dimensions alongside the birth chart and other "
                "relevant divisional charts:",
                "Deeper karmic patterns reflected in traditional astrological interpretations.",
                "Repeated challenges and experiences.", "Planetary influences across different areas of life.",
                "Connections between different divisional charts.",
                "The possible underlying factors behind recurring situations."})}},
        {3, "history_edu_rounded", "Moola Dasha: Understanding the Roots and Timing of Events",
         {para("A deeper focus on Moola Dasha is a distinctive part of our approach. Studied together with the birth "
               "chart, the D60 chart and other factors, it offers further views on how events may unfold during the "
               "planetary periods of a life."),
          highlight("hourglass_top_rounded",
                    "We don't just want to understand when something may happen. We want to explore the deeper roots "
                    "behind it."),
          points({"We aim to explore questions such as:",
                "What may be the deeper astrological roots of a particular situation?",
                "Which planetary periods deserve greater attention?",
                "Why might certain life experiences become prominent during specific periods?",
                "Which areas of life may require preparation?",
                "How do different planetary periods connect with the overall birth chart?"})}},
        {4, "diamond_outlined", "Karma Before Gemstones: Our Philosophy on Remedies",
         {para("We do not believe in blindly recommending gemstones or suggesting that every planetary difficulty can be "
               "solved by purchasing an expensive gemstone. Our philosophy is different."),
          highlight("volunteer_activism_rounded",
                    "Before searching for external remedies, we should try to understand and improve our own karma."),
          para("Gemstones, Rudraksha, mantras and puja have their place in traditional practice, but they are neither "
               "guaranteed solutions nor replacements for personal responsibility. Awareness, right action, compassion, "
               "discipline and the fulfilment of one's duties remain essential. Veltrana helps to find the areas of "
               "life that need attention through astrological calculation and interpretation."),
          points({"We encourage people to ask:", "What area of my life needs attention?",
                "What can I learn from my current planetary period?", "Am I repeating the same mistakes?",
                "What responsibilities should I fulfil?", "What positive actions can I take?"})}},
        {5, "grain_rounded", "Rudraksha, Puja and the Hidden Opportunities of Karma",
         {para("What really happens when we wear a Rudraksha or perform a Puja? Such practices are meaningful parts of a "
               "spiritual journey, but they are not meant for expecting miracles or for waiting until every problem "
               "vanishes by itself."),
          {K::Example, QStringLiteral("An Example: Understanding Saturn-Venus Dasha"), {},
           {QStringLiteral("A person whose chart shows challenges with Venus is advised to wear a Rudraksha and to "
                           "perform a Puja before the Saturn-Venus Dasha begins, and does both with devotion."),
            QStringLiteral("A few days later, on the way home from the temple, a hungry woman asks them for food. "
                           "They hesitate, thinking of the time, and walk on."),
            QStringLiteral("Yet that encounter was the real opportunity: the chance to practise the very compassion and "
                           "generosity that the Rudraksha and the Puja were meant to awaken.")}},
          highlight("shield_moon_rounded",
                    "No remedy should become an excuse to avoid good karma. A spiritual practice may support our "
                    "journey, but it cannot replace our responsibility to act.")}},
        {6, "medical_services_rounded", "Medical Astrology: Exploring Health Through Vedic Astrology",
         {para("Veltrana has a dedicated and detailed Medical Astrology module based on traditional Vedic principles. "
               "Medical astrology studies how planetary positions, signs, houses and divisional charts relate to "
               "health and to the constitution of the body."),
          points({"Through our detailed Medical Astrology section, users can explore:",
                "Traditional Vedic Medical Astrology principles & health-related planetary combinations.",
                "Planetary associations with different body parts, organs, and physiological systems.",
                "Twelve-house analysis from a traditional health astrology perspective.",
                "Dasha and Antardasha analysis related to traditional health interpretations.",
                "Multi-varga triangulation (D1, D6 Shashtamsha, D8, D30, D60).",
                "Traditional astrological remedies associated with planetary influences."}),
          {K::Notice,
           QStringLiteral("Important Medical Notice: Medical Astrology is a traditional astrological practice, not a "
                          "scientifically established method of diagnosing, predicting, preventing, or treating "
                          "disease. Veltrana does not replace medical professionals, investigations, or treatment. "
                          "Users should consult qualified healthcare professionals for all health concerns. No "
                          "astrological remedy should delay or replace medical care."),
           {},
           {}}}},
        {7, "menu_book_rounded", "Lal Kitab Astrology: Traditional Analysis and Remedies",
         {para("Veltrana has dedicated Lal Kitab modules. Lal Kitab has its own approach to planetary placements, "
               "houses, interpretation and remedies, and we present it in a structured and accessible way."),
          points({"Our Lal Kitab modules focus on:", "Lal Kitab Kundli Analysis & 12-Year Nabalig Activation Cycle.",
                "Planetary Placements in Different Houses (Graha Phala vs Rashi Phala).",
                "Sleeping Houses (Soya Ghar) and Kismat Planet Awakening.",
                "Traditional Lal Kitab Remedies (Upay) & Karma-Oriented Precautions.",
                "House-Wise Astrological Analysis & Dharmi / Andha Teva checks."})}},
        {8, "hub_rounded", "One Platform, Multiple Branches of Vedic Astrology",
         {para("Our vision is to bring different branches of traditional astrology together through one unified "
               "software ecosystem:"),
          {K::Branches, {}, {}, {}}}},
        {9, "devices_rounded", "Technology Meets Traditional Astrology",
         {para("Ancient knowledge should not remain out of reach simply because it requires complex calculations. "
               "Technology makes astrology easier to explore, organise and understand, which is why Veltrana is built "
               "as a multi-platform software ecosystem."),
          {K::Platforms, {}, {}, {}},
          para("Place coordinates of the built-in city atlas: GeoNames (geonames.org), licensed under CC BY 4.0.")}},
        {10, "stars_rounded", "What Makes Veltrana Different?", {{K::Differences, {}, {}, {}}}},
        {11, "handshake_rounded", "Our Honest Commitment",
         {para("We do not claim to have all the answers. We do not claim that astrology can solve every problem, or "
               "that a gemstone, a Rudraksha or a Puja can guarantee a result. We are still learning, and Veltrana is "
               "an effort built with limited knowledge, sincere intentions and deep respect for traditional wisdom."),
          points({"We believe astrology should encourage people to become:", "More conscious, not fearful.",
                "More responsible, not dependent.", "More thoughtful, not blindly superstitious.",
                "More prepared, not helpless.", "More compassionate, not self-centred."},
               K::BoldList)}},
        {12, "light_mode_rounded", "Our Philosophy in One Thought",
         {para("You can study your birth chart.\nYou can understand your planetary periods.\nYou can explore your "
               "karmic roots through D60.\nYou can study Moola Dasha.\nYou can prepare for your coming dashas.\nYou can "
               "wear Rudraksha and perform Puja with devotion.\n\nBut when life presents an opportunity to do the right "
               "thing, you must act.\nYou cannot expect external remedies to replace your responsibilities.\nYou "
               "cannot expect a Puja to do what your karma asks of you."),
          highlight("wb_sunny_rounded",
                    "Astrology may help you understand the journey. Spiritual practices may support you along the way. "
                    "But your actions remain an important part of your life's story.")}},
};

} // namespace

// Hands out the constant list itself, without a copy. That list is built during start-up, unlike
// the tile lists below, which are built on first use, so do not call this from the initialiser of
// a global in another source file. The card numbers are written by hand as 1 to 12 in list order;
// inserting or moving a card means renumbering those after it. The Branches, Platforms and
// Differences blocks carry only their kind, with no text or items, so their content has to come
// from the three functions below.
const QList<AboutCard> &AboutContent::cards() { return kCards; }

// Tiles for the block of kind Branches in card 8. Each is a title, a line of detail and an icon
// name, in that order, and all three are filled here, unlike in the two lists that follow.
const QList<AboutTile> &AboutContent::branches() {
    // Built on the first call and kept until the program ends. The language makes this
    // initialisation safe when several threads arrive at once, and later calls only return the
    // finished list.
    static const QList<AboutTile> list = {
        {"Vedic Astrology", "D1 Birth Chart, D9 Navamsha, D60 Shashtiamsha, 16 Divisional Charts, Planets & Houses",
         "donut_large_rounded"},
        {"Predictive Astrology", "Moola Dasha, Vimshottari Mahadasha, Antardasha, Gochara Transits & Event Timing",
         "timeline_rounded"},
        {"Specialized Systems", "Medical Astrology, Lal Kitab Astrology, KP System, Jaimini Chara Dasha & Ashtakavarga",
         "medical_services_outlined"},
        {"Spiritual Guidance", "Rudraksha Selection, Puja Guidance, Beej Mantras, Karma Alignment & Daan Seva",
         "self_improvement_rounded"},
    };
    // The reference stays valid for the rest of the run because the list is static, so a caller
    // may hold on to it without copying the tiles.
    return list;
}

// Tiles for the block of kind Platforms in card 9, where they stand between two paragraphs.
const QList<AboutTile> &AboutContent::platforms() {
    // The middle field is left empty on purpose of layout order: the detail comes before the icon,
    // so dropping the braces would move the icon name into the detail.
    static const QList<AboutTile> list = {
        {"Android Mobile", {}, "phone_android_rounded"},
        {"Web Cloud", {}, "language_rounded"},
        {"Windows PC", {}, "desktop_windows_rounded"},
        {"macOS Desktop", {}, "laptop_mac_rounded"},
    };
    return list;
}

// Tiles for the block of kind Differences, which is the whole body of card 10: were this list
// empty, that card would have a title and nothing under it.
const QList<AboutTile> &AboutContent::differences() {
    // These tiles have a title and a detail but an empty icon name, so code drawing them must not
    // count on an icon. Their order here is the order in which a caller walking the list meets
    // them.
    static const QList<AboutTile> list = {
        {"Deeper Astrological Analysis", "Special attention to D60, Moola Dasha, and interconnected chart interpretations.", {}},
        {"Beyond Basic Predictions",
         "Exploring deeper astrological factors behind events rather than surface-level predictions.", {}},
        {"Karma-Oriented Philosophy",
         "Encouraging self-responsibility, compassion, and recognizing opportunities for positive action.", {}},
        {"Thoughtful Remedies", "No blind gemstone selling or unrealistic promises; focus on conscious karma improvement.", {}},
        {"Specialized Astrology Modules", "Full integration of Medical Astrology, Lal Kitab, Panchang, and Divisional Charts.", {}},
        {"Modern Multi-Platform Technology", "Seamless parity across Android, Web, Windows, and macOS.", {}},
    };
    return list;
}

} // namespace vt

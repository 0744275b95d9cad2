// Composed texts answered through a phrase key with placeholders: the values
// are translated on their own, a reading of several known sentences is
// answered sentence by sentence, and a value no source knows leaves the
// whole text unanswered (so that it is never half translated).
#include "services/offline_astrology_dictionary.h"

#include <gtest/gtest.h>

using vt::OfflineAstrologyDictionary;

namespace {

struct Case {
    const char *lang;
    const char *text;
    const char *expected; // nullptr: no answer
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.lang << " | " << c.text; }

class ComposedTexts : public ::testing::TestWithParam<Case> {};

TEST_P(ComposedTexts, Translate) {
    const Case &c = GetParam();
    const auto got = OfflineAstrologyDictionary::translateUncached(QString::fromUtf8(c.text), QString::fromLatin1(c.lang));
    if (!c.expected) {
        EXPECT_FALSE(got.has_value()) << got.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->toStdString(), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ComposedTexts,
    ::testing::Values(
        // one value, placed where each language puts it
        Case{"hi", "Sub-periods of Mercury", "बुध की अन्तर्दशाएँ"},
        Case{"de", "Sub-periods of Mercury", "Unterperioden von Merkur"},
        // two values in swapped order; a number stays as it is
        Case{"hi", "1255 days remaining in Mercury", "बुध में 1255 दिन शेष"},
        Case{"de", "1255 days remaining in Mercury", "Noch 1255 Tage in Merkur"},
        // a mark right after the placeholder
        Case{"de", "59.8% Completed", "59.8% abgeschlossen"},
        // a list of names, item by item
        Case{"hi", "Sleeping Planets: Jupiter, Saturn", "सुप्त ग्रह: गुरु, शनि"},
        // a list after a label: every name, not the label alone
        Case{"ta", "Planets: Saturn, Jupiter", "கிரகங்கள்: சனி, குரு"},
        // a yoga name inside a sentence's list
        Case{"de", "Harsha Yoga (Moon in House 12)", "Harsha-Yoga (Mond in Haus 12)"},
        // the same placeholder twice must hold the same value
        Case{"de",
             "Sun is placed in house 8 (Capricorn), which is ruled by Saturn. This placement strongly influences sudden "
             "events, transformation, secrets, longevity, and hidden karma. Because Mars represents authority, ego, "
             "father, leadership, and soul purpose, you will see these themes manifesting prominently in this area of "
             "your life.",
             nullptr},
        // a name Spanish writes as English does still counts as answered
        Case{"es", "⭐ Vasi Yoga", "⭐ Vasi Yoga"},
        // a mark before a key that holds a mark of its own
        Case{"hi", "✦ 🔮 Special Yogas in D9: Auspicious combinations formed include: Vasi Yoga, Pasha Yoga. These yogas "
                   "amplify the favorable manifestations of this divisional chart.",
             "✦ 🔮 D9 में विशेष योग: बनने वाले शुभ योगों में शामिल हैं: वाशि योग, पाश योग। ये योग इस वर्ग कुण्डली के अनुकूल "
             "फलों को बढ़ाते हैं।"},
        // the date as the date rules write it, the time as it stands
        Case{"de", "29 Jan 2026, 10:16 PM", "29 Jan. 2026, 10:16 PM"},
        // a nakshatra's own number is no pada
        Case{"hi", "Nakshatra: Shravana (22)", "नक्षत्र: श्रवण (22)"},
        Case{"hi", "Nakshatra: Shravana (3)", "नक्षत्र: श्रवण (पाद 3)"},
        // a value no source knows: no half translation
        Case{"hi", "Sub-periods of Zorblax", nullptr},
        Case{"de", "Sleeping Planets: Jupiter, Zorblax", nullptr}));

// A reading made of a fixed head sentence and one sentence per planet.
INSTANTIATE_TEST_SUITE_P(
    Sentences, ComposedTexts,
    ::testing::Values(
        Case{"de",
             "In the 4 house from divisional Lagna, Sun, Jupiter is placed in Taurus. This house represents home, peace, "
             "property, mother and inner happiness. Sun brings authority, ego, father, leadership and soul purpose into "
             "this house. Jupiter brings wisdom, children, guru, dharma, wealth and protection into this house. ",
             "Im Haus 4 vom Varga-Lagna steht Sonne, Jupiter in Stier. Dieses Haus steht für Heim, Frieden, Besitz, "
             "Mutter und inneres Glück. Sonne bringt Autorität, Ego, Vater, Führung und Seelenbestimmung in dieses Haus. "
             "Jupiter bringt Weisheit, Kinder, Guru, Dharma, Wohlstand und Schutz in dieses Haus."},
        Case{"hi",
             "Exceptional karmic rewards unlocking. Major success and past-life merits manifesting easily. Placed in a "
             "Kendra (7th house), these events will be highly visible and directly impact your core life pillars.",
             "असाधारण कर्मफल खुल रहे हैं। बड़ी सफलता और पूर्वजन्म के पुण्य सहज रूप से फलित हो रहे हैं। केन्द्र (7वें "
             "भाव) में स्थित होने से ये घटनाएँ स्पष्ट दिखेंगी और आपके जीवन के मूल स्तम्भों को सीधे प्रभावित करेंगी।"},
        // a label on the first line does not take the next lines as its value
        Case{"hi",
             "• Satya vs. Maya: Janma Lagna reflects your intrinsic reality (Satya), soul character, and health. Arudha "
             "Lagna (Pada Lagna) reflects how the world perceives, values, and rewards you (Maya).\n• Planets in the 11th "
             "from AL define the primary sources of your financial prosperity and wealth accumulation.",
             "• सत्य बनाम माया: जन्म लग्न आपकी आन्तरिक वास्तविकता (सत्य), आत्मिक चरित्र और स्वास्थ्य दर्शाता है। आरूढ़ लग्न "
             "(पाद लग्न) दर्शाता है कि संसार आपको कैसे देखता, आँकता और पुरस्कृत करता है (माया)।\n• AL से एकादश भाव के ग्रह "
             "आपकी आर्थिक समृद्धि और धन संचय के मुख्य स्रोत बताते हैं।"},
        // one unknown sentence leaves the reading unanswered
        Case{"de",
             "Exceptional karmic rewards unlocking. Major success and past-life merits manifesting easily. The moon "
             "hums quietly tonight.",
             nullptr}));

} // namespace

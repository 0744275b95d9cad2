// The long texts of the detail views (a yoga card opened, the D1 ⮀ D60
// cards, a festival's sheet, a temple's darshan panel) come from the engines
// and the built-in tables, often composed with chart values. Every one of
// them must come back from the offline dictionary in every language, so a
// text edited in the code without its key is caught here.
#include "models/hindu_festival_model.h"
#include "utils/festival_list.h"
#include "models/temple_model.h"
#include "services/offline_astrology_dictionary.h"
#include "utils/astro_yogas.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace vt;

namespace {

const char *const kGrahas[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
const char *const kSigns[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                              "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Charts from a fixed seed: enough of them that every yoga family, remedy
// row and D1 ⮀ D60 verdict turns up, with nodes opposite each other.
QList<KundliResult> sampleCharts(int count) {
    QRandomGenerator rng(7);
    QList<KundliResult> out;
    for (int i = 0; i < count; ++i) {
        KundliResult r;
        r.ascendantSignNo = int(rng.bounded(12)) + 1;
        const int rahu = int(rng.bounded(12)) + 1;
        for (int g = 0; g < 9; ++g) {
            Planet p;
            p.name = QString::fromLatin1(kGrahas[g]);
            p.signNo = g == 7 ? rahu : g == 8 ? (rahu + 5) % 12 + 1 : int(rng.bounded(12)) + 1;
            if (g == 1 && rng.bounded(3) == 0) p.signNo = r.planets[0].signNo; // new Moons too
            p.sign = QString::fromLatin1(kSigns[p.signNo - 1]);
            p.degree = rng.bounded(30.0);
            p.fullDegree = (p.signNo - 1) * 30 + p.degree;
            p.isCombust = rng.bounded(4) == 0;
            p.isRetrograde = rng.bounded(4) == 0;
            r.planets << p;
        }
        out << r;
    }
    return out;
}

void addRemedy(QStringList &out, const YogaRemedy &r) {
    out << QStringLiteral("Rudraksha Therapy: ") + r.rudraksha << QStringLiteral("Bio-Magnetic Action: ") + r.bioMagneticAction
        << r.mantra << r.charity << QStringLiteral("Karmic Atonement: ") + r.karmicAtonement;
}

// What the yoga tab shows of an opened card and of a D1 ⮀ D60 card.
QStringList yogaCardTexts() {
    QSet<QString> seen;
    QStringList out;
    const auto add = [&](const QStringList &texts) {
        for (const QString &t : texts)
            if (!t.isEmpty() && !seen.contains(t)) {
                seen.insert(t);
                out << t;
            }
    };
    for (const KundliResult &chart : sampleCharts(300)) {
        for (const YogaResult &y : AstroYogas::calculateYogas(chart)) {
            QStringList texts{y.name, y.description, QStringLiteral("Classical Formula: ") + y.formula};
            addRemedy(texts, y.remedy);
            add(texts);
        }
        for (const PlanetD1D60Comparison &c : AstroYogas::calculateD1D60Comparison(chart)) {
            QStringList texts{c.verdictTitle, c.verdictText, c.d1Dignity, c.d60Dignity};
            addRemedy(texts, c.remedy);
            add(texts);
        }
    }
    return out;
}

QStringList festivalSheetTexts() {
    QStringList out;
    for (const HinduFestival &f : festivals::calculateLocalFestivals(2026))
        out << f.name << f.deity << f.hinduMonth << f.tithi << f.paksha << f.significance << f.astrologicalSignificance
            << f.ritualsAndUpay;
    return out;
}

QStringList templeTexts() {
    QStringList out;
    for (const TempleModel &t : temples::builtIn(QString())) out << t.name << t.deity << t.aartiSchedule;
    return out;
}

// A word of three Latin letters or more, other than the codes every language
// writes as they are (D60, AM/PM, CRP, EMF).
bool hasEnglishWord(const QString &s) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QSet<QString> codes{"CRP", "EMF"};
    for (auto it = word.globalMatch(s); it.hasNext();)
        if (!codes.contains(it.next().captured(0))) return true;
    return false;
}

} // namespace

TEST(DetailTexts, EveryLanguageTranslatesWhatTheDetailViewsShow) {
    struct Source {
        const char *what;
        QStringList texts;
    };
    const Source sources[] = {{"yoga cards", yogaCardTexts()}, {"festival sheets", festivalSheetTexts()}, {"temples", templeTexts()}};
    // The sample must reach the families that matter, or the check proves little.
    const QStringList &yogas = sources[0].texts;
    for (const char *family : {"Planets flank the Moon on both sides", "A powerful stellium of", "Although ",
                               "A beacon of divine grace!", "Dual affliction operating", "Balanced strength between Lagna Lord"})
        EXPECT_TRUE(std::any_of(yogas.begin(), yogas.end(), [&](const QString &t) { return t.startsWith(QLatin1String(family)); }))
            << family;
    const QSet<QString> latinScript{"de", "es", "fr", "it", "vi"};
    for (const QString &code : OfflineAstrologyDictionary::languageCodes().mid(1)) {
        for (const Source &s : sources) {
            QStringList missing;
            for (const QString &t : s.texts) {
                const auto r = OfflineAstrologyDictionary::translate(t, code);
                // The Latin-script languages write many names and Sanskrit terms as English does
                // ("Neechabhanga Raja Yoga (Venus)"); the others never give the English back.
                if (!r || r->isEmpty() || (*r == t && !latinScript.contains(code))) missing << t;
                // The other scripts keep no English word: a part left English is a gap too.
                else if (!latinScript.contains(code) && hasEnglishWord(*r)) missing << t + QStringLiteral(" → ") + *r;
            }
            EXPECT_TRUE(missing.isEmpty()) << code.toStdString() << ", " << s.what << ": " << missing.size() << " of "
                                           << s.texts.size() << " untranslated, first: " << missing.value(0).toStdString();
        }
    }
}

// Composed values go in translated: a list of grahas name by name, a house
// number as it stands, a bullet list of dignities item by item.
TEST(DetailTexts, ComposedValuesAreTranslatedInPlace) {
    const QString stellium = QStringLiteral(
        "A powerful stellium of 4 planets (Sun, Mars, Venus, Saturn) concentrated in House 7. Creates intense soul focus, "
        "profound philosophical detachment, ascetic tendencies, and deep spiritual renunciation.");
    for (const QString &code : OfflineAstrologyDictionary::languageCodes().mid(1)) {
        const auto r = OfflineAstrologyDictionary::translate(stellium, code);
        ASSERT_TRUE(r) << code.toStdString();
        for (const char *g : {"Sun", "Mars", "Venus", "Saturn"})
            EXPECT_TRUE(r->contains(*OfflineAstrologyDictionary::planetName(QString::fromLatin1(g), code)))
                << code.toStdString() << ": " << g << " in " << r->toStdString();
        EXPECT_TRUE(r->contains(QLatin1Char('7'))) << r->toStdString();
        const auto chip = OfflineAstrologyDictionary::translate(QStringLiteral("Kendra Angle • Combust • Vakri"), code);
        ASSERT_TRUE(chip) << code.toStdString();
        EXPECT_EQ(chip->count(QStringLiteral(" • ")), 2) << chip->toStdString();
        EXPECT_FALSE(chip->contains(QLatin1String("Kendra Angle"))) << chip->toStdString();
    }
}

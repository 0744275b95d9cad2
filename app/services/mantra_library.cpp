/*
 * Supplies the mantra catalogue, adds the server's entries to it, and builds the addresses and
 * favourites lists that go with it. A compiled-in table is turned once into a shared list, which
 * serves both as the answer when a server reply is unusable and as the head of the merged list.
 * Server items carry few fields, so the remaining ones are filled with fixed texts. Address
 * building and favourite toggling are independent of the catalogue and depend only on their
 * arguments.
 */
#include "services/mantra_library.h"

#include "utils/json_read.h"

#include <QJsonArray>
#include <QSet>

namespace vt {

namespace {

// One compiled-in mantra. Rows are filled by position and nearly all members are plain text
// pointers, so two swapped values would still compile and end up in the wrong field. Each row
// needs four benefits, because the loop that copies them takes all four slots without a null test;
// only `planet` is tested for null. `category` is a comma-separated list without spaces, `avatar`
// and `cardBg` are bare file names, and an empty `audioUrl` means there is no recording.
struct Row {
    const char *id, *title, *sanskrit, *transliteration, *description, *meaning;
    const char *benefits[4];
    const char *whenToChant, *deity, *planet; // planet null: none
    const char *category, *purpose, *avatar, *cardBg, *audioUrl;
};

// clang-format off
const Row kRows[] = {
    {"venkateswara_1", "Om Namo Venkatesaya", "ॐ नमो वेंकटेशाय", "Om Namo Venkatesaya",
     "Brings divine grace, removes obstacles and fulfills desires.",
     "I bow to Lord Venkateswara (Morvik), the supreme savior who destroys suffering, dissolves karmic debts, and bestows infinite peace, abundance, and spiritual liberation.",
     {"Protection from financial crisis and sudden calamities", "Direct blessings of Lord Morvik and Goddess Padmavathi",
      "Removes long-standing hurdles in business and profession", "Fills home with harmony, auspicious vibrations, and grace"},
     "Chant on Saturdays, Ekadashi, and Friday evenings facing East. Best practiced during Brahma Muhurta (4:30 AM to 6:00 AM) with Tulsi Mala.",
     "Lord Venkateswara", nullptr, "Popular,Deity,Daily,Purpose", "Protection and Blessings", "mantra_avatar_morvik.png",
     "mantra_card_morvik.png", "uploads/media/audio/audio_1783497354_vishnu_sahasranama_chant_____108_divine_names.mp3"},
    {"hanuman_1", "Om Hanumate Namah", "ॐ हनुमते नमः", "Om Hanumate Namah",
     "Gives strength, courage, removes fear and negative energies.",
     "Salutations to Lord Hanuman, the mighty son of Vayu and devoted servant of Lord Rama, who grants fearless strength, unwavering devotion and protection from every evil force.",
     {"Removes fear, anxiety and the influence of negative energies", "Builds physical strength, stamina and courage in adversity",
      "Softens the hardships of Saturn, Sade Sati and Mangal Dosha", "Grants victory over enemies, disputes and court matters"},
     "Chant on Tuesdays and Saturdays at sunrise or after sunset facing South, with a Rudraksha or red coral mala before an image of Lord Hanuman.",
     "Lord Hanuman", "Saturn", "Popular,Deity,Daily,Purpose", "Strength and Courage", "mantra_avatar_hanuman.png",
     "mantra_card_hanuman.png", ""},
    {"shiva_mrityunjaya", "Mahamrityunjaya Mantra",
     "ॐ त्र्यम्बकं यजामहे सुगन्धिं पुष्टिवर्धनम्। उर्वारुकमिव बन्धनान् मृत्योर्मुक्षीय माऽमृतात्॥",
     "Om Tryambakam Yajamahe Sugandhim Pushtivardhanam, Urvarukamiva Bandhanan Mrityor Mukshiya Maamritat",
     "For good health, longevity and protection from diseases.",
     "We worship the three-eyed Lord Shiva, fragrant and nourishing all beings; as the ripe cucumber is freed from its vine, may He free us from death and not from immortality.",
     {"Protects health and speeds recovery from illness", "Shields against accidents, untimely death and grave dangers",
      "Dissolves the fear of death and deep-rooted anxiety", "Purifies karma and steadies the mind for meditation"},
     "Chant in the morning after bath facing East, or at twilight on Monday Pradosham, with a Rudraksha mala before a Shiva Linga.",
     "Lord Shiva", nullptr, "Popular,Deity,Daily,Purpose", "Health and Longevity", "mantra_avatar_shiva.png",
     "mantra_card_shiva.png", "uploads/media/audio/audio_1783496759_om_namo_shivaya_mantra__108_repetitions_.mp3"},
    {"surya_1", "Om Suryaya Namah", "ॐ सूर्याय नमः", "Om Suryaya Namah", "Brings success, confidence and vitality.",
     "Salutations to Surya Dev, the radiant soul of the cosmos, giver of life, health, authority and self-confidence.",
     {"Boosts confidence, leadership and recognition", "Strengthens eyesight, heart and overall vitality",
      "Improves relations with father, government and superiors", "Relieves the afflictions of a weak or debilitated Sun"},
     "Chant at sunrise on Sundays facing East while offering water (Arghya) to the rising Sun, with a red sandalwood or Rudraksha mala.",
     "Surya Dev", "Sun", "Planetary,Daily,Purpose", "Success & Vitality", "mantra_avatar_surya.png", "mantra_card_morvik.png", ""},
    {"planet_chandra", "Chandra Beej Mantra", "ॐ श्रां श्रीं श्रौं सः चन्द्राय नमः", "Om Shram Shreem Shrom Sah Chandraya Namah",
     "Calms emotional turbulence, anxiety and improves mental clarity.",
     "Salutations to Chandra Dev (Moon God), ruler of the human mind, emotions, motherly intuition, and fluids of life.",
     {"Cures insomnia, mood swings, and emotional restlessness", "Sharpens intuition, creativity, and inner calm",
      "Improves mother-child relationship and emotional bonding", "Powerful remedy for Kemadruma and afflicted Moon in 6/8/12 houses"},
     "Chant on Mondays after sunset facing North-West with pearl or quartz crystal mala.", "Chandra Dev", "Moon",
     "Planetary,Purpose", "Peace of Mind & Emotion", "mantra_planet_moon.png", "mantra_card_shiva.png", ""},
    {"planet_mangal", "Mangal Beej Mantra", "ॐ क्रां क्रीं क्रौं सः भौमाय नमः", "Om Kram Kreem Krom Sah Bhaumaya Namah",
     "Overcomes Manglik Dosha, disputes, debts and provides courage.",
     "Salutations to Mangal Dev (Mars), the fiery commander who rules courage, energy, land, siblings and the strength of the blood.",
     {"Reduces the effects of Manglik Dosha on marriage", "Helps clear debts, disputes and property conflicts",
      "Builds courage, drive and decisive action", "Protects against accidents, injuries and blood disorders"},
     "Chant on Tuesday mornings after sunrise facing South with a red coral or Rudraksha mala.", "Mangal Dev", "Mars",
     "Planetary,Purpose", "Courage & Debt Relief", "mantra_planet_mars.png", "mantra_card_hanuman.png", ""},
    {"planet_budh", "Budh Beej Mantra", "ॐ ब्रां ब्रीं ब्रौं सः बुधाय नमः", "Om Bram Breem Brom Sah Budhaya Namah",
     "Enhances intellect, commerce, analytical sharpness and speech.",
     "Salutations to Budh Dev (Mercury), the prince among the planets, who rules intellect, speech, trade, learning and skill with numbers.",
     {"Sharpens memory, concentration and learning", "Brings success in business, trade and communication",
      "Improves speech, writing and analytical ability", "Calms the nervous strain and skin troubles of a weak Mercury"},
     "Chant on Wednesday mornings facing North with an emerald-green or Tulsi mala.", "Budh Dev", "Mercury", "Planetary,Purpose",
     "Intellect & Business", "mantra_planet_mercury.png", "mantra_card_morvik.png", ""},
    {"planet_guru", "Guru Beej Mantra", "ॐ ग्रां ग्रीं ग्रौं सः गुरवे नमः", "Om Gram Greem Grom Sah Gurave Namah",
     "Bestows divine wisdom, high education, progeny and wealth.",
     "Salutations to Brihaspati Dev (Jupiter), teacher of the gods, who rules wisdom, dharma, children, wealth and good fortune.",
     {"Brings wisdom, higher learning and sound judgement", "Blesses marriage, progeny and family harmony",
      "Attracts wealth, prosperity and the grace of teachers", "Relieves Guru Chandal Dosha and a weak Jupiter"},
     "Chant on Thursday mornings facing North-East with a turmeric or Rudraksha mala, wearing yellow.", "Brihaspati Dev", "Jupiter",
     "Planetary,Purpose", "Wisdom & Prosperity", "mantra_planet_jupiter.png", "mantra_card_morvik.png", ""},
    {"planet_shukra", "Shukra Beej Mantra", "ॐ द्रां द्रीं द्रौं सः शुक्राय नमः", "Om Dram Dreem Drom Sah Shukraya Namah",
     "Attracts luxury, artistic charisma, romantic love and beauty.",
     "Salutations to Shukra Dev (Venus), preceptor of the asuras, who rules love, marriage, beauty, the arts, comforts and luxury.",
     {"Brings harmony and affection in love and marriage", "Enhances charm, creativity and artistic talent",
      "Attracts comforts, vehicles and refined luxuries", "Relieves the troubles of a combust or afflicted Venus"},
     "Chant on Friday mornings or evenings facing South-East with a crystal (Sphatik) mala, wearing white.", "Shukra Dev", "Venus",
     "Planetary,Purpose", "Love, Beauty & Luxury", "mantra_planet_venus.png", "mantra_card_morvik.png", ""},
    {"planet_shani", "Shani Beej Mantra", "ॐ प्रां प्रीं प्रौं सः शनैश्चराय नमः", "Om Pram Preem Prom Sah Shanaischaraya Namah",
     "Protection from Sade Sati, karmic obstacles and chronic delays.",
     "Salutations to Shani Dev (Saturn), the slow-moving lord of karma and justice, who rules discipline, labour, longevity and delays.",
     {"Softens the hardships of Sade Sati and Dhaiya", "Removes chronic delays, obstacles and karmic burdens",
      "Builds patience, discipline and lasting stability", "Protects against long illness, losses and legal trouble"},
     "Chant on Saturday evenings after twilight facing West with a black Hakik or Rudraksha mala, lighting a sesame-oil lamp.",
     "Shani Dev", "Saturn", "Planetary,Purpose", "Sade Sati Remedy", "mantra_planet_saturn.png", "mantra_card_hanuman.png", ""},
    {"planet_rahu", "Rahu Beej Mantra", "ॐ भ्रां भ्रीं भ्रौं सः राहवे नमः", "Om Bhram Bhreem Bhrom Sah Rahave Namah",
     "Dispels illusions, sudden shocks, addiction and Rahu afflictions.",
     "Salutations to Rahu, the shadow planet of the north node, who rules illusion, ambition, foreign lands and sudden events.",
     {"Dispels confusion, fear and illusions of the mind", "Protects against sudden shocks, scandals and hidden enemies",
      "Helps overcome addictions and restless cravings", "Relieves Kaal Sarp Dosha and Rahu afflictions"},
     "Chant at night or at Saturday twilight facing South-West with a Hessonite (Gomed) or Rudraksha mala.", "Rahu Dev", "Rahu",
     "Planetary,Purpose", "Rahu Remedy & Protection", "mantra_planet_rahu.png", "mantra_card_shiva.png", ""},
    {"planet_ketu", "Ketu Beej Mantra", "ॐ स्रां स्रीं स्रौं सः केतवे नमः", "Om Sram Sreem Srom Sah Ketave Namah",
     "Bestows spiritual detachment, occult wisdom, intuition and Moksha.",
     "Salutations to Ketu, the shadow planet of the south node, who rules detachment, past-life wisdom, intuition and liberation.",
     {"Deepens meditation, intuition and spiritual insight", "Relieves sudden losses, confusion and unexplained illness",
      "Brings detachment from worldly anxieties", "Pacifies Ketu afflictions and Pitra Dosha"},
     "Chant in the evening or at early dawn facing South-West with a Cat's Eye or Rudraksha mala.", "Ketu Dev", "Ketu",
     "Planetary,Purpose", "Spiritual Moksha & Intuition", "mantra_planet_ketu.png", "mantra_card_shiva.png", ""},
    {"ganesha_1", "Om Gan Ganapataye Namah", "ॐ गं गणपतये नमः", "Om Gam Ganapataye Namah",
     "Lord Ganesha's supreme Mool Mantra for removing all obstacles.",
     "Salutations to Lord Ganesha, lord of the ganas, remover of obstacles and giver of wisdom and auspicious beginnings.",
     {"Removes obstacles before any new undertaking", "Grants wisdom, clear thinking and success in studies",
      "Brings auspicious beginnings in work, home and marriage", "Calms the restless effects of Ketu"},
     "Chant daily before beginning any work, or on Wednesdays and Chaturthi mornings facing East, with a red sandalwood mala.",
     "Lord Ganesha", "Ketu", "Daily,Deity,Purpose", "Obstacle Removal & New Beginnings", "mantra_avatar_morvik.png",
     "mantra_card_morvik.png", ""},
    {"lakshmi_1", "Maha Lakshmi Mantra", "ॐ श्रीं ह्रीं श्रीं कमले कमलालये प्रसीद प्रसीद श्रीं ह्रीं श्रीं ॐ महालक्ष्म्यै नमः",
     "Om Shreem Hreem Shreem Kamale Kamalalaye Praseed Praseed Shreem Hreem Shreem Om Mahalakshmyai Namah",
     "Ancient secret Vedic chant to destroy poverty and attract lasting abundance.",
     "Salutations to Goddess Mahalakshmi, who dwells in the lotus, consort of Lord Vishnu and bestower of wealth, grace and abundance.",
     {"Removes poverty, debts and financial instability", "Attracts lasting wealth and prosperity to the home",
      "Brings grace, beauty and harmony to family life", "Strengthens a weak Venus and the houses of wealth and gains"},
     "Chant on Friday mornings or evenings facing East or North with a lotus-seed (Kamal Gatta) mala, after lighting a ghee lamp.",
     "Goddess Lakshmi", "Venus", "Daily,Deity,Purpose", "Wealth & Prosperity", "mantra_avatar_morvik.png", "mantra_card_morvik.png", ""},
};
// clang-format on

QString _u(const char *s)
{
    // The table holds Devanagari text, which a Latin-1 conversion would break into wrong
    // characters, so this source must also stay saved as UTF-8.
    return QString::fromUtf8(s);
}

QString _image(const char *file)
{
    // Latin-1 is enough because the table's image names are plain ASCII. The folder is added here,
    // so a row must not repeat it.
    return QStringLiteral("assets/images/") + QString::fromLatin1(file);
}

// Builds an entry from a server item that supplies only title, description and audio path. The
// other texts are the same for each server item, and `planet` is left unset. The caller passes the
// finished id, so uniqueness is settled before this runs.
MantraPtr _serverMantra(const QString &id, const QJsonObject &item)
{
    auto m = std::make_shared<Mantra>();
    // The optional keeps "no text" apart from a text that was sent. A missing title therefore
    // gives the heading "Vedic Mantra" but an empty transliteration, since each use below picks
    // its own default.
    const std::optional<QString> title = json::textForm(item.value(QStringLiteral("title")));
    const std::optional<QString> description = json::textForm(item.value(QStringLiteral("description")));
    m->id = id;
    m->title = title.value_or(QStringLiteral("Vedic Mantra"));
    m->sanskrit = QStringLiteral("ॐ नमः शिवाय");
    m->transliteration = title.value_or(QString());
    // An empty description is treated like a missing one here, so the entry still shows a
    // sentence. `meaning` below takes the server's text as it came and may stay empty.
    m->description = description && !description->isEmpty()
                         ? *description
                         : QStringLiteral("Sacred devotional chant chanted 108 times for spiritual peace.");
    m->meaning = description.value_or(QString());
    m->benefits = {QStringLiteral("Attracts divine cosmic peace and spiritual protection"),
                   QStringLiteral("Calms agitated nervous system and relieves stress"),
                   QStringLiteral("Deepens focus, mindfulness, and meditative awareness")};
    m->whenToChant = QStringLiteral("Chant in the morning or evening during prayer.");
    m->repetitions = QStringLiteral("108 times");
    m->deity = QStringLiteral("Lord Shiva / Lord Vishnu");
    m->category = {QStringLiteral("Daily"), QStringLiteral("Deity"), QStringLiteral("Purpose")};
    m->purpose = QStringLiteral("Peace and Meditation");
    m->avatar = QStringLiteral("assets/images/mantra_avatar_shiva.png");
    m->cardBg = QStringLiteral("assets/images/mantra_card_shiva.png");
    // Without a path this becomes an empty text, for which audioAddress returns an empty address.
    m->audioUrl = json::textForm(item.value(QStringLiteral("file_path"))).value_or(QString());
    return m;
}

bool _hexDigit(QChar c)
{
    // Accepts both letter cases, since an existing escape may be written "%2f" or "%2F".
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

const QList<MantraPtr> &MantraLibrary::curatedMantras()
{
    // The lambda runs once, on the first call, and the language makes that initialisation
    // thread-safe. Callers get a reference that stays valid for the rest of the program; copying
    // the list copies pointers, so the copies share the same entries.
    static const QList<MantraPtr> list = [] {
        QList<MantraPtr> out;
        // Table order becomes list order, so moving a row moves the mantra in the list.
        for (const Row &r : kRows) {
            auto m = std::make_shared<Mantra>();
            m->id = _u(r.id);
            m->title = _u(r.title);
            m->sanskrit = _u(r.sanskrit);
            m->transliteration = _u(r.transliteration);
            m->description = _u(r.description);
            m->meaning = _u(r.meaning);
            for (const char *b : r.benefits)
                m->benefits << _u(b);
            m->whenToChant = _u(r.whenToChant);
            // Not a table column: every curated entry gets the same count, as the server entries
            // do.
            m->repetitions = QStringLiteral("108 times");
            m->deity = _u(r.deity);
            // A null pointer leaves the field at its default, which keeps "no planet" distinct
            // from a planet text.
            if (r.planet)
                m->planet = _u(r.planet);
            // The split does not trim: "Planetary,Purpose" gives exactly those two names, while a
            // space after the comma would become part of the second one.
            m->category = _u(r.category).split(QLatin1Char(','));
            m->purpose = _u(r.purpose);
            m->avatar = _image(r.avatar);
            m->cardBg = _image(r.cardBg);
            m->audioUrl = _u(r.audioUrl);
            out << m;
        }
        return out;
    }();
    return list;
}

// Returns the curated mantras followed by the server's new ones in the order they were sent. A
// reply that cannot be used is no error: the result is then just the curated list, so a caller has
// something to show in each case.
QList<MantraPtr> MantraLibrary::mergeServerReply(const QJsonObject &reply)
{
    const QJsonValue success = reply.value(QStringLiteral("success"));
    const QJsonValue data = reply.value(QStringLiteral("data"));
    // `success` has to be the JSON value true; a number 1 or the text "true" does not count.
    // Missing or null data is treated like a failed reply.
    if (!success.isBool() || !success.toBool() || data.isUndefined() || data.isNull())
        return curatedMantras();
    const QJsonValue items = data.toObject().value(QStringLiteral("mantras"));
    // Only a value of the wrong kind, such as an object or a text, is turned away here. A missing
    // or null "mantras" passes and reads as an empty array below, which also yields the curated
    // list.
    if (!items.isUndefined() && !items.isNull() && !items.isArray())
        return curatedMantras();
    // This copy can be appended to without changing the shared static list; the entries themselves
    // are not duplicated.
    QList<MantraPtr> out = curatedMantras();
    QSet<QString> ids;
    for (const MantraPtr &m : out)
        ids.insert(m->id);
    for (const QJsonValue &v : items.toArray()) {
        const QJsonObject item = v.toObject();
        // The prefix keeps server ids apart from the curated ones, none of which begins with
        // "backend_". An item whose id reads "7" becomes "backend_7".
        const QString id = QStringLiteral("backend_") + json::toText(item.value(QStringLiteral("id")));
        if (ids.contains(id))
            continue;
        // Recorded at once so that a repeat within the same reply is dropped as well and the first
        // one wins: ids 7, 7, 9 add "backend_7" and "backend_9".
        ids.insert(id);
        out << _serverMantra(id, item);
    }
    return out;
}

// Turns a stored audio path into a full, percent-encoded address. With base "b/" and path "/x/a
// b.mp3", the slashes are trimmed to "b" and "x/a b.mp3", joined as "b/x/a b.mp3", and escaped to
// "b/x/a%20b.mp3". An empty path gives an empty result, so the caller can tell that there is
// nothing to play.
QString MantraLibrary::audioAddress(const QString &audioUrl, const QString &productBase)
{
    if (audioUrl.isEmpty())
        return {};
    // Drops one leading slash, because the join below puts in its own.
    const QString path = audioUrl.startsWith(QLatin1Char('/')) ? audioUrl.mid(1) : audioUrl;
    QString base = productBase;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The prefix test covers both http and https. Such an address ignores the base but still goes
    // through the escaping below.
    const QString address = audioUrl.startsWith(QLatin1String("http")) ? audioUrl : base + QLatin1Char('/') + path;
    // Escape once: a "%XX" the path already holds stays, so "%20" never becomes "%2520".
    static const QByteArray keep = QByteArrayLiteral("!#$&'()*+,-./:;=?@_~");
    QString out;
    for (int i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        // Only '%' is copied here; the two digits follow as ordinary characters and keep their
        // case. A '%' that starts no valid escape falls through and is escaped itself, so "50%
        // off" becomes "50%25%20off". The bound on i + 2 protects the two look-ahead reads at the
        // end of the text.
        if (c == QLatin1Char('%') && i + 2 < address.size() && _hexDigit(address[i + 1]) && _hexDigit(address[i + 2])) {
            out += c;
            continue;
        }
        // A character outside the basic plane is one UTF-8 sequence of both halves.
        const bool pair = c.isHighSurrogate() && i + 1 < address.size();
        // Escapes stand for bytes, not characters, so the text is encoded first: "ॐ" is three
        // bytes and becomes "%E0%A5%90".
        const QByteArray bytes = address.mid(i, pair ? 2 : 1).toUtf8();
        // Steps over the second half of a pair, which was encoded together with the first;
        // otherwise it would be encoded again on its own.
        i += pair ? 1 : 0;
        for (const char b : bytes) {
            const uchar u = uchar(b);
            // The ranges are spelled out in ASCII so that no byte of a multi-byte character passes
            // as a letter. `keep` holds delimiters such as ':', '/' and '?', which must survive
            // for the address to keep its structure.
            const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || keep.contains(char(u));
            // In "%%1" the first sign is literal and "%1" takes the byte. Width 2 with zero fill
            // keeps small values at two digits, so byte 10 gives "%0A"; toUpper is needed because
            // the number is written in lower-case hex.
            out += plain ? QString(QLatin1Char(char(u))) : QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

// Works on its own copy, so the caller has to store the returned list. Removal takes out each
// occurrence of the id, and adding puts it at the end: toggling "a" in [a, b] gives [b], and
// toggling it again gives [b, a].
QStringList MantraLibrary::toggledFavorite(QStringList favorites, const QString &id)
{
    if (favorites.contains(id))
        favorites.removeAll(id);
    else
        favorites << id;
    return favorites;
}

} // namespace vt

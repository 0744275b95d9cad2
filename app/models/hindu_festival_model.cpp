/*
 * Turns a built-in table of Hindu festivals into dated records, which can be merged with a
 * server's reply, written as JSON, filtered and described by a countdown. The festival calendar
 * supplies the days for a given year, and dateFestival puts them on the records for both
 * calculateLocalFestivals and datedFor. mergeRemote starts from the local records and lets the
 * reply replace a few texts. The id ties the table, the calendar's days and the reply together. A
 * record may stay undated, and the countdown and the date tests then treat it as neither past nor
 * coming. The current day is passed in by the caller.
 */
#include "models/hindu_festival_model.h"

#include "utils/festival_calendar.h"
#include "utils/lunar_calendar.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>
#include <algorithm>

namespace vt {

namespace {

// One table row, without a date, because the day differs from year to year and is added later by
// dateFestival. The members are plain pointers to string literals, which live as long as the
// program, so nothing here is owned or freed. Rows are filled by position and the members share
// one type, so the compiler will not notice two swapped texts.
struct FestivalRow {
    // The id is a lookup key as well as a label: dateFestival looks up the day by it and
    // mergeRemote compares it with the result of matchKey. That result is lower case with
    // underscores for white space, so an id holding a capital letter or a space could not be
    // matched by a server item.
    const char *id, *name, *sanskritName, *deity, *category, *hinduMonth, *tithi, *paksha, *icon, *color;
    // These longer texts come from the table alone; mergeRemote does not read them from the
    // server.
    const char *significance, *astro, *rituals, *mantra;
};

// The category texts double as filter values: filtered compares the record's category with the
// caller's text exactly. Rewording one of these changes the text that callers must pass to get the
// same festivals.
constexpr const char *kMajor = "Major Parva";
constexpr const char *kVrat = "Vrat & Fasting";
constexpr const char *kSeasonal = "Seasonal";
constexpr const char *kJayanti = "Jayanti";
// dateFestival reads the two paksha texts as Latin-1 while calculateLocalFestivals reads them as
// UTF-8. Both give the same string as long as the texts are plain ASCII. A row may also carry a
// text of its own, as Holi does with "Shukla / Krishna".
constexpr const char *kShukla = "Shukla Paksha";
constexpr const char *kKrishna = "Krishna Paksha";

// The built-in festivals, in the order the calendar lists them.
const FestivalRow kRows[] = {
    {"diwali", "Diwali / Deepavali", "दीपावली (महालक्ष्मी पूजन)", "Mata Mahalakshmi & Lord Ganesha", kMajor, "Kartika",
     "Amavasya (New Moon)", kKrishna, "🪔", "#B45309",
     "Diwali is the supreme festival of divine illumination, celebrating the triumph of Light over darkness (Sattva over "
     "Tamas) and righteousness over adharma. It commemorates Lord Rama's victorious return to Ayodhya with Devi Sita and "
     "Lakshmana after 14 years of exile and defeating Ravana. It also marks the night when Goddess Mahalakshmi emerged "
     "from the Samudra Manthan (Cosmic Ocean of Milk) to bestow infinite wealth, fortune, and peace upon creation.",
     "Diwali occurs during the Sun's transit in Libra (Thula) conjunct Moon in Chitra/Swati/Vishakha nakshatras. Lighting "
     "ghee lamps neutralizes the debilitating darkness of the Sun in Libra, balances Saturn and Rahu malefic vibrations, "
     "and invokes Shukra (Venus) and Brihaspati (Jupiter) blessing for sustained financial prosperity and domestic joy.",
     "Cleanse home thoroughly; perform Mahalakshmi Shodashopachara Puja with lotus flowers, raw haldi, and kheer during "
     "Pradosh/Nishita Kaal. Light 14 or 21 clay ghee lamps. Feed cows and donate clothing to the underprivileged.",
     "ॐ श्रीं ह्रीं क्लीं श्रीं महालक्ष्म्यै नमः ॥\n(Om Shreem Hreem Kleem Shreem Mahalakshmyai Namah)"},
    {"maha_shivratri", "Maha Shivratri", "महाशिवरात्रि (शिव-पार्वती विवाह)", "Bhagwan Shiva & Mata Parvati", kMajor,
     "Magha / Phalguna", "Chaturdashi (14th Tithi)", kKrishna, "🔱", "#1E3A8A",
     "Maha Shivratri is the great night of Lord Shiva, when He performed the cosmic Tandava of creation and dissolution "
     "and was united in sacred marriage with Mata Parvati. It also marks the appearance of the endless pillar of light "
     "(Jyotirlinga) before Brahma and Vishnu, revealing Shiva as the formless source beyond all beginnings and ends.",
     "On this Chaturdashi the waning Moon stands closest to the Sun and its light is almost extinguished, so the mind "
     "(Manas) is easiest to still. Night-long worship of Shiva, the lord of the Moon, heals an afflicted or debilitated "
     "Moon, Kemadruma Yoga and emotional turmoil, and softens the pressure of Shani during Sade Sati and Dhaiya.",
     "Keep a nirjala or fruit fast from sunrise; bathe the Shivalinga with water, milk, curd, honey and ghee across the "
     "four prahars of the night, offering bilva leaves, dhatura and white flowers. Chant the Panchakshari mantra 108 "
     "times in each prahar and donate milk and white cloth the next morning.",
     "ॐ नमः शिवाय ॥ ॐ त्र्यम्बकं यजामहे सुगन्धिं पुष्टिवर्धनम्। उर्वारुकमिव बन्धनान्मृत्योर्मुक्षीय मामृतात् ॥"},
    {"krishna_janmashtami", "Krishna Janmashtami", "श्रीकृष्ण जन्माष्टमी", "Bhagwan Sri Krishna", kMajor, "Bhadrapada",
     "Ashtami (8th Tithi)", kKrishna, "🦚", "#047857",
     "Krishna Janmashtami celebrates the midnight birth of Lord Sri Krishna, the eighth avatar of Vishnu, in Kamsa's "
     "prison at Mathura. Carried across the flooded Yamuna to Gokul by Vasudeva, the divine child grew up to destroy "
     "tyranny, teach the Bhagavad Gita to Arjuna and awaken the path of loving devotion (Bhakti) in every heart.",
     "Krishna was born under Rohini nakshatra with an exalted Moon in Taurus, the sign of nourishment and beauty. "
     "Observing this Ashtami strengthens a weak Moon and Venus, brings blessings for the birth of children, and is the "
     "foremost remedy for Pitru Dosha, since the Lord's birth freed His own parents from bondage.",
     "Fast through the day without grains and keep vigil until midnight; bathe the Bal Gopal idol in panchamrit, dress "
     "Him in new yellow clothes, rock His cradle and offer butter, mishri and tulsi leaves. Recite the Gita's twelfth "
     "chapter or chant the Krishna mantra 108 times, then feed children and cows.",
     "ॐ क्लीं कृष्णाय गोविन्दाय गोपीजनवल्लभाय नमः ॥\n(Om Kleem Krishnaya Govindaya Gopijanavallabhaya Namah)"},
    {"holi", "Holi (Rangwali & Holika Dahan)", "होलिका दहन एवं धुलण्डी", "Lord Narasimha & Bhakta Prahlada", kMajor,
     "Phalguna", "Purnima / Pratipada", "Shukla / Krishna", "🎨", "#BE185D",
     "Holi celebrates the protection of the child devotee Prahlada, whom the demoness Holika carried into fire only to "
     "be consumed herself, and Lord Narasimha's destruction of the tyrant Hiranyakashipu. The bonfire of Holika Dahan "
     "burns away ego and malice, and the festival of colours the next morning rejoices in the playful love of Radha and "
     "Krishna.",
     "Holika Dahan falls on the Phalguna Purnima, when the full Moon in Purva Phalguni opposes the Sun at the close of "
     "the astrological year. The sacred fire clears the accumulated negativity of Rahu and Ketu, protects against "
     "evil eye (Nazar Dosha) and black magic, and renews Mars' courage for the coming season.",
     "Circle the Holika fire seven times offering raw cotton thread, coconut, wheat ears, gram and jaggery; carry home "
     "its ash for protection. On Dhulandi play with natural herbal colours, offer gulal first to Lord Narasimha and "
     "Krishna, and share sweets with neighbours to dissolve old quarrels.",
     "ॐ नृसिंहाय विद्महे वज्रनखाय धीमहि तन्नः सिंहः प्रचोदयात् ॥"},
    {"sharad_navratri", "Sharad Navratri / Durga Puja", "शारदीय नवरात्रि (महादुर्गा आराधना)", "Maa Durga (Navadurga)",
     kMajor, "Ashwina", "Pratipada to Navami", kShukla, "🌺", "#C2410C",
     "Sharad Navratri honours the nine forms of Maa Durga who fought the buffalo demon Mahishasura for nine nights and "
     "slew him on the tenth day. Each night is devoted to one Navadurga, from Shailaputri to Siddhidatri, guiding the "
     "seeker from physical strength through inner purification to the perfection of spiritual power.",
     "The nine nights fall as the Sun moves through Virgo towards its debilitation in Libra and the waxing Moon grows in "
     "strength. Worship of the Divine Mother pacifies malefic Mars, Rahu and Ketu, removes fear and enemies, and each "
     "Navadurga is propitiated to strengthen one of the nine grahas.",
     "Establish the Kalash with barley sown in clay (Ghatasthapana) on Pratipada and keep an akhand ghee lamp for nine "
     "nights. Recite the Durga Saptashati or the Navarna mantra daily, fast on fruit and milk, and on Ashtami or Navami "
     "worship nine young girls (Kanya Pujan) with food, red chunari and gifts.",
     "सर्वमङ्गलमाङ्गल्ये शिवे सर्वार्थसाधिके । शरण्ये त्र्यम्बके गौरि नारायणि नमोऽस्तु ते ॥"},
    {"dussehra", "Vijayadashami / Dussehra", "विजयादशमी (अपराजिता पूजन)", "Lord Sri Rama & Devi Durga", kMajor,
     "Ashwina", "Dashami (10th Tithi)", kShukla, "🏹", "#B91C1C",
     "Vijayadashami celebrates Lord Rama's victory over the ten-headed Ravana in Lanka and Maa Durga's triumph over "
     "Mahishasura after nine nights of battle. The burning of Ravana's effigy reminds every soul to conquer the ten "
     "inner enemies of lust, anger, greed, delusion, pride, envy, selfishness, injustice, cruelty and ego.",
     "Vijayadashami under Shravana nakshatra is one of the three and a half self-luminous muhurtas (Sade Teen Muhurat) "
     "of the year, when any new venture begun needs no further election. Worship of Aparajita grants victory over "
     "enemies and litigation and strengthens Mars and the Sun for leadership and courage.",
     "Perform Aparajita Puja and Shami Puja in the afternoon (Vijay Muhurta), exchanging Shami leaves as gold with "
     "elders. Worship weapons, tools, vehicles and books (Ayudha Puja), begin new learning or business, and recite the "
     "Sundarkand or Rama Raksha Stotra before the evening's Ravana Dahan.",
     "ॐ अपराजितायै नमः ॥ राम ॐ रामाय नमः ॥"},
    {"ganesh_chaturthi", "Ganesh Chaturthi", "विनायक चतुर्थी (गणेशोत्सव)", "Bhagwan Sri Ganesha", kMajor, "Bhadrapada",
     "Chaturthi (4th Tithi)", kShukla, "🐘", "#D97706",
     "Ganesh Chaturthi celebrates the birth of Lord Ganesha, fashioned by Mata Parvati and granted the elephant head and "
     "first worship among all gods by Lord Shiva. For ten days devotees welcome Vighnaharta, the remover of obstacles "
     "and lord of wisdom, into their homes before bidding Him farewell in the waters on Anant Chaturdashi.",
     "Ganesha governs Ketu and Mercury, so worship on this Chaturthi sharpens intellect and speech, removes obstacles "
     "caused by Ketu and a weak Mercury, and eases delays in education and business. Looking at the Moon on this night "
     "is avoided, since the Moon was cursed by Ganesha for mocking Him.",
     "Install a clay Ganesha idol at the midday muhurta with Prana Pratishtha; offer 21 durva blades, red flowers, "
     "modaks and laddoos each day, and recite the Ganapati Atharvashirsha. Immerse the idol with devotion on the chosen "
     "day and donate green moong and study materials to students.",
     "वक्रतुण्ड महाकाय सूर्यकोटि समप्रभ। निर्विघ्नं कुरु मे देव सर्वकार्येषु सर्वदा ॥"},
    {"makar_sankranti", "Makar Sankranti / Pongal / Uttarayan", "मकर संक्रान्ति (उत्तरायण पुण्यकाल)",
     "Surya Deva (Sun God)", kSeasonal, "Magha / Pausha", "Solar Ingress (Sankranti)", kShukla, "☀️", "#EA580C",
     "Makar Sankranti marks the Sun's entry into Capricorn and the start of Uttarayana, the auspicious northward journey "
     "that the scriptures call the day of the gods. Bhishma Pitamaha waited on his bed of arrows for this sacred time to "
     "leave his body, and across India it is celebrated as the harvest festival of Pongal, Lohri, Bihu and Uttarayan.",
     "The Sun enters the house of its son Shani, healing the friction between father and son, between authority and "
     "discipline. Offerings this day strengthen a weak or afflicted Sun, relieve Saturn's afflictions and Pitru Dosha, "
     "and charity given during the Punya Kaal is said to return a thousandfold.",
     "Take a holy dip at sunrise, ideally at a sacred river, and offer arghya to the Sun in a copper vessel with red "
     "flowers and sesame. Donate black sesame, jaggery, khichdi, blankets and ghee to the needy, fly kites in "
     "celebration, and chant the Aditya Hridayam or the Surya mantra 108 times.",
     "ॐ ह्रीं ह्रीं सूर्याय नमः ॥ ॐ घृणि सूर्याय नमः ॥"},
    {"ram_navami", "Rama Navami", "श्री राम नवमी (मर्यादा पुरुषोत्तम प्राकट्य)", "Lord Sri Rama (Maryada Purushottama)",
     kJayanti, "Chaitra", "Navami (9th Tithi)", kShukla, "🏹", "#CA8A04",
     "Rama Navami celebrates the midday birth of Lord Sri Rama, the seventh avatar of Vishnu, to King Dasharatha and "
     "Queen Kaushalya in Ayodhya. As Maryada Purushottama, the ideal of righteous conduct, Rama embodies truth, duty "
     "and compassion, and the day closes the nine nights of Chaitra Navratri.",
     "Rama was born in Punarvasu nakshatra with Cancer rising and five planets exalted, among them the Sun, Mars, "
     "Jupiter, Saturn and Venus. Worship on His birthday strengthens the Sun for honour and Jupiter for dharma, and "
     "eases Saturn's hardships, marital discord and the loss of reputation.",
     "Fast until noon, then worship Sri Rama's idol or picture at the Abhijit muhurta with tulsi, yellow flowers, "
     "panchamrit and panjiri. Recite the Ramcharitmanas Balkand or the Rama Raksha Stotra, rock the Lord's cradle, and "
     "feed Brahmins and the poor with sweet prasad.",
     "श्री राम जय राम जय जय राम ॥ ॐ रां रामाय नमः ॥"},
    {"hanuman_jayanti", "Hanuman Jayanti", "श्री हनुमान जयन्ती (रुद्रावतार प्राकट्य)", "Bhagwan Hanuman (Rudra Avatara)",
     kJayanti, "Chaitra", "Purnima (Full Moon)", kShukla, "🚩", "#DC2626",
     "Hanuman Jayanti celebrates the birth of Bhagwan Hanuman, son of Anjana and Vayu and the eleventh Rudra avatar of "
     "Shiva. The mightiest devotee of Sri Rama, He leapt across the ocean to Lanka, carried the Sanjeevani mountain and "
     "stands for selfless service, strength, celibacy and unshakeable faith.",
     "Hanuman is the one deity whom Shani promised never to trouble, so His worship is the surest relief from Sade "
     "Sati, Dhaiya and Saturn's Mahadasha. He also pacifies an afflicted Mars and Manglik Dosha, and removes fear, "
     "ghosts and the ill effects of Rahu.",
     "Offer sindoor mixed with jasmine oil, red flowers and a red cloth to Hanuman, light a mustard oil lamp, and offer "
     "boondi laddoos or gram and jaggery. Recite the Hanuman Chalisa 11 times or the Sundarkand, and donate red lentils "
     "and food to the needy.",
     "ॐ हं हनुमते रुद्रात्मकाय हुं फट् ॥ ॐ मनोजवं मारुततुल्यवेगं जितेन्द्रियं बुद्धिमतां वरिष्ठम् ॥"},
    {"akshaya_tritiya", "Akshaya Tritiya (Akha Teej)", "अक्षय तृतीया (अनन्त पुण्य पर्व)", "Lord Parashurama & Mata Lakshmi",
     kSeasonal, "Vaisakha", "Tritiya (3rd Tithi)", kShukla, "🪙", "#F59E0B",
     "Akshaya Tritiya is the day of imperishable merit: whatever good is done on it never diminishes. It marks the "
     "birth of Lord Parashurama, the descent of the Ganga to earth, the beginning of the Treta Yuga and the day Lord "
     "Krishna gave Draupadi the inexhaustible Akshaya Patra.",
     "On this day both the Sun in Aries and the Moon in Taurus stand exalted at once, and the whole day is a "
     "self-luminous muhurta that needs no further election. Charity and purchases now strengthen Venus and Jupiter for "
     "lasting wealth and relieve poverty arising from an afflicted second or eleventh house.",
     "Worship Lakshmi-Narayana with yellow flowers, rice and tulsi in the morning, and buy gold, silver or a new "
     "vessel. Donate water-filled earthen pots, fans, barley, sugar and sattu to the needy, and begin new ventures, "
     "weddings or house-warmings on this day.",
     "ॐ श्रीं ह्रीं क्लीं त्रिभुवनमहालक्ष्म्यै अस्माकं दारिद्र्य नाशय प्रचुर धन देहि देहि क्लीं ह्रीं श्रीं ॐ ॥"},
    {"karwa_chauth", "Karwa Chauth", "करवा चौथ (पति सौभाग्य व्रत)", "Goddess Parvati, Lord Shiva & Moon God", kVrat,
     "Kartika", "Chaturthi (4th Tithi)", kKrishna, "🌙", "#991B1B",
     "Karwa Chauth is the vrat of married women for the long life and wellbeing of their husbands, remembered through "
     "the devotion of Queen Veeravati and of Savitri. Women fast from sunrise until moonrise and worship Mata Parvati, "
     "who won Lord Shiva by her penance, as the giver of unbroken marital fortune (Akhand Saubhagya).",
     "The vrat falls on the fourth lunar day of the dark half, when the Moon rises late in Taurus or Gemini. Offering "
     "arghya to the rising Moon strengthens a weak Moon and Venus, harmonises the seventh house, and relieves marital "
     "discord caused by Mars, Saturn or Rahu.",
     "Eat the sargi before dawn and then keep a nirjala fast through the day. In the evening worship Gauri, Shiva and "
     "Ganesha with a clay karwa filled with water, hear the vrat katha, and at moonrise view the Moon through a sieve, "
     "offer it arghya and break the fast from the husband's hand.",
     "नमः शिवायै शर्वाण्यै सौभाग्यं संततिं शुभाम्। प्रयच्छ कान्तिं कल्याणि दयिते देहि मे विभो ॥"},
    {"dhanteras", "Dhanteras (Dhanatrayodashi)", "धनतेरस (भगवान धन्वन्तरि प्राकट्य)", "Bhagwan Dhanvantari, Kubera & Lakshmi",
     kMajor, "Kartika", "Trayodashi (13th Tithi)", kKrishna, "🏺", "#B45309",
     "Dhanteras opens the five days of Diwali and celebrates Bhagwan Dhanvantari, the physician of the gods, who "
     "emerged from the churning of the ocean carrying the pot of amrit and the science of Ayurveda. The day also "
     "honours Kubera, the treasurer of the gods, and the lamp for Yama that protects the family from untimely death.",
     "The Trayodashi falls as the Sun passes through Libra, the sign of Venus, and worship now strengthens Venus and "
     "Jupiter for wealth and the sixth house for health. Lighting the Yama Deepa removes the fear of sudden death "
     "(Apamrityu) and eases afflictions of the eighth house.",
     "Buy a new vessel, silver or gold in the Pradosh Kaal and worship Dhanvantari, Kubera and Lakshmi with it. At dusk "
     "light a four-faced lamp of mustard oil facing south at the entrance for Yama, and donate medicines or food to the "
     "sick.",
     "ॐ नमो भगवते महासुदर्शनाय वासुदेवाय धन्वन्तरये अमृतकलशहस्ताय सर्वभयविनाशाय सर्वरोगनिवारणाय त्रिलोकपतये नमः ॥"},
    {"chhath_puja", "Chhath Puja", "छठ पूजा (सूर्य षष्ठी महाव्रत)", "Surya Deva & Chhathi Maiya (Usha & Pratyusha)", kVrat,
     "Kartika", "Shashthi (6th Tithi)", kShukla, "🌅", "#C2410C",
     "Chhath Puja is a four-day festival of gratitude to Surya Deva and Chhathi Maiya, protector of children, observed "
     "with rare austerity on the banks of rivers and ponds. It is the one festival that honours both the setting and "
     "the rising Sun, with his consorts Usha and Pratyusha, the first and last rays of the day.",
     "Chhath falls while the Sun is debilitated in Libra, when its vitality is lowest. Offering arghya to the setting "
     "and the rising Sun restores a weak Sun, heals eye and skin ailments, grants the blessing of children, and "
     "relieves Pitru Dosha and the afflictions of the fifth house.",
     "Keep Nahay-Khay on the first day and Kharna on the second, then a 36-hour nirjala fast. Standing waist-deep in "
     "water, offer arghya to the setting Sun on the third evening and to the rising Sun on the fourth morning, with "
     "thekua, sugarcane, fruits and a lamp in bamboo baskets.",
     "ॐ एहि सूर्य सहस्त्रांशो तेजोराशे जगत्पते। अनुकम्पय मां भक्त्या गृहाणार्घ्यं दिवाकर ॥"},
    {"vasant_panchami", "Vasant Panchami (Saraswati Puja)", "वसन्त पञ्चमी (सरस्वती प्राकट्य उत्सव)",
     "Mata Saraswati (Goddess of Knowledge)", kSeasonal, "Magha", "Panchami (5th Tithi)", kShukla, "🪕", "#CA8A04",
     "Vasant Panchami welcomes the spring and celebrates the appearance of Mata Saraswati, who gave speech, music and "
     "knowledge to a silent creation at Brahma's request. Children begin their first letters (Vidyarambha) on this day, "
     "and the yellow of the mustard fields is worn in honour of the season.",
     "Saraswati rules Mercury and Jupiter, the planets of intellect and wisdom, so her worship on this Panchami "
     "strengthens memory, speech and learning and relieves obstacles in education. The whole day is an Abuja muhurta, "
     "auspicious without election for beginnings.",
     "Wear yellow and worship Saraswati with white and yellow flowers, saffron rice, kesar kheer and books, pens and "
     "instruments placed before her. Recite the Saraswati Vandana, begin a child's learning, and donate books and "
     "stationery to students.",
     "या कुन्देन्दुतुषारहारधवला या शुभ्रवस्त्रावृता या वीणावरदण्डमण्डितकरा या श्वेतपद्मासना। सा मां पातु सरस्वती भगवती "
     "निःशेषजाड्यापहा ॥"},
    {"raksha_bandhan", "Raksha Bandhan", "रक्षाबन्धनम् (श्रावणी पूर्णिमा)", "Lord Krishna, Draupadi & Lord Varuna", kMajor,
     "Shravana", "Purnima (Full Moon)", kShukla, "🧵", "#B91C1C",
     "Raksha Bandhan celebrates the sacred bond of protection between brother and sister, remembered in Draupadi tying "
     "a strip of her sari to Krishna's bleeding finger and His protection of her honour. Indrani tied the first raksha "
     "on Indra's wrist, and on the same Shravana Purnima Brahmins renew their sacred thread (Upakarma).",
     "The full Moon of Shravana shines in Shravana or Dhanishta nakshatra, in the signs of Saturn, and strengthens the "
     "Moon and the third house of siblings. The raksha tied outside Bhadra Kaal protects against Rahu and Ketu and "
     "heals discord between brothers and sisters.",
     "Tie the rakhi outside the Bhadra period after applying tilak and rice, performing aarti and sharing sweets; the "
     "brother promises protection and gives a gift. Offer water to Varuna at a river or sea, and renew the sacred "
     "thread with the Gayatri mantra.",
     "येन बद्धो बली राजा दानवेन्द्रो महाबलः। तेन त्वामपि बध्नामि रक्षे मा चल मा चल ॥"},
    {"guru_purnima", "Guru Purnima (Vyasa Purnima)", "गुरु पूर्णिमा (व्यास जयन्ती)",
     "Maharishi Ved Vyasa & Spiritual Preceptors", kMajor, "Ashadha", "Purnima (Full Moon)", kShukla, "🪷", "#D97706",
     "Guru Purnima honours Maharishi Ved Vyasa, born on this full Moon, who divided the Vedas, composed the Mahabharata "
     "and the Puranas and is revered as the first guru. It is also the day Lord Shiva as Adiyogi first taught the "
     "Saptarishis, and every disciple thanks the teacher who dispels the darkness of ignorance.",
     "The Ashadha full Moon falls in Purva or Uttara Ashadha nakshatra in Jupiter's sign of Sagittarius. Worship of the "
     "guru on this day strengthens a weak or afflicted Jupiter, relieves Guru Chandal Yoga and blessings denied by the "
     "ninth house, and opens the way to learning and grace.",
     "Worship the guru's feet or picture with flowers, sandal paste and yellow sweets and offer dakshina, clothing or "
     "books. Recite the Guru Stotra or the Guru Gita, read from the Bhagavata or Mahabharata, and begin the Chaturmasya "
     "vows of study and restraint.",
     "गुरुर्ब्रह्मा गुरुर्विष्णुः गुरुर्देवो महेश्वरः। गुरुः साक्षात् परं ब्रह्म तस्मै श्रीगुरवे नमः ॥"},
    {"dev_uthani_ekadashi", "Dev Uthani Ekadashi (Prabodhini Ekadashi)", "देवउठनी एकादशी (तुलसी विवाह)",
     "Lord Vishnu & Mata Tulsi", kVrat, "Kartika", "Ekadashi (11th Tithi)", kShukla, "🌿", "#4338CA",
     "Dev Uthani Ekadashi is the day Lord Vishnu awakens from His four-month cosmic sleep on the serpent Shesha, ending "
     "the Chaturmasya. The sacred marriage of Tulsi with Shaligram is celebrated on this day, and with the awakening of "
     "the Lord weddings and other auspicious ceremonies begin again.",
     "The Ekadashi falls as the Sun passes from debilitation in Libra and the waxing Moon grows towards Pisces. Its "
     "fast strengthens Jupiter and Venus for marriage, removes delays and obstacles in wedding prospects, and cleanses "
     "the sins recorded by an afflicted twelfth house.",
     "Fast from grains and keep night vigil with kirtan. In the evening awaken the Lord with conch and bells, worship "
     "Vishnu with sugarcane, water chestnuts and seasonal fruits, and perform Tulsi Vivah with the Shaligram, lighting "
     "ghee lamps around the tulsi plant.",
     "उत्तिष्ठोत्तिष्ठ गोविन्द त्यज निद्रां जगत्पते। त्वयि सुप्ते जगत्सुप्तं प्रबुद्धे च प्रबुध्यते ॥"},
    {"nirjala_ekadashi", "Nirjala Ekadashi (Bhima Ekadashi)", "निर्जला एकादशी (भीमसेनी एकादशी)", "Lord Vishnu", kVrat,
     "Jyeshtha", "Ekadashi (11th Tithi)", kShukla, "💧", "#0D9488",
     "Nirjala Ekadashi is the most austere of the twenty-four Ekadashis, kept without even a drop of water. Sage Vyasa "
     "taught it to Bhima, who could not fast on the others, promising that this one fast brings the merit of all the "
     "Ekadashis of the year.",
     "It falls in the heat of Jyeshtha with the Sun in Taurus or Gemini, when water is most precious. The waterless "
     "fast purifies the body and the mind, strengthens Jupiter and the Moon, and relieves the sins and afflictions "
     "shown by a troubled twelfth house and Rahu.",
     "Keep a nirjala fast from the sunrise of Ekadashi to the sunrise of Dwadashi, worship Vishnu with tulsi and yellow "
     "flowers and chant the twelve-syllable mantra. Donate earthen pots of water, fans, umbrellas, sugar and fruits, "
     "and offer drinking water to travellers.",
     "ॐ नमो भगवते वासुदेवाय ॥"},
    {"nag_panchami", "Nag Panchami", "नाग पञ्चमी (सर्प दोष निवारण)", "Naga Devas (Ananta, Vasuki, Shesha, Takshaka)",
     kSeasonal, "Shravana", "Panchami (5th Tithi)", kShukla, "🐍", "#059669",
     "Nag Panchami honours the serpent deities, from Ananta on whom Vishnu rests and Vasuki who served as the rope of "
     "the churning to Shesha who bears the earth. It recalls Lord Krishna's subduing of the serpent Kaliya and the end "
     "of Janamejaya's serpent sacrifice by the sage Astika.",
     "Serpents are ruled by Rahu and Ketu, so the Panchami of Shravana is the chief day to relieve Kaal Sarp Dosha, "
     "Sarpa Dosha and the curses of harming snakes in this or past lives. Worship now also settles a restless Rahu and "
     "obstacles to the birth of children.",
     "Worship images of the Nagas drawn in turmeric or sandal at the door or at an anthill, offering milk, durva, kusha, "
     "flowers and rice. Avoid digging the earth, frying food or cutting, recite the Sarpa Sukta, and donate a silver "
     "serpent pair at a Shiva temple.",
     "सर्वे नागाः प्रीयन्तां मे ये केचित् पृथिवीतले। ये च हेलिमरीचिस्था येन्तरे दिवि संस्थिताः ॥"},
};

// Dates a record by the calendar's days at its reference place (New Delhi),
// local midnight; none for a year the calendar does not reckon. Makar
// Sankranti follows the Sun, so its paksha is that of its day's sunrise.
void dateFestival(HinduFestival &f, const QHash<QString, QDate> &dates) {
    // A missing id gives a default-constructed QDate, which is invalid, so an absent festival and
    // an undated year take the same path below.
    const QDate d = dates.value(f.id);
    // The empty QDateTime is assigned on purpose rather than leaving the field alone: datedFor
    // passes records that may still carry the day of another year, and that day must not survive
    // when the new year has none.
    f.date = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    // The other festivals keep the paksha they came with. Their tithi belongs to a fixed half of
    // the lunar month, so a new year moves the day but not the paksha.
    if (f.id != QLatin1String(festivalcal::kMakarSankranti)) return;
    // The lunar day is taken at one instant, the sunrise of the festival's day, because a tithi
    // can change in the middle of a civil day.
    const auto sunrise = festivalcal::decidingMoment(festivalcal::Moment::Sunrise, d);
    // Without a sunrise the paksha becomes a dash, replacing the table's Shukla, which would be a
    // claim about a day that could not be worked out. Otherwise tithis up to 15 are the bright
    // half and higher ones the dark half: tithi 15 gives Shukla Paksha and tithi 16 gives Krishna
    // Paksha.
    if (!sunrise) f.paksha = QStringLiteral("—");
    else f.paksha = tithiAt(*sunrise) <= 15 ? QLatin1String(kShukla) : QLatin1String(kKrishna);
}

// Reads one field of a server item as text, with the built-in value as the fallback. mergeRemote
// uses it for each field it takes over, so a partial item leaves the remaining texts as they were.
QString textOr(const QJsonObject &o, const char *key, const QString &fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    // A missing key and an explicit null both mean "no value given". An empty string is a value,
    // so a server that sends "" for the name blanks the name instead of keeping the built-in one.
    if (v.isUndefined() || v.isNull()) return fallback;
    // Going through QVariant lets a number or a boolean serve as text, where QJsonValue::toString
    // would give an empty string: a tithi sent as the number 4 becomes "4".
    return v.toVariant().toString();
}

} // namespace

// Writes the whole record, including the texts that exist only in the table. The key names are
// part of the output format and are spelled differently from the server's: the month is
// "hinduMonth" here, while mergeRemote reads "hindu_month", so this output cannot simply be passed
// back as a server item without losing a changed month.
QJsonObject HinduFestival::toJson() const {
    // An undated record gets an empty string under "date", so the key is present either way. A
    // record dated by the calendar is written with its midnight time, for example
    // 2031-03-05T00:00:00.000.
    return {{"id", id},
            {"name", name},
            {"sanskritName", sanskritName},
            {"deity", deity},
            {"category", category},
            {"hinduMonth", hinduMonth},
            {"tithi", tithi},
            {"paksha", paksha},
            {"date", date.isValid() ? date.toString(Qt::ISODateWithMs) : QString()},
            {"significance", significance},
            {"astrologicalSignificance", astrologicalSignificance},
            {"ritualsAndUpay", ritualsAndUpay},
            {"mantra", mantra},
            {"colorHex", colorHex},
            {"iconSymbol", iconSymbol}};
}

// Returns the signed distance in days from today to the festival: with today at 5 March, a
// festival on 8 March gives 3, one on the same day gives 0 and one on 4 March gives -1. The time
// of day plays no part.
std::optional<int> HinduFestival::daysUntil(QDate today) const {
    // Either side being invalid gives no value rather than 0, since 0 means that the festival is
    // today.
    if (!date.isValid() || !today.isValid()) return std::nullopt;
    // Calendar days, so a day shortened by a clock change still counts as one.
    return int(today.daysTo(date.date()));
}

// Combines daysUntil with festivalCountdownText and shows a dash for an undated record.
QString HinduFestival::countdownText(QDate today) const {
    const auto d = daysUntil(today);
    // The condition asks whether a value is present, not whether it is nonzero, so a distance of 0
    // still reaches the text function and reads as today.
    return d ? festivalCountdownText(*d) : QStringLiteral("—");
}

// Takes the signed distance that daysUntil returns. The special words for 0, 1 and -1 are tested
// before the general wordings, which keeps forms such as "1 days ago" from appearing: 12 gives "In
// 12 days" and -1 gives "Yesterday".
QString festivalCountdownText(int days) {
    if (days == 0) return QStringLiteral("Today 🪔");
    if (days == 1) return QStringLiteral("Tomorrow");
    if (days >= 2) return QStringLiteral("In %1 days").arg(days);
    if (days == -1) return QStringLiteral("Yesterday");
    // Reached with -2 or lower, so the number is negated to read as a plain count: -5 gives "5
    // days ago".
    return QStringLiteral("%1 days ago").arg(-days);
}

// The plain placeholder inserts the year without digit grouping, so 2031 reads "2031" and not
// "2,031".
QString festivalDatesUnavailableText(int year) { return QStringLiteral("Dates for %1 not available").arg(year); }

namespace festivals {

// Asks the calendar itself, so the limits on years are kept in one place. The other functions here
// do not call it first: for a year outside the range they still run and work with undated records.
bool yearCovered(int year) { return festivalcal::coversYear(year); }

// Builds one record per table row for the given year, in table order and not by date. Rows without
// a day are kept, undated, so the texts remain usable for a year that the calendar cannot reckon.
// Callers that need date order or dated records only can pass the result through datedFor.
QList<HinduFestival> calculateLocalFestivals(int year) {
    // The year's days are worked out once, before the loop, and then looked up by id for each row.
    const QHash<QString, QDate> dates = festivalcal::festivalDates(year);
    QList<HinduFestival> out;
    // The size is taken from the table, so a new row needs no change here. It does need a day
    // under the same id in the calendar, or it stays undated.
    out.reserve(int(std::size(kRows)));
    for (const FestivalRow &r : kRows) {
        const QString id = QString::fromUtf8(r.id);
        // The values go in by position, and the order is not that of the row: the empty date sits
        // between the paksha and the significance, and the colour comes before the icon, whereas
        // the row has the icon first and both ahead of the long texts. The texts are decoded as
        // UTF-8 because the rows contain Devanagari and emoji.
        out.append({id, QString::fromUtf8(r.name), QString::fromUtf8(r.sanskritName), QString::fromUtf8(r.deity),
                    QString::fromUtf8(r.category), QString::fromUtf8(r.hinduMonth), QString::fromUtf8(r.tithi),
                    QString::fromUtf8(r.paksha), QDateTime(), QString::fromUtf8(r.significance),
                    QString::fromUtf8(r.astro), QString::fromUtf8(r.rituals), QString::fromUtf8(r.mantra),
                    QString::fromUtf8(r.color), QString::fromUtf8(r.icon)});
        // Must follow the append, because dateFestival works on the finished record and needs its
        // id. The reference from last() is used at once, before the next append could move the
        // elements.
        dateFestival(out.last(), dates);
    }
    return out;
}

// Makes the key by which a server item is matched to a table row. An item whose name is "Karwa
// Chauth", with two spaces, and which has no id gives "karwa_chauth" and matches. The name "Diwali
// / Deepavali" gives "diwali_/_deepavali" and does not, so such an item needs an id. White space
// at the ends is not trimmed but becomes an underscore too.
QString matchKey(const QJsonObject &item) {
    // The id comes first because names vary in wording. The name steps in when the id is missing
    // or null, but not when it is an empty string.
    QJsonValue v = item.value(QLatin1String("id"));
    if (v.isUndefined() || v.isNull()) v = item.value(QLatin1String("name"));
    // With neither an id nor a name the key is empty, and mergeRemote then skips the item, as no
    // row has an empty id.
    const QString text = (v.isUndefined() || v.isNull()) ? QString() : v.toVariant().toString();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // A whole run of white space becomes a single underscore, since the pattern matches one or
    // more characters at a time.
    return text.toLower().replace(space, QStringLiteral("_"));
}

// Overlays a server's list on the built-in records. The reply decides which festivals appear and
// in what order: a built-in festival it does not mention is left out, and an item that matches no
// row is skipped. An item sent twice appears twice. Category, significance, rituals, mantra,
// colour and icon stay those of the table, so the category filter works the same on merged
// records.
QList<HinduFestival> mergeRemote(const QJsonArray &items, int year) {
    // The hash is for lookup alone. Its lack of order does no harm, because the output follows the
    // order of the reply.
    QHash<QString, HinduFestival> builtIn;
    for (const HinduFestival &f : calculateLocalFestivals(year)) builtIn.insert(f.id, f);
    QList<HinduFestival> out;
    for (const QJsonValue &v : items) {
        // The whole result is dropped, including items already merged, so a caller gets either a
        // list built from a well-formed reply or an empty one. An empty list can also mean an
        // empty reply or one without a known festival.
        if (!v.isObject()) return {}; // a reply of another shape yields nothing
        const QJsonObject item = v.toObject();
        const auto it = builtIn.constFind(matchKey(item));
        if (it == builtIn.constEnd()) continue;
        // A copy, so that the changes below do not reach the hash and a second item with the same
        // key starts again from the built-in values.
        HinduFestival f = *it;
        // The day reckoned from the festival's rule wins over the server's;
        // the server's serves only a year the calendar does not reckon.
        if (!f.date.isValid()) {
            // The fallback is empty text, which parses to no date, so a missing date ends as an
            // undated record.
            const QString dateText = textOr(item, "date", QString());
            QDateTime d = QDateTime::fromString(dateText, Qt::ISODateWithMs);
            // When the text does not parse as a date with time, its day alone is tried and set to
            // local midnight, the same form that dateFestival gives. If that fails as well, the
            // record stays undated but is still returned.
            if (!d.isValid()) {
                const QDate day = QDate::fromString(dateText, Qt::ISODate);
                if (day.isValid()) d = QDateTime(day, QTime(0, 0));
            }
            f.date = d;
        }
        // Unlike the date, these four texts follow the server whenever it sends them, even for a
        // year that the calendar covers. That includes the paksha worked out for Makar Sankranti.
        // They pass without any check of their content.
        f.name = textOr(item, "name", f.name);
        f.hinduMonth = textOr(item, "hindu_month", f.hinduMonth);
        f.tithi = textOr(item, "tithi", f.tithi);
        f.paksha = textOr(item, "paksha", f.paksha);
        out.append(f);
    }
    return out;
}

// Moves the given records to another year and returns them by date. Texts merged from a server
// stay as they are, apart from the paksha of Makar Sankranti, which is worked out again for the
// new day. The result can be shorter than the input, or empty when the calendar has no days for
// the year.
QList<HinduFestival> datedFor(const QList<HinduFestival> &list, int year) {
    const QHash<QString, QDate> dates = festivalcal::festivalDates(year);
    QList<HinduFestival> out;
    // Taken by value, because dateFestival changes the record and the caller's list must keep its
    // own dates.
    for (HinduFestival f : list) {
        dateFestival(f, dates);
        // Undated records go before the sort, so the comparison below deals with valid dates
        // alone.
        if (f.date.isValid()) out.append(f);
    }
    // The sort is stable so that festivals falling on the same day keep their order from the input
    // list.
    std::stable_sort(out.begin(), out.end(), [](const HinduFestival &a, const HinduFestival &b) { return a.date < b.date; });
    return out;
}

namespace {

// Keeps the festivals that are today or later, in the order of the input. Undated ones drop out,
// because daysUntil has no value for them.
QList<HinduFestival> ahead(const QList<HinduFestival> &list, QDate today) {
    QList<HinduFestival> out;
    for (const HinduFestival &f : list) {
        const auto d = f.daysUntil(today);
        // Presence is tested before the value is read, and 0 counts as ahead, so a festival stays
        // listed throughout its own day.
        if (d && *d >= 0) out.append(f);
    }
    return out;
}

} // namespace

// Selects by one of two special words, "All" and "Upcoming", or else by category. The words are
// compared exactly, including case, so "upcoming" would be taken for a category and give an empty
// list.
QList<HinduFestival> filtered(const QList<HinduFestival> &list, const QString &filter, QDate today) {
    if (filter == QLatin1String("All")) return list;
    if (filter == QLatin1String("Upcoming")) {
        // If at least one festival of the list is still ahead, those are returned with the list's
        // own dates and order. The search in other years below starts only when none is left; its
        // results come sorted by date instead.
        if (QList<HinduFestival> out = ahead(list, today); !out.isEmpty()) return out;
        // The year's last festival is past (or the list is of a year gone):
        // the same festivals as they fall this year, else next year.
        for (int year : {today.year(), today.year() + 1})
            if (QList<HinduFestival> out = ahead(datedFor(list, year), today); !out.isEmpty()) return out;
        // Reached when neither year gives a coming festival, for instance because the calendar
        // covers neither. The unchanged list is returned, past festivals included, so that the
        // view is not empty unless the list itself was.
        return list;
    }
    QList<HinduFestival> out;
    // Dates play no part in this choice, so past and undated festivals of the category are
    // included.
    for (const HinduFestival &f : list)
        if (f.category == filter) out.append(f);
    return out;
}

// True from seven days before the festival up to the day itself, both ends included. For a
// festival on 8 March it holds from 1 to 8 March and is false on 28 February and on 9 March. An
// undated record is not near.
bool isNear(const HinduFestival &f, QDate today) {
    const auto d = f.daysUntil(today);
    return d && *d >= 0 && *d <= 7;
}

} // namespace festivals

} // namespace vt

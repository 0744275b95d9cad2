/*
 * Holds the fixed English texts for planet-in-house and planet-in-sign readings and hands them out
 * by number. Three tables carry the house readings: one indexed by graha and house, one by house
 * alone and one by graha alone, so wording common to many placements is stored once. A fourth
 * holds a single complete text per graha and sign. The four lookups bring their arguments into
 * range through the same two clamping helpers before indexing, so a given graha or house number
 * picks matching rows in whichever table it is used. The tables are constant and nothing is
 * computed or allocated, so the lookups need no set-up and no order among themselves.
 */
#include "utils/parashara_classical_reports.h"

// Classical readings of the planet-in-house and planet-in-sign pages. Each
// planet-in-house paragraph is the entry's own sentences followed by the
// sentences its house and its graha share with the other entries.
namespace vt::detail {

namespace {

// Rows follow the graha numbering 0..8: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu,
// Ketu. Columns are houses 1..12 stored at 0..11, so the Moon in the fourth house is
// kOpenings[1][3]. Position alone ties a text to its placement, so a swapped row or column would
// still compile and give a wrong reading. Adjacent literals join into one string, and only the
// comma separates auspicious from inauspicious. Dropping that comma merges both into the first
// field and leaves the second null. Inner pieces end in a space, while an entry's last piece does
// not, so whoever appends a closing must add the separator.
const PlanetHouseText kOpenings[9][12] = {
    // Sun
    {{"One will possess a majestic and commanding personality, radiant appearance, and natural executive leadership. "
      "The native carries a strong constitution, a proud bearing, and the confidence to stand at the head of family and community.",
      "Pride can harden into stubbornness, and excess solar heat may show as headaches, fevers, or a quick temper when the native feels slighted."},
     {"The native gains wealth through government, authority, and inherited status, and speaks with a voice that commands attention. "
      "Family honor is upheld with dignity, and the native becomes the pillar on whom relatives rely in matters of money.",
      "One speaks harsh, cutting, or arrogant words that wound relatives and create lifelong domestic rifts over inheritance and family status. "
      "Eye troubles and an unbalanced diet can drain vitality if the speech is not softened."},
     {"The native is valorous, self-made, and fearless in initiative, winning renown through personal effort and bold communication. "
      "Short journeys, writing, and dealings with authority bring steady advancement.",
      "Rivalry with younger siblings and an overbearing manner toward colleagues can isolate the native when cooperation is needed most."},
     {"The native inherits ancestral property and a dignified home, and holds a position of respect in the native land. "
      "Government favor may come through land, buildings, or public office connected with the motherland.",
      "Inner restlessness, strained relations with the mother, and disputes over property can disturb domestic peace in the Sun's periods."},
     {"The native is intelligent, proud of intellect, and gifted in counsel, mantra, and administration of learning. "
      "Children, though few, are capable and bring honor, and speculative ventures backed by authority may prosper.",
      "Delays or worries concerning children and an imperious attitude toward students or subordinates require humility and devotion."},
     {"This placement grants powerful Shatru-Nashaka Yoga (complete destruction of adversaries), ironclad immunity, and sweeping victories in litigation, debates, and open contests. "
      "The native excels in service to the state, medicine, and disciplined administration.",
      "Excessive heat in the body, acidity, and conflicts with maternal relatives can arise, and victories may breed needless enmity if pursued with pride."},
     {"The native attracts a dignified, authoritative spouse and gains public standing through partnerships and dealings with the powerful. "
      "Business with government or large institutions flourishes.",
      "Ego clashes in marriage, delays in union, and a tendency to dominate partners can sour relationships unless mutual respect is cultivated."},
     {"The native possesses a penetrating mind for research, occult study, and the hidden workings of power, and may gain through inheritance or insurance. "
      "Crises become the forge of inner strength.",
      "Reduced vitality, eye or heart ailments, and sudden setbacks involving the father or superiors can arise, demanding steady spiritual discipline."},
     {"Bhagya Yoga: The native is blessed with boundless good fortune, high moral rectitude, radiant countenance, and unwavering devotion to Dharma, preceptors, and sacred traditions. "
      "Pilgrimage, higher learning, and the grace of the father uplift the whole life.",
      "Pride in one's own righteousness and differences of opinion with the father or teachers may arise, and dogmatism must be guarded against."},
     {"Digbala (Maximum Directional Strength): This illustrious placement forms a mighty Kuladipaka Raja Yoga, elevating the native to the pinnacle of worldly achievement and public renown. "
      "The native wins the favor of rulers and holds authority in government or command of great enterprises.",
      "The weight of office can bring isolation, and an autocratic style of command may provoke opposition from subordinates and rivals."},
     {"The native enjoys abundant gains, powerful patrons, and income through government, authority, and influential circles. "
      "Ambitions are fulfilled steadily, and elder siblings or friends in high places lend support.",
      "Friendships may be conditional and status-driven, and pride can estrange elder siblings when credit for success is claimed alone."},
     {"The native is drawn to spiritual illumination, charitable expenditure, and service in distant lands or secluded institutions. "
      "Detachment from worldly pride opens the door to inner wisdom.",
      "Expenses on status, weak eyesight, disturbed sleep, and distance from the father can arise, and the native may feel unrecognized at home."}},
    // Moon
    {{"The native is gentle, attractive, and beloved of the public, with a sensitive, receptive mind and a charming countenance. "
      "Popularity and the favor of women and the masses come naturally.",
      "Moods fluctuate with the lunar phases, and indecision or emotional dependence can weaken resolve when the Moon is waning or afflicted."},
     {"The native speaks sweetly, accumulates wealth through liquids, trade, and public dealings, and enjoys a nourishing family table. "
      "Savings grow steadily with the mother's blessings.",
      "Wealth may wax and wane like the Moon, and emotional attachment to family possessions can create anxiety over money."},
     {"The native possesses an imaginative, communicative mind and warm bonds with siblings, succeeding in writing, travel, and the arts. "
      "Courage rises from emotional conviction.",
      "A restless, changeable mind may scatter effort, and frequent short journeys can tire the body if rest is neglected."},
     {"Digbala (Maximum Directional Strength): The native enjoys supreme emotional tranquility, overflowing maternal love, lifelong contentment, and abundant landed estates. "
      "Vehicles, a comfortable home, and the respect of the community are assured.",
      "Over-attachment to home and mother may hinder independence, and emotional hurts within the household are felt very deeply."},
     {"The native is intelligent, intuitive, and devoted, gifted in mantra and the arts, and blessed with affectionate children. "
      "Romance and creative expression flourish.",
      "Emotional worries concerning children and a tendency to decide by feeling rather than reason can create avoidable disappointments."},
     {"The native serves others with compassion and succeeds in healing, nursing, and caring professions, overcoming rivals through patience. "
      "Diligent daily routines protect health.",
      "Digestive sensitivity, emotional strain from enemies, and anxieties about debts can disturb the mind unless the diet and rest are disciplined."},
     {"The native gains a beautiful, caring spouse and finds success through public dealings, trade, and partnerships. "
      "Social grace draws many admirers and clients.",
      "Emotional dependence on the partner, a changeable attitude in relationships, and jealousy can unsettle married life."},
     {"The native has deep psychic sensitivity, an interest in the occult, and may receive gains through inheritance or the spouse's family. "
      "Intuition becomes a powerful guide in crises.",
      "Hidden fears, emotional upheavals, and fluctuating health of the mother require devotion to the Divine Mother and a calm routine."},
     {"The native is pious, fortunate, and fond of pilgrimage, receiving the blessings of the mother, the guru, and sacred traditions. "
      "Faith brings fortune and long journeys bring growth.",
      "Beliefs may change with moods, and sentimental attachment to rituals can displace true understanding."},
     {"The native rises through public-facing work, gaining fame among the masses and success in hospitality, trade, and nurturing professions. "
      "Career shifts bring new opportunities.",
      "Career may fluctuate with public opinion, and emotional reactions at work can disturb the native's standing."},
     {"The native enjoys abundant gains through women, the public, and liquid trade, with a wide circle of loyal friends. "
      "Desires are fulfilled one after another.",
      "Income may ebb and flow, and friendships formed in emotional need may prove unreliable."},
     {"The native has vivid dreams, a love of solitude, and a yearning for spiritual peace, and may settle or prosper in foreign lands. "
      "Charity and devotion soothe the heart.",
      "Sleeplessness, emotional isolation, and expenses on comfort can drain the mind unless meditation and service are embraced."}},
    // Mars
    {{"The native has a bold, athletic physique, fiery courage, and the drive to lead from the front. "
      "Enterprises requiring daring, engineering, or command prosper under personal effort.",
      "Impulsive anger, head injuries, and quarrels arising from haste can mar the native's path, and Kuja Dosha demands patience in marriage."},
     {"The native earns through land, engineering, or courageous enterprise and protects the family's wealth fiercely. "
      "Speech is direct and carries conviction.",
      "Harsh speech, family disputes over property, and dental or facial injuries can arise, and wealth may be spent as quickly as it is won."},
     {"The native is heroic, skilled with the hands, and victorious over rivals, with energetic younger siblings and a commanding presence. "
      "Sports, defense, and technical work bring distinction.",
      "Aggression toward siblings and reckless ventures can create enmity, and injuries to the arms or shoulders must be guarded against."},
     {"The native acquires land, buildings, and vehicles and fiercely protects home and motherland. "
      "Property dealings and engineering works can bring substantial gains.",
      "Domestic quarrels, a restless heart, and strain with the mother can disturb peace, and Kuja Dosha calls for care in choosing a partner."},
     {"The native possesses a sharp, strategic intellect and a competitive spirit, excelling in technical learning and decisive counsel. "
      "Children are spirited and courageous.",
      "Hasty speculation, worries over the health of children, and heated romantic attachments can bring disappointment."},
     {"The native vanquishes enemies, overcomes disease through vigor, and succeeds in litigation, medicine, surgery, and the armed services. "
      "Competitive fields become the stage of triumph.",
      "Inflammatory ailments, injuries, and conflicts with maternal relatives can arise if the native's fire is not disciplined."},
     {"The native attracts an energetic, courageous spouse and succeeds in bold partnerships and trade. "
      "Dealings with the public are vigorous and direct.",
      "Kuja Dosha manifests as marital friction, quarrels with partners, and impulsive agreements that later require litigation."},
     {"The native possesses hidden stamina, surgical or research aptitude, and the courage to face crises others flee. "
      "Gains may come through inheritance, insurance, or the spouse's assets.",
      "Accidents, sudden surgeries, and disputes over inheritance can arise, and Kuja Dosha calls for patience and remedial worship."},
     {"The native crusades for beliefs, leads pilgrimages or causes, and gains fortune through courage and engineering of great works. "
      "The father may be a person of strength and command.",
      "Disagreements with the father or teachers and a combative attitude toward other faiths can obstruct fortune."},
     {"Digbala (Kuladipaka): The native rises to commanding positions in defense, police, engineering, surgery, or executive leadership, and brings glory to the lineage. "
      "Decisive action earns authority.",
      "A domineering style at work and conflicts with superiors can lead to abrupt changes of position."},
     {"The native gains through courage, real estate, and technical enterprise, with influential elder siblings and energetic friends. "
      "Ambitions are pursued and won with tenacity.",
      "Disputes with elder siblings and friends over money, and gains that come through struggle, can test the native's patience."},
     {"The native spends boldly on property, ventures, or causes, and may succeed in foreign lands or secluded institutions such as hospitals and camps. "
      "Hidden strength emerges in solitude.",
      "Hidden enemies, expenses through disputes, disturbed sleep, and Kuja Dosha in marriage call for restraint and regular propitiation."}},
    // Mercury
    {{"The native is youthful, witty, and eloquent, with a brilliant, adaptable intellect and lifelong love of learning. "
      "Success comes through speech, writing, and commerce.",
      "Nervous restlessness and a tendency to overthink can unsettle the native, and cleverness must not turn into cunning."},
     {"The native speaks skillfully, calculates shrewdly, and accumulates wealth through trade, accounting, and learning. "
      "The family values education and refined speech.",
      "Wealth may depend on changing markets, and a glib tongue can promise more than it delivers."},
     {"The native is a gifted writer and communicator with clever siblings and success in media, trade, and short journeys. "
      "Skill of the hands and mind brings renown.",
      "Scattered interests, nervous strain, and disputes through careless words or contracts can arise."},
     {"The native enjoys an educated home, many books and vehicles, and academic distinction. "
      "Trade in land or vehicles and a calm, witty mind bring contentment.",
      "Restless thoughts at home and frequent changes of residence can disturb inner peace."},
     {"The native has quick intelligence, mathematical talent, skill in mantra, and bright, studious children. "
      "Counsel, teaching, and speculation guided by analysis prosper.",
      "Over-analysis can dampen devotion, and worries about children's studies may arise."},
     {"The native solves problems analytically, succeeds in audits, law, medicine, and service, and defeats rivals by wit. "
      "Meticulous routines ensure steady progress.",
      "Nervous ailments, skin troubles, and disputes through documents or debts can arise if the mind is overburdened."},
     {"The native gains a youthful, intelligent spouse and succeeds in negotiation, trade, and partnerships. "
      "Public dealings are conducted with tact.",
      "Indecision in relationships and partners who are changeable or overly calculating can test the marriage."},
     {"The native has research acumen, interest in astrology and secrets, and may gain through inheritance, insurance, or investigation. "
      "The mind penetrates hidden matters.",
      "Anxiety, nervous disorders, and losses through documents or deceit must be guarded against."},
     {"The native is scholarly, devoted to learning, and gifted in philosophy, law, and teaching. "
      "Fortune comes through higher education and the written word.",
      "Intellectual doubt may unsettle faith, and arguments with teachers can obstruct blessings."},
     {"The native excels in commerce, media, accounting, consulting, and diplomacy, winning renown through intellectual work. "
      "Multiple skills create multiple streams of success.",
      "Frequent changes of profession and nervous strain from overwork can interrupt progress."},
     {"The native gains through trade, networks, and intellect, with clever friends and income from many sources. "
      "Elder siblings are supportive and learned.",
      "Gains may be scattered among too many ventures, and friends may be more clever than loyal."},
     {"The native engages in spiritual study, foreign correspondence, and research conducted in seclusion. "
      "Expenses are directed toward learning and travel.",
      "Restless thoughts at night, hidden expenses, and losses through careless signatures can arise."}},
    // Jupiter
    {{"Digbala: The native is noble, wise, and graceful, blessed with divine protection, good health, and the respect of all. "
      "Counsel, teaching, and righteous leadership come naturally.",
      "Over-indulgence can bring weight and liver troubles, and complacency may dull the native's drive."},
     {"The native speaks truthfully and learnedly, accumulates steady wealth, and is honored within a respected family. "
      "Food and speech are sattvic and nourishing.",
      "Generosity beyond means and overeating can strain resources and health."},
     {"The native pursues effort with optimism, gains through writing and teaching, and is blessed with virtuous siblings. "
      "Courage is tempered by wisdom.",
      "Personal initiative may be modest, and reliance on others' effort can delay achievements."},
     {"The native enjoys a peaceful home, a learned mother, fine vehicles and property, and deep inner contentment. "
      "Education brings honor and stability.",
      "Attachment to comfort can breed complacency, and property matters may be delayed by legal formalities."},
     {"The native possesses supreme poorva punya, genius children, mastery of mantra, and wise counsel sought by many. "
      "Intelligence is guided by dharma.",
      "Delay in the birth of children or too few children may be indicated if Jupiter is afflicted, calling for worship of the guru."},
     {"The native overcomes enemies through righteousness and serves with distinction in law, medicine, or finance. "
      "Forgiveness disarms opponents.",
      "Liver and digestive ailments, debts through generosity, and enemies who exploit kindness can arise."},
     {"The native gains a virtuous, wise spouse and honorable partnerships, and is respected in public dealings. "
      "Marriage brings fortune and moral support.",
      "Expectations of the partner may be too high, and partnerships can suffer from overconfidence."},
     {"The native enjoys long life, occult wisdom, and protection in crises, with gains through inheritance or the spouse. "
      "Deep study of scriptures bears fruit.",
      "Hidden liver ailments and delays in receiving inheritance can arise, and wisdom may be hidden from the world."},
     {"Supreme Fortune: The native is blessed with a righteous father, spiritual teachers, and boundless good fortune. "
      "Pilgrimage, higher learning, and charity define the life.",
      "Excessive devotion to ritual without understanding and dogmatic attitudes must be avoided."},
     {"The native holds a respected position in teaching, law, finance, or counsel, with an ethical public reputation. "
      "Authority is exercised with wisdom.",
      "Kendradhipati concerns can arise, and moralizing at work may alienate colleagues."},
     {"The native enjoys abundant gains, wise and wealthy friends, and the fulfillment of desires. "
      "Elder siblings are generous and supportive.",
      "Over-reliance on friends and easy gains can breed complacency."},
     {"The native spends on charity and spiritual pursuits, enjoys peaceful sleep, and progresses toward liberation. "
      "Foreign lands and ashrams bring wisdom.",
      "Expenses beyond means and a withdrawal from worldly duties can strain finances."}},
    // Venus
    {{"The native is attractive, artistic, and charming, with a love of refined comforts and grace in society. "
      "Beauty, luxury, and affection surround the life.",
      "Over-indulgence in pleasures and vanity can weaken resolve and health."},
     {"The native speaks sweetly and melodiously, earns through luxury, art, or beauty, and enjoys a cultured family. "
      "Fine food and refined tastes bring joy.",
      "Extravagance on luxuries and indulgence in rich food can drain wealth and health."},
     {"The native possesses artistic skill with the hands, talent in music or design, and affectionate siblings. "
      "Creative communication brings renown.",
      "Indolence and pleasure-seeking may reduce effort, and romantic distractions can divert energy."},
     {"Digbala: The native enjoys a beautiful home, luxurious vehicles, a loving mother, and deep domestic happiness. "
      "Comforts come easily and are enjoyed with grace.",
      "Attachment to comfort can make the native resistant to change or effort."},
     {"The native is creatively brilliant, romantic, and blessed with artistic children, expressing devotion through beauty. "
      "Speculation in arts or luxury may prosper.",
      "Romantic entanglements and indulgence in pleasures can distract from duties."},
     {"The native serves in arts, hospitality, or healing, and overcomes rivals through diplomacy. "
      "Care in daily routines preserves beauty and health.",
      "Kidney or reproductive ailments, troubles in romance, and enemies among women can arise."},
     {"The native gains a charming, devoted spouse, a harmonious marriage, and success in partnerships and trade. "
      "Public dealings are graceful and profitable.",
      "Excessive passion or indulgence in relationships can create complications."},
     {"The native enjoys hidden pleasures and gains through the spouse or inheritance, with a mystical sensuality. "
      "Long life and luxury in later years are indicated.",
      "Secret affairs, reproductive ailments, and losses through indulgence must be guarded against."},
     {"The native gains fortune through marriage and the arts, has a gracious father, and is devoted to the Goddess. "
      "Travel for pleasure and pilgrimage brings joy.",
      "Pleasure-seeking in the name of dharma and laxity in vows can obstruct blessings."},
     {"The native excels in arts, fashion, luxury, or diplomacy, and is admired for refined taste. "
      "Career brings comforts and social standing.",
      "Indulgence at the workplace and dependence on charm rather than effort can weaken standing."},
     {"The native gains through women and the arts, with a wide circle of friends and fulfilled desires. "
      "Luxuries come through networks.",
      "Expenses on social pleasures and friends who flatter can drain resources."},
     {"The native enjoys the pleasures of the bed, expenses on luxury and travel, and devotion in seclusion. "
      "Foreign lands bring comforts.",
      "Extravagance and indulgence can lead to losses and weakened health."}},
    // Saturn
    {{"The native is serious, mature, and patient, with a grounded outlook and deep perseverance that grows with age. "
      "Responsibility is shouldered early and borne with dignity.",
      "Melancholy, chronic stiffness, and a pessimistic outlook can weigh on the native, especially in youth."},
     {"The native speaks sparingly and purposefully, builds slow but lasting wealth, and bears family duties early. "
      "Frugality secures the future.",
      "Harsh or cold speech, dental troubles, and strained family relations can arise."},
     {"The native persists with disciplined effort, develops steady skills, and gains courage that grows with age. "
      "Long endeavors bring lasting results.",
      "Estrangement from siblings and delays in initiatives can test the native's patience."},
     {"The native holds old property, maintains discipline at home, and develops a sober, reflective mind. "
      "Land and buildings come after long effort.",
      "Domestic burdens, distance from the mother, and lack of contentment can disturb the heart."},
     {"The native has a practical intellect, pursues serious studies, and gains discipline in mantra practice. "
      "Children, though late, are responsible.",
      "Delay in progeny, pessimism in thinking, and rigidity in learning can arise."},
     {"The native defeats enemies through persistence, renders steady service, and enjoys long health. "
      "Labor, law, and administration bring success.",
      "Chronic ailments and slow-healing disputes can arise if discipline lapses."},
     {"The native gains a mature or older spouse, enters a duty-bound partnership, and succeeds in long-lasting business ties. "
      "Loyalty deepens with time.",
      "Delay in marriage, coldness in relationships, and burdensome partnerships can arise."},
     {"The native enjoys long life, interest in the occult, and inheritance after delay. "
      "Endurance in crises is remarkable.",
      "Chronic ailments, delays, and fears of loss can weigh on the mind."},
     {"The native follows traditional faith with austere devotion, has a disciplined father, and gains fortune after hard work. "
      "Duty becomes the path to dharma.",
      "Delayed fortune, strained relations with the father, and rigidity in belief can arise."},
     {"The native rises steadily through labor, holds authority in administration, and bears lasting public responsibility. "
      "Career is built brick by brick.",
      "Slow progress and burdens of office can weigh heavily, and a fall can follow any abuse of power."},
     {"The native enjoys gains that grow with age, older and loyal friends, and income from steady enterprise. "
      "Patience yields abundance.",
      "Delayed gains and few but demanding friends can test the native."},
     {"The native spends on duty, seeks solitude, and may reside abroad, practicing austere spiritual discipline. "
      "Service in hospitals and retreats brings merit.",
      "Expenses through obligations, sleep disturbances, and isolation can arise."}},
    // Rahu
    {{"The native has a magnetic, unconventional personality and restless ambition that breaks through barriers of birth. "
      "Foreign connections and new technologies bring rise.",
      "Confusion about identity, obsessive desires, and mysterious ailments can unsettle the native."},
     {"The native gains wealth through foreign or unconventional means and speaks persuasively. "
      "Unusual family circumstances broaden outlook.",
      "Deceptive speech, family upheavals, and irregular eating habits can cause harm."},
     {"The native displays daring initiative, mastery of media and technology, and bold courage. "
      "Risk-taking brings rewards and fame.",
      "Recklessness and strained relations with siblings can create trouble."},
     {"The native acquires foreign property and pursues ambitious domestic goals. "
      "Modern comforts and vehicles are enjoyed.",
      "Restlessness at home, strained relations with the mother, and property disputes can arise."},
     {"The native has an unorthodox intellect and may gain through speculation and technology. "
      "Unusual insights bring recognition.",
      "Complications concerning children and speculative losses can arise."},
     {"The native defeats enemies through strategy and succeeds in competition. "
      "Foreign rivals are overcome.",
      "Unusual ailments and hidden enemies can trouble the native."},
     {"The native gains an unconventional or foreign spouse and pursues ambitious public dealings. "
      "Partnerships bring unexpected gains.",
      "Deception in partnerships and marital complications can arise."},
     {"The native gains sudden occult power, hidden gains, and insight into the unknown. "
      "Research brings unusual success.",
      "Sudden upheavals, mysterious ailments, and fears can arise."},
     {"The native questions tradition, learns from foreign teachers, and seeks unconventional wisdom. "
      "Long journeys bring fortune.",
      "Disregard for tradition and strained relations with the father can obstruct fortune."},
     {"The native rises suddenly in career, gaining fame through technology, politics, or foreign ties. "
      "Ambition drives the public life.",
      "Scandals and sudden falls can follow unethical methods."},
     {"The native enjoys enormous gains, powerful networks, and fulfillment of worldly desires. "
      "Foreign friends bring opportunities.",
      "Insatiable desires and deceptive friends can cause losses."},
     {"The native may reside abroad and be drawn to secret spiritual paths. "
      "Dreams reveal hidden truths.",
      "Hidden expenses, sleep disturbances, and addictions must be guarded against."}},
    // Ketu
    {{"The native is detached, introspective, and intuitive, with an unusual, spiritual aura. "
      "Past-life wisdom surfaces spontaneously.",
      "Confusion about self-identity and mysterious ailments of the head can arise."},
     {"The native is detached from accumulated wealth and speaks sparingly or bluntly. "
      "Spiritual values guide the family.",
      "Harsh speech, dental troubles, and family estrangement can arise."},
     {"The native displays spiritual courage and skill with the hands. "
      "Efforts are guided by intuition.",
      "Distance from siblings and lack of interest in worldly effort can arise."},
     {"The native is detached from home and property, with a spiritual mother. "
      "Inner exploration brings contentment.",
      "Domestic unrest and dissatisfaction with comforts can arise."},
     {"The native has deep intuition and past-life merit in mantra. "
      "Spiritual learning comes easily.",
      "Complications concerning children and confused thinking can arise."},
     {"The native overcomes hidden enemies and possesses healing ability. "
      "Diseases are curable through alternative methods.",
      "Mysterious ailments and hidden enemies can trouble the native."},
     {"The native has a spiritual or detached spouse and karmic partnerships. "
      "Relationships teach profound lessons.",
      "Detachment in marriage and misunderstandings with partners can arise."},
     {"The native has profound occult insight and mastery of hidden knowledge. "
      "Transformation leads to liberation.",
      "Sudden events and mysterious ailments can arise."},
     {"The native follows unconventional spirituality and receives blessings of past-life gurus. "
      "Pilgrimage brings liberation.",
      "Detachment from tradition and strained relations with the father can arise."},
     {"The native experiences sudden shifts in career and works with spiritual or technical depth. "
      "Quiet authority is earned.",
      "Dissatisfaction with career and sudden changes can arise."},
     {"The native gains that come and go, few but spiritual friends, and fulfillment through detachment. "
      "Desires dissolve into contentment.",
      "Losses through friends and unfulfilled desires can arise."},
     {"Moksha Karaka: The native attains the highest spiritual liberation, transcendence, and union with the Divine. "
      "Meditation comes effortlessly.",
      "Expenses through spiritual pursuits and isolation can arise."}},
};

// One pair per house, with house 1 at index 0, shared by the nine grahas that can stand there. The
// wording must therefore suit any occupant: it speaks of "this planet" or "the planet's Dasha" and
// names no occupying graha, because a sentence written for Mars would also turn up under Venus. An
// edit here changes nine readings at once. For the Moon in the fourth house, entry 3 supplies the
// Sukha Bhava sentences on both the favourable and the unfavourable side. These sentences are
// meant to follow an opening, so phrases such as "these fruits" or "such flaws" lean on text that
// comes before them.
const PlanetHouseText kHouseClosings[12] = {
    {"As the Tanu Bhava governs the body, temperament, and the direction of life, these fruits shape the native's very constitution and the way the world receives the native. "
     "The results are most visible in the periods of the Lagna lord and whenever benefics transit the rising sign.",
     "Because the Lagna colours every other house, such flaws spread into health and reputation unless corrected by disciplined conduct and worship of the Lagna lord. "
     "Regular Surya Namaskar, a sattvic diet, and humility in the face of praise keep the body and name protected."},
    {"The Dhana Bhava rules speech, family, stored wealth, and food, so the native's resources and words carry this planet's stamp throughout life. "
     "Family wealth accumulates steadily in the planet's Dasha, and the native's word becomes a trusted bond among kin.",
     "As the second house is also a Maraka sthana, its afflictions call for truthful speech, moderate diet, and charity to the family's elders. "
     "Guarding the tongue from anger, honouring ancestral customs, and sharing food with the hungry neutralise these troubles."},
    {"The Sahaja Bhava rules courage, siblings, communication, and the work of the hands, and these qualities grow stronger with every year of effort. "
     "The native's own hands shape destiny, and short journeys, writing, and bold initiatives reward each sincere attempt.",
     "As an Upachaya house the third improves with age, yet its afflictions in youth must be met with steady effort rather than rash enterprise. "
     "Supporting younger siblings without expectation and finishing what one begins steadily dissolve these obstacles."},
    {"The Sukha Bhava governs the mother, the home, vehicles, education, and the peace of the heart, so these blessings settle deep within the native's life. "
     "Property, vehicles, and the comforts of home increase in the planet's periods, and the native finds rest in a settled mind.",
     "Since the fourth house is the seat of inner peace, its afflictions are felt as restlessness, and service to the mother restores harmony. "
     "Keeping the home clean and sacred, caring for the mother, and fair dealings in land restore the heart's peace."},
    {"The Putra Bhava holds poorva punya, intelligence, children, and mantra, so the merit of past lives flowers here into wisdom and progeny. "
     "Mantra practice bears quick fruit, and the native's counsel and creative works earn lasting respect.",
     "As the house of past merit, its afflictions point to karmic debts that are lightened through mantra, devotion, and care for children. "
     "Patience with children, honest speculation, and daily remembrance of the chosen deity soften these karmic knots."},
    {"The Ari Bhava governs enemies, disease, debts, and service, and a planet here teaches victory through discipline and diligent work. "
     "Competitors fall away in the planet's periods, and steady service brings promotion and freedom from debt.",
     "Being a Dusthana, the sixth house demands vigilance over health and finances, and remedial charity to the sick and to animals is advised. "
     "Prompt settlement of loans, a disciplined daily routine, and kindness to subordinates prevent these troubles from deepening."},
    {"The Kalatra Bhava rules marriage, partnership, trade, and public dealings, so the spouse and associates reflect this planet's nature. "
     "Marriage and contracts ripen in the planet's Dasha, and public dealings bring the native wider recognition.",
     "As the seventh is a Maraka and the mirror of the self, its afflictions are healed through patience, fidelity, and fair agreements. "
     "Clear agreements, respect for the partner's views, and restraint in anger keep the bond of marriage secure."},
    {"The Randhra Bhava governs longevity, secrets, inheritance, and transformation, and grants the power to rise again after every crisis. "
     "Research, insurance, inheritance, and occult study reward the native, and sudden changes lead to hidden treasures.",
     "As the foremost Dusthana, the eighth house asks for caution in travel, health, and hidden dealings, and Mahamrityunjaya japa gives protection. "
     "Secrecy in dealings, careful driving, and protection of health during the planet's periods are strongly advised."},
    {"The Dharma Bhava rules fortune, the father, the guru, and the higher path, so the native's luck and faith carry this planet's blessing. "
     "Blessings of elders, long journeys, and higher studies open doors in the planet's periods, and dharma becomes a living guide.",
     "As the house of Bhagya, its afflictions delay fortune until reverence for teachers and elders is restored. "
     "Service at temples, pilgrimages undertaken with humility, and obedience to rightful teachers remove these obstructions."},
    {"The Karma Bhava governs profession, authority, fame, and public action, so the native's standing in society bears this planet's mark. "
     "Promotion, public honour, and command over enterprises arrive in the planet's Dasha, and the native's deeds are long remembered.",
     "As the most visible house, its afflictions become public, and integrity in work is the surest safeguard. "
     "Accountability for one's actions, fair treatment of juniors, and refusal of shortcuts keep the reputation unblemished."},
    {"The Labha Bhava rules gains, friends, elder siblings, and the fulfilment of desires, and every planet here strives to increase income. "
     "Income rises in the planet's periods, friendships open new avenues, and long-held wishes are gradually fulfilled.",
     "As the house of desires, its afflictions show as insatiable wants, and sharing gains with the needy brings balance. "
     "Gratitude for what is gained, transparency with associates, and contentment protect the native from loss."},
    {"The Vyaya Bhava governs expenses, foreign lands, sleep, and liberation, so the native's losses can become offerings on the path to Moksha. "
     "Charity, foreign residence, and spiritual retreats bring peace in the planet's periods, and losses turn into liberation.",
     "As a Dusthana of loss, the twelfth house asks for controlled spending, restful sleep, and regular meditation. "
     "Avoiding debts for pleasures, giving in secret, and honouring sleep as sacred keep expenditure under control."},
};

// One pair per graha in the same 0..8 order as the openings, so index 4 is Jupiter in both tables.
// Each text is reused for twelve houses and must not tie itself to one house number. The
// auspicious side first names the graha and then goes on with "Its Mahadasha" or "Its periods", so
// the sentences cannot be reordered without losing what "Its" refers to. The inauspicious side
// gives the remedy first and the warning signs after it. Sentence counts differ: the auspicious
// texts from Jupiter to Ketu have three sentences and the earlier ones two, so code should not
// split them by a fixed count.
const PlanetHouseText kGrahaClosings[9] = {
    {"When the Sun is strong by sign and aspect, Parashara promises honour from rulers, a healthy heart, and the blessings of the father. "
     "Its Mahadasha brings recognition, leadership roles, and a clear sense of purpose when the Sun is unafflicted.",
     "Weakness of the Sun is remedied by offering Arghya at sunrise, reciting the Aditya Hridaya, and honouring the father and elders. "
     "Pride, disputes with authority, and strain on the heart or eyes are the Sun's warnings when it is combust of dignity or aspected by malefics."},
    {"A bright, waxing Moon multiplies these fruits, granting a contented mind, the love of the mother, and favour of the public. "
     "Its periods bring public popularity, travel across water, and emotional fulfilment through family and community.",
     "A waning or afflicted Moon is strengthened through Monday fasts, service to the mother, and offerings of milk and white rice. "
     "Mental restlessness, insomnia, and dependence on others' approval are signs that the Moon needs strengthening."},
    {"A dignified Mars gives courage, land, and victory, and the native's energy is turned to protection and righteous action. "
     "Its Mahadasha brings property, promotion in technical or protective fields, and triumph in open contests.",
     "Mars is pacified through Hanuman worship on Tuesdays, control of anger, and donations of red lentils and jaggery. "
     "Accidents, inflammation, and quarrels over land are the signs that Mars's energy needs a disciplined outlet."},
    {"A strong, uncombust Mercury sharpens intellect and speech, bringing success in commerce, writing, and learning. "
     "Its periods bring success in examinations, trade, contracts, and every work that depends on a quick mind.",
     "An afflicted Mercury is supported by Vishnu Sahasranama, honest dealings, and feeding green grass to cows on Wednesdays. "
     "Nervous strain, skin troubles, and misunderstandings through careless words show that Mercury needs support."},
    {"A dignified Jupiter confers wisdom, children, wealth, and the protection of the guru, elevating the whole horoscope. "
     "Its Mahadasha brings marriage, children, promotion, and the grace of teachers and elders. Its aspect on the Lagna or the Moon further shields the native from misfortune.",
     "An afflicted Jupiter is propitiated through respect for teachers, Thursday fasts, and gifts of turmeric, yellow cloth, and scriptures. "
     "Excess weight, liver ailments, and misplaced trust are the marks of an afflicted Jupiter that call for devotion."},
    {"A strong Venus bestows beauty, marital joy, vehicles, and artistic accomplishment, with refined comforts throughout life. "
     "Its periods bring marriage, vehicles, artistic success, and the pleasures of a refined life. Its aspect from a Kendra adds grace to the whole chart.",
     "An afflicted Venus is supported by Sri Suktam, respect for women, and Friday gifts of white rice, curd, and fragrant flowers. "
     "Over-indulgence, strain in relationships, and troubles of the kidneys or reproductive system call for Venus's pacification."},
    {"A dignified Saturn rewards patient labour with enduring authority, longevity, and the loyalty of many. "
     "Its Mahadasha, though slow, builds lasting foundations of property, authority, and respect in old age. What Saturn gives late it never takes back.",
     "Saturn's hardships are eased by serving labourers and the elderly, lighting a mustard-oil lamp on Saturdays, and Shani Stotra. "
     "Delays, chronic pains, and loneliness in Saturn's periods are lessened by patience, service, and strict honesty."},
    {"When Rahu is well disposed by its dispositor, it grants sudden rise, foreign success, and mastery of unconventional fields. "
     "Its Mahadasha can raise the native suddenly through foreign lands, technology, politics, or large networks. Its results follow the lord of the sign it occupies.",
     "Rahu's turbulence is calmed through Durga worship, avoidance of intoxicants, and feeding stray dogs on Saturdays. "
     "Illusions, anxiety, and entanglement in shortcuts during Rahu's periods must be met with clarity and restraint."},
    {"A well-placed Ketu grants intuition, spiritual insight, and liberation from attachments that bind the soul. "
     "Its Mahadasha turns the mind toward mantra, meditation, research, and the quiet mastery of subtle skills. Its blessings deepen whenever Jupiter aspects it or a benefic joins it.",
     "Ketu's confusion is dispelled through Ganesha worship, silent meditation, and gifts of multi-coloured blankets to the needy. "
     "Sudden separations, confusion, and unexplained ailments in Ketu's periods are softened by surrender and service."},
};

// Rows are grahas 0..8 and columns are the signs Aries to Pisces, numbered 1..12 and stored at
// 0..11. Each string repeats its sign name at the front, which gives a way to check its column:
// row 4, column 3 begins "Cancer (Exalted):", which is Jupiter in sign 4. The tag in brackets is
// optional and not uniform. It may join two dignities, as in "Own Sign / Moolatrikona" or "Exalted
// & Moolatrikona", so code that looks for a dignity must search inside the tag and not compare it
// whole. The head ends at the first colon, and that punctuation has to survive edits to the
// wording.
const char *const kPlanetInSign[9][12] = {
    // Sun
    {"Aries (Exalted): Pioneering courage, natural authority, fiery independence, high vitality, and renown in leadership or governance.",
     "Taurus: Steadfast will, appreciation for fine wealth and arts, measured speech, and enduring capacity to build stable assets.",
     "Gemini: Sharp intellect, eloquent expression, scholarly curiosity, mastery of commerce/media, and versatile diplomatic tact.",
     "Cancer: Deep attachment to homeland, family lineage, and emotional duty; radiant yet sensitive inner temperament.",
     "Leo (Own Sign / Moolatrikona): Regal dignity, fearless confidence, magnetic generosity, and sovereign command over one's domain.",
     "Virgo: Analytical discrimination, meticulous administration, healing or service acumen, and methodical mastery of detail.",
     "Libra (Debilitated): Diplomacy tempered by internal self-doubt; success grows strongly through balanced partnerships and humility.",
     "Scorpio: Intense investigative insight, stoic resilience, occult depth, and quiet determination in transformative ventures.",
     "Sagittarius: Righteous, philosophical, ethical advisor; gains honor through higher learning, law, teaching, and dharmic service.",
     "Capricorn: Patient ambition, dutiful pragmatism, respect for institutions, and steady climb toward executive reliability.",
     "Aquarius: Humanitarian ideals, independent conviction, innovative vision, and friction with rigid orthodoxy in favor of reform.",
     "Pisces: Compassionate leadership, philosophical serenity, spiritual humility, and attraction to charitable or overseas service."},
    // Moon
    {"Aries: Quick emotional responses, enterprising spirit, restless enthusiasm, and a mind eager to begin new ventures.",
     "Taurus (Exalted / Moolatrikona): Serene contentment, sensual refinement, steady affections, abundance, and a beautiful, calm disposition.",
     "Gemini: Curious, witty mind, love of conversation and learning, adaptable moods, and skill in writing or trade.",
     "Cancer (Own Sign): Deep nurturing instinct, strong intuition, devotion to home and mother, and an emotionally rich inner life.",
     "Leo: Warm-hearted pride, generous feelings, love of recognition, and a dignified emotional presence.",
     "Virgo: Careful, discerning mind, devotion to service and health, and a tendency to worry over detail.",
     "Libra: Graceful, sociable temperament, desire for harmony and partnership, and refined aesthetic sensitivity.",
     "Scorpio (Debilitated): Intense, secretive emotions, deep psychological insight, and resilience forged through emotional trials.",
     "Sagittarius: Optimistic, idealistic mind, love of philosophy, travel, and faith, and a frank, generous heart.",
     "Capricorn: Reserved, dutiful emotions, practical ambition, and steady endurance under responsibility.",
     "Aquarius: Detached, humanitarian feelings, original thinking, and loyalty to friends and causes.",
     "Pisces: Compassionate, dreamy, intuitive mind, devotion to the divine, and receptivity to subtle impressions."},
    // Mars
    {"Aries (Own Sign / Moolatrikona): Fearless initiative, athletic vigor, commanding courage, and direct, decisive action.",
     "Taurus: Determined, persistent energy, drive to acquire property and wealth, and stubborn strength.",
     "Gemini: Sharp, argumentative intellect, technical skill, restless energy, and courage in communication.",
     "Cancer (Debilitated): Emotional impulsiveness, protective anger, and courage that must be tempered with patience.",
     "Leo: Bold leadership, proud valour, dramatic courage, and zeal for command and recognition.",
     "Virgo: Precise, methodical energy, skill in technical or surgical work, and a critical, exacting nature.",
     "Libra: Energy directed toward partnerships, diplomacy mixed with assertion, and passionate relationships.",
     "Scorpio (Own Sign): Penetrating intensity, strategic courage, research acumen, and formidable endurance.",
     "Sagittarius: Crusading zeal, courage for principles, love of adventure, and vigorous pursuit of higher aims.",
     "Capricorn (Exalted): Strategic discipline, executive command, tireless ambition, and victory through organized effort.",
     "Aquarius: Energy for reform and causes, inventive technical skill, and independent, unconventional action.",
     "Pisces: Courage guided by compassion, spiritual zeal, and energy devoted to service and hidden work."},
    // Mercury
    {"Aries: Quick, impulsive intellect, sharp wit, direct speech, and enthusiasm for new ideas.",
     "Taurus: Practical, steady reasoning, skill in finance and valuation, and pleasant, measured speech.",
     "Gemini (Own Sign): Brilliant versatility, eloquence, mastery of languages and commerce, and lively curiosity.",
     "Cancer: Imaginative, emotionally coloured thinking, strong memory, and sympathetic communication.",
     "Leo: Confident, authoritative speech, creative intellect, and talent for persuasion and display.",
     "Virgo (Exalted & Moolatrikona): Analytical precision, meticulous scholarship, eloquence, and mastery of detail and method.",
     "Libra: Balanced, diplomatic reasoning, refined speech, and skill in negotiation and the arts.",
     "Scorpio: Penetrating, investigative intellect, secretive thought, and skill in research and strategy.",
     "Sagittarius: Philosophical, expansive thinking, interest in law and teaching, and frank speech.",
     "Capricorn: Practical, organized intellect, business acumen, and disciplined, serious speech.",
     "Aquarius: Original, scientific thinking, interest in technology and reform, and independent opinions.",
     "Pisces (Debilitated): Intuitive but diffuse reasoning, imaginative speech, and wisdom gained through feeling rather than logic."},
    // Jupiter
    {"Aries: Dynamic wisdom, leadership in dharma, enthusiasm for teaching, and courageous faith.",
     "Taurus: Wealth-conscious wisdom, steady prosperity, love of good food and comfort, and practical counsel.",
     "Gemini: Intellectual breadth, scholarship in many subjects, skill in writing and teaching, and witty counsel.",
     "Cancer (Exalted): Vast wisdom, dharmic grace, compassionate protection, prosperity, and nobility of heart.",
     "Leo: Regal generosity, dignified counsel, leadership in learning, and honor from authorities.",
     "Virgo: Discriminating wisdom, service through knowledge, and careful, detailed scholarship.",
     "Libra: Balanced judgment, fairness in counsel, and wisdom expressed through partnership and diplomacy.",
     "Scorpio: Deep esoteric wisdom, research into hidden knowledge, and transformative spiritual insight.",
     "Sagittarius (Own Sign / Moolatrikona): Righteous philosophy, expansive faith, mastery of law and scripture, and noble guidance.",
     "Capricorn (Debilitated / Neecha): Practical wisdom forged through discipline and humble effort; shines when paired with patience and realism.",
     "Aquarius: Humanitarian wisdom, progressive ideals, and learning devoted to the welfare of many.",
     "Pisces (Own Sign): Compassionate spirituality, devotion, intuitive wisdom, and generous, forgiving nature."},
    // Venus
    {"Aries: Passionate, impulsive affections, bold charm, and an ardent pursuit of pleasure and beauty.",
     "Taurus (Own Sign): Sensual refinement, love of luxury and art, steady affection, and material comfort.",
     "Gemini: Playful charm, artistic versatility, witty romance, and talent in music, writing, or design.",
     "Cancer: Tender, nurturing affection, love of home and family comforts, and emotional devotion.",
     "Leo: Dramatic romance, generous affection, love of glamour, and creative flair.",
     "Virgo (Debilitated): Critical or anxious affections; refinement grows through service, purity, and humility in love.",
     "Libra (Own Sign / Moolatrikona): Graceful harmony, aesthetic mastery, diplomatic charm, and happy partnerships.",
     "Scorpio: Intense, secretive passions, magnetic attraction, and transformative relationships.",
     "Sagittarius: Idealistic love, enjoyment of travel and philosophy, and generous, open affection.",
     "Capricorn: Reserved, loyal affection, practical approach to love, and appreciation of enduring value.",
     "Aquarius: Unconventional affections, love of friendship and freedom, and progressive artistic taste.",
     "Pisces (Exalted): Sublime compassion, devotional love, artistic mastery, and refined spiritual grace."},
    // Saturn
    {"Aries (Debilitated): Frustrated impulses, impatience with restriction; discipline is learned through hardship and humility.",
     "Taurus: Patient accumulation, practical endurance, and steady, lasting material foundations.",
     "Gemini: Disciplined, methodical thinking, serious study, and careful communication.",
     "Cancer: Emotional restraint, burdens of home and family, and endurance through domestic trials.",
     "Leo: Conflict between duty and ego, struggles with authority, and leadership earned through perseverance.",
     "Virgo: Meticulous discipline, dedication to service and health, and careful, exacting work.",
     "Libra (Exalted): Impartial justice, enduring authority, balanced judgment, and material rise through fairness.",
     "Scorpio: Intense endurance, mastery of hidden matters, and transformation through long trials.",
     "Sagittarius: Disciplined faith, traditional wisdom, and serious commitment to dharma.",
     "Capricorn (Own Sign): Ambitious discipline, organizational mastery, patience, and enduring achievement.",
     "Aquarius (Own Sign / Moolatrikona): Humanitarian discipline, scientific rigor, service to the collective, and steadfast reform.",
     "Pisces: Spiritual discipline, compassion through sacrifice, and service in seclusion."},
    // Rahu
    {"Aries: Restless ambition, bold and impulsive drive, and a hunger to pioneer unconventional paths.",
     "Taurus (Exalted): Material resourcefulness, eloquence, worldly staying power, and gains through luxury and trade.",
     "Gemini: Clever, inventive mind, mastery of media and technology, and insatiable curiosity.",
     "Cancer: Emotional restlessness, ambitions tied to home and homeland, and unusual domestic circumstances.",
     "Leo: Hunger for fame and authority, dramatic ambition, and unconventional leadership.",
     "Virgo: Analytical cunning, success in service and health fields, and obsessive attention to detail.",
     "Libra: Ambitious partnerships, unconventional relationships, and skill in diplomacy and trade.",
     "Scorpio (Debilitated): Turbulent, secretive desires and sudden upheavals that demand spiritual restraint.",
     "Sagittarius: Unconventional beliefs, foreign teachers, and ambition in law, religion, or higher learning.",
     "Capricorn: Ambition for status, political skill, and rise through organized power.",
     "Aquarius (Own Sign): Innovative vision, mastery of technology and networks, and humanitarian ambition.",
     "Pisces: Mystical longings, foreign spiritual paths, and imagination that can blur into illusion."},
    // Ketu
    {"Aries: Spiritual courage, sudden insight, and detachment from personal ambition.",
     "Taurus (Debilitated): Detachment from wealth and comfort; material losses become lessons in renunciation.",
     "Gemini: Intuitive intellect, detachment from trivial talk, and insight into hidden meanings.",
     "Cancer: Emotional detachment, spiritual ties to the mother, and inner search for true home.",
     "Leo: Detachment from ego and status, spiritual leadership, and quiet dignity.",
     "Virgo: Intuitive healing, detachment from routine, and skill in subtle analysis.",
     "Libra: Detachment in relationships, karmic partnerships, and spiritual balance.",
     "Scorpio (Exalted / Own Sign): Profound occult perception, intuitive courage, and spiritual transformation.",
     "Sagittarius: Unconventional spirituality, detachment from dogma, and wisdom from past lives.",
     "Capricorn: Detachment from worldly ambition, quiet efficiency, and spiritual discipline.",
     "Aquarius: Detached humanitarianism, insight into collective karma, and unusual intuition.",
     "Pisces: Deep spiritual surrender, mystical insight, and progress toward liberation."},
};

} // namespace

namespace {

// Clamps a graha number to the nine table rows: -1 becomes 0, 4 stays 4 and 9 becomes 8. Without
// it, a number outside 0..8 would index past the tables, which is undefined behaviour. The clamp
// also hides an unknown graha, because a negative "not found" index gives the Sun's texts and a
// number that is too large gives Ketu's. A caller that needs to tell those cases apart has to
// check the number before it asks for a text.
int g9(int g) { return g < 0 ? 0 : (g > 8 ? 8 : g); }
// Turns a house or sign number counted from 1 into a column counted from 0, clamping at both ends:
// 0 and 1 both give 0, 7 gives 6, and 12 and 13 both give 11. It does not wrap round the zodiac,
// so 13 reads as the twelfth house and not the first; callers that count houses forward must
// reduce the sum to 1..12 themselves. The subtraction runs only for values already within 1..12,
// so even the smallest int cannot overflow. Passing an index that already starts at 0 would shift
// the reading back by one house.
int h12(int h) { return h < 1 ? 0 : (h > 12 ? 11 : h - 1); }

} // namespace

// Gives the part of a house reading that belongs to this one graha and house. A full paragraph
// also needs houseClosing with the same house and grahaClosing with the same graha, joined field
// by field: auspicious with auspicious, inauspicious with inauspicious. Since the three share the
// clamps, graha 1 with house 13 still yields matching pieces, all for the Moon in the twelfth
// house. The returned reference points into a constant table that lasts for the whole run, so it
// may be kept and must not be freed. Both of its strings are set for each of the 108 placements.
const PlanetHouseText &planetHouseOpening(int graha, int house) { return kOpenings[g9(graha)][h12(house)]; }
// Takes no graha, because the text is the same whichever planet occupies the house. House numbers
// start at 1, so 4 selects entry 3, the Sukha Bhava; numbers beyond the ends give the first or
// twelfth house. The reference stays valid for the whole run, and repeated calls for one house
// return the same object. Its strings start without a leading space, so a caller that appends them
// straight to an opening would run two sentences together.
const PlanetHouseText &houseClosing(int house) { return kHouseClosings[h12(house)]; }
// Takes no house, so one planet's closing is identical in all twelve of its house readings. Unlike
// the house argument, the graha counts from 0: 0 is the Sun and 8 is Ketu. Passing a number that
// counts from 1 would give the next planet's remedies, for example the Moon's for the Sun, and the
// clamp would not reveal it except that 9 would still give Ketu. The entry lives as long as the
// program and belongs to the table.
const PlanetHouseText &grahaClosing(int graha) { return kGrahaClosings[g9(graha)]; }
// Returns one complete text, so unlike the house readings it needs no closing added. The two
// arguments count differently: graha from 0 and sign from 1. Jupiter in Cancer is (4, 4), which g9
// leaves at row 4 and h12 turns into column 3. The result is a pointer to a zero-terminated
// literal and is never null, because all 108 cells are filled and both indexes are clamped. The
// caller must neither free nor modify it. The sign name and any dignity tag are still at the
// front, so code that shows them separately has to cut the string at its first colon.
const char *planetInSignText(int graha, int sign) { return kPlanetInSign[g9(graha)][h12(sign)]; }

} // namespace vt::detail

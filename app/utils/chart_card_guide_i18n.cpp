/*
 * Supplies the texts of the chart guide cards in a requested language. The texts sit in a constant
 * table of C strings, one row per translated language; on the first request the rows are converted
 * to Qt strings and gathered in a hash keyed by language code. Codes the offline dictionary lists
 * but the table lacks are filled with the English entry. Later requests only look up that hash,
 * and a code found nowhere also gets English, so the English row must always be present.
 */
#include "utils/chart_card_guide_i18n.h"

#include "services/offline_astrology_dictionary.h"

#include <QHash>

namespace vt {
namespace {

// One card: its heading, its explanation and the captions of its two actions, in that order. The
// fields are filled by position and all are plain strings, so a swapped pair compiles without
// complaint and shows up only on screen.
struct ActionRow {
    const char *tag, *description, *first, *second;
};
// One language's complete set of texts. The pointers refer to string literals, which live as long
// as the program, so nothing here is owned or freed.
struct CardRow {
    const char *code, *on, *off;
    // The position of a card carries its meaning, as no key is stored with it. A seventh card
    // would not compile, but a missing one would: its pointers would be null and the card would
    // come out with empty texts.
    ActionRow cards[6];
};

// Every row lists its cards in the same sequence: steps 1, 4, 2, 3 and 5, then the birth
// panchanga. This is not the order of the step numbers, so a new translation must copy the
// sequence of the English row rather than sort it. Long texts are split into adjacent literals
// that the compiler joins with nothing between them, so the space at the end of a piece has to
// stay, or two words run together.
const CardRow kRows[] = {
    {"en", "Highlight All Cards: ON", "Highlight Cards: OFF",
     {{"STEP 1 · START HERE",
       "House 1 (top-center diamond) is Self & Destiny. Click any House or button below to inspect predictions.",
       "Read D1 Report", "Ask Vedic AI"},
      {"STEP 4 · VERIFY PROMISE",
       "Navamsha (D9) confirms marriage & inner planetary power; switch to D10 for career confirmation.",
       "Switch D10 Career", "Vargas D1–D60"},
      {"STEP 2 · PLANET POWER", "Check Exalted / Own / Combust status & tap any Graha row to read full classical effects.",
       "Planet Analysis", "Lagna Lord"},
      {"STEP 3 · EVENT TIMING",
       "Your Active Mahadasha triggers results now. Click to check Antardasha dates & upcoming shifts.",
       "Full Dasha Tree", "Timing Forecast"},
      {"STEP 5 · REAL STRENGTH", "Strong Shadbala & Bhava Bala scores confirm which life areas deliver smooth success.",
       "Shadbala & Bhava Bala", "Classical Predictions"},
      {"BIRTH PANCHANGA", "Birth Tithi, Vaara & Nakshatra shape emotional instincts & starting Dasha balance.",
       "Open Panchang", "Birth Profile"}}},
    {"hi", "सभी कार्ड हाइलाइट: चालू", "कार्ड हाइलाइट: बंद",
     {{"चरण 1 · यहाँ से शुरू करें",
       "प्रथम भाव (ऊपर बीच का हीरा) स्वयं एवं भाग्य है। भविष्यवाणी देखने के लिए किसी भी भाव या नीचे के बटन पर क्लिक करें।",
       "D1 रिपोर्ट पढ़ें", "वैदिक एआई से पूछें"},
      {"चरण 4 · वादे की पुष्टि", "नवांश (D9) विवाह और आंतरिक ग्रह बल की पुष्टि करता है; करियर की पुष्टि के लिए D10 देखें।",
       "D10 करियर देखें", "वर्ग D1–D60"},
      {"चरण 2 · ग्रह शक्ति", "उच्च / स्वराशि / अस्त स्थिति देखें और पूरे शास्त्रीय फल पढ़ने के लिए किसी भी ग्रह की पंक्ति पर टैप करें।",
       "ग्रह विश्लेषण", "लग्नेश"},
      {"चरण 3 · घटनाओं का समय", "आपकी वर्तमान महादशा अभी फल दे रही है। अंतर्दशा की तिथियाँ और आगामी बदलाव देखने के लिए क्लिक करें।",
       "पूरा दशा वृक्ष", "समय पूर्वानुमान"},
      {"चरण 5 · वास्तविक बल", "प्रबल षड्बल और भाव बल बताते हैं कि जीवन के कौन से क्षेत्र सहज सफलता देंगे।",
       "षड्बल एवं भाव बल", "शास्त्रीय भविष्यवाणियाँ"},
      {"जन्म पंचांग", "जन्म की तिथि, वार और नक्षत्र भावनात्मक प्रवृत्ति और आरंभिक दशा शेष को आकार देते हैं।", "पंचांग खोलें",
       "जन्म प्रोफ़ाइल"}}},
    {"de", "Alle Karten hervorheben: AN", "Karten hervorheben: AUS",
     {{"SCHRITT 1 · HIER BEGINNEN",
       "Haus 1 (obere mittlere Raute) steht für Selbst & Schicksal. Klicken Sie auf ein Haus oder eine Schaltfläche "
       "unten, um die Vorhersagen zu sehen.",
       "D1-Bericht lesen", "Vedische KI fragen"},
      {"SCHRITT 4 · VERSPRECHEN PRÜFEN",
       "Navamsha (D9) bestätigt Ehe & innere Planetenkraft; wechseln Sie zu D10 für die berufliche Bestätigung.",
       "Zu D10 Beruf wechseln", "Vargas D1–D60"},
      {"SCHRITT 2 · PLANETENKRAFT",
       "Prüfen Sie Erhöht / Eigen / Verbrannt und tippen Sie auf eine Graha-Zeile für die vollen klassischen Wirkungen.",
       "Planetenanalyse", "Lagna-Herrscher"},
      {"SCHRITT 3 · ZEITPUNKT",
       "Ihre aktive Mahadasha löst jetzt Ergebnisse aus. Klicken Sie für Antardasha-Daten & kommende Wechsel.",
       "Ganzer Dasha-Baum", "Zeitprognose"},
      {"SCHRITT 5 · ECHTE STÄRKE",
       "Starke Shadbala- & Bhava-Bala-Werte zeigen, welche Lebensbereiche mühelos Erfolg bringen.",
       "Shadbala & Bhava Bala", "Klassische Vorhersagen"},
      {"GEBURTS-PANCHANGA",
       "Geburts-Tithi, Vaara & Nakshatra prägen die emotionalen Instinkte & den anfänglichen Dasha-Rest.",
       "Panchang öffnen", "Geburtsprofil"}}},
    {"es", "Resaltar todas las tarjetas: SÍ", "Resaltar tarjetas: NO",
     {{"PASO 1 · EMPIEZA AQUÍ",
       "La Casa 1 (rombo superior central) es el Yo y el destino. Pulsa cualquier casa o botón de abajo para ver las "
       "predicciones.",
       "Leer informe D1", "Preguntar a la IA védica"},
      {"PASO 4 · VERIFICA LA PROMESA",
       "Navamsha (D9) confirma el matrimonio y la fuerza planetaria interior; cambia a D10 para confirmar la carrera.",
       "Cambiar a D10 Carrera", "Vargas D1–D60"},
      {"PASO 2 · PODER PLANETARIO",
       "Revisa exaltado / propio / combusto y toca cualquier fila de Graha para leer todos los efectos clásicos.",
       "Análisis planetario", "Regente del Lagna"},
      {"PASO 3 · MOMENTO DE LOS EVENTOS",
       "Tu Mahadasha activa desencadena resultados ahora. Pulsa para ver las fechas de Antardasha y los próximos cambios.",
       "Árbol completo de Dasha", "Pronóstico temporal"},
      {"PASO 5 · FUERZA REAL",
       "Puntuaciones altas de Shadbala y Bhava Bala confirman qué áreas de la vida dan éxito con fluidez.",
       "Shadbala y Bhava Bala", "Predicciones clásicas"},
      {"PANCHANGA NATAL", "El Tithi, Vaara y Nakshatra natales moldean los instintos emocionales y el saldo inicial de Dasha.",
       "Abrir Panchang", "Perfil natal"}}},
    {"fr", "Surligner toutes les cartes : OUI", "Surligner les cartes : NON",
     {{"ÉTAPE 1 · COMMENCEZ ICI",
       "La Maison 1 (losange central du haut) est le Soi et la destinée. Cliquez sur une maison ou un bouton ci-dessous "
       "pour voir les prédictions.",
       "Lire le rapport D1", "Demander à l'IA védique"},
      {"ÉTAPE 4 · VÉRIFIER LA PROMESSE",
       "Le Navamsha (D9) confirme le mariage et la force planétaire intérieure ; passez au D10 pour confirmer la carrière.",
       "Passer au D10 Carrière", "Vargas D1–D60"},
      {"ÉTAPE 2 · PUISSANCE PLANÉTAIRE",
       "Vérifiez exalté / domicile / combuste et touchez une ligne de Graha pour lire tous les effets classiques.",
       "Analyse planétaire", "Maître du Lagna"},
      {"ÉTAPE 3 · CALENDRIER DES ÉVÉNEMENTS",
       "Votre Mahadasha active déclenche des résultats maintenant. Cliquez pour voir les dates d'Antardasha et les "
       "prochains changements.",
       "Arbre complet des Dashas", "Prévision temporelle"},
      {"ÉTAPE 5 · FORCE RÉELLE",
       "De bons scores de Shadbala et Bhava Bala confirment les domaines de vie qui réussissent sans peine.",
       "Shadbala et Bhava Bala", "Prédictions classiques"},
      {"PANCHANGA DE NAISSANCE",
       "Le Tithi, le Vaara et le Nakshatra de naissance façonnent les instincts émotionnels et le solde de Dasha initial.",
       "Ouvrir le Panchang", "Profil de naissance"}}},
    {"it", "Evidenzia tutte le schede: SÌ", "Evidenzia schede: NO",
     {{"PASSO 1 · INIZIA QUI",
       "La Casa 1 (rombo centrale in alto) è Sé e destino. Fai clic su una casa o su un pulsante qui sotto per vedere le "
       "previsioni.",
       "Leggi il rapporto D1", "Chiedi all'IA vedica"},
      {"PASSO 4 · VERIFICA LA PROMESSA",
       "Il Navamsha (D9) conferma matrimonio e forza planetaria interiore; passa al D10 per confermare la carriera.",
       "Passa a D10 Carriera", "Varga D1–D60"},
      {"PASSO 2 · FORZA PLANETARIA",
       "Controlla esaltato / domicilio / combusto e tocca una riga di Graha per leggere tutti gli effetti classici.",
       "Analisi planetaria", "Signore del Lagna"},
      {"PASSO 3 · TEMPI DEGLI EVENTI",
       "La tua Mahadasha attiva produce risultati ora. Fai clic per vedere le date delle Antardasha e i prossimi cambi.",
       "Albero completo delle Dasha", "Previsione temporale"},
      {"PASSO 5 · FORZA REALE",
       "Punteggi alti di Shadbala e Bhava Bala confermano quali aree della vita portano successo senza ostacoli.",
       "Shadbala e Bhava Bala", "Previsioni classiche"},
      {"PANCHANGA NATALE",
       "Tithi, Vaara e Nakshatra di nascita plasmano gli istinti emotivi e il saldo iniziale della Dasha.",
       "Apri il Panchang", "Profilo natale"}}},
};

// Converts one table row into the form handed to callers, keeping the order of the cards. It makes
// new strings on each call, which is why records() runs it once per row and keeps the result.
ChartCardGuideCopy build(const CardRow &r) {
    // The texts hold Devanagari, accented letters and signs such as "·", so they must be decoded
    // as UTF-8; read as Latin-1 each of these would turn into several wrong characters.
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    // Filled by position: the caption for highlighting switched on, then the one for switched off.
    // The cards start empty and are appended below.
    ChartCardGuideCopy c{s(r.on), s(r.off), {}};
    for (const ActionRow &a : r.cards) c.cards << CardGuideAction{s(a.tag), s(a.description), s(a.first), s(a.second)};
    return c;
}

const QHash<QString, ChartCardGuideCopy> &records() {
    // Built on the first call and kept until the program ends; the language guarantees that this
    // happens once even if several threads arrive together. Being const, the hash never changes
    // afterwards, so references to its entries stay valid.
    static const QHash<QString, ChartCardGuideCopy> r = [] {
        QHash<QString, ChartCardGuideCopy> m;
        // The translated rows go in first, because the pass below adds only codes that are still
        // absent and copies the English entry made here. A language gains its own cards simply by
        // getting a row in the table.
        for (const CardRow &row : kRows) m.insert(QString::fromLatin1(row.code), build(row));
        // Languages whose card texts are still to be written show the English cards.
        for (const QString &code : OfflineAstrologyDictionary::languageCodes())
            if (!m.contains(code)) m.insert(code, m.value(QStringLiteral("en")));
        return m;
    }();
    return r;
}

} // namespace

// The code must match a key exactly, including case: "hi" gives the Hindi cards, while "HI" or
// "hi-IN" gives the English ones. The reference returned points into the shared hash, so callers
// need not copy it.
const ChartCardGuideCopy &ChartCardGuideI18n::forLang(const QString &code) {
    const auto &r = records();
    const auto it = r.constFind(code);
    // The fallback goes through find() because value() on the hash returns a copy, and a reference
    // to that temporary would dangle once the function returned. The iterator is used without a
    // check, which relies on the "en" row being in the table.
    return it != r.constEnd() ? it.value() : r.find(QStringLiteral("en")).value();
}

} // namespace vt

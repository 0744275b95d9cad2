/*
 * Holds the beginner's chart guide in six languages and turns a language code into a record of
 * texts. The constant table is converted to QString records once, on the first lookup, into a hash
 * that is only read afterwards; forLang hands out references into it. The texts still carry the
 * placeholders {lagna}, {moon} and {dasha}, which formatText fills after passing each value
 * through translateTerm. The same language code belongs in both calls, or the sentence and the
 * names in it come out in different languages.
 */
#include "utils/chart_guide_i18n.h"

#include "services/offline_astrology_dictionary.h"

#include <QHash>

namespace vt {
namespace {

// One step as raw UTF-8 literals. The members are filled by position and share one type, so two
// swapped strings compile without complaint. Within a step only body carries placeholders: {lagna}
// in the first step, {dasha} in the third.
struct StepRow {
    const char *chip, *heading, *body, *action;
};
// One language of the guide; summary holds all three placeholders. steps has a fixed size: a sixth
// step would not compile, while a row with fewer compiles and leaves null pointers, which build()
// turns into empty texts.
struct GuideRow {
    const char *code;
    const char *badge, *title, *summary, *language, *minimize, *collapsed, *previous, *next, *fullGuide;
    StepRow steps[5];
};

// The number that goes with each step, by position: step 1 gets 3, step 2 gets 20, step 5 gets 18.
// It applies to all languages alike, so reordering the steps means reordering this array too.
constexpr int kTabs[5] = {3, 20, 8, 11, 18};

// Rows may stand in any order, since records() files them by code, but one must be "en": the
// fallbacks in records() and forLang depend on it. Placeholders have to be copied letter for
// letter into a translation, because formatText looks for the exact strings and a changed one
// would stay visible in the text. The table holds only pointers to literals, so no QString is
// built before the first lookup.
const GuideRow kRows[] = {
    {"en", "BEGINNER GUIDE", "How to Read Your Birth Chart & Make Predictions",
     "Your Lagna: {lagna} · Moon: {moon} · Active Mahadasha: {dasha}", "Language", "Got It, Minimize",
     "How to Read Chart & Predict", "Previous", "Next Step", "Full Guide",
     {{"1. Lagna", "Step 1: Start at House 1 (Lagna / Ascendant)",
       "The top-center diamond (North Indian) is always House 1 (Self & Life Path). Numbers 1–12 are Zodiac Rashis; "
       "your {lagna} Ascendant determines which planet rules each life area.",
       "View Planets & Houses"},
      {"2. Dignity", "Step 2: Check Exalted, Own & Strong Planets",
       "Planets marked Exalted or Own deliver strong positive results. Check Retrograde (R) for intense inner karmic "
       "focus, and Shadbala Strength to measure real planetary power.",
       "Open Shadbala Graph"},
      {"3. Dasha", "Step 3: Time Events Using Vimshottari Dasha",
       "Even a great yoga gives results only when its planet's Dasha runs. Your active Mahadasha ({dasha}) and its "
       "Antardasha show which houses activate right now.",
       "Open Vimshottari Dasha"},
      {"4. Vargas", "Step 4: Confirm in D9 Navamsha & Divisional Charts",
       "Never predict from D1 alone: check D9 Navamsha (marriage, inner strength, dharma) and D10 Dashamsha (career) "
       "to confirm if a planet keeps its promise.",
       "Open D1–D60 Vargas"},
      {"5. Predict", "Step 5: Read Synthesized Predictions & Ashtakavarga",
       "Check Classical Predictions for all 9 planets across Houses 1–12, Yogas & Doshas, and Ashtakavarga points (28+ "
       "bindus means a strongly supported house).",
       "Read Full Predictions"}}},
    {"hi", "शुरुआती मार्गदर्शिका", "अपनी जन्म कुंडली कैसे पढ़ें और भविष्यवाणी कैसे करें",
     "आपका लग्न: {lagna} · चंद्र राशि: {moon} · वर्तमान महादशा: {dasha}", "भाषा", "समझ गया, छोटा करें",
     "कुंडली पढ़ना और भविष्यवाणी", "पिछला", "अगला चरण", "पूरी मार्गदर्शिका",
     {{"1. लग्न", "चरण 1: प्रथम भाव (लग्न) से शुरू करें",
       "ऊपर बीच का हीरा (उत्तर भारतीय शैली) हमेशा प्रथम भाव (स्वयं एवं जीवन पथ) होता है। 1–12 अंक राशियाँ हैं; आपका {lagna} "
       "लग्न तय करता है कि जीवन के किस क्षेत्र का स्वामी कौन सा ग्रह है।",
       "ग्रह एवं भाव देखें"},
      {"2. गरिमा", "चरण 2: उच्च, स्वराशि और बलवान ग्रह देखें",
       "उच्च या स्वराशि वाले ग्रह प्रबल शुभ फल देते हैं। गहन आंतरिक कर्म के लिए वक्री (R) ग्रह देखें, और वास्तविक ग्रह शक्ति "
       "मापने के लिए षड्बल देखें।",
       "षड्बल ग्राफ़ खोलें"},
      {"3. दशा", "चरण 3: विंशोत्तरी दशा से घटनाओं का समय जानें",
       "बड़ा योग भी तभी फल देता है जब उसके ग्रह की दशा चलती है। आपकी वर्तमान महादशा ({dasha}) और उसकी अंतर्दशा बताती है कि "
       "अभी कौन से भाव सक्रिय हैं।",
       "विंशोत्तरी दशा खोलें"},
      {"4. वर्ग", "चरण 4: D9 नवांश और वर्ग कुंडलियों में पुष्टि करें",
       "केवल D1 से भविष्यवाणी न करें: D9 नवांश (विवाह, आंतरिक बल, धर्म) और D10 दशमांश (करियर) देखकर पुष्टि करें कि ग्रह "
       "अपना वादा निभाता है या नहीं।",
       "D1–D60 वर्ग खोलें"},
      {"5. भविष्य", "चरण 5: संकलित भविष्यवाणियाँ और अष्टकवर्ग पढ़ें",
       "भाव 1–12 में सभी 9 ग्रहों की शास्त्रीय भविष्यवाणियाँ, योग एवं दोष, और अष्टकवर्ग अंक देखें (28+ बिंदु का अर्थ है प्रबल "
       "समर्थित भाव)।",
       "पूरी भविष्यवाणियाँ पढ़ें"}}},
    {"de", "EINSTEIGER-LEITFADEN", "So lesen Sie Ihr Geburtshoroskop und treffen Vorhersagen",
     "Ihr Lagna: {lagna} · Mond: {moon} · Aktive Mahadasha: {dasha}", "Sprache", "Verstanden, minimieren",
     "Horoskop lesen & vorhersagen", "Zurück", "Nächster Schritt", "Ganzer Leitfaden",
     {{"1. Lagna", "Schritt 1: Beginnen Sie bei Haus 1 (Lagna / Aszendent)",
       "Die obere mittlere Raute (nordindisch) ist immer Haus 1 (Selbst & Lebensweg). Die Zahlen 1–12 sind die "
       "Tierkreiszeichen; Ihr Aszendent {lagna} bestimmt, welcher Planet jeden Lebensbereich beherrscht.",
       "Planeten & Häuser ansehen"},
      {"2. Würde", "Schritt 2: Erhöhte, eigene und starke Planeten prüfen",
       "Als erhöht oder im eigenen Zeichen markierte Planeten bringen starke positive Ergebnisse. Prüfen Sie Rückläufig "
       "(R) für intensiven inneren karmischen Fokus und die Shadbala-Stärke für die echte Planetenkraft.",
       "Shadbala-Grafik öffnen"},
      {"3. Dasha", "Schritt 3: Ereignisse mit der Vimshottari-Dasha zeitlich bestimmen",
       "Selbst ein großes Yoga wirkt nur, wenn die Dasha seines Planeten läuft. Ihre aktive Mahadasha ({dasha}) und ihre "
       "Antardasha zeigen, welche Häuser gerade aktiv sind.",
       "Vimshottari-Dasha öffnen"},
      {"4. Vargas", "Schritt 4: In D9 Navamsha & Teilhoroskopen bestätigen",
       "Sagen Sie nie allein aus D1 voraus: Prüfen Sie D9 Navamsha (Ehe, innere Stärke, Dharma) und D10 Dashamsha "
       "(Beruf), um zu bestätigen, dass ein Planet sein Versprechen hält.",
       "D1–D60 Vargas öffnen"},
      {"5. Vorhersage", "Schritt 5: Zusammengefasste Vorhersagen & Ashtakavarga lesen",
       "Prüfen Sie die klassischen Vorhersagen für alle 9 Planeten in den Häusern 1–12, Yogas & Doshas und die "
       "Ashtakavarga-Punkte (28+ Bindus bedeuten ein stark gestütztes Haus).",
       "Alle Vorhersagen lesen"}}},
    {"es", "GUÍA PARA PRINCIPIANTES", "Cómo leer tu carta natal y hacer predicciones",
     "Tu Lagna: {lagna} · Luna: {moon} · Mahadasha activa: {dasha}", "Idioma", "Entendido, minimizar",
     "Cómo leer la carta y predecir", "Anterior", "Siguiente paso", "Guía completa",
     {{"1. Lagna", "Paso 1: Empieza por la Casa 1 (Lagna / Ascendente)",
       "El rombo superior central (estilo del norte de la India) es siempre la Casa 1 (Yo y camino de vida). Los "
       "números 1–12 son los signos; tu Ascendente {lagna} determina qué planeta rige cada área de la vida.",
       "Ver planetas y casas"},
      {"2. Dignidad", "Paso 2: Revisa los planetas exaltados, propios y fuertes",
       "Los planetas marcados como exaltados o en signo propio dan resultados muy positivos. Revisa los retrógrados (R) "
       "para un intenso foco kármico interior y el Shadbala para medir el poder planetario real.",
       "Abrir gráfico Shadbala"},
      {"3. Dasha", "Paso 3: Sitúa los eventos con la Vimshottari Dasha",
       "Incluso un gran yoga da frutos solo cuando corre la Dasha de su planeta. Tu Mahadasha activa ({dasha}) y su "
       "Antardasha muestran qué casas se activan ahora.",
       "Abrir Vimshottari Dasha"},
      {"4. Vargas", "Paso 4: Confirma en D9 Navamsha y las cartas divisionales",
       "Nunca predigas solo con D1: revisa D9 Navamsha (matrimonio, fuerza interior, dharma) y D10 Dashamsha (carrera) "
       "para confirmar si un planeta cumple su promesa.",
       "Abrir Vargas D1–D60"},
      {"5. Predecir", "Paso 5: Lee las predicciones sintetizadas y el Ashtakavarga",
       "Revisa las predicciones clásicas de los 9 planetas en las casas 1–12, los yogas y doshas, y los puntos de "
       "Ashtakavarga (28+ bindus indican una casa muy respaldada).",
       "Leer todas las predicciones"}}},
    {"fr", "GUIDE DU DÉBUTANT", "Comment lire votre thème natal et faire des prédictions",
     "Votre Lagna : {lagna} · Lune : {moon} · Mahadasha active : {dasha}", "Langue", "Compris, réduire",
     "Lire le thème et prédire", "Précédent", "Étape suivante", "Guide complet",
     {{"1. Lagna", "Étape 1 : Commencez par la Maison 1 (Lagna / Ascendant)",
       "Le losange central du haut (style nord-indien) est toujours la Maison 1 (Soi et chemin de vie). Les nombres 1–12 "
       "sont les signes ; votre Ascendant {lagna} détermine quelle planète gouverne chaque domaine de la vie.",
       "Voir planètes et maisons"},
      {"2. Dignité", "Étape 2 : Repérez les planètes exaltées, en domicile et fortes",
       "Les planètes exaltées ou en domicile donnent de forts résultats positifs. Repérez les rétrogrades (R) pour un "
       "intense travail karmique intérieur, et le Shadbala pour mesurer la force réelle des planètes.",
       "Ouvrir le graphique Shadbala"},
      {"3. Dasha", "Étape 3 : Datez les événements avec la Vimshottari Dasha",
       "Même un grand yoga ne porte ses fruits que pendant la Dasha de sa planète. Votre Mahadasha active ({dasha}) et "
       "son Antardasha montrent quelles maisons s'activent maintenant.",
       "Ouvrir la Vimshottari Dasha"},
      {"4. Vargas", "Étape 4 : Confirmez dans le D9 Navamsha et les thèmes divisionnaires",
       "Ne prédisez jamais à partir du seul D1 : consultez le D9 Navamsha (mariage, force intérieure, dharma) et le D10 "
       "Dashamsha (carrière) pour vérifier qu'une planète tient sa promesse.",
       "Ouvrir les Vargas D1–D60"},
      {"5. Prédire", "Étape 5 : Lisez les prédictions synthétisées et l'Ashtakavarga",
       "Consultez les prédictions classiques des 9 planètes dans les maisons 1–12, les yogas et doshas, et les points "
       "d'Ashtakavarga (28+ bindus signifient une maison fortement soutenue).",
       "Lire toutes les prédictions"}}},
    {"it", "GUIDA PER PRINCIPIANTI", "Come leggere il tuo tema natale e fare previsioni",
     "Il tuo Lagna: {lagna} · Luna: {moon} · Mahadasha attiva: {dasha}", "Lingua", "Capito, riduci",
     "Leggere il tema e prevedere", "Indietro", "Passo successivo", "Guida completa",
     {{"1. Lagna", "Passo 1: Inizia dalla Casa 1 (Lagna / Ascendente)",
       "Il rombo centrale in alto (stile nord-indiano) è sempre la Casa 1 (Sé e percorso di vita). I numeri 1–12 sono i "
       "segni; il tuo Ascendente {lagna} determina quale pianeta governa ogni area della vita.",
       "Vedi pianeti e case"},
      {"2. Dignità", "Passo 2: Controlla i pianeti esaltati, in domicilio e forti",
       "I pianeti esaltati o in domicilio danno risultati molto positivi. Controlla i retrogradi (R) per un intenso "
       "lavoro karmico interiore e lo Shadbala per misurare la vera forza planetaria.",
       "Apri il grafico Shadbala"},
      {"3. Dasha", "Passo 3: Colloca gli eventi nel tempo con la Vimshottari Dasha",
       "Anche un grande yoga dà frutto solo quando scorre la Dasha del suo pianeta. La tua Mahadasha attiva ({dasha}) e "
       "la sua Antardasha mostrano quali case si attivano ora.",
       "Apri la Vimshottari Dasha"},
      {"4. Varga", "Passo 4: Conferma nel D9 Navamsha e nelle carte divisionali",
       "Non prevedere mai dal solo D1: controlla il D9 Navamsha (matrimonio, forza interiore, dharma) e il D10 "
       "Dashamsha (carriera) per confermare se un pianeta mantiene la sua promessa.",
       "Apri i Varga D1–D60"},
      {"5. Prevedere", "Passo 5: Leggi le previsioni sintetizzate e l'Ashtakavarga",
       "Controlla le previsioni classiche dei 9 pianeti nelle case 1–12, yoga e dosha, e i punti di Ashtakavarga (28+ "
       "bindu indicano una casa fortemente sostenuta).",
       "Leggi tutte le previsioni"}}},
};

// Converts one row to the record callers see. Steps keep their table order and each is joined with
// its entry of kTabs, so index 2 becomes the third step with the number 8.
ChartGuideCopy build(const GuideRow &r) {
    // The literals contain Devanagari and accented letters in UTF-8; read as Latin-1, each such
    // character would turn into several wrong ones.
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    // Filled by position, and all nine values are texts, so the compiler can't notice two in the
    // wrong order. The empty braces start the step list that the loop fills.
    ChartGuideCopy c{s(r.badge),     s(r.title),    s(r.summary), s(r.language), s(r.minimize),
                     s(r.collapsed), s(r.previous), s(r.next),    s(r.fullGuide), {}};
    // The bound is the declared size of both steps and kTabs. Change all three together, or the
    // loop drops a step or reads past an array.
    for (int i = 0; i < 5; ++i)
        c.steps << ChartGuideStepCopy{s(r.steps[i].chip), s(r.steps[i].heading), s(r.steps[i].body),
                                      s(r.steps[i].action), kTabs[i]};
    return c;
}

// The lambda fills the static on the first call, and C++ guarantees that this happens once even if
// several threads arrive together. The hash is const from then on and never grows, which is what
// lets forLang return references to its values.
const QHash<QString, ChartGuideCopy> &records() {
    static const QHash<QString, ChartGuideCopy> r = [] {
        QHash<QString, ChartGuideCopy> m;
        // The written guides go in first, so the next loop finds their codes present and leaves
        // them alone. It also needs "en" to be there already: without it m.value() would hand out
        // empty records.
        for (const GuideRow &row : kRows) m.insert(QString::fromLatin1(row.code), build(row));
        // Languages whose guide texts are still to be written show the English guide.
        for (const QString &code : OfflineAstrologyDictionary::languageCodes())
            if (!m.contains(code)) m.insert(code, m.value(QStringLiteral("en")));
        return m;
    }();
    return r;
}

} // namespace

// Compares the code exactly, so "de" finds the German record while "DE" or "de_AT" ends in the
// English one. The result refers to the shared record and must not be treated as the caller's own
// copy.
const ChartGuideCopy &ChartGuideI18n::forLang(const QString &code) {
    const auto &r = records();
    const auto it = r.constFind(code);
    // find() and not value(): value() returns a copy, and a reference to that temporary would
    // dangle. The second iterator is read without a check, relying on the "en" row of the table.
    return it != r.constEnd() ? it.value() : r.find(QStringLiteral("en")).value();
}

// Looks the term up as a sign, then as a planet, then as a general phrase; the first answer wins.
// A term none of them knows comes back as it was, so a gap in the dictionary shows the original
// word and not an empty place.
QString ChartGuideI18n::translateTerm(const QString &term, const QString &code) {
    // The terms are taken to be English already, so "en" needs no lookup, and a blank term has
    // nothing to look up.
    if (code == QLatin1String("en") || term.trimmed().isEmpty()) return term;
    if (auto s = OfflineAstrologyDictionary::signName(term, code)) return *s;
    if (auto p = OfflineAstrologyDictionary::planetName(term, code)) return *p;
    if (auto p = OfflineAstrologyDictionary::phrase(term, code)) return *p;
    return term;
}

// Fills a template from the record of the same code. With "en", Aries, Taurus and Venus the
// summary becomes "Your Lagna: Aries · Moon: Taurus · Active Mahadasha: Venus". Each replace
// covers all occurrences and does nothing where its placeholder is absent, so the same call serves
// the summary and the step bodies. An empty value still removes its placeholder, leaving for
// example "()" where a body has "({dasha})".
QString ChartGuideI18n::formatText(const QString &tpl, const QString &code, const QString &lagna, const QString &moon,
                                   const QString &dasha) {
    QString out = tpl;
    out.replace(QLatin1String("{lagna}"), translateTerm(lagna, code));
    out.replace(QLatin1String("{moon}"), translateTerm(moon, code));
    out.replace(QLatin1String("{dasha}"), translateTerm(dasha, code));
    return out;
}

} // namespace vt

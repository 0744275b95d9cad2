/*
 * Holds the beginner's chart-reading guide in seventeen languages and fills it with the user's own
 * chart values. The texts sit in a static table of C strings, which is converted once, on first
 * use, into a hash keyed by language code. A caller picks a language with forLang, which falls
 * back to English, then passes a template from that record through formatText to replace {lagna},
 * {moon} and {dasha}. The inserted terms are first translated through OfflineAstrologyDictionary.
 * The two steps are separate, so the caller has to give both the same code to keep sentence and
 * inserted words in one language.
 */
#include "services/chart_guide_i18n.h"

#include "services/offline_astrology_dictionary.h"
#include "utils/result_module_index.h"

#include <QHash>

namespace vt {
namespace {

// Text of one guide step as raw pointers to string literals. The literals live for the whole run,
// so nothing here owns or frees memory. The tab that the step opens is deliberately absent: it
// doesn't depend on the language and comes from kTabs by position.
struct StepRow {
    // Rows are filled by position, so this order must match the braces in kRows, and build()
    // passes the fields on in the same order. All four have the same type, so swapping two of them
    // still compiles and simply shows the wrong text. The body may hold placeholders: {lagna}
    // appears in the first step and {dasha} in the third, in each language.
    const char *chip, *heading, *body, *action;
};
// One language's complete guide in a form that can be written as a constant table. build() turns
// it into the QString-based ChartGuideCopy that callers receive.
struct GuideRow {
    // Key under which records() stores the row. It is matched exactly, so it has to be spelled
    // just as callers pass it to forLang, in lower case and without a region suffix.
    const char *code;
    // Nine texts for the frame around the steps, filled by position. The summary is the one text
    // that uses all three placeholders, and the only one that contains {moon}. If a row leaves out
    // trailing values, the language sets them to null pointers, which fromUtf8 turns into null
    // strings, so a forgotten text shows up as a blank rather than as a build error.
    const char *badge, *title, *summary, *language, *minimize, *collapsed, *previous, *next, *fullGuide;
    // The size is tied to kTabs and to the loop in build(), so adding a step means changing all
    // three and every language row. A sixth step in a row fails to compile while this stays 5, but
    // a row with only four compiles and leaves the fifth step's pointers null.
    StepRow steps[5];
};

// Target tab for each step, matched by index and shared by all languages. Index 1, for example, is
// modules::Strengths and belongs to the step whose English button reads "Open Shadbala Graph";
// index 3 is modules::Divisional and belongs to "Open D1–D60 Vargas". Each language row must
// therefore list its steps in this same order, or a button would lead to a different tab than its
// label says.
constexpr int kTabs[5] = {modules::Planets, modules::Strengths, modules::Dasha, modules::Divisional,
                          modules::Predictions};

// Row order has no effect on lookup, but the "en" row must stay because forLang uses it as the
// fallback without checking that it exists. Placeholders must be kept letter for letter in every
// translation, since formatText looks for the exact English names in braces; their place in the
// sentence is free. Long bodies are split into adjacent literals that the compiler joins, so each
// piece but the last ends with a space. A comma lost between two fields would join them as well
// and shift the following texts by one.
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
    {"mr", "नवशिक्यांसाठी मार्गदर्शक", "आपली जन्मकुंडली कशी वाचावी आणि भविष्य कसे सांगावे",
     "आपले लग्न: {lagna} · चंद्र राशी: {moon} · चालू महादशा: {dasha}", "भाषा", "समजले, लहान करा",
     "कुंडली वाचन आणि भविष्य", "मागील", "पुढील पायरी", "संपूर्ण मार्गदर्शक",
     {{"1. लग्न", "पायरी 1: प्रथम भावापासून (लग्न) सुरुवात करा",
       "वरचा मधला हिरा (उत्तर भारतीय शैली) नेहमी प्रथम भाव (स्वतः आणि जीवनमार्ग) असतो. 1–12 अंक राशी आहेत; आपले {lagna} "
       "लग्न ठरवते की जीवनाच्या कोणत्या क्षेत्राचा स्वामी कोणता ग्रह आहे.",
       "ग्रह आणि भाव पाहा"},
      {"2. प्रतिष्ठा", "पायरी 2: उच्च, स्वराशी आणि बलवान ग्रह तपासा",
       "उच्च किंवा स्वराशीतील ग्रह प्रबळ शुभ फळ देतात. तीव्र आंतरिक कर्मासाठी वक्री (R) ग्रह पाहा, आणि खरी ग्रहशक्ती "
       "मोजण्यासाठी षड्बल पाहा.",
       "षड्बल आलेख उघडा"},
      {"3. दशा", "पायरी 3: विंशोत्तरी दशेने घटनांचा काळ ठरवा",
       "मोठा योगही त्याच्या ग्रहाची दशा चालू असतानाच फळ देतो. आपली चालू महादशा ({dasha}) आणि तिची अंतर्दशा सांगते की आत्ता "
       "कोणते भाव सक्रिय आहेत.",
       "विंशोत्तरी दशा उघडा"},
      {"4. वर्ग", "पायरी 4: D9 नवांश आणि वर्ग कुंडल्यांमध्ये खात्री करा",
       "केवळ D1 वरून भविष्य सांगू नका: D9 नवांश (विवाह, आंतरिक बळ, धर्म) आणि D10 दशमांश (कारकीर्द) पाहून ग्रह आपले "
       "वचन पाळतो का याची खात्री करा.",
       "D1–D60 वर्ग उघडा"},
      {"5. भविष्य", "पायरी 5: एकत्रित भविष्यकथन आणि अष्टकवर्ग वाचा",
       "भाव 1–12 मधील सर्व 9 ग्रहांचे शास्त्रीय भविष्यकथन, योग आणि दोष, तसेच अष्टकवर्ग गुण पाहा (28+ बिंदू म्हणजे प्रबळ "
       "आधार असलेला भाव).",
       "संपूर्ण भविष्यकथन वाचा"}}},
    {"vi", "HƯỚNG DẪN NGƯỜI MỚI", "Cách đọc lá số và đưa ra dự đoán",
     "Cung Mọc: {lagna} · Mặt Trăng: {moon} · Mahadasha hiện tại: {dasha}", "Ngôn ngữ", "Đã hiểu, thu nhỏ",
     "Cách đọc lá số & dự đoán", "Trước", "Bước tiếp theo", "Hướng dẫn đầy đủ",
     {{"1. Lagna", "Bước 1: Bắt đầu từ Cung 1 (Lagna / Cung Mọc)",
       "Ô thoi giữa phía trên (kiểu Bắc Ấn) luôn là Cung 1 (Bản thân & Đường đời). Các số 1–12 là các cung hoàng đạo; Cung "
       "Mọc {lagna} của bạn quyết định hành tinh nào cai quản từng lĩnh vực cuộc sống.",
       "Xem hành tinh & cung"},
      {"2. Phẩm giá", "Bước 2: Kiểm tra hành tinh vượng, tại cung nhà và mạnh",
       "Hành tinh vượng hoặc tại cung nhà mang lại kết quả tích cực mạnh. Xem nghịch hành (R) để thấy trọng tâm nghiệp nội "
       "tâm, và Shadbala để đo sức mạnh thực của hành tinh.",
       "Mở biểu đồ Shadbala"},
      {"3. Dasha", "Bước 3: Định thời sự kiện bằng Vimshottari Dasha",
       "Ngay cả yoga lớn cũng chỉ phát huy khi Dasha của hành tinh đó đang chạy. Mahadasha hiện tại ({dasha}) và Antardasha "
       "của nó cho biết cung nào đang được kích hoạt.",
       "Mở Vimshottari Dasha"},
      {"4. Varga", "Bước 4: Xác nhận trong D9 Navamsha & các lá số phân chia",
       "Đừng bao giờ dự đoán chỉ từ D1: xem D9 Navamsha (hôn nhân, nội lực, dharma) và D10 Dashamsha (sự nghiệp) để xác "
       "nhận hành tinh có giữ lời hứa hay không.",
       "Mở Varga D1–D60"},
      {"5. Dự đoán", "Bước 5: Đọc dự đoán tổng hợp & Ashtakavarga",
       "Xem dự đoán cổ điển của cả 9 hành tinh qua các cung 1–12, Yoga & Dosha, và điểm Ashtakavarga (28+ bindu nghĩa là "
       "cung được hỗ trợ mạnh).",
       "Đọc toàn bộ dự đoán"}}},
    {"mk", "ВОДИЧ ЗА ПОЧЕТНИЦИ", "Како да ја читате родовата карта и да предвидувате",
     "Ваша Лагна: {lagna} · Месечина: {moon} · Активна Махадаша: {dasha}", "Јазик", "Разбрав, намали",
     "Читање карта и предвидување", "Претходно", "Следен чекор", "Целосен водич",
     {{"1. Лагна", "Чекор 1: Почнете од Куќа 1 (Лагна / Асцендент)",
       "Горниот среден ромб (северноиндиски стил) е секогаш Куќа 1 (Себе и животен пат). Броевите 1–12 се знаците; вашиот "
       "асцендент {lagna} одредува која планета владее со секоја животна област.",
       "Види планети и куќи"},
      {"2. Достоинство", "Чекор 2: Проверете ги возвишените, сопствените и силните планети",
       "Планетите означени како возвишени или во сопствен знак даваат силни позитивни резултати. Проверете ги ретроградните "
       "(R) за силен внатрешен кармички фокус и Шадбала за вистинската моќ на планетите.",
       "Отвори Шадбала графикон"},
      {"3. Даша", "Чекор 3: Определете го времето на настаните со Вимшотари Даша",
       "Дури и голема јога дава резултати само кога тече Дашата на нејзината планета. Вашата активна Махадаша ({dasha}) и "
       "нејзината Антардаша покажуваат кои куќи се активни сега.",
       "Отвори Вимшотари Даша"},
      {"4. Варги", "Чекор 4: Потврдете во D9 Навамша и дивизиските карти",
       "Никогаш не предвидувајте само од D1: проверете D9 Навамша (брак, внатрешна сила, дарма) и D10 Дашамша (кариера) "
       "за да потврдите дали планетата го одржува ветувањето.",
       "Отвори Варги D1–D60"},
      {"5. Предвиди", "Чекор 5: Прочитајте ги сумираните предвидувања и Аштакаварга",
       "Проверете ги класичните предвидувања за сите 9 планети низ куќите 1–12, јогите и дошите, и поените на Аштакаварга "
       "(28+ бинду значи силно поддржана куќа).",
       "Прочитај ги сите предвидувања"}}},
    {"bn", "শিক্ষানবিশ নির্দেশিকা", "কীভাবে আপনার জন্মকুণ্ডলী পড়বেন ও ভবিষ্যদ্বাণী করবেন",
     "আপনার লগ্ন: {lagna} · চন্দ্র রাশি: {moon} · বর্তমান মহাদশা: {dasha}", "ভাষা", "বুঝেছি, ছোট করুন",
     "কুণ্ডলী পড়া ও ভবিষ্যদ্বাণী", "আগের", "পরের ধাপ", "সম্পূর্ণ নির্দেশিকা",
     {{"১. লগ্ন", "ধাপ ১: প্রথম ভাব (লগ্ন) থেকে শুরু করুন",
       "উপরের মাঝের হীরকাকৃতি ঘর (উত্তর ভারতীয় শৈলী) সর্বদা প্রথম ভাব (নিজ ও জীবনপথ)। ১–১২ সংখ্যাগুলি রাশি; আপনার {lagna} "
       "লগ্ন নির্ধারণ করে জীবনের কোন ক্ষেত্রের অধিপতি কোন গ্রহ।",
       "গ্রহ ও ভাব দেখুন"},
      {"২. মর্যাদা", "ধাপ ২: উচ্চ, স্বক্ষেত্রী ও শক্তিশালী গ্রহ দেখুন",
       "উচ্চ বা স্বক্ষেত্রে থাকা গ্রহ প্রবল শুভ ফল দেয়। গভীর অন্তর্মুখী কর্মের জন্য বক্রী (R) গ্রহ দেখুন, এবং প্রকৃত গ্রহশক্তি "
       "মাপতে ষড়বল দেখুন।",
       "ষড়বল গ্রাফ খুলুন"},
      {"৩. দশা", "ধাপ ৩: বিংশোত্তরী দশা দিয়ে ঘটনার সময় নির্ণয় করুন",
       "বড় যোগও তখনই ফল দেয় যখন তার গ্রহের দশা চলে। আপনার বর্তমান মহাদশা ({dasha}) ও তার অন্তর্দশা দেখায় এখন কোন ভাবগুলি "
       "সক্রিয়।",
       "বিংশোত্তরী দশা খুলুন"},
      {"৪. বর্গ", "ধাপ ৪: D9 নবাংশ ও বর্গ কুণ্ডলীতে নিশ্চিত করুন",
       "শুধু D1 দেখে ভবিষ্যদ্বাণী করবেন না: D9 নবাংশ (বিবাহ, অন্তর্শক্তি, ধর্ম) ও D10 দশমাংশ (পেশা) দেখে নিশ্চিত করুন গ্রহ "
       "তার প্রতিশ্রুতি রাখে কি না।",
       "D1–D60 বর্গ খুলুন"},
      {"৫. ভবিষ্যৎ", "ধাপ ৫: সমন্বিত ভবিষ্যদ্বাণী ও অষ্টকবর্গ পড়ুন",
       "ভাব ১–১২ জুড়ে ৯টি গ্রহের শাস্ত্রীয় ভবিষ্যদ্বাণী, যোগ ও দোষ, এবং অষ্টকবর্গ পয়েন্ট দেখুন (২৮+ বিন্দু মানে দৃঢ়ভাবে সমর্থিত "
       "ভাব)।",
       "সম্পূর্ণ ভবিষ্যদ্বাণী পড়ুন"}}},
    {"gu", "શરૂઆત માટે માર્ગદર્શિકા", "તમારી જન્મકુંડળી કેવી રીતે વાંચવી અને ભવિષ્ય કેવી રીતે ભાખવું",
     "તમારું લગ્ન: {lagna} · ચંદ્ર રાશિ: {moon} · ચાલુ મહાદશા: {dasha}", "ભાષા", "સમજાયું, નાનું કરો",
     "કુંડળી વાંચન અને ભવિષ્ય", "પાછળ", "આગળનું પગલું", "સંપૂર્ણ માર્ગદર્શિકા",
     {{"1. લગ્ન", "પગલું 1: પ્રથમ ભાવ (લગ્ન) થી શરૂઆત કરો",
       "ઉપરનો વચ્ચેનો હીરો (ઉત્તર ભારતીય શૈલી) હંમેશા પ્રથમ ભાવ (સ્વ અને જીવનમાર્ગ) હોય છે. 1–12 અંક રાશિઓ છે; તમારું "
       "{lagna} લગ્ન નક્કી કરે છે કે જીવનના કયા ક્ષેત્રનો સ્વામી કયો ગ્રહ છે.",
       "ગ્રહો અને ભાવ જુઓ"},
      {"2. ગરિમા", "પગલું 2: ઉચ્ચ, સ્વરાશિ અને બળવાન ગ્રહો તપાસો",
       "ઉચ્ચ કે સ્વરાશિના ગ્રહો પ્રબળ શુભ ફળ આપે છે. ઊંડા આંતરિક કર્મ માટે વક્રી (R) ગ્રહ જુઓ, અને સાચું ગ્રહબળ માપવા "
       "ષડ્બળ જુઓ.",
       "ષડ્બળ ગ્રાફ ખોલો"},
      {"3. દશા", "પગલું 3: વિંશોત્તરી દશાથી ઘટનાઓનો સમય જાણો",
       "મોટો યોગ પણ ત્યારે જ ફળ આપે છે જ્યારે તેના ગ્રહની દશા ચાલે. તમારી ચાલુ મહાદશા ({dasha}) અને તેની અંતર્દશા બતાવે "
       "છે કે અત્યારે કયા ભાવ સક્રિય છે.",
       "વિંશોત્તરી દશા ખોલો"},
      {"4. વર્ગ", "પગલું 4: D9 નવાંશ અને વર્ગ કુંડળીઓમાં ખાતરી કરો",
       "માત્ર D1 પરથી ભવિષ્ય ન ભાખો: D9 નવાંશ (લગ્ન, આંતરિક બળ, ધર્મ) અને D10 દશમાંશ (કારકિર્દી) જોઈને ખાતરી કરો કે ગ્રહ "
       "પોતાનું વચન પાળે છે કે નહીં.",
       "D1–D60 વર્ગ ખોલો"},
      {"5. ભવિષ્ય", "પગલું 5: સંકલિત ભવિષ્યવાણી અને અષ્ટકવર્ગ વાંચો",
       "ભાવ 1–12 માં તમામ 9 ગ્રહોની શાસ્ત્રીય ભવિષ્યવાણી, યોગ અને દોષ, તથા અષ્ટકવર્ગ ગુણ જુઓ (28+ બિંદુ એટલે પ્રબળ સમર્થિત "
       "ભાવ).",
       "સંપૂર્ણ ભવિષ્યવાણી વાંચો"}}},
    {"pa", "ਸ਼ੁਰੂਆਤੀ ਗਾਈਡ", "ਆਪਣੀ ਜਨਮ ਕੁੰਡਲੀ ਕਿਵੇਂ ਪੜ੍ਹੀਏ ਅਤੇ ਭਵਿੱਖਬਾਣੀ ਕਿਵੇਂ ਕਰੀਏ",
     "ਤੁਹਾਡਾ ਲਗਨ: {lagna} · ਚੰਦਰ ਰਾਸ਼ੀ: {moon} · ਚੱਲ ਰਹੀ ਮਹਾਦਸ਼ਾ: {dasha}", "ਭਾਸ਼ਾ", "ਸਮਝ ਗਿਆ, ਛੋਟਾ ਕਰੋ",
     "ਕੁੰਡਲੀ ਪੜ੍ਹਨਾ ਅਤੇ ਭਵਿੱਖਬਾਣੀ", "ਪਿਛਲਾ", "ਅਗਲਾ ਕਦਮ", "ਪੂਰੀ ਗਾਈਡ",
     {{"1. ਲਗਨ", "ਕਦਮ 1: ਪਹਿਲੇ ਭਾਵ (ਲਗਨ) ਤੋਂ ਸ਼ੁਰੂ ਕਰੋ",
       "ਉੱਪਰ ਵਿਚਕਾਰਲਾ ਹੀਰਾ (ਉੱਤਰ ਭਾਰਤੀ ਸ਼ੈਲੀ) ਹਮੇਸ਼ਾ ਪਹਿਲਾ ਭਾਵ (ਆਪ ਅਤੇ ਜੀਵਨ ਮਾਰਗ) ਹੁੰਦਾ ਹੈ। 1–12 ਅੰਕ ਰਾਸ਼ੀਆਂ ਹਨ; ਤੁਹਾਡਾ "
       "{lagna} ਲਗਨ ਤੈਅ ਕਰਦਾ ਹੈ ਕਿ ਜੀਵਨ ਦੇ ਕਿਸ ਖੇਤਰ ਦਾ ਸੁਆਮੀ ਕਿਹੜਾ ਗ੍ਰਹਿ ਹੈ।",
       "ਗ੍ਰਹਿ ਅਤੇ ਭਾਵ ਵੇਖੋ"},
      {"2. ਮਰਿਆਦਾ", "ਕਦਮ 2: ਉੱਚ, ਸਵਰਾਸ਼ੀ ਅਤੇ ਬਲਵਾਨ ਗ੍ਰਹਿ ਵੇਖੋ",
       "ਉੱਚ ਜਾਂ ਸਵਰਾਸ਼ੀ ਵਾਲੇ ਗ੍ਰਹਿ ਪ੍ਰਬਲ ਸ਼ੁਭ ਫਲ ਦਿੰਦੇ ਹਨ। ਡੂੰਘੇ ਅੰਦਰੂਨੀ ਕਰਮ ਲਈ ਵਕਰੀ (R) ਗ੍ਰਹਿ ਵੇਖੋ, ਅਤੇ ਅਸਲ ਗ੍ਰਹਿ ਸ਼ਕਤੀ "
       "ਮਾਪਣ ਲਈ ਸ਼ੜਬਲ ਵੇਖੋ।",
       "ਸ਼ੜਬਲ ਗ੍ਰਾਫ ਖੋਲ੍ਹੋ"},
      {"3. ਦਸ਼ਾ", "ਕਦਮ 3: ਵਿੰਸ਼ੋਤਰੀ ਦਸ਼ਾ ਨਾਲ ਘਟਨਾਵਾਂ ਦਾ ਸਮਾਂ ਜਾਣੋ",
       "ਵੱਡਾ ਯੋਗ ਵੀ ਤਦ ਹੀ ਫਲ ਦਿੰਦਾ ਹੈ ਜਦੋਂ ਉਸਦੇ ਗ੍ਰਹਿ ਦੀ ਦਸ਼ਾ ਚੱਲਦੀ ਹੈ। ਤੁਹਾਡੀ ਚੱਲ ਰਹੀ ਮਹਾਦਸ਼ਾ ({dasha}) ਅਤੇ ਉਸਦੀ "
       "ਅੰਤਰਦਸ਼ਾ ਦੱਸਦੀ ਹੈ ਕਿ ਹੁਣ ਕਿਹੜੇ ਭਾਵ ਸਰਗਰਮ ਹਨ।",
       "ਵਿੰਸ਼ੋਤਰੀ ਦਸ਼ਾ ਖੋਲ੍ਹੋ"},
      {"4. ਵਰਗ", "ਕਦਮ 4: D9 ਨਵਾਂਸ਼ ਅਤੇ ਵਰਗ ਕੁੰਡਲੀਆਂ ਵਿੱਚ ਪੁਸ਼ਟੀ ਕਰੋ",
       "ਸਿਰਫ਼ D1 ਤੋਂ ਭਵਿੱਖਬਾਣੀ ਨਾ ਕਰੋ: D9 ਨਵਾਂਸ਼ (ਵਿਆਹ, ਅੰਦਰੂਨੀ ਬਲ, ਧਰਮ) ਅਤੇ D10 ਦਸ਼ਮਾਂਸ਼ (ਕਰੀਅਰ) ਵੇਖ ਕੇ ਪੁਸ਼ਟੀ ਕਰੋ ਕਿ "
       "ਗ੍ਰਹਿ ਆਪਣਾ ਵਾਅਦਾ ਨਿਭਾਉਂਦਾ ਹੈ ਜਾਂ ਨਹੀਂ।",
       "D1–D60 ਵਰਗ ਖੋਲ੍ਹੋ"},
      {"5. ਭਵਿੱਖ", "ਕਦਮ 5: ਸੰਕਲਿਤ ਭਵਿੱਖਬਾਣੀਆਂ ਅਤੇ ਅਸ਼ਟਕਵਰਗ ਪੜ੍ਹੋ",
       "ਭਾਵ 1–12 ਵਿੱਚ ਸਾਰੇ 9 ਗ੍ਰਹਿਆਂ ਦੀਆਂ ਸ਼ਾਸਤਰੀ ਭਵਿੱਖਬਾਣੀਆਂ, ਯੋਗ ਅਤੇ ਦੋਸ਼, ਅਤੇ ਅਸ਼ਟਕਵਰਗ ਅੰਕ ਵੇਖੋ (28+ ਬਿੰਦੂ ਦਾ ਅਰਥ ਹੈ "
       "ਪ੍ਰਬਲ ਸਮਰਥਿਤ ਭਾਵ)।",
       "ਪੂਰੀਆਂ ਭਵਿੱਖਬਾਣੀਆਂ ਪੜ੍ਹੋ"}}},
    {"or", "ଆରମ୍ଭିକ ମାର୍ଗଦର୍ଶିକା", "ଆପଣଙ୍କ ଜନ୍ମକୁଣ୍ଡଳୀ କିପରି ପଢ଼ିବେ ଓ ଭବିଷ୍ୟବାଣୀ କିପରି କରିବେ",
     "ଆପଣଙ୍କ ଲଗ୍ନ: {lagna} · ଚନ୍ଦ୍ର ରାଶି: {moon} · ଚାଲୁଥିବା ମହାଦଶା: {dasha}", "ଭାଷା", "ବୁଝିଲି, ଛୋଟ କରନ୍ତୁ",
     "କୁଣ୍ଡଳୀ ପଠନ ଓ ଭବିଷ୍ୟବାଣୀ", "ପୂର୍ବବର୍ତ୍ତୀ", "ପରବର୍ତ୍ତୀ ପଦକ୍ଷେପ", "ସମ୍ପୂର୍ଣ୍ଣ ମାର୍ଗଦର୍ଶିକା",
     {{"୧. ଲଗ୍ନ", "ପଦକ୍ଷେପ ୧: ପ୍ରଥମ ଭାବ (ଲଗ୍ନ) ରୁ ଆରମ୍ଭ କରନ୍ତୁ",
       "ଉପର ମଝିର ହୀରା (ଉତ୍ତର ଭାରତୀୟ ଶୈଳୀ) ସର୍ବଦା ପ୍ରଥମ ଭାବ (ନିଜ ଓ ଜୀବନପଥ)। ୧–୧୨ ସଂଖ୍ୟା ରାଶି; ଆପଣଙ୍କ {lagna} ଲଗ୍ନ ସ୍ଥିର କରେ "
       "ଜୀବନର କେଉଁ କ୍ଷେତ୍ରର ସ୍ୱାମୀ କେଉଁ ଗ୍ରହ।",
       "ଗ୍ରହ ଓ ଭାବ ଦେଖନ୍ତୁ"},
      {"୨. ମର୍ଯ୍ୟାଦା", "ପଦକ୍ଷେପ ୨: ଉଚ୍ଚ, ସ୍ୱକ୍ଷେତ୍ରୀ ଓ ବଳବାନ ଗ୍ରହ ଦେଖନ୍ତୁ",
       "ଉଚ୍ଚ ବା ସ୍ୱକ୍ଷେତ୍ରରେ ଥିବା ଗ୍ରହ ପ୍ରବଳ ଶୁଭ ଫଳ ଦିଏ। ଗଭୀର ଆନ୍ତରିକ କର୍ମ ପାଇଁ ବକ୍ରୀ (R) ଗ୍ରହ ଦେଖନ୍ତୁ, ଏବଂ ପ୍ରକୃତ ଗ୍ରହଶକ୍ତି "
       "ମାପିବାକୁ ଷଡ଼ବଳ ଦେଖନ୍ତୁ।",
       "ଷଡ଼ବଳ ଗ୍ରାଫ ଖୋଲନ୍ତୁ"},
      {"୩. ଦଶା", "ପଦକ୍ଷେପ ୩: ବିଂଶୋତ୍ତରୀ ଦଶାରେ ଘଟଣାର ସମୟ ଜାଣନ୍ତୁ",
       "ବଡ଼ ଯୋଗ ମଧ୍ୟ ସେତେବେଳେ ଫଳ ଦିଏ ଯେତେବେଳେ ତାର ଗ୍ରହର ଦଶା ଚାଲେ। ଆପଣଙ୍କ ଚାଲୁଥିବା ମହାଦଶା ({dasha}) ଓ ତାର ଅନ୍ତର୍ଦଶା "
       "ଦର୍ଶାଏ ଏବେ କେଉଁ ଭାବ ସକ୍ରିୟ।",
       "ବିଂଶୋତ୍ତରୀ ଦଶା ଖୋଲନ୍ତୁ"},
      {"୪. ବର୍ଗ", "ପଦକ୍ଷେପ ୪: D9 ନବାଂଶ ଓ ବର୍ଗ କୁଣ୍ଡଳୀରେ ନିଶ୍ଚିତ କରନ୍ତୁ",
       "କେବଳ D1 ରୁ ଭବିଷ୍ୟବାଣୀ କରନ୍ତୁ ନାହିଁ: D9 ନବାଂଶ (ବିବାହ, ଆନ୍ତରିକ ବଳ, ଧର୍ମ) ଓ D10 ଦଶମାଂଶ (ବୃତ୍ତି) ଦେଖି ନିଶ୍ଚିତ କରନ୍ତୁ "
       "ଗ୍ରହ ନିଜ ପ୍ରତିଶ୍ରୁତି ରଖେ କି ନାହିଁ।",
       "D1–D60 ବର୍ଗ ଖୋଲନ୍ତୁ"},
      {"୫. ଭବିଷ୍ୟ", "ପଦକ୍ଷେପ ୫: ସମନ୍ୱିତ ଭବିଷ୍ୟବାଣୀ ଓ ଅଷ୍ଟକବର୍ଗ ପଢ଼ନ୍ତୁ",
       "ଭାବ ୧–୧୨ ରେ ସମସ୍ତ ୯ ଗ୍ରହର ଶାସ୍ତ୍ରୀୟ ଭବିଷ୍ୟବାଣୀ, ଯୋଗ ଓ ଦୋଷ, ଏବଂ ଅଷ୍ଟକବର୍ଗ ଅଙ୍କ ଦେଖନ୍ତୁ (୨୮+ ବିନ୍ଦୁର ଅର୍ଥ ଦୃଢ଼ ସମର୍ଥିତ "
       "ଭାବ)।",
       "ସମ୍ପୂର୍ଣ୍ଣ ଭବିଷ୍ୟବାଣୀ ପଢ଼ନ୍ତୁ"}}},
    {"te", "ప్రారంభకుల మార్గదర్శి", "మీ జన్మ కుండలిని ఎలా చదవాలి, ఫలితాలు ఎలా చెప్పాలి",
     "మీ లగ్నం: {lagna} · చంద్ర రాశి: {moon} · ప్రస్తుత మహాదశ: {dasha}", "భాష", "అర్థమైంది, చిన్నది చేయి",
     "కుండలి చదవడం & ఫలితాలు", "మునుపటి", "తదుపరి దశ", "పూర్తి మార్గదర్శి",
     {{"1. లగ్నం", "దశ 1: 1వ భావం (లగ్నం) నుండి ప్రారంభించండి",
       "పై మధ్య వజ్రం (ఉత్తర భారత శైలి) ఎల్లప్పుడూ 1వ భావం (స్వయం & జీవన మార్గం). 1–12 సంఖ్యలు రాశులు; మీ {lagna} లగ్నం "
       "ఏ జీవన రంగానికి ఏ గ్రహం అధిపతి అనేది నిర్ణయిస్తుంది.",
       "గ్రహాలు & భావాలు చూడండి"},
      {"2. గౌరవం", "దశ 2: ఉచ్ఛ, స్వక్షేత్ర & బలమైన గ్రహాలను చూడండి",
       "ఉచ్ఛ లేదా స్వక్షేత్రంలో ఉన్న గ్రహాలు బలమైన శుభ ఫలితాలు ఇస్తాయి. లోతైన అంతర్గత కర్మ కోసం వక్ర (R) గ్రహాలను, "
       "నిజమైన గ్రహ శక్తి కోసం షడ్బలాన్ని చూడండి.",
       "షడ్బల గ్రాఫ్ తెరవండి"},
      {"3. దశ", "దశ 3: వింశోత్తరి దశతో సంఘటనల సమయం తెలుసుకోండి",
       "గొప్ప యోగం కూడా దాని గ్రహ దశ నడిచినప్పుడే ఫలిస్తుంది. మీ ప్రస్తుత మహాదశ ({dasha}) మరియు దాని అంతర్దశ ఇప్పుడు ఏ "
       "భావాలు చురుకుగా ఉన్నాయో చూపిస్తాయి.",
       "వింశోత్తరి దశ తెరవండి"},
      {"4. వర్గాలు", "దశ 4: D9 నవాంశ & వర్గ చక్రాలలో నిర్ధారించండి",
       "కేవలం D1 నుండే ఫలితం చెప్పకండి: D9 నవాంశ (వివాహం, అంతర్బలం, ధర్మం) మరియు D10 దశాంశ (వృత్తి) చూసి గ్రహం తన "
       "వాగ్దానాన్ని నిలబెట్టుకుంటుందో లేదో నిర్ధారించండి.",
       "D1–D60 వర్గాలు తెరవండి"},
      {"5. ఫలితాలు", "దశ 5: సంకలిత ఫలితాలు & అష్టకవర్గ చదవండి",
       "1–12 భావాలలో మొత్తం 9 గ్రహాల శాస్త్రీయ ఫలితాలు, యోగాలు & దోషాలు, అష్టకవర్గ పాయింట్లు చూడండి (28+ బిందువులు అంటే "
       "బలంగా మద్దతు ఉన్న భావం).",
       "పూర్తి ఫలితాలు చదవండి"}}},
    {"ta", "தொடக்கநிலை வழிகாட்டி", "உங்கள் ஜாதகத்தை எப்படிப் படிப்பது, பலன் சொல்வது",
     "உங்கள் லக்னம்: {lagna} · சந்திர ராசி: {moon} · நடப்பு மகாதசை: {dasha}", "மொழி", "புரிந்தது, சிறிதாக்கு",
     "ஜாதகம் படித்தல் & பலன்", "முந்தைய", "அடுத்த படி", "முழு வழிகாட்டி",
     {{"1. லக்னம்", "படி 1: 1-ஆம் வீட்டிலிருந்து (லக்னம்) தொடங்குங்கள்",
       "மேல் நடு வைரம் (வட இந்திய பாணி) எப்போதும் 1-ஆம் வீடு (சுயம் & வாழ்க்கைப் பாதை). 1–12 எண்கள் ராசிகள்; உங்கள் {lagna} "
       "லக்னம் எந்த வாழ்க்கைப் பகுதிக்கு எந்த கிரகம் அதிபதி என்பதைத் தீர்மானிக்கிறது.",
       "கிரகங்கள் & வீடுகளைப் பார்"},
      {"2. கண்ணியம்", "படி 2: உச்ச, ஆட்சி & வலிமையான கிரகங்களைப் பாருங்கள்",
       "உச்சம் அல்லது ஆட்சி பெற்ற கிரகங்கள் வலுவான நற்பலன்களைத் தரும். ஆழ்ந்த உள் கர்மாவுக்கு வக்ர (R) கிரகங்களையும், உண்மையான "
       "கிரக சக்திக்கு ஷட்பலத்தையும் பாருங்கள்.",
       "ஷட்பல வரைபடத்தைத் திற"},
      {"3. தசை", "படி 3: விம்சோத்தரி தசையால் நிகழ்வுகளின் காலத்தை அறியுங்கள்",
       "பெரிய யோகமும் அதன் கிரகத்தின் தசை நடக்கும்போதுதான் பலன் தரும். உங்கள் நடப்பு மகாதசை ({dasha}) மற்றும் அதன் அந்தர்தசை "
       "இப்போது எந்த வீடுகள் செயல்படுகின்றன என்பதைக் காட்டும்.",
       "விம்சோத்தரி தசையைத் திற"},
      {"4. வர்க்கங்கள்", "படி 4: D9 நவாம்சம் & வர்க்க சக்கரங்களில் உறுதிப்படுத்துங்கள்",
       "D1 மட்டும் வைத்து பலன் சொல்லாதீர்கள்: D9 நவாம்சம் (திருமணம், உள் வலிமை, தர்மம்) மற்றும் D10 தசாம்சம் (தொழில்) பார்த்து "
       "கிரகம் தன் வாக்கைக் காக்கிறதா என உறுதிப்படுத்துங்கள்.",
       "D1–D60 வர்க்கங்களைத் திற"},
      {"5. பலன்", "படி 5: தொகுத்த பலன்கள் & அஷ்டகவர்க்கத்தைப் படியுங்கள்",
       "1–12 வீடுகளில் அனைத்து 9 கிரகங்களின் சாஸ்திரிய பலன்கள், யோகங்கள் & தோஷங்கள், அஷ்டகவர்க்கப் புள்ளிகளைப் பாருங்கள் "
       "(28+ பிந்துக்கள் என்றால் வலுவான ஆதரவு உள்ள வீடு).",
       "முழுப் பலன்களைப் படி"}}},
    {"kn", "ಆರಂಭಿಕರ ಮಾರ್ಗದರ್ಶಿ", "ನಿಮ್ಮ ಜಾತಕವನ್ನು ಓದುವುದು ಮತ್ತು ಭವಿಷ್ಯ ಹೇಳುವುದು ಹೇಗೆ",
     "ನಿಮ್ಮ ಲಗ್ನ: {lagna} · ಚಂದ್ರ ರಾಶಿ: {moon} · ಪ್ರಸ್ತುತ ಮಹಾದಶೆ: {dasha}", "ಭಾಷೆ", "ಅರ್ಥವಾಯಿತು, ಚಿಕ್ಕದಾಗಿಸಿ",
     "ಜಾತಕ ಓದುವಿಕೆ ಮತ್ತು ಭವಿಷ್ಯ", "ಹಿಂದಿನದು", "ಮುಂದಿನ ಹಂತ", "ಪೂರ್ಣ ಮಾರ್ಗದರ್ಶಿ",
     {{"1. ಲಗ್ನ", "ಹಂತ 1: 1ನೇ ಭಾವದಿಂದ (ಲಗ್ನ) ಆರಂಭಿಸಿ",
       "ಮೇಲಿನ ಮಧ್ಯದ ವಜ್ರ (ಉತ್ತರ ಭಾರತೀಯ ಶೈಲಿ) ಯಾವಾಗಲೂ 1ನೇ ಭಾವ (ಸ್ವಯಂ ಮತ್ತು ಜೀವನ ಮಾರ್ಗ). 1–12 ಸಂಖ್ಯೆಗಳು ರಾಶಿಗಳು; ನಿಮ್ಮ "
       "{lagna} ಲಗ್ನ ಯಾವ ಜೀವನ ಕ್ಷೇತ್ರಕ್ಕೆ ಯಾವ ಗ್ರಹ ಅಧಿಪತಿ ಎಂಬುದನ್ನು ನಿರ್ಧರಿಸುತ್ತದೆ.",
       "ಗ್ರಹಗಳು ಮತ್ತು ಭಾವಗಳನ್ನು ನೋಡಿ"},
      {"2. ಘನತೆ", "ಹಂತ 2: ಉಚ್ಚ, ಸ್ವಕ್ಷೇತ್ರ ಮತ್ತು ಬಲಿಷ್ಠ ಗ್ರಹಗಳನ್ನು ನೋಡಿ",
       "ಉಚ್ಚ ಅಥವಾ ಸ್ವಕ್ಷೇತ್ರದಲ್ಲಿರುವ ಗ್ರಹಗಳು ಬಲವಾದ ಶುಭ ಫಲ ನೀಡುತ್ತವೆ. ಆಳವಾದ ಆಂತರಿಕ ಕರ್ಮಕ್ಕಾಗಿ ವಕ್ರಿ (R) ಗ್ರಹಗಳನ್ನು, ನಿಜವಾದ "
       "ಗ್ರಹ ಶಕ್ತಿಗಾಗಿ ಷಡ್ಬಲವನ್ನು ನೋಡಿ.",
       "ಷಡ್ಬಲ ಗ್ರಾಫ್ ತೆರೆಯಿರಿ"},
      {"3. ದಶೆ", "ಹಂತ 3: ವಿಂಶೋತ್ತರಿ ದಶೆಯಿಂದ ಘಟನೆಗಳ ಸಮಯ ತಿಳಿಯಿರಿ",
       "ದೊಡ್ಡ ಯೋಗವೂ ಅದರ ಗ್ರಹದ ದಶೆ ನಡೆಯುವಾಗ ಮಾತ್ರ ಫಲ ನೀಡುತ್ತದೆ. ನಿಮ್ಮ ಪ್ರಸ್ತುತ ಮಹಾದಶೆ ({dasha}) ಮತ್ತು ಅದರ ಅಂತರ್ದಶೆ ಈಗ "
       "ಯಾವ ಭಾವಗಳು ಸಕ್ರಿಯವಾಗಿವೆ ಎಂದು ತೋರಿಸುತ್ತವೆ.",
       "ವಿಂಶೋತ್ತರಿ ದಶೆ ತೆರೆಯಿರಿ"},
      {"4. ವರ್ಗಗಳು", "ಹಂತ 4: D9 ನವಾಂಶ ಮತ್ತು ವರ್ಗ ಕುಂಡಲಿಗಳಲ್ಲಿ ದೃಢಪಡಿಸಿ",
       "ಕೇವಲ D1 ನಿಂದ ಭವಿಷ್ಯ ಹೇಳಬೇಡಿ: D9 ನವಾಂಶ (ವಿವಾಹ, ಆಂತರಿಕ ಬಲ, ಧರ್ಮ) ಮತ್ತು D10 ದಶಾಂಶ (ವೃತ್ತಿ) ನೋಡಿ ಗ್ರಹ ತನ್ನ ಭರವಸೆ "
       "ಉಳಿಸಿಕೊಳ್ಳುತ್ತದೆಯೇ ಎಂದು ದೃಢಪಡಿಸಿ.",
       "D1–D60 ವರ್ಗಗಳನ್ನು ತೆರೆಯಿರಿ"},
      {"5. ಭವಿಷ್ಯ", "ಹಂತ 5: ಸಂಕಲಿತ ಭವಿಷ್ಯ ಮತ್ತು ಅಷ್ಟಕವರ್ಗ ಓದಿ",
       "1–12 ಭಾವಗಳಲ್ಲಿ ಎಲ್ಲಾ 9 ಗ್ರಹಗಳ ಶಾಸ್ತ್ರೀಯ ಭವಿಷ್ಯ, ಯೋಗಗಳು ಮತ್ತು ದೋಷಗಳು ಹಾಗೂ ಅಷ್ಟಕವರ್ಗ ಅಂಕಗಳನ್ನು ನೋಡಿ (28+ ಬಿಂದುಗಳು "
       "ಎಂದರೆ ಬಲವಾದ ಬೆಂಬಲದ ಭಾವ).",
       "ಪೂರ್ಣ ಭವಿಷ್ಯ ಓದಿ"}}},
    {"ml", "തുടക്കക്കാർക്കുള്ള വഴികാട്ടി", "നിങ്ങളുടെ ജാതകം എങ്ങനെ വായിക്കാം, പ്രവചനം എങ്ങനെ നടത്താം",
     "നിങ്ങളുടെ ലഗ്നം: {lagna} · ചന്ദ്ര രാശി: {moon} · നിലവിലെ മഹാദശ: {dasha}", "ഭാഷ", "മനസ്സിലായി, ചെറുതാക്കുക",
     "ജാതകം വായനയും പ്രവചനവും", "മുമ്പത്തേത്", "അടുത്ത ഘട്ടം", "പൂർണ്ണ വഴികാട്ടി",
     {{"1. ലഗ്നം", "ഘട്ടം 1: 1-ാം ഭാവത്തിൽ (ലഗ്നം) നിന്ന് തുടങ്ങുക",
       "മുകളിലെ നടുവിലുള്ള വജ്രം (ഉത്തരേന്ത്യൻ ശൈലി) എപ്പോഴും 1-ാം ഭാവമാണ് (സ്വയം & ജീവിതപാത). 1–12 അക്കങ്ങൾ രാശികളാണ്; "
       "നിങ്ങളുടെ {lagna} ലഗ്നം ഏത് ജീവിത മേഖലയുടെ അധിപൻ ഏത് ഗ്രഹമെന്ന് നിശ്ചയിക്കുന്നു.",
       "ഗ്രഹങ്ങളും ഭാവങ്ങളും കാണുക"},
      {"2. അന്തസ്സ്", "ഘട്ടം 2: ഉച്ച, സ്വക്ഷേത്ര, ശക്ത ഗ്രഹങ്ങൾ പരിശോധിക്കുക",
       "ഉച്ചത്തിലോ സ്വക്ഷേത്രത്തിലോ ഉള്ള ഗ്രഹങ്ങൾ ശക്തമായ ശുഭഫലം നൽകുന്നു. ആഴമുള്ള ആന്തരിക കർമ്മത്തിനായി വക്രഗതി (R) ഗ്രഹങ്ങളും, "
       "യഥാർത്ഥ ഗ്രഹശക്തിക്കായി ഷഡ്ബലവും കാണുക.",
       "ഷഡ്ബല ഗ്രാഫ് തുറക്കുക"},
      {"3. ദശ", "ഘട്ടം 3: വിംശോത്തരി ദശ കൊണ്ട് സംഭവങ്ങളുടെ സമയം അറിയുക",
       "വലിയ യോഗം പോലും അതിന്റെ ഗ്രഹത്തിന്റെ ദശ നടക്കുമ്പോൾ മാത്രമേ ഫലം നൽകൂ. നിങ്ങളുടെ നിലവിലെ മഹാദശയും ({dasha}) അതിന്റെ "
       "അന്തർദശയും ഇപ്പോൾ ഏത് ഭാവങ്ങൾ സജീവമാണെന്ന് കാണിക്കുന്നു.",
       "വിംശോത്തരി ദശ തുറക്കുക"},
      {"4. വർഗ്ഗങ്ങൾ", "ഘട്ടം 4: D9 നവാംശത്തിലും വർഗ്ഗ ചക്രങ്ങളിലും ഉറപ്പാക്കുക",
       "D1 മാത്രം നോക്കി പ്രവചിക്കരുത്: D9 നവാംശവും (വിവാഹം, ആന്തരിക ശക്തി, ധർമ്മം) D10 ദശാംശവും (തൊഴിൽ) നോക്കി ഗ്രഹം "
       "വാഗ്ദാനം പാലിക്കുന്നുണ്ടോ എന്ന് ഉറപ്പാക്കുക.",
       "D1–D60 വർഗ്ഗങ്ങൾ തുറക്കുക"},
      {"5. പ്രവചനം", "ഘട്ടം 5: സമാഹരിച്ച പ്രവചനങ്ങളും അഷ്ടകവർഗ്ഗവും വായിക്കുക",
       "1–12 ഭാവങ്ങളിലെ എല്ലാ 9 ഗ്രഹങ്ങളുടെയും ശാസ്ത്രീയ പ്രവചനങ്ങൾ, യോഗങ്ങളും ദോഷങ്ങളും, അഷ്ടകവർഗ്ഗ പോയിന്റുകളും കാണുക "
       "(28+ ബിന്ദുക്കൾ എന്നാൽ ശക്തമായ പിന്തുണയുള്ള ഭാവം).",
       "പൂർണ്ണ പ്രവചനങ്ങൾ വായിക്കുക"}}},
};

// Converts one table row into the record handed to callers. It copies the nine frame texts, then
// adds the five steps, pairing each with its tab from kTabs. Placeholders are left in the text on
// purpose: the record is shared by every chart, and formatText fills in the values later on a
// copy.
ChartGuideCopy build(const GuideRow &r) {
    // The table holds Devanagari, Cyrillic, Tamil and other scripts as multi-byte text, so it has
    // to be decoded as UTF-8; a Latin-1 conversion would turn each byte into a separate wrong
    // character. This also requires the compiler to keep the literals in UTF-8.
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    // Values are matched to the members of ChartGuideCopy by position, so a change to the member
    // order in that struct has to be repeated here. As all nine are strings, a mismatch wouldn't
    // be reported by the compiler. The final empty braces start the step list with no entries, so
    // that the loop below ends with exactly five.
    ChartGuideCopy c{s(r.badge),     s(r.title),    s(r.summary), s(r.language), s(r.minimize),
                     s(r.collapsed), s(r.previous), s(r.next),    s(r.fullGuide), {}};
    // The same index reads the step text and its tab, which is what ties a label to its
    // destination. For i = 2 in the German row this yields the chip "3. Dasha", the button text
    // "Vimshottari-Dasha öffnen" and the tab modules::Dasha. The bound 5 equals the size of both
    // arrays; a larger one would read past their ends. Appending in order keeps the list position
    // equal to the step number minus one.
    for (int i = 0; i < 5; ++i)
        c.steps << ChartGuideStepCopy{s(r.steps[i].chip), s(r.steps[i].heading), s(r.steps[i].body),
                                      s(r.steps[i].action), kTabs[i]};
    return c;
}

// Gives access to the converted guides of all languages, building them when first needed.
// Returning a reference to a function-local static avoids copying the hash and lets forLang hand
// out references into it that stay valid until the program's static objects are destroyed.
const QHash<QString, ChartGuideCopy> &records() {
    // The lambda is called on the spot, so the hash can be filled by a loop and still be const
    // afterwards. C++ runs this initialisation once, even if several threads arrive together, and
    // the others wait for it to finish. The first caller pays for decoding 17 rows of 29 texts
    // each, 493 strings in all; later calls just return the reference. Being const also means that
    // no later insert can move entries that callers still refer to.
    static const QHash<QString, ChartGuideCopy> r = [] {
        QHash<QString, ChartGuideCopy> m;
        // The codes are plain ASCII, so Latin-1 decoding is enough for the keys, unlike the texts.
        // QHash::insert replaces the value of an existing key, so if two rows had the same code
        // the later one would win without any warning.
        for (const GuideRow &row : kRows) m.insert(QString::fromLatin1(row.code), build(row));
        return m;
    }();
    return r;
}

} // namespace

// Returns the guide for a language code, or the English one if the code has no row. The match is
// exact and case-sensitive: "de" finds the German row, while "DE", "de_AT" and an empty string all
// end up with English. The result refers to the shared static record, so it doesn't expire with
// the call, and a caller that wants changed text must work on a copy, as formatText does.
const ChartGuideCopy &ChartGuideI18n::forLang(const QString &code) {
    const auto &r = records();
    // Looking the key up through an iterator keeps "not found" visible, so the fallback can be
    // chosen. QHash::value() would return a default-made record with empty texts instead, and
    // would return it by value, which couldn't be passed on as a reference.
    const auto it = r.constFind(code);
    // Both branches yield a const reference to an entry in the static hash, so no temporary is
    // created and the returned reference stays valid. The English lookup is used without comparing
    // it to the end iterator; this relies on kRows containing "en", and removing that row would
    // make the dereference undefined.
    return it != r.constEnd() ? it.value() : r.find(QStringLiteral("en")).value();
}

// Translates a single chart term, such as a sign or a planet name, by asking the dictionary for
// three kinds of entry in turn and taking the first hit. If none matches, the input comes back
// unchanged, so a term without a translation still appears in the sentence instead of leaving a
// gap. It keeps no state of its own and can be called without going through formatText.
QString ChartGuideI18n::translateTerm(const QString &term, const QString &code) {
    // English needs no lookup, as the terms are passed on as given. A blank term also returns
    // early, with its whitespace intact. Trimming serves this test only: the lookups below receive
    // the term as it was passed in, including any spaces around it.
    if (code == QLatin1String("en") || term.trimmed().isEmpty()) return term;
    // Each lookup returns a result that tests false when there is no entry, so it may be
    // dereferenced only inside its own if. Signs come first, which suits the Lagna and Moon values
    // that the guide's texts describe as signs.
    if (auto s = OfflineAstrologyDictionary::signName(term, code)) return *s;
    // Reached when the term isn't known as a sign. This is the expected place for the Mahadasha
    // value, since the guide's text ties a Dasha to its planet.
    if (auto p = OfflineAstrologyDictionary::planetName(term, code)) return *p;
    // The general phrase lookup comes last, so a term that is also listed as a sign or a planet
    // gets that more specific translation.
    if (auto p = OfflineAstrologyDictionary::phrase(term, code)) return *p;
    // Showing the original word is the last resort. A caller can't tell from the result whether a
    // translation was found, because an unknown term and a translation identical to the input look
    // the same.
    return term;
}

// Fills the placeholders of one template with the translated chart values. With code "en" and the
// values Aries, Taurus and Saturn, the English summary becomes "Your Lagna: Aries · Moon: Taurus ·
// Active Mahadasha: Saturn". The template may be any text of a guide record, including one without
// placeholders, which comes back unchanged. The code affects only the inserted terms, not the
// language of the template, so it should be the one used to choose the record.
QString ChartGuideI18n::formatText(const QString &tpl, const QString &code, const QString &lagna, const QString &moon,
                                   const QString &dasha) {
    // QString::replace edits the string in place, so the work is done on a copy. The templates
    // usually come from the shared records and must keep their placeholders for the next chart.
    QString out = tpl;
    // Every occurrence is replaced, and a template without this placeholder is simply left as it
    // is, so the same three calls serve the summary and all step bodies. The search is
    // case-sensitive and includes the braces, so the ordinary word "Lagna" in a heading or
    // sentence isn't touched. An empty value removes the placeholder and leaves nothing in its
    // place; a caller that wants a dash or similar has to pass it as the value.
    out.replace(QLatin1String("{lagna}"), translateTerm(lagna, code));
    // Works on the result of the previous replacement, not on the original template, so values are
    // expected to be plain terms that contain no placeholder names themselves.
    out.replace(QLatin1String("{moon}"), translateTerm(moon, code));
    // The term is translated before replace() looks for the placeholder, so all three terms go
    // through translateTerm on each call, even for a text such as the second step's body that uses
    // none of them.
    out.replace(QLatin1String("{dasha}"), translateTerm(dasha, code));
    return out;
}

} // namespace vt

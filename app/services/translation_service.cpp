/*
 * Translates English interface texts into the current language. Each lookup goes to the built-in
 * dictionary first, then to a per-language cache filled from phrase files and earlier replies, and
 * last to a web service. s() answers at once, with the English text if need be, and queues what it
 * could not find; a timer sends the queue as one batch and changed() tells the screens to ask
 * again. batch() and t() wait for the service instead. A generation number, raised by reset(),
 * keeps late replies out of the renewed state.
 */
#include "services/translation_service.h"

#include "build_config.h"
#include "services/assets.h"
#include "services/http_client.h"
#include "services/offline_astrology_dictionary.h"
#include "services/offline_astrology_dictionary_rules.h"
#include "services/preferences.h"
#include "utils/json_read.h"
#include "utils/timers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace vt {
namespace {

const QString kPrefKey = QStringLiteral("app_language");
const QString kEn = QStringLiteral("en");
// Stands between the texts of one request; callApi() splits the reply on the same bars.
const QString kSeparator = QStringLiteral("\n|||\n");

// Matches texts made up wholly of digits, spaces and the listed signs, such as "12:30" or "45%",
// which need no translation.
const QRegularExpression &skipPattern() {
    static const QRegularExpression re =
        dict::jsRegex(R"(^[\d\s\:\.\/\-\+₹\%°♈♉♊♋♌♍♎♏♐♑♒♓]+$)", false);
    return re;
}

TranslationService::Seams withDefaults(TranslationService::Seams s) {
    if (!s.preferences) s.preferences = std::make_shared<MemoryPreferences>();
    if (!s.assets) s.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    if (!s.http) s.http = std::make_shared<NetworkHttp>();
    if (s.translateBaseUrl.isEmpty()) s.translateBaseUrl = QString::fromUtf8(build::kTranslateBaseUrl);
    if (!s.timers) s.timers = &Timers::real();
    return s;
}

TranslationService *g_instance = nullptr;

} // namespace

TranslationService &TranslationService::instance() {
    // Never destroyed: it lives for the whole process, like the cache it holds.
    if (!g_instance) g_instance = new TranslationService(Seams{});
    return *g_instance;
}

// Resets the existing object instead of replacing it, so references and signal connections held
// elsewhere stay valid.
void TranslationService::configure(Seams seams) { instance().reset(std::move(seams)); }

TranslationService::TranslationService(Seams seams, QObject *parent)
    : QObject(parent), m_seams(withDefaults(std::move(seams))) {
    makeDebounce();
}

// The connection belongs to the timer object, so each new timer needs its own. QCoro tasks start
// eagerly, so the send runs on although the returned task is dropped here.
void TranslationService::makeDebounce() {
    m_debounce = m_seams.timers->make(m_seams.debounceMs, true);
    connect(m_debounce.get(), &Timer::timeout, this, [this] { sendPending(); });
}

TranslationService::~TranslationService() = default;

void TranslationService::reset(Seams seams) {
    m_seams = withDefaults(std::move(seams));
    m_currentLang = kEn;
    m_cache.clear();
    m_loadedFiles.clear();
    m_emptyAnswers.clear();
    m_pending.clear();
    m_pendingSet.clear();
    m_inFlight.clear();
    makeDebounce(); // the seams' own timer and interval
    // Batches still waiting for a reply compare this number afterwards and leave the cleared state
    // alone.
    ++m_generation;
}

const QList<std::pair<QString, QString>> &TranslationService::nativeNames() {
    static const QList<std::pair<QString, QString>> names = {
        {"hi", "हिन्दी"},   {"bn", "বাংলা"},    {"te", "తెలుగు"},    {"ta", "தமிழ்"},    {"mr", "मराठी"},
        {"gu", "ગુજરાતી"},  {"kn", "ಕನ್ನಡ"},    {"ml", "മലയാളം"},   {"pa", "ਪੰਜਾਬੀ"},   {"or", "ଓଡ଼ିଆ"},
        {"en", "English"}, {"de", "Deutsch"}, {"it", "Italiano"}, {"mk", "Македонски"}, {"vi", "Tiếng Việt"},
        {"es", "Español"}, {"fr", "Français"}};
    return names;
}

bool TranslationService::isKnownLanguage(const QString &code) {
    return OfflineAstrologyDictionary::isKnownLanguage(code);
}

// init() and setLanguage() pass this list through batch(), so only the phrases that neither the
// dictionary nor the cache can answer reach the network.
const QStringList &TranslationService::prefetchPhrases() {
    static const QStringList list = {
        "Dashboard", "Kundli & Charts", "Varga Charts (D1-D60)", "Horoscope", "Daily Horoscope", "Panchang",
        "Daily Panchang", "Transit & Gochara", "Planetary Gochar Transits", "Match Making",
        "Kundli Matching (Gun Milan)", "Horary & Prashna", "Famous Personalities", "Client Vault",
        "Lal Kitab System", "Western Astrology", "Medical Astrology", "KP System", "Jaimini Astrology",
        "Numerology", "Gemstones & Upay", "Muhurta Timing", "Ask Vedic AI Astrologer",
        "Free Kundli & Birth Chart", "Karma Alignment & Remedies", "Yogas & Doshas Analysis",
        "Sade Sati & Saturn Transit", "Ashtakavarga Tables", "Divisional Charts (D1 to D60)",
        "Temple Live Darshan", "Sacred Mantras & Stotras", "Vimshottari & Moola Dashas",
        "Saved Charts & Profiles", "Notifications & Alerts", "Language Settings", "Account Profile",
        "Login / Register", "User Manual / मार्गदर्शिका", "Vedic AI Astrologer",
        "Vedic Astrology for a Better Life", "Your Daily Horoscope", "Love", "Career", "Health", "Finance",
        "Calculate", "Generate Report", "Download PDF", "Save Kundli", "Settings", "Language", "Home",
        "Your Today", "Kundli", "Astrologers", "Puja", "Mantras", "Shop", "More", "Welcome to Veltrana",
        "Welcome to Quelmar", "Read More", "Live Astrologers", "Connect with our top experts", "Chat Now",
        "Call Now", "Popular Pujas", "Book a sacred ritual", "Book Now", "View All", "Magazine & Articles",
        "Spiritual wisdom & insights", "Read Article", "Wallet", "Edit Profile", "My Orders", "Support & Legal",
        "Help & FAQ", "Privacy Policy", "Refund Policy", "Terms of Service", "Sign Out",
        "Are you sure you want to sign out?", "Cancel", "Welcome, Guest!", "Log In or Sign Up",
        "Search mantras...",
    };
    return list;
}

bool TranslationService::shouldSkip(const QString &text) {
    const QString t = text.trimmed();
    return t.isEmpty() || skipPattern().match(t).hasMatch();
}

// A current code outside the table is shown as English.
QString TranslationService::currentLangName() const {
    for (const auto &[code, name] : nativeNames())
        if (code == m_currentLang) return name;
    return QStringLiteral("English");
}

TranslationService::Cache &TranslationService::cacheFor(const QString &code) { return m_cache[code]; }

// The dictionary is asked first, so it wins over a phrase file or a stored reply. The value found
// can be an empty string, because empty replies are stored too; callers have to test for that.
std::optional<QString> TranslationService::cached(const QString &code, const QString &text) const {
    // Dictionary answers are not copied into the cache; they are read through.
    if (code != kEn && !text.trimmed().isEmpty())
        if (auto hit = dictionaryHit(text, code)) return hit;
    const auto c = m_cache.constFind(code);
    if (c == m_cache.constEnd()) return std::nullopt;
    const auto it = c->constFind(text);
    if (it == c->constEnd()) return std::nullopt;
    return it.value();
}

// An answer that is empty or equal to the text counts as no hit, so the lookup goes on to the
// cache and the service.
std::optional<QString> TranslationService::dictionaryHit(const QString &text, const QString &code) const {
    auto a = OfflineAstrologyDictionary::translate(text, code);
    if (!a || a->isEmpty() || *a == text) return std::nullopt;
    return a;
}

bool TranslationService::emptyBefore(const QString &code, const QString &text) const {
    const auto it = m_emptyAnswers.constFind(code);
    return it != m_emptyAnswers.constEnd() && it->contains(text);
}

// Never waits. A text found nowhere is returned in English and queued, and a later call finds the
// reply in the cache. Texts the service once answered with nothing are not queued again, otherwise
// each redraw would send them anew.
QString TranslationService::s(const QString &text) {
    if (isEnglish()) return text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || shouldSkip(text)) return text;
    // The dictionary memoises its own answers; copying them into the cache
    // would hold every phrase twice per language.
    if (auto hit = dictionaryHit(text, m_currentLang)) return *hit;
    if (const auto c = m_cache.constFind(m_currentLang); c != m_cache.constEnd()) {
        // The exact text is tried before the trimmed one, so " Home " can use the entry for
        // "Home". The answer then comes back without the outer spaces.
        for (const QString &k : {text, trimmed}) {
            const auto it = c->constFind(k);
            if (it != c->constEnd() && !it->isEmpty()) return it.value();
        }
    }
    noteFallThrough(text);
    if (emptyBefore(m_currentLang, text)) return text;
    scheduleFetch(text);
    return text;
}

// Starting clears the earlier list; stopping leaves it in place to be read.
void TranslationService::recordFallThroughs(bool on) {
    m_recording = on;
    m_recordingLang = m_currentLang;
    if (!on) return;
    m_fallThroughs.clear();
    m_fallThroughSet.clear();
}

void TranslationService::noteFallThrough(const QString &text) {
    // Only the language the recording started in: a page that switches the
    // language for a moment (the language picker) adds nothing.
    if (!m_recording || m_currentLang != m_recordingLang || m_fallThroughSet.contains(text)) return;
    // A dictionary answer equal to the text is a word the language shares
    // ("Nakshatra" in French), not a gap; in a language of another script
    // English given back is a gap all the same.
    if (const auto a = OfflineAstrologyDictionary::translate(text, m_currentLang)) {
        // Only a run of three Latin letters counts as English left over, so an unchanged "D1" is
        // not noted while an unchanged "Home" is.
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        if (*a != text || !OfflineAstrologyDictionary::hasOtherScript(m_currentLang) || !word.match(text).hasMatch()) return;
    }
    m_fallThroughSet.insert(text);
    m_fallThroughs.append(text);
}

// A text that is waiting or already on its way is not queued twice. The timer is not restarted by
// later texts, so a steady stream of them cannot keep postponing the batch.
void TranslationService::scheduleFetch(const QString &text) {
    if (m_pendingSet.contains(text) || m_inFlight.contains(text)) return;
    m_pending.append(text);
    m_pendingSet.insert(text);
    if (!m_debounce->isActive()) m_debounce->start();
}

// Sends the queue now; the timer is stopped first so that it does not fire for a queue already
// taken.
QCoro::Task<void> TranslationService::flushPending() {
    m_debounce->stop();
    co_await sendPending();
}

QCoro::Task<void> TranslationService::sendPending() {
    if (m_pending.isEmpty()) co_return;
    // The queue is emptied before the first wait, so texts arriving meanwhile form the next batch.
    // The in-flight set takes over the guard against duplicates from m_pendingSet.
    const QStringList list = std::exchange(m_pending, {});
    for (const QString &t : list) m_inFlight.insert(t);
    m_pendingSet.clear();
    co_await runScheduledBatch(list); // notifies when done
}

// The list is taken by value because it is read again after the wait, when the caller's copy may
// be gone.
QCoro::Task<void> TranslationService::runScheduledBatch(QStringList texts) {
    QPointer<TranslationService> self(this);
    const quint64 gen = m_generation;
    const QStringList answers = co_await batch(texts);
    // The object may have been destroyed during the wait, so the pointer is tested before any
    // member is read. After a reset the in-flight set belongs to the new run, and removing texts
    // from it could let them be sent twice.
    if (!self || gen != m_generation) co_return;
    for (const QString &t : texts) m_inFlight.remove(t);
    // Offline every answer is the English text the screens already show:
    // telling them would only set every text on screen again.
    bool news = false;
    for (qsizetype i = 0; i < texts.size() && !news; ++i)
        news = answers.value(i) != texts[i] && !answers.value(i).trimmed().isEmpty();
    if (news) emit changed();
}

// Returns one entry per text, in the same order. The result starts as a copy of the input, so
// whatever is skipped or cannot be answered keeps its English text. The dictionary and cache fill
// what they can, and only the rest goes to callApi() in one request.
QCoro::Task<QStringList> TranslationService::batch(QStringList texts) {
    if (isEnglish() || texts.isEmpty()) co_return texts;
    // The language can be switched during the wait; the copy makes sure the replies are filed
    // under the language they were asked for.
    const QString lang = m_currentLang;
    cacheFor(lang);
    QStringList result = texts;
    QStringList missTexts;
    QList<int> missPos;
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts[i];
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || skipPattern().match(trimmed).hasMatch()) continue;
        if (auto hit = dictionaryHit(text, lang)) {
            result[i] = *hit;
            continue;
        }
        const Cache &c = cacheFor(lang);
        if (const auto it = c.constFind(text); it != c.constEnd() && !it->isEmpty()) {
            result[i] = it.value();
            continue;
        }
        noteFallThrough(text);
        if (emptyBefore(lang, text)) continue; // asked once this run; English stays
        missTexts.append(text);
        // Remembers where each missing text came from. If texts 0 and 2 are known and 1 and 3 are
        // missing, missPos is {1, 3} and reply 0 goes to place 1.
        missPos.append(i);
    }
    if (missTexts.isEmpty()) co_return result;

    QPointer<TranslationService> self(this);
    const quint64 gen = m_generation;
    const QStringList answers = co_await callApi(missTexts, lang);
    if (!self || gen != m_generation) co_return result;
    for (qsizetype k = 0; k < answers.size() && k < missTexts.size(); ++k) {
        // After a failed request the answers are the English texts themselves. They are stored as
        // well, so s() then serves them from the cache instead of asking again.
        cacheFor(lang).insert(missTexts[k], answers[k]);
        // Kept in a set of its own because the lookups pass over empty cache entries, which alone
        // would lead to the same request again.
        if (answers[k].trimmed().isEmpty()) m_emptyAnswers[lang].insert(missTexts[k]);
        result[missPos[k]] = answers[k];
    }
    co_return result;
}

// Answers without the network. No value means the service has to be asked; blank texts, skipped
// texts and English come back unchanged.
std::optional<QString> TranslationService::localAnswer(const QString &text, const QString &code) {
    if (code == kEn) return text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || shouldSkip(text)) return text;
    if (auto hit = dictionaryHit(text, code)) return hit;
    if (const auto found = cached(code, text); found && !found->isEmpty()) return found;
    if (const auto found = cached(code, trimmed); found && !found->isEmpty()) return found;
    return std::nullopt;
}

// Works for a given code, independent of the current language. The reply is not written to the
// cache, so asking again for a text that is not known locally sends another request.
QCoro::Task<QString> TranslationService::t(QString text, QString code) {
    if (auto local = localAnswer(text, code)) co_return *local;
    QStringList one;
    one.append(text);
    const QStringList answers = co_await callApi(std::move(one), code);
    co_return answers.value(0, text);
}

// The answer list has the same length as the input on every path. Blank texts are answered with
// themselves and left out of the request: {"Home", " ", "Love"} sends "Home" and "Love" with
// positions {0, 2}.
QCoro::Task<QStringList> TranslationService::callApi(QStringList texts, QString code) {
    QStringList answers;
    answers.reserve(texts.size());
    QStringList toSend;
    QList<int> positions;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].trimmed().isEmpty()) {
            answers.append(texts[i]);
            continue;
        }
        answers.append(QString());
        toSend.append(texts[i]);
        positions.append(i);
    }
    if (toSend.isEmpty()) co_return answers;

    // The fallback for every failure below: it fills the open places with the texts that were to
    // be sent, so callers get no error, only English.
    const auto english = [&] {
        for (int k = 0; k < positions.size(); ++k) answers[positions[k]] = toSend[k];
        return answers;
    };
    // Only the seventeen known codes ever reach the address.
    if (!isKnownLanguage(code) || code == kEn) co_return english();

    QUrl url(m_seams.translateBaseUrl + QStringLiteral("/translate_a/single"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client"), QStringLiteral("gtx"));
    query.addQueryItem(QStringLiteral("sl"), kEn);
    query.addQueryItem(QStringLiteral("tl"), code);
    query.addQueryItem(QStringLiteral("dt"), QStringLiteral("t"));
    url.setQuery(query);

    std::shared_ptr<Http> http = m_seams.http; // kept alive across the wait
    QList<std::pair<QString, QString>> form;
    form.append(std::make_pair(QStringLiteral("q"), toSend.join(kSeparator)));
    const HttpResponse r = co_await http->postForm(url, std::move(form), m_seams.requestTimeoutMs);
    if (r.error != HttpResponse::Error::None || r.status != 200) co_return english();

    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray()) co_return english();
    const QJsonArray top = doc.array();
    if (top.isEmpty() || !top.first().isArray()) co_return english();
    QString joined;
    // The reply may cut the text into segments anywhere. Joining their first elements before
    // splitting keeps a separator intact that falls across two segments.
    for (const QJsonValue &seg : top.first().toArray()) {
        if (!seg.isArray() || seg.toArray().isEmpty()) continue;
        joined += json::toText(seg.toArray().first());
    }
    // The line breaks around the bars are optional because translation may drop them: "A|||B"
    // splits like the form that was sent. Spaces left at the edges are trimmed below.
    static const QRegularExpression split(QStringLiteral("\\n?\\|\\|\\|\\n?"));
    const QStringList parts = joined.split(split);
    // A batch is trusted only when every text got exactly one part.
    if (parts.size() != toSend.size()) co_return english();
    for (int k = 0; k < positions.size(); ++k) answers[positions[k]] = parts[k].trimmed();
    co_return answers;
}

// Merges the phrase file of a language into its cache, replacing entries with the same key. It
// runs before batch() so that phrases found in the file are not requested.
void TranslationService::loadPhraseFile(const QString &code) {
    // Only the seventeen known codes ever reach a file path.
    if (!isKnownLanguage(code) || code == kEn) return;
    // Once per run: a file is read only when its language is first chosen.
    if (m_loadedFiles.contains(code)) return;
    const auto bytes = m_seams.assets->read(QStringLiteral("langs/") + code + QStringLiteral(".json"));
    if (!bytes) return;
    // Marked only after a successful read, so an absent file is tried again at the next choice of
    // the language. A file that was read but holds no usable phrases is not read again.
    m_loadedFiles.insert(code);
    const QHash<QString, QString> phrases = readPhraseFile(*bytes);
    if (phrases.isEmpty()) return;
    Cache &c = cacheFor(code);
    for (auto it = phrases.constBegin(); it != phrases.constEnd(); ++it) c.insert(it.key(), it.value());
}

QHash<QString, QString> TranslationService::readPhraseFile(const QByteArray &bytes) {
    QHash<QString, QString> out;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return out;
    const QJsonObject o = doc.object();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        const QString v = json::toText(it.value());
        // A blank value is left out, so the phrase stays unknown and can still be asked of the
        // service.
        if (v.trimmed().isEmpty()) continue;
        out.insert(it.key(), v);
    }
    return out;
}

// Starts from the saved language, or English if none is saved. changed() is sent in both cases,
// but for another language only after the prefetch has ended.
QCoro::Task<void> TranslationService::init() {
    m_currentLang = m_seams.preferences->getString(kPrefKey).value_or(kEn);
    if (!isEnglish()) {
        QPointer<TranslationService> self(this);
        loadPhraseFile(m_currentLang);
        co_await batch(prefetchPhrases());
        if (!self) co_return;
    }
    emit changed();
}

// The result tells whether the choice was saved; the switch itself takes place even if saving
// fails. Choosing the current language again returns true without saving or notifying.
QCoro::Task<bool> TranslationService::setLanguage(QString code) {
    if (code == m_currentLang) co_return true;
    // Set before the prefetch because batch() reads the current language, and would return at once
    // if it were still English.
    m_currentLang = code;
    const bool saved = m_seams.preferences->setString(kPrefKey, code);
    if (code != kEn) {
        QPointer<TranslationService> self(this);
        loadPhraseFile(code);
        co_await batch(prefetchPhrases());
        if (!self) co_return saved;
    }
    emit changed();
    co_return saved;
}

} // namespace vt

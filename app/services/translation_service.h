#pragma once
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

// The current UI language and the translation of every fixed English text.
//
// One process-wide instance (instance()); the start-up hands it the real
// seams with configure() and awaits init() before the first screen. Tests
// build their own instances with the public constructor.
//
// Sources, in this order: the offline dictionary (its answers win), the
// per-language cache (filled from the phrase file "assets/langs/<code>.json",
// the prefetch batch and online answers), then the online translation
// endpoint, asked in one batch per 100 ms of misses. changed() fires at the
// end of init(), after a language change and after each background batch.
namespace vt {

class Assets;
class Http;
class Preferences;
class Timer;
class Timers;

class TranslationService : public QObject {
    Q_OBJECT
public:
    struct Seams {
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<const Assets> assets;
        std::shared_ptr<Http> http;
        QString translateBaseUrl;     // empty: the build constant
        int requestTimeoutMs = 15000; // whole exchange of one online request
        int debounceMs = 100;         // misses collected before one request
        const Timers *timers = nullptr; // null: QTimers
    };

    // The process-wide instance. Until configure() is called it works with
    // in-memory preferences, the program's asset folder and the network.
    static TranslationService &instance();
    // Gives the process-wide instance its seams (the application root calls
    // this once before init()). Resets language, cache and queues.
    static void configure(Seams seams);

    explicit TranslationService(Seams seams, QObject *parent = nullptr);
    ~TranslationService() override;

    // The seventeen codes with their native names, in the order of the
    // language settings screen.
    static const QList<std::pair<QString, QString>> &nativeNames();
    static bool isKnownLanguage(const QString &code);
    // The 87 navigation and dashboard phrases fetched with every language load.
    static const QStringList &prefetchPhrases();
    // True for texts that are never translated (times, dates, amounts, degrees, sign glyphs).
    static bool shouldSkip(const QString &text);

    QString currentLang() const { return m_currentLang; }
    bool isEnglish() const { return m_currentLang == QLatin1String("en"); }
    QString currentLangName() const;

    QCoro::Task<void> init();
    // Gives whether the choice was stored for the next run; it holds for
    // this run either way.
    QCoro::Task<bool> setLanguage(QString code);

    // For display: never waits; English until a translation is known.
    QString s(const QString &text);
    // Same length and order as texts, translated into the current language.
    QCoro::Task<QStringList> batch(QStringList texts);
    // One text into a given language; the online answer is not cached.
    QCoro::Task<QString> t(QString text, QString code);

    // The translations of a phrase file (a JSON object of English text to
    // translation); blank ones are skipped, anything unreadable gives none.
    static QHash<QString, QString> readPhraseFile(const QByteArray &bytes);

    // The cached value of a text, for tests and tools.
    std::optional<QString> cached(const QString &code, const QString &text) const;
    // Sends the misses collected so far at once instead of at the end of the
    // debounce, and ends when their answers are in (or at once when there are
    // none). Lets tests see what is sent without waiting on the clock.
    QCoro::Task<void> flushPending();

    // While on, every text s() or batch() finds in no local source (phrase
    // table, rules, phrase file, cache) is kept, in first-asked order: what
    // the screens show in English when the online endpoint does not answer.
    // Only the language it was switched on in is recorded. Switching it on
    // empties the list. For the tools that find untranslated texts; off by default.
    void recordFallThroughs(bool on);
    QStringList fallThroughs() const { return m_fallThroughs; }

signals:
    void changed();

private:
    using Cache = QHash<QString, QString>;
    Cache &cacheFor(const QString &code);
    std::optional<QString> localAnswer(const QString &text, const QString &code);
    std::optional<QString> dictionaryHit(const QString &text, const QString &code) const;
    void scheduleFetch(const QString &text);
    QCoro::Task<void> sendPending();
    QCoro::Task<void> runScheduledBatch(QStringList texts);
    void loadPhraseFile(const QString &code);
    QCoro::Task<QStringList> callApi(QStringList texts, QString code);
    bool emptyBefore(const QString &code, const QString &text) const;

    Seams m_seams;
    QString m_currentLang = QStringLiteral("en");
    QHash<QString, Cache> m_cache;
    QSet<QString> m_loadedFiles; // languages whose phrase file is in m_cache
    // Texts whose online answer was empty: shown in English for the rest of
    // the run and never asked for again, so no request loop can form.
    QHash<QString, QSet<QString>> m_emptyAnswers;
    QStringList m_pending; // insertion order
    QSet<QString> m_pendingSet;
    QSet<QString> m_inFlight;
    std::unique_ptr<Timer> m_debounce; // single shot; running while misses wait to be sent
    quint64 m_generation = 0; // bumped by configure(); stale batches see it
    void reset(Seams seams);
    void makeDebounce();
    void noteFallThrough(const QString &text);
    bool m_recording = false;
    QString m_recordingLang;
    QStringList m_fallThroughs;
    QSet<QString> m_fallThroughSet;
};

} // namespace vt

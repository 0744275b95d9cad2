#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Offline translator of English UI texts into the sixteen target languages:
// a phrase table, name tables (planets, signs, houses, months) and a chain of
// pattern rules for texts composed at run time ("Saturn from House 7",
// "Nakshatra: Rohini (Pada 2)", "Till 10:45 AM, then Ashwini"). The phrases
// come from i18n/<code>.tsv, the rules from i18n/rules.tsv and their answers
// from i18n/<code>.rules.tsv.
//
// translate() answers:
//  - language "en": the text exactly as passed;
//  - an empty or blank text: the text as passed;
//  - otherwise the answer of the first table or rule that knows the trimmed
//    text, or nothing. An answer may equal the text (some rules rebuild the
//    English form); callers decide what counts as a translation.
//
// Pure over constant tables. Answers are memoised per thread, so it is safe
// to call from any thread without locks.
namespace vt {

class OfflineAstrologyDictionary {
public:
    static std::optional<QString> translate(const QString &text, const QString &language);

    // The same chain without the memo (benchmarks and tests of the rules).
    static std::optional<QString> translateUncached(const QString &text, const QString &language);
    // Forget this thread's memo.
    static void clearMemo();

    // Where an answer comes from (vt-translate --explain): the text asked
    // first (depth 0), then every text asked on the way to its answer (the
    // parts a rule translated, depth 1 and deeper), each with the file and
    // the phrase key or rule that answered it. Runs without the memo.
    struct Step {
        int depth = 0;
        QString text;
        std::optional<QString> answer;
        QString file; // "i18n/hi.tsv", "i18n/hi.rules.tsv", "i18n/rules.tsv"; empty: English or no answer
        QString key;  // the phrase key that answered, if one did
        QString rule; // the rule of i18n/rules.tsv that answered, if one did
    };
    static QList<Step> explain(const QString &text, const QString &language);

    // The seventeen language codes, "en" first, then the sixteen targets.
    static const QStringList &languageCodes();
    static bool isKnownLanguage(const QString &code);
    // The ten Indian languages and Macedonian: English given back there is
    // never a word the language shares.
    static bool hasOtherScript(const QString &code);

    // Direct table lookups (exact keys; nothing when the key or code is missing).
    static std::optional<QString> planetName(const QString &name, const QString &code);
    static std::optional<QString> signName(const QString &name, const QString &code);
    static std::optional<QString> houseName(const QString &number, const QString &code);
    static std::optional<QString> shortMonth(const QString &abbr, const QString &code);
    static std::optional<QString> phrase(const QString &key, const QString &code);

    // Table sizes and order, for tools and tests.
    static int phraseCount();
    static QString phraseKeyAt(int index);
};

} // namespace vt

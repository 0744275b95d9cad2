// Developer tool: shows what the translation service (or, with --offline,
// the offline dictionary alone) makes of English UI texts.
//
//   vt-translate --lang hi "Saturn from House 7" "Nakshatra: Rohini (Pada 2)"
//   vt-translate --lang de --offline "Till 10:45 AM, then Bharani"
//   vt-translate --missing ta
//   vt-translate --explain "Saturn from House 7" --lang hi
//
// One line per text. Without --offline the phrase file and the online
// endpoint take part, as in the program (texts still unknown are fetched and
// the line shows the result).
#include "services/assets.h"
#include "services/offline_astrology_dictionary.h"
#include "services/preferences.h"
#include "services/translation_service.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

using namespace vt;

namespace {

int usage(QTextStream &err) {
    err << "usage: vt-translate --lang CODE [--offline] TEXT...\n"
        << "       vt-translate --missing CODE\n"
        << "       vt-translate --explain TEXT --lang CODE\n"
        << "  --lang CODE   language to translate into\n"
        << "  --offline     ask the offline dictionary only (no phrase file, no network)\n"
        << "  --missing CODE  list what stays English in CODE offline: phrase-table keys\n"
        << "                without a translation (\"key\\t...\") and fixed texts the\n"
        << "                program asks for that neither the dictionary nor the phrase\n"
        << "                file translates (\"text\\t...\"); the count goes to stderr\n"
        << "  --explain TEXT  show where the offline dictionary's answer comes from: the\n"
        << "                file (i18n/CODE.tsv, i18n/CODE.rules.tsv, i18n/rules.tsv)\n"
        << "                and the phrase key or rule that gave it, then the same for\n"
        << "                every part a rule translated on the way, indented\n"
        << "codes: " << OfflineAstrologyDictionary::languageCodes().join(QLatin1Char(' ')) << '\n';
    return 2;
}

// Everything a screen would show in English for this language without the
// online endpoint. Fixed texts are the prefetch list and the keys of every
// phrase file (a key present for one language is a text the program shows).
int listMissing(const QString &lang, QTextStream &out, QTextStream &err) {
    const FileAssets assets(FileAssets::defaultRoot());
    const auto phraseFile = [&](const QString &code) {
        return TranslationService::readPhraseFile(
            assets.read(QStringLiteral("langs/") + code + QStringLiteral(".json")).value_or(QByteArray()));
    };
    int missing = 0;
    for (int i = 0; i < OfflineAstrologyDictionary::phraseCount(); ++i) {
        const QString key = OfflineAstrologyDictionary::phraseKeyAt(i);
        if (OfflineAstrologyDictionary::phrase(key, lang).value_or(QString()).trimmed().isEmpty()) {
            out << "key\t" << key << '\n';
            ++missing;
        }
    }
    QStringList texts = TranslationService::prefetchPhrases();
    for (const QString &code : OfflineAstrologyDictionary::languageCodes())
        for (const QString &k : phraseFile(code).keys())
            if (!texts.contains(k)) texts << k;
    const auto own = phraseFile(lang);
    for (const QString &t : texts) {
        if (TranslationService::shouldSkip(t) || own.contains(t)) continue;
        const auto hit = OfflineAstrologyDictionary::translate(t, lang);
        if (hit && !hit->isEmpty() && *hit != t) continue;
        out << "text\t" << t << '\n';
        ++missing;
    }
    err << lang << ": " << missing << " untranslated\n";
    return 0;
}

QString quoted(const QString &s) {
    QString e = s;
    e.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + e + QLatin1Char('"');
}

// One line per text asked: the text, its answer and where the answer comes from.
int explain(const QString &text, const QString &lang, QTextStream &out) {
    for (const auto &s : OfflineAstrologyDictionary::explain(text, lang)) {
        out << QString(2 * s.depth, QLatin1Char(' ')) << quoted(s.text);
        if (!s.answer) {
            out << ": no answer (stays English): no key of i18n/" << lang << ".tsv and no rule of i18n/rules.tsv fits\n";
            continue;
        }
        out << " -> " << quoted(*s.answer) << ": ";
        if (lang == QLatin1String("en")) out << "English, the text as it stands\n";
        else if (s.file.isEmpty()) out << "a blank text stays as it is\n";
        else {
            out << s.file;
            if (!s.key.isEmpty()) out << ", key " << quoted(s.key);
            if (!s.rule.isEmpty()) out << (s.key.isEmpty() ? ", rule " : " read by rule ") << s.rule;
            if (s.file.endsWith(QLatin1String(".rules.tsv"))) out << " (its pattern in i18n/rules.tsv)";
            else if (!s.rule.isEmpty() && s.key.isEmpty()) out << " (a step written in code)";
            out << '\n';
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QString lang;
    bool offline = false;
    QString missingFor;
    QString explainText;
    bool explaining = false;
    QStringList texts;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) lang = args[++i];
        else if (args[i] == QLatin1String("--missing") && i + 1 < args.size()) missingFor = args[++i];
        else if (args[i] == QLatin1String("--offline")) offline = true;
        else if (args[i] == QLatin1String("--explain") && i + 1 < args.size()) explainText = args[++i], explaining = true;
        else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) return usage(err);
        else texts << args[i];
    }
    if (!missingFor.isEmpty()) {
        if (missingFor == QLatin1String("en") || !OfflineAstrologyDictionary::isKnownLanguage(missingFor)) {
            err << "unknown target language code: " << missingFor << '\n';
            return usage(err);
        }
        return listMissing(missingFor, out, err);
    }
    if (lang.isEmpty() || (texts.isEmpty() && !explaining) || (explaining && !texts.isEmpty())) return usage(err);
    if (!OfflineAstrologyDictionary::isKnownLanguage(lang)) {
        err << "unknown language code: " << lang << '\n';
        return usage(err);
    }
    if (explaining) return explain(explainText, lang, out);

    if (offline) {
        for (const QString &t : texts) out << OfflineAstrologyDictionary::translate(t, lang).value_or(t) << '\n';
        return 0;
    }

    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    TranslationService service(seams);
    QCoro::waitFor(service.setLanguage(lang));
    bool pending = false;
    for (const QString &t : texts) pending = service.s(t) == t || pending;
    if (pending) {
        // Let one background batch run (at most the request's time-out).
        QEventLoop loop;
        QObject::connect(&service, &TranslationService::changed, &loop, &QEventLoop::quit);
        QTimer::singleShot(16000, &loop, &QEventLoop::quit);
        QTimer::singleShot(150, &loop, [&] {
            bool any = false;
            for (const QString &t : texts) any = any || service.s(t) == t;
            if (!any) loop.quit();
        });
        loop.exec();
    }
    for (const QString &t : texts) out << service.s(t) << '\n';
    return 0;
}

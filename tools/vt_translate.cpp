// Developer tool: shows what the translation service (or, with --offline,
// the offline dictionary alone) makes of English UI texts.
//
//   vt-translate --lang hi "Saturn from House 7" "Nakshatra: Rohini (Pada 2)"
//   vt-translate --lang de --offline "Till 10:45 AM, then Bharani"
//   vt-translate --missing ta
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
        << "  --lang CODE   language to translate into\n"
        << "  --offline     ask the offline dictionary only (no phrase file, no network)\n"
        << "  --missing CODE  list what stays English in CODE offline: phrase-table keys\n"
        << "                without a translation (\"key\\t...\") and fixed texts the\n"
        << "                program asks for that neither the dictionary nor the phrase\n"
        << "                file translates (\"text\\t...\"); the count goes to stderr\n"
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

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QString lang;
    bool offline = false;
    QString missingFor;
    QStringList texts;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) lang = args[++i];
        else if (args[i] == QLatin1String("--missing") && i + 1 < args.size()) missingFor = args[++i];
        else if (args[i] == QLatin1String("--offline")) offline = true;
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
    if (lang.isEmpty() || texts.isEmpty()) return usage(err);
    if (!OfflineAstrologyDictionary::isKnownLanguage(lang)) {
        err << "unknown language code: " << lang << '\n';
        return usage(err);
    }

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

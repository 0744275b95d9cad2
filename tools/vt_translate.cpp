// Developer tool: shows what the translation service (or, with --offline,
// the offline dictionary alone) makes of English UI texts.
//
//   vt-translate --lang hi "Saturn from House 7" "Nakshatra: Rohini (Pada 2)"
//   vt-translate --lang de --offline "Till 10:45 AM, then Bharani"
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
        << "codes: " << OfflineAstrologyDictionary::languageCodes().join(QLatin1Char(' ')) << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QString lang;
    bool offline = false;
    QStringList texts;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) lang = args[++i];
        else if (args[i] == QLatin1String("--offline")) offline = true;
        else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) return usage(err);
        else texts << args[i];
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

// The phrase files: any content gives a table of non-blank translations.
#include "fuzz_check.h"
#include "services/translation_service.h"

using namespace vt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QHash<QString, QString> phrases = TranslationService::readPhraseFile(bytes);
    for (auto it = phrases.constBegin(); it != phrases.constEnd(); ++it)
        FUZZ_CHECK(!it.value().trimmed().isEmpty());
    return 0;
}

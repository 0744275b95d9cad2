#pragma once
// The translation service over the shipped phrase files and tables, with an
// online endpoint that never answers: a view test then sees exactly what the
// program shows offline in a language.
#include "services/assets.h"
#include "services/preferences.h"
#include "services/translation_service.h"

#include <memory>

namespace vt::test {

inline void useOfflineTranslations() {
    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    seams.translateBaseUrl = QStringLiteral("http://127.0.0.1:9"); // phrases missing from the file stay English
    TranslationService::configure(seams);
}

} // namespace vt::test

#pragma once
#include "models/kundli_model.h"
#include "services/ai_astrologer.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The AI astrologer's answer to one question about one chart: the answer
// cache, the maker's predictive server, the optional generative model and the
// built-in answers, in that order, then translation into the UI language.
// Every remote failure falls back silently to the next source.
namespace vt {

class Clock;
class Http;
class Preferences;
class SecretStore;
class TranslationService;

struct AiChartAnswer {
    QString answer; // light Markdown
    QString activeChartKey;
    QString relatedChartKey;
    QStringList consultedCharts;
    QStringList evaluatedCharts;
};

class AiAstrologerService {
public:
    struct Seams {
        std::shared_ptr<Http> http;
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<SecretStore> secrets;
        const Clock *clock = nullptr;              // null: the system clock
        TranslationService *translation = nullptr; // null: answers stay English
        QString productBaseUrl;                    // host of the predictive answer
        QString modelBaseUrl;                      // empty: the build constant
        int predictiveTimeoutMs = 8000;
        int modelTimeoutMs = 15000;
    };
    // The credential-store entry of the generative model's key.
    static constexpr const char *kModelKeySecret = "ai_model_api_key";
    static constexpr const char *kCachePrefix = "ai_astrologer_db_v2_";

    explicit AiAstrologerService(Seams seams);

    QCoro::Task<AiChartAnswer> askAstrologer(QString activeChartKey, std::optional<KundliInput> input,
                                             QString question, KundliResult result);

    // The key for display: its last four characters only.
    static QString maskedKey(const QString &key);

    // Cache key of a question about a chart in a language.
    static QString cacheKey(const QString &question, const KundliResult &result,
                            const std::optional<KundliInput> &input, const QString &language);
    // The prompt of the generative model.
    static QString modelPrompt(const QString &question, const KundliResult &result,
                               const std::optional<KundliInput> &input, const ai::ChartContext &context);

    // Drops the process-wide memory level of the cache (tests).
    static void clearMemoryCache();

private:
    struct Cached {
        QString answer;
        QString validOn; // local date "yyyy-MM-dd" the answer holds for; empty: for good
    };
    QDateTime now() const;
    std::optional<QString> readCache(const QString &key) const;
    void writeCache(const QString &key, const QString &answer, bool usesToday);

    Seams m_seams;
};

} // namespace vt

#pragma once
#include "utils/astro_bhava_bala.h"

#include <QString>
#include <QStringList>

// Per-language texts of the planet-strength and house-strength views, which
// pick them by the UI language code themselves (TranslationService::currentLang).
namespace vt {

struct StrengthsCopy {
    QString shadbalaTitle, rupas, virupas, strengthPercent, shadbalaHint, sixFoldBreakdown, ishta, kashta;
    QString sthanaBala, digBala, kalaBala, chestaBala, naisargikaBala, drikBala;
    QString colGraha, colSthana, colDig, colKala, colChesta, colNaisargika, colDrik, colTotalRupas, colRequiredPercent;
    QString bhavaBalaTitle, bhavaBalaHint, threeFoldBreakdown, bhavadhipatiBala, bhavaDigBala, bhavaDrishtiBala;
    QString colAdhipati, colHouse, colSignLord, colRank;
    QString strongest, needsSupport, lordLabel, rankLabel, bindus, strong, balanced;
    QString ratingExcellent, ratingStrong, ratingModerate, ratingWeak;
    QString digNara, digJalachara, digChatushpada, digKeeta;
    QString houseChipPrefix;
    QStringList bhavaNames; // twelve, house 1 first
};

class StrengthsI18n {
public:
    // The record of the code; the English record for any other code.
    static const StrengthsCopy &forLang(const QString &code);

    static QString planetName(const QString &name, const QString &code);
    static QString signName(const QString &name, const QString &code);
    // The planet name cut to its first three code points.
    static QString planetShort(const QString &name, const QString &code);
    static QString houseLabel(int house, const QString &code);
    static QString houseChip(int house, const QString &code);
    static QString bhavaShortName(int house, const QString &code);
    static QString digTypeLabel(BhavaDigType type, const QString &code);
    // key: HouseBhavaBala::ratingKey(); anything unknown is the weak label.
    static QString bhavaRating(const QString &key, const QString &code);
    // percent of the required minimum; NaN counts as weak.
    static QString shadbalaRating(const QString &code, double percent);
};

} // namespace vt

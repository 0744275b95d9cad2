#pragma once
#include "models/kundli_model.h"
#include "services/chart_guide_i18n.h"
#include "utils/chart_card_guide_i18n.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// What the chart reading guide shows: five steps in the guide's language,
// filled with the chart's ascendant, Moon sign and running mahadasha.
namespace vt {

class TranslationService;

inline const QString kGuideDismissedKey = QStringLiteral("vt_chart_guide_dismissed");

// The current UI language of the given service, else of the process-wide one.
QString resolveGuideLang(TranslationService *service);

struct GuideTerms {
    QString lagna, moon, dasha;
};
// The ascendant sign, the first Moon's sign and the mahadasha running
// `today`; "—" for a term the chart cannot give ("-" for a missing Moon).
GuideTerms guideTerms(const KundliResult &chart, const QDate &today);

struct GuideState {
    bool expanded = true;
    int step = 0;
    std::optional<QString> languageOverride;
    std::optional<QString> lastUiLanguage;
};
// The guide language for this rebuild: a language chosen in the guide holds
// until the UI language itself changes.
QString guideLanguage(GuideState &state, const QString &uiLanguage);

struct GuideStepChip {
    QString label;
    bool selected;
};
struct GuideView {
    QString language; // the selector's value: a known code, else "en"
    bool expanded;
    QString badge, title, barTitle, personalLine, minimize, fullGuide;
    QString highlightLabel;
    QList<GuideStepChip> chips;
    int step = 0; // clamped
    QString heading, body, actionLabel;
    int actionTab = 0;
    bool showPrevious = false, showNext = false;
    QString previousLabel, nextLabel; // next with " →"
};
GuideView guideView(const GuideState &state, const QString &language, const GuideTerms &terms, bool dialogMode,
                    bool highlight);

// The dialog's width for a screen width: 720 at most above 760, else 95 %.
int guideDialogWidth(int screenWidth);

} // namespace vt

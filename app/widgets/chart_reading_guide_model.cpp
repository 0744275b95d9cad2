/*
 * Turns a chart, a date and the guide's state into plain strings and flags, so that a widget can
 * draw the guide without deciding anything itself. guideLanguage settles the language and
 * guideTerms takes three names from the chart; guideView then fills the copy of that language with
 * them. Of these functions only guideLanguage changes the state.
 */
#include "widgets/chart_reading_guide_model.h"

#include "services/translation_service.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/ttext.h"

#include <algorithm>

namespace vt {

QString resolveGuideLang(TranslationService *service)
{
    return (service ? service : &viewTranslation())->currentLang();
}

GuideTerms guideTerms(const KundliResult &chart, const QDate &today)
{
    GuideTerms t;
    t.lagna = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12 ? signNameOfNumber(chart.ascendantSignNo)
                                                                        : kNoValue;
    t.moon = QStringLiteral("-");
    for (const Planet &p : chart.planets)
        if (p.name.toLower() == QLatin1String("moon")) {
            t.moon = p.signNo >= 1 && p.signNo <= 12 ? signNameOfNumber(p.signNo) : kNoValue;
            break;
        }
    // The running period, from the server's or the offline engine's dates.
    const std::optional<int> running = runningDashaIndex(chart.dashas, today);
    t.dasha = running ? chart.dashas[*running].planet : kNoValue;
    return t;
}

QString guideLanguage(GuideState &s, const QString &ui)
{
    // The first call has no earlier UI language, so it keeps an override. With "hi" chosen under
    // an "en" UI the guide stays "hi"; once the UI turns to "ta" the choice is dropped and "ta" is
    // returned.
    if (s.lastUiLanguage && *s.lastUiLanguage != ui)
        s.languageOverride.reset();
    s.lastUiLanguage = ui;
    return s.languageOverride.value_or(ui);
}

GuideView guideView(const GuideState &s, const QString &language, const GuideTerms &terms, bool dialogMode,
                    bool highlight)
{
    const ChartGuideCopy &copy = ChartGuideI18n::forLang(language);
    const ChartCardGuideCopy &cards = ChartCardGuideI18n::forLang(language);
    GuideView v;
    bool known = false;
    for (const auto &[code, name] : TranslationService::nativeNames())
        known |= code == language;
    // Only the selector's value falls back to "en"; the copy above was looked up with the language
    // as given.
    v.language = known ? language : QStringLiteral("en");
    v.expanded = dialogMode || s.expanded;
    v.badge = copy.badge;
    v.title = copy.title;
    v.barTitle = copy.collapsedHeader;
    v.minimize = copy.minimize;
    v.fullGuide = copy.fullGuide;
    v.highlightLabel = highlight ? cards.highlightOn : cards.highlightOff;
    const auto fill = [&](const QString &tpl) {
        return ChartGuideI18n::formatText(tpl, language, terms.lagna, terms.moon, terms.dasha);
    };
    v.personalLine = fill(copy.summaryTemplate);
    const int n = int(copy.steps.size());
    // With five steps a stored 9 shows step 4 and -2 shows step 0. Zero steps are handled first,
    // because std::clamp must not get an upper bound below the lower one.
    v.step = n == 0 ? 0 : std::clamp(s.step, 0, n - 1);
    for (int i = 0; i < n; ++i)
        v.chips.append({copy.steps[i].chip, i == v.step});
    if (n > 0) {
        const ChartGuideStepCopy &step = copy.steps[v.step];
        v.heading = step.heading;
        v.body = fill(step.body);
        v.actionLabel = step.action;
        v.actionTab = step.targetTab;
    }
    // Without steps both flags are false, as 0 < -1 fails.
    v.showPrevious = v.step > 0;
    v.showNext = v.step < n - 1;
    v.previousLabel = copy.previous;
    v.nextLabel = copy.nextStep + QStringLiteral(" →");
    return v;
}

int guideDialogWidth(int screenWidth)
{
    // A width of 800 gives 720, and 400 gives 380.
    return screenWidth > 760 ? std::min(720, screenWidth - 28) : int(screenWidth * 0.95);
}

} // namespace vt

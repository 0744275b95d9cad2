#pragma once
#include "models/kundli_model.h"
#include "services/lal_kitab_service.h"
#include "utils/birth_moment.h"

#include <QString>
#include <functional>
#include <optional>

// What every result module and every screen that reads a chart is given: the
// chart shown (the relocated one after a change of place), its birth data and
// birth moment, the chart style, and the services a module may use. Made once
// per chart; a module reads the moment here and never parses the birth texts.
namespace vt {

struct AppServices;
class Clock;
class TranslationService;

using KundliInputPtr = std::shared_ptr<const KundliInput>; // as the workspace holds it

struct ChartContext {
    // What a module may ask of the screen that shows it; each may be empty.
    struct Actions {
        std::function<void(const QString &)> setChartStyle; // "North", "South" or "Bengali"
        std::function<void(int)> openModule;                // by the module's index
        std::function<void()> openRelocation;
        std::function<void()> resetToBirthPlace;
    };

    KundliResultPtr result;
    KundliInputPtr input; // with its birth fields when relocated
    // Of the birth (the birth place's values on a relocated input); nothing
    // when the birth date or time does not read.
    std::optional<BirthMoment> birth;
    QString chartStyle = QStringLiteral("North"); // "North", "South" or "Bengali"
    // Set by `of`; they point into the application's services record.
    const Clock *clock = nullptr;
    TranslationService *translation = nullptr;
    // The whole record, for the modules that open pages, dialogs or the print
    // studio; null in a context made for an engine or a test of one module.
    const AppServices *services = nullptr;
    Actions actions;

    // The birth moment is read here, once.
    static ChartContext of(KundliInputPtr input, KundliResultPtr result, const Clock &clock,
                           TranslationService *translation = nullptr, const AppServices *services = nullptr);

    bool hasChart() const { return result && input; }
    // The calendar date at the birth place at the clock's now: at the birth's
    // offset, else at the input's zone (the computer's zone plays no part).
    QDate todayAtBirthPlace() const;
};

// The birth moment the annual chart is cast from: the context's, else the
// birth date and time read by the annual chart's own rule (fields out of range
// roll over, so 30 February is 1 or 2 March; an hour that does not read is
// noon, minutes or seconds that do not read are 0). Nothing when the date is
// not three whole numbers.
std::optional<BirthMoment> varshphalBirthMoment(const ChartContext &context);

// The annual chart's age in completed years on the birth place's calendar,
// 0 to 100; 30 when the birth date does not read.
int varshphalAgeOr30(const ChartContext &context);
// The birth year as the Lal Kitab reads it; 1990 when the birth date does not read.
int lalKitabBirthYearOr1990(const ChartContext &context);
// The Lal Kitab's age: this year less the birth year, held to 1 to 100.
int lalKitabAge(const ChartContext &context);
// The birth date the Lal Kitab's numbers read: the moment's; else the birth
// date text split at "-" (year first when the first part has four
// characters), each part that does not read keeping its share of
// 18 December 1973, all of it for a text of fewer than three parts.
LalKitabBirthDate lalKitabBirthDateOr1973(const std::optional<BirthMoment> &birth, const KundliInput &input);
LalKitabBirthDate lalKitabBirthDateOr1973(const ChartContext &context);
// The birth moment the medical reading times its periods from: the moment;
// else, for a date of birth left empty, the start date of the chart's first
// dasha, with noon for a time left empty. Nothing otherwise (no made-up date).
std::optional<BirthMoment> medicalBirthMomentOrDashaStart(const std::optional<BirthMoment> &birth,
                                                          const KundliInput &input, const KundliResult &chart);

// The Lal Kitab dossier's birth year: the moment's, else this year less 30
// (on the birth place's calendar); its age is this year less it, 1 to 100.
int lalKitabDossierBirthYear(const ChartContext &context);
int lalKitabDossierAge(const ChartContext &context);

} // namespace vt

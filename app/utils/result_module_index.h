#pragma once

// The result screen's 26 modules by index, in their fixed order. The order is
// an interface: the navigation keys, the Chart dashboard's cards, the reading
// guide's steps and the quick-jump list name a module by it, and the module
// table (screens/kundli/result_modules.h) holds one entry per index.
namespace vt::modules {

enum Index : int {
    Chart = 0,
    PersonDetails,
    Transit,
    Planets,
    MoonSign,
    SunChart,
    SudarshanChakra,
    SpecialLagnas,
    Dasha,
    MoolaDasha,
    ArudhaLagna,
    Divisional,
    Kp,
    LalKitab,
    Varshphal,
    MedicalAstrology,
    Yogas,
    Doshas,
    Predictions,
    Remedies,
    Strengths,
    Ashtakavarga,
    SadeSati,
    PlanetaryDeities,
    SarvatobhadraChakra,
    SarvachanchaChakra,
    Count
};

static_assert(Count == 26, "the result screen shows 26 modules");

} // namespace vt::modules

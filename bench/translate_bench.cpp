// The offline dictionary on 1,000 varied composed texts, cold (no memo) and
// memoised. Budget: under 50 µs per cold translation on average, under 1 µs
// per memoised hit.
#include "services/offline_astrology_dictionary.h"

#include <QStringList>
#include <benchmark/benchmark.h>

using vt::OfflineAstrologyDictionary;

namespace {

// Times the offline dictionary over one list of 1,000 texts, each paired with a target language,
// first by the uncached call and then by the memoised one. The texts come from templates filled by
// index alone, so both benchmarks get the same input on every run. An iteration covers the whole
// list, and a counter brings the time down to one text.
struct Item {
    QString text;
    QString lang;
};

std::vector<Item> composedTexts() {
    const QStringList planets = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    const QStringList signs = {"Aries", "Taurus", "Gemini", "Cancer",    "Leo",      "Virgo",
                               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    const QStringList naks = {"Ashwini", "Bharani", "Krittika", "Rohini", "Mrigashira", "Ardra", "Punarvasu"};
    const QStringList langs = {"hi", "de", "ta", "bn", "fr", "mr", "es", "vi", "kn", "it"};
    const QStringList templates = {
        "%P from House %H",
        "Nakshatra: %N (Pada %D)",
        "Lord: %P (in House %H)",
        "%H%S Aspect (Drishti)",
        "House %H, House %K",
        "Till 10:%D5 AM, then %N",
        "Mon, %H Jan 2025",
        "%P in %G • House %H",
        "Asc: %G 1%D.5° · Moon: %G",
        "Varga Lagna: %G (House %H)",
        "%P transiting House %H relative to your %G",
        "Dispositor %P is located in House %H, channeling the energy of House %K into House %H.",
        "D9 Resident Grahas: %P, %P",
        "Showing %H of 300",
        "%P — %G — %N",
        "Active Mahadasha: %P",
        "%N (Shukla Paksha)",
        "%G (%D.2°",
        "Unknown composed line %H for %P",
        "Stress: Empty (%P rules)",
    };
    std::vector<Item> items;
    for (int i = 0; i < 1000; ++i) {
        QString t = templates[i % templates.size()];
        // 7 and 12 share no factor, so twelve texts in a row take twelve different houses: 1, 8,
        // 3, 10 and so on.
        const int h = 1 + (i * 7) % 12;
        const QString suffix = h == 1 ? "st" : h == 2 ? "nd" : h == 3 ? "rd" : "th";
        // The divisors make planet, sign and nakshatra change at different paces. For i = 7 they
        // pick Mars, Taurus and Rohini, and with h = 2 the template gives "Mars in Taurus • House
        // 2". A placeholder that occurs twice gets the same word twice.
        t.replace("%P", planets[(i / 3) % planets.size()]);
        t.replace("%G", signs[(i / 5) % signs.size()]);
        t.replace("%N", naks[(i / 2) % naks.size()]);
        t.replace("%H", QString::number(h));
        t.replace("%K", QString::number(1 + (i * 5) % 12));
        t.replace("%S", suffix);
        t.replace("%D", QString::number(i % 10));
        // The language changes after each full round of the 20 templates, so every template meets
        // all ten languages.
        items.push_back({t, langs[(i / templates.size()) % langs.size()]});
    }
    return items;
}

void BM_DictionaryCold(benchmark::State &state) {
    const auto items = composedTexts();
    for (auto _ : state) {
        for (const Item &it : items)
            benchmark::DoNotOptimize(OfflineAstrologyDictionary::translateUncached(it.text, it.lang));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(items.size()));
    // The rate is texts per second over all iterations, and kInvert turns it into seconds per
    // text. A pass of 20 ms over 1,000 texts gives 0.00002, which the console prints as 20u.
    state.counters["us_per_text"] =
        benchmark::Counter(double(items.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_DictionaryCold)->Unit(benchmark::kMillisecond);

void BM_DictionaryMemoised(benchmark::State &state) {
    const auto items = composedTexts();
    // Clearing drops what earlier calls left behind, and the untimed pass then translates each
    // pair once, so the timed loop asks only for pairs already seen.
    OfflineAstrologyDictionary::clearMemo();
    for (const Item &it : items) OfflineAstrologyDictionary::translate(it.text, it.lang);
    for (auto _ : state) {
        for (const Item &it : items) benchmark::DoNotOptimize(OfflineAstrologyDictionary::translate(it.text, it.lang));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(items.size()));
    state.counters["us_per_text"] =
        benchmark::Counter(double(items.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_DictionaryMemoised)->Unit(benchmark::kMicrosecond);

} // namespace

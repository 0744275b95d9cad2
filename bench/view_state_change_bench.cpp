// A change of state applied to a built view (open a card, change a filter,
// tap a house or section, change the language) for the Dasha, Yogas, Lal
// Kitab, Ashtakavarga and festival views and the daily, matchmaking and
// study screens at 1280 × 720. Each row gives the change with the events it
// posts (change_ms), the next frame the window paints for it (frame_ms: only
// what the change marked dirty), their sum (the row's time) and the budget
// both must meet together (budget_ms: 8). VT_BENCH_FRAME=whole paints the
// whole window instead of the next frame; =none leaves the frame out.
// Reports the figures; asserts nothing.
#include "view_bench_app.h"
#include "services/assets.h"
#include "services/festival_service.h"
#include "services/http_client.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/secret_store.h"
#include "screens/daily/panchang_screen.h"
#include "screens/daily/transit_screen.h"
#include "screens/home_screen_native.h"
#include "screens/horary/horary_prashna_screen.h"
#include "screens/saved_charts_screen.h"
#include "screens/match/chart_comparison_screen.h"
#include "screens/match/match_making_screen.h"
#include "services/offline_city_service.h"
#include "services/local_kundli_calculator.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "utils/clock.h"
#include "widgets/ttext.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/modules/dasha/dasha_screen.h"
#include "widgets/festival_strip.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "widgets/modules/yogas/yogas_tab.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>

using namespace vt;

namespace {

const FixedClock &clock()
{
    static const FixedClock c(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
    return c;
}

const KundliInput &input()
{
    static const KundliInput in = [] {
        KundliInput k;
        k.name = QStringLiteral("Bench Native");
        k.dob = QStringLiteral("1990-07-14");
        k.tob = QStringLiteral("10:30");
        k.place = QStringLiteral("New Delhi, Delhi, India");
        k.latitude = 28.61;
        k.longitude = 77.21;
        k.timezone = 5.5;
        return k;
    }();
    return in;
}

const KundliResult &chart()
{
    static const KundliResult r = LocalKundliCalculator::calculateForInput(input());
    return r;
}

TranslationService &translations()
{
    static TranslationService *t = [] {
        TranslationService::Seams seams;
        seams.preferences = std::make_shared<MemoryPreferences>();
        seams.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
        seams.translateBaseUrl = QStringLiteral("http://127.0.0.1:9"); // nothing is asked online
        TranslationService::configure(seams);
        // The views' fixed texts follow it, as they follow the root's in the application.
        useTranslation(TranslationService::instance());
        return &TranslationService::instance();
    }();
    return *t;
}

constexpr double kBudgetMs = 8;

enum class Frame { Next, Whole, None };

Frame frameMode()
{
    const QByteArray m = qgetenv("VT_BENCH_FRAME");
    if (m == "whole") return Frame::Whole;
    if (m == "none" || !qEnvironmentVariableIsEmpty("VT_BENCH_NO_FRAME")) return Frame::None;
    return Frame::Next;
}

// Holds back the window's update requests while a change is applied, so
// the change is timed apart from the frame it asks for.
class HeldFrames : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        return holding && e->type() == QEvent::UpdateRequest && o->isWidgetType();
    }
    bool holding = false;
};

HeldFrames &heldFrames()
{
    static HeldFrames *h = [] {
        auto *f = new HeldFrames;
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    return *h;
}

// The change and everything it posts, but the paint it asks for.
void change(const std::function<void()> &c)
{
    heldFrames().holding = true;
    c();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    heldFrames().holding = false;
}

// The frame the change gives: the window paints what was marked dirty (what
// its next update request would paint), or the whole of it.
void frame(QWidget &w, Frame mode)
{
    if (mode == Frame::Whole) {
        benchmark::DoNotOptimize(w.grab());
    } else if (mode == Frame::Next) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(w.window(), &request);
    }
}

// Times `changes`, taken in turn, on a view made once and shown.
void run(benchmark::State &state, QWidget *view, const QList<std::function<void()>> &changes)
{
    bench::viewApp(true);
    std::unique_ptr<QWidget> w(view);
    w->resize(1280, 720);
    w->show();
    const Frame mode = frameMode();
    for (int i = 0; i < 3; ++i) // the first pass makes what is built at the first view (a mode's cards, a section)
        for (const auto &c : changes) {
            change(c);
            frame(*w, Frame::Whole);
        }
    using Clock = std::chrono::steady_clock;
    double changeMs = 0, frameMs = 0;
    qsizetype i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        change(changes[i++ % changes.size()]);
        const auto t1 = Clock::now();
        frame(*w, mode);
        const auto t2 = Clock::now();
        changeMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        frameMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const auto avg = benchmark::Counter::kAvgIterations;
    state.counters["change_ms"] = benchmark::Counter(changeMs, avg);
    state.counters["frame_ms"] = benchmark::Counter(frameMs, avg);
    state.counters["budget_ms"] = kBudgetMs;
}

std::function<void()> language(const char *code)
{
    return [code] { QCoro::waitFor(translations().setLanguage(QString::fromLatin1(code))); };
}

void click(QWidget *root, const QString &name)
{
    if (auto *b = root->findChild<QPushButton *>(name)) b->click();
}

DashaScreen *dasha()
{
    bench::viewApp(true);
    translations();
    const KundliResult &r = chart();
    auto *w = new DashaScreen(r.dashas, BirthMoment::fromInput(input()), r.planets, r.ascendantSignNo, clock());
    w->followLanguage(translations());
    return w;
}

void BM_DashaOpenCard(benchmark::State &s)
{
    DashaScreen *w = dasha();
    run(s, w, {[w] { w->toggleCard(1); }, [w] { w->toggleCard(1); }});
}

void BM_DashaLanguage(benchmark::State &s)
{
    run(s, dasha(), {language("hi"), language("en")});
}

YogasTab *yogas()
{
    bench::viewApp(true);
    translations();
    auto *w = new YogasTab(chart());
    w->followLanguage(translations());
    return w;
}

void BM_YogasFilter(benchmark::State &s)
{
    YogasTab *w = yogas();
    const QString family = w->view().chips.size() > 1 ? w->view().chips[1].family : QStringLiteral("All");
    run(s, w, {[w, family] { w->selectFamily(family); }, [w] { w->selectFamily(QStringLiteral("All")); }});
}

void BM_YogasMode(benchmark::State &s)
{
    YogasTab *w = yogas();
    run(s, w, {[w] { w->selectMode(60); }, [w] { w->selectMode(1); }});
}

void BM_YogasLanguage(benchmark::State &s) { run(s, yogas(), {language("hi"), language("en")}); }

LalKitabTab *lalKitab()
{
    bench::viewApp(true);
    return new LalKitabTab(chart(), input(), clock(), {}, &translations());
}

void BM_LalKitabSection(benchmark::State &s)
{
    LalKitabTab *w = lalKitab();
    run(s, w, {[w] { w->setActiveSection(QStringLiteral("planets")); }, [w] { w->setActiveSection(QStringLiteral("teva")); }});
}

void BM_LalKitabHouse(benchmark::State &s)
{
    LalKitabTab *w = lalKitab();
    run(s, w, {[w] { w->selectHouse(7); }, [w] { w->selectHouse(1); }});
}

void BM_LalKitabLanguage(benchmark::State &s) { run(s, lalKitab(), {language("hi"), language("en")}); }

AshtakavargaTab *ashtakavarga()
{
    bench::viewApp(true);
    return new AshtakavargaTab(chart(), nullptr, &translations());
}

void BM_AshtakavargaHouse(benchmark::State &s)
{
    AshtakavargaTab *w = ashtakavarga();
    run(s, w, {[w] { w->selectHouse(7); }, [w] { w->selectHouse(1); }});
}

void BM_AshtakavargaPlanet(benchmark::State &s)
{
    AshtakavargaTab *w = ashtakavarga();
    run(s, w, {[w] { w->selectPlanet(QStringLiteral("Saturn")); }, [w] { w->selectPlanet(QStringLiteral("Jupiter")); }});
}

void BM_AshtakavargaLanguage(benchmark::State &s) { run(s, ashtakavarga(), {language("hi"), language("en")}); }

// The strip with the calendar's own list: the server asked is never there.
HinduFestivalsSection *festivals()
{
    bench::viewApp(true);
    translations();
    static HinduFestivalService service(std::make_shared<NetworkHttp>(), &clock(), QStringLiteral("http://127.0.0.1:9"));
    auto *w = new HinduFestivalsSection(service, clock());
    if (w->isLoading()) {
        QEventLoop loop;
        QObject::connect(w, &HinduFestivalsSection::loaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    w->followLanguage(translations());
    return w;
}

void BM_FestivalFilter(benchmark::State &s)
{
    HinduFestivalsSection *w = festivals();
    run(s, w, {[w] { click(w, QStringLiteral("filter:Major Parva")); }, [w] { click(w, QStringLiteral("filter:Upcoming")); }});
}

void BM_FestivalLanguage(benchmark::State &s) { run(s, festivals(), {language("hi"), language("en")}); }

} // namespace

BENCHMARK(BM_DashaOpenCard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashaLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogasFilter)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogasMode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogasLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LalKitabSection)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LalKitabHouse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LalKitabLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AshtakavargaHouse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AshtakavargaPlanet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AshtakavargaLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FestivalFilter)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FestivalLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);

// The screens outside the result modules, on services whose server answers
// at once with a failure (the pages then show what this computer works out).
namespace {

class RefusingHttp final : public Http {
public:
    QCoro::Task<HttpResponse> send(HttpRequest) override
    {
        HttpResponse r;
        r.error = HttpResponse::Error::Network;
        co_return r;
    }
};

struct ScreenServices {
    RefusingHttp http;
    MemoryPreferences prefs;
    MemorySecretStore secrets;
    std::unique_ptr<ApiService> api;
    AppServices s;
    ScreenServices()
    {
        api = std::make_unique<ApiService>(http, prefs, clock(), secrets, ApiService::Config{});
        s.http = std::shared_ptr<Http>(&http, [](Http *) {});
        s.preferences = std::shared_ptr<Preferences>(&prefs, [](Preferences *) {});
        s.clock = &clock();
        s.translation = &translations();
        s.api = api.get();
        s.productBaseUrl = QStringLiteral("http://127.0.0.1:9");
        s.cities = std::make_shared<OfflineCityService>(s.http, s.preferences,
                                                        CityServiceConfig{.geocodeBaseUrl = QStringLiteral("http://127.0.0.1:9")});
    }
};

// The screens take their texts from the service the application hands to its
// views; here it is the one whose language the benchmarks change.
AppServices &screenServices()
{
    bench::viewApp(true);
    static ScreenServices services;
    useTranslation(translations());
    return services.s;
}

// A place asked again: the day worked out here again, only the parts that changed made again.
void BM_PanchangPlace(benchmark::State &s)
{
    auto *w = new PanchangScreen(screenServices());
    run(s, w, {[w] { w->selectPlace(1); }, [w] { w->selectPlace(0); }});
}

void BM_PanchangLanguage(benchmark::State &s)
{
    run(s, new PanchangScreen(screenServices()), {language("hi"), language("en")});
}

TransitScreen *transitScreen()
{
    return new TransitScreen(screenServices(), std::make_shared<KundliResult>(chart()), {.useServer = false});
}

// A day on: the positions worked out again, the charts' houses and the table's texts set in place.
void BM_TransitStep(benchmark::State &s)
{
    TransitScreen *w = transitScreen();
    w->setStep(QStringLiteral("+1 Day"));
    run(s, w, {[w] { w->advance(); }});
}

void BM_TransitStyle(benchmark::State &s)
{
    TransitScreen *w = transitScreen();
    run(s, w, {[w] { w->setChartStyle(QStringLiteral("South")); }, [w] { w->setChartStyle(QStringLiteral("North")); }});
}

void BM_TransitLanguage(benchmark::State &s) { run(s, transitScreen(), {language("hi"), language("en")}); }

// The demo couple's result shown: the language, and the page narrowed past its width class and back.
MatchMakingScreen *matchMaking()
{
    auto *w = new MatchMakingScreen(screenServices());
    w->loadDemoData();
    return w;
}

void BM_MatchLanguage(benchmark::State &s) { run(s, matchMaking(), {language("hi"), language("en")}); }

void BM_MatchWidth(benchmark::State &s)
{
    MatchMakingScreen *w = matchMaking();
    run(s, w, {[w] { w->resize(700, 720); }, [w] { w->resize(1280, 720); }});
}

// The two sample charts in the Vedic school.
ChartComparisonScreen *comparison()
{
    return new ChartComparisonScreen(screenServices(), ComparisonMode::Vedic);
}

void BM_ComparisonTab(benchmark::State &s)
{
    ChartComparisonScreen *w = comparison();
    run(s, w, {[w] { w->setTab(1); }, [w] { w->setTab(3); }});
}

void BM_ComparisonDivision(benchmark::State &s)
{
    ChartComparisonScreen *w = comparison();
    run(s, w, {[w] { w->setDivision(QStringLiteral("D9")); }, [w] { w->setDivision(QStringLiteral("D1")); }});
}

void BM_ComparisonLanguage(benchmark::State &s) { run(s, comparison(), {language("hi"), language("en")}); }

HoraryPrashnaScreen *horary() { return new HoraryPrashnaScreen(screenServices()); }

// A category chip of the KP tab, then a tile of the box of 15 in the Ramal tab.
void BM_HoraryCategory(benchmark::State &s)
{
    HoraryPrashnaScreen *w = horary();
    run(s, w, {[w] { click(w, QStringLiteral("category_Health")); }, [w] { click(w, QStringLiteral("category_General")); }});
}

void BM_HoraryBoxOf15(benchmark::State &s)
{
    HoraryPrashnaScreen *w = horary();
    run(s, w, {[w] { click(w, QStringLiteral("box15_5")); }, [w] { click(w, QStringLiteral("box15_6")); }});
}

void BM_HoraryLanguage(benchmark::State &s) { run(s, horary(), {language("hi"), language("en")}); }

NativeHomeTab *home() { return new NativeHomeTab(screenServices(), {}); }

void BM_HomeCategory(benchmark::State &s)
{
    NativeHomeTab *w = home();
    run(s, w, {[w] { w->tapCategory(2); }, [w] { w->tapCategory(2); }});
}

void BM_HomeLanguage(benchmark::State &s) { run(s, home(), {language("hi"), language("en")}); }

// Forty saved charts in the vault, the list loaded.
SavedChartsScreen *savedCharts()
{
    AppServices &services = screenServices();
    QJsonArray vault;
    for (int i = 0; i < 40; ++i) {
        const bool goa = i % 2;
        const QJsonObject form{{"dob", QStringLiteral("19%1-03-04").arg(50 + i)}, {"tob", "06:30"},
                               {"place", goa ? "Goa, India" : "Pune, Maharashtra, India"}, {"lat", 18.52},
                               {"lon", 73.86}, {"timezone", 5.5}};
        const QString id = QStringLiteral("local_%1").arg(i);
        vault.append(QJsonObject{{"id", id}, {"chart_id", id}, {"title", QStringLiteral("Bench Chart %1").arg(i)},
                                 {"form_data", form}});
    }
    services.preferences->setString(services.api->savedChartsPrefsKey(),
                                    QString::fromUtf8(QJsonDocument(vault).toJson(QJsonDocument::Compact)));
    auto *w = new SavedChartsScreen(services, false);
    QDeadlineTimer deadline(5000);
    while (w->view().body == SavedChartsView::Body::Loading && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return w;
}

void BM_SavedChartsSearch(benchmark::State &s)
{
    SavedChartsScreen *w = savedCharts();
    run(s, w, {[w] { w->setSearchText(QStringLiteral("goa")); }, [w] { w->setSearchText(QString()); }});
}

void BM_SavedChartsLanguage(benchmark::State &s) { run(s, savedCharts(), {language("hi"), language("en")}); }

} // namespace

BENCHMARK(BM_SavedChartsSearch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavedChartsLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoraryCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoraryBoxOf15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoraryLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparisonTab)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparisonDivision)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparisonLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchWidth)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitStyle)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanchangPlace)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanchangLanguage)->UseManualTime()->Unit(benchmark::kMillisecond);

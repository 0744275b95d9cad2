// vt-gallery: renders every chart view for fixture charts into PNG files,
// offscreen, so the drawings can be looked at without starting the program.

#include "models/kundli_model.h"
#include "scenes/ashtakvarga_chart_scene.h"
#include "scenes/chart_input.h"
#include "scenes/transit_wheel_scene.h"
#include "scenes/varshphal_chart_scene.h"
#include "services/assets.h"
#include "services/font_service.h"
#include "services/local_kundli_calculator.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/strengths_tab.h"
#include "widgets/ashtakvarga_chart.h"
#include "widgets/chart_contract.h"
#include "widgets/d60_karmic_chart.h"
#include "widgets/house_detail_bottom_sheet.h"
#include "widgets/lal_kitab_chart.h"
#include "widgets/planet_table.h"
#include "widgets/transit_wheel.h"
#include "widgets/ttext.h"
#include "widgets/varshphal_chart.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QImage>
#include <QTextStream>
#include <QWidget>
#include <functional>
#include <memory>

using namespace vt;

namespace {

constexpr const char *kHelp =
    "Usage: vt-gallery [--size LIST] [--lang LIST] [--out DIR] [--view LIST]\n"
    "\n"
    "Renders every chart view for two fixture charts into PNG files, offscreen.\n"
    "The sample chart is computed by the offline calculator from a made-up birth\n"
    "(1990-04-12 07:45 at 23.18 N, 75.78 E, UTC+05:30); the crowded chart puts\n"
    "five planets into one house and adds outer planets, an \"Ascendant\" entry\n"
    "and retrograde and combust marks.\n"
    "\n"
    "Options:\n"
    "  --size LIST   comma list of chart sides in pixels (default 480,300)\n"
    "  --lang LIST   comma list of UI language codes (default en,hi)\n"
    "  --out DIR     folder for the images, created when missing (default .)\n"
    "  --view LIST   comma list of view names to render (default: all)\n"
    "  --list        print the view names and stop\n"
    "  --help        show this text\n"
    "\n"
    "Files are named <view>_<chart>_<lang>_<size>.png. Translations come from\n"
    "the phrase files and the built-in dictionary only; nothing is fetched.\n";

struct GalleryChart {
    QString name;
    KundliResult result;
    ChartInput input;
};

// One view of the gallery: how to build it for a chart and a side length.
struct GalleryView {
    const char *name;
    std::function<QWidget *(const GalleryChart &, int side, TranslationService *)> make;
    // The widget's size for a side; square when not given.
    std::function<QSize(QWidget *, int side)> size = {};
};

ChartInput inputOf(const KundliResult &r, const QString &label)
{
    ChartInput in;
    in.ascSign = r.ascendantSignNo;
    in.ascLongitude = r.ascendantLongitude();
    in.houseMap = r.planetHouseMap();
    in.label = label;
    return in;
}

GalleryChart sampleChart()
{
    KundliInput in;
    in.name = QStringLiteral("Sample Chart");
    in.dob = QStringLiteral("1990-04-12");
    in.tob = QStringLiteral("07:45");
    in.place = QStringLiteral("Sample Place");
    in.latitude = 23.18;
    in.longitude = 75.78;
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    const KundliResult r = LocalKundliCalculator::calculateForInput(in);
    return {QStringLiteral("sample"), r, inputOf(r, QStringLiteral("Lagna Chart"))};
}

// The sample chart with five planets moved into the second house and a few
// extra rows of the kinds a server list may hold.
GalleryChart crowdedChart(const KundliResult &sample)
{
    KundliResult r = sample;
    const int asc = r.ascendantSignNo;
    const int second = asc % 12 + 1;
    QList<Planet> planets;
    int moved = 0;
    for (Planet p : r.planets) {
        if (moved < 5 && p.name != QLatin1String("Rahu") && p.name != QLatin1String("Ketu")) {
            p = p.copyWith({.house = 2, .sign = signNameOfNumber(second), .signNo = second});
            p.fullDegree = (second - 1) * 30.0 + p.degree;
            p.isRetrograde = moved == 1 || moved == 3;
            p.isCombust = moved == 2 || moved == 3;
            ++moved;
        }
        planets.append(p);
    }
    auto extra = [&](const char *name, int house, double degree) {
        Planet p;
        p.name = QString::fromLatin1(name);
        p.house = house;
        p.signNo = (asc + house - 2) % 12 + 1;
        p.sign = signNameOfNumber(p.signNo);
        p.degree = degree;
        p.fullDegree = (p.signNo - 1) * 30.0 + degree;
        planets.append(p);
    };
    extra("Ascendant", 1, r.ascendantDegree);
    extra("Uranus", 8, 4.2);
    extra("Neptune", 8, 19.7);
    extra("Pluto", 11, 27.3);
    r.planets = planets;
    return {QStringLiteral("crowded"), r, inputOf(r, QStringLiteral("Crowded House Test"))};
}

// An annual chart for the gallery, made by hand from the natal chart: the
// natal lagna kept, the muntha moved one sign a year, the natal houses.
VarshphalResultPtr galleryYear(const GalleryChart &c)
{
    auto y = std::make_shared<VarshphalResult>();
    y->age = 36;
    y->year = 1990 + y->age;
    y->varshaLagnaSignNo = c.input.ascSign;
    y->varshaLagnaSign = signNameOfNumber(y->varshaLagnaSignNo);
    y->munthaHouse = y->age % 12 + 1;
    y->munthaSign = signNameOfNumber(chart::signOfHouse(y->varshaLagnaSignNo, y->munthaHouse));
    y->yearLord = QStringLiteral("Saturn");
    y->houseMap = c.input.houseMap;
    return y;
}

QList<GalleryView> specialViews()
{
    static const char *const styles[3] = {"North", "South", "Bengali"};
    static const char *const names[3][4] = {
        {"varga_north", "lal_kitab_north", "ashtakavarga_north", "varshphal_north"},
        {"varga_south", "lal_kitab_south", "ashtakavarga_south", "varshphal_south"},
        {"varga_bengali", "lal_kitab_bengali", "ashtakavarga_bengali", "varshphal_bengali"}};
    QList<GalleryView> out;
    for (int i = 0; i < 3; ++i) {
        const QString st = QString::fromLatin1(styles[i]);
        out.append({names[i][0], [st](const GalleryChart &c, int side, TranslationService *svc) -> QWidget * {
                        D60KarmicChartConfig v;
                        v.ascSign = c.input.ascSign;
                        v.houseMap = c.input.houseMap;
                        v.style = st;
                        v.aspectMode = QStringLiteral("selected");
                        v.selectedHouse = 1;
                        v.size = side;
                        v.label = QStringLiteral("D1 (Rashi)");
                        v.onHouseTap = [](int) {};
                        return new D60KarmicChart(v, nullptr, svc);
                    }});
        out.append({names[i][1], [st](const GalleryChart &c, int side, TranslationService *svc) -> QWidget * {
                        LalKitabChartConfig v;
                        v.houseMap = c.input.houseMap;
                        v.style = st;
                        v.selectedHouse = 1;
                        v.size = side;
                        v.onHouseTap = [](int, const QList<Planet> &) {};
                        return new LalKitabChart(v, nullptr, svc);
                    }});
        out.append({names[i][2], [st](const GalleryChart &c, int side, TranslationService *svc) -> QWidget * {
                        const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(c.result);
                        AshtakvargaChartConfig v;
                        v.ascSign = c.input.ascSign;
                        v.points = AshtakvargaChartScene::pointsMap(AshtakvargaCalculator::calculateSAV(calc.calculateBAVs()));
                        v.style = st;
                        v.highlightedHouse = 1;
                        v.size = side;
                        v.label = QStringLiteral("SAV Chart");
                        v.onTap = [](int, int, int) {};
                        return new AshtakvargaChart(v, nullptr, svc);
                    }});
        out.append({names[i][3], [st](const GalleryChart &c, int, TranslationService *) -> QWidget * {
                        VarshphalChartConfig v;
                        v.result = galleryYear(c);
                        v.style = st;
                        v.selectedHouse = 10;
                        v.onHouseTap = [](int) {};
                        return new VarshphalChart(v);
                    },
                    [](QWidget *, int side) {
                        const int s = int(VarshphalChartScene::sideFor(side));
                        return QSize(s, s);
                    }});
    }
    out.append({"transit_wheel",
                [](const GalleryChart &c, int, TranslationService *) -> QWidget * {
                    return new TransitWheel(c.result.planets, 150);
                },
                [](QWidget *, int) { return QSize(int(TransitWheelScene::kSide), int(TransitWheelScene::kSide)); }});
    return out;
}

QList<GalleryView> views()
{
    auto chartView = [](const char *style) {
        return [style](const GalleryChart &c, int, TranslationService *svc) {
            return makeChartView(QString::fromLatin1(style), c.input, nullptr, svc);
        };
    };
    QList<GalleryView> basic{
        {"north", chartView("North")},
        {"south", chartView("South")},
        {"bengali", chartView("Bengali")},
        {"house_sheet",
         [](const GalleryChart &c, int, TranslationService *svc) -> QWidget * {
             return new HouseDetailBottomSheet(c.input.ascSign, c.input.label, c.input.houseMap, 2, nullptr, svc);
         },
         [](QWidget *, int side) { return QSize(qMax(side, 360), 720); }},
        {"planet_table",
         [](const GalleryChart &c, int, TranslationService *svc) -> QWidget * {
             return new PlanetTable(c.result.planets, c.result.ascendantSign, c.result.ascendantDegree, nullptr, svc);
         },
         [](QWidget *, int side) { return QSize(qMax(side, 360), 760); }},
        // The whole Strengths module at a desktop window's size.
        {"strengths",
         [](const GalleryChart &c, int, TranslationService *svc) -> QWidget * { return new StrengthsTab(c.result, svc); },
         [](QWidget *, int side) { return side >= 480 ? QSize(1920, 1080) : QSize(1280, 720); }},
    };
    return basic + specialViews();
}

QStringList listOption(const QString &value)
{
    QStringList out;
    for (const QString &s : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << s.trimmed();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList sizes{QStringLiteral("480"), QStringLiteral("300")};
    QStringList langs{QStringLiteral("en"), QStringLiteral("hi")};
    QStringList only;
    QString folder = QStringLiteral(".");
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--size") && hasValue) sizes = listOption(args[++i]);
        else if (a == QLatin1String("--lang") && hasValue) langs = listOption(args[++i]);
        else if (a == QLatin1String("--out") && hasValue) folder = args[++i];
        else if (a == QLatin1String("--view") && hasValue) only = listOption(args[++i]);
        else if (a == QLatin1String("--list")) {
            for (const GalleryView &v : views()) out << v.name << '\n';
            return 0;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kHelp;
            return 0;
        } else {
            err << "unknown option: " << a << "\n\n" << kHelp;
            return 2;
        }
    }
    QList<int> sides;
    for (const QString &s : sizes) {
        bool ok = false;
        const int side = s.toInt(&ok);
        if (!ok || side < 50 || side > 4000) {
            err << "size must be a whole number of pixels from 50 to 4000: " << s << '\n';
            return 2;
        }
        sides << side;
    }
    for (const QString &lang : langs)
        if (!TranslationService::isKnownLanguage(lang)) {
            err << "unknown language code: " << lang << '\n';
            return 2;
        }
    if (!QDir().mkpath(folder)) {
        err << "cannot create the folder " << folder << '\n';
        return 1;
    }

    FontService::loadFontsFrom(FileAssets::defaultRoot() + QStringLiteral("/fonts"));
    AppTheme::apply(app);
    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    seams.translateBaseUrl = QStringLiteral("http://127.0.0.1:9"); // never reached: nothing is fetched
    TranslationService::configure(seams);
    TranslationService &service = TranslationService::instance();
    useTranslation(service);

    const GalleryChart sample = sampleChart();
    const QList<GalleryChart> charts{sample, crowdedChart(sample.result)};
    int written = 0;
    for (const QString &lang : langs) {
        QCoro::waitFor(service.setLanguage(lang));
        for (const GalleryView &view : views()) {
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(view.name)))
                continue;
            for (const GalleryChart &chart : charts)
                for (int side : sides) {
                    std::unique_ptr<QWidget> w(view.make(chart, side, &service));
                    w->resize(view.size ? view.size(w.get(), side) : QSize(side, side));
                    w->ensurePolished();
                    QCoreApplication::processEvents();
                    const QString file = QDir(folder).filePath(QStringLiteral("%1_%2_%3_%4.png")
                                                                   .arg(QString::fromLatin1(view.name), chart.name,
                                                                        lang, QString::number(side)));
                    if (!w->grab().toImage().save(file)) {
                        err << "cannot write " << file << '\n';
                        return 1;
                    }
                    out << file << '\n';
                    ++written;
                }
        }
    }
    return written > 0 ? 0 : 1;
}

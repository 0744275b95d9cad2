// vt-gallery: renders every chart scene for fixture charts into PNG files,
// offscreen, so the drawings can be looked at without starting the program.
// It draws the scenes the chart views paint, so it links no widget code.

#include "models/kundli_model.h"
#include "scenes/ashtakvarga_chart_scene.h"
#include "scenes/bengali_chart_scene.h"
#include "scenes/chart_input.h"
#include "scenes/lal_kitab_chart_scene.h"
#include "scenes/north_chart_scene.h"
#include "scenes/south_chart_scene.h"
#include "scenes/transit_wheel_scene.h"
#include "scenes/varga_chart_scene.h"
#include "scenes/varshphal_chart_scene.h"
#include "services/assets.h"
#include "services/local_kundli_calculator.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/astro_language_helper.h"

#include <QCoroTask>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>

using namespace vt;

namespace {

// Checks the options, builds two charts and saves one image for each combination of language,
// view, chart and side. A GalleryView bundles callbacks: render() asks it for the image size and
// the largest square, then has it build a scene for the square that results. views() lists the
// three plain chart styles and appends specialViews(), which covers the other scenes. Some scenes
// take the language as an argument while others look text up in the shared TranslationService, so
// main() configures the service and sets its language before any scene is built.
constexpr const char *kHelp =
    "Usage: vt-gallery [--size LIST] [--lang LIST] [--out DIR] [--view LIST]\n"
    "\n"
    "Renders every chart view's drawing for two fixture charts into PNG files,\n"
    "offscreen, as the views paint it at that size.\n"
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

// Holds one chart in two forms: the full result, which the ashtakavarga and transit wheel views
// read, and the reduced input used by the others. Both must come from the same KundliResult, or
// the views of one chart would disagree. The name becomes part of the file names.
struct GalleryChart {
    QString name;
    KundliResult result;
    ChartInput input;
};

// One view of the gallery: its scene for a chart, a square's side and a
// language, the image's size for a side and the largest square the view draws
// (it centres a smaller one in the image, as the view does in its box).
struct GalleryView {
    const char *name;
    // The side passed here is the square render() has already limited, not the side asked for on
    // the command line.
    std::function<scene::Scene(const GalleryChart &, double side, const QString &lang)> build;
    std::function<QSize(int side)> size = {}; // square when not given
    std::function<double(int side)> maxSide = {}; // the side itself when not given
};

// The image of a view as the view paints it on the window's ground.
QImage render(const GalleryView &view, const GalleryChart &chart, int side, const QString &lang)
{
    // An empty std::function tests false, so a view that leaves size or maxSide out falls back to
    // the side asked for.
    const QSize size = view.size ? view.size(side) : QSize(side, side);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(AppTheme::color(AppTheme::background));
    const double limit = view.maxSide ? view.maxSide(side) : side;
    // The square must fit the image's width and height as well as the view's limit. std::min over
    // a braced list needs one common type, hence the casts to double. The outer std::max turns a
    // negative value into 0, which leaves just the background.
    const double square = std::max(0.0, std::min({double(size.width()), double(size.height()), limit}));
    if (square > 0) {
        // The painter lives in this inner block so that it has finished with the image before the
        // image is returned.
        QPainter p(&image);
        // Splits the spare room evenly on both sides. The north view at side 600 has a 600 pixel
        // image and a 480 pixel square, so the drawing starts at (600 - 480) / 2 = 60.
        p.translate((size.width() - square) / 2.0, (size.height() - square) / 2.0);
        scene::paint(p, view.build(chart, square, lang));
    }
    return image;
}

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
    // The sign after the ascendant's, wrapping from 12 to 1: ascendant sign 3 gives 3 % 12 + 1 =
    // 4, and 12 gives 0 + 1 = 1.
    const int second = asc % 12 + 1;
    QList<Planet> planets;
    int moved = 0;
    // Each planet is copied, so the edits below leave r.planets as it was until the finished list
    // replaces it.
    for (Planet p : r.planets) {
        // Takes the first five planets in list order other than Rahu and Ketu, which stay in their
        // own houses. Planets after the fifth are appended unchanged.
        if (moved < 5 && p.name != QLatin1String("Rahu") && p.name != QLatin1String("Ketu")) {
            p = p.copyWith({.house = 2, .sign = signNameOfNumber(second), .signNo = second});
            // Keeps the longitude in step with the new sign: each sign spans 30 degrees, so 12.5
            // degrees into sign 4 becomes 3 * 30 + 12.5 = 102.5.
            p.fullDegree = (second - 1) * 30.0 + p.degree;
            // Counting from 0, the marks cover each case among the five: planets 0 and 4 have
            // none, 1 is retrograde, 2 is combust and 3 is both.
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
        // Counts signs from the ascendant, with house 1 being the ascendant's own sign. For
        // ascendant sign 3 and house 11 this is (3 + 11 - 2) % 12 + 1 = 1, past the end of the
        // zodiac and round again.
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
    // The new list has to be in place before inputOf() reads r, so that the reduced input is taken
    // from the crowded result.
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
    // One house a year from house 1, back at the start after twelve years. Age 36 gives 36 % 12 +
    // 1 = 1, so the muntha falls in the lagna's own house; age 37 would give 2.
    y->munthaHouse = y->age % 12 + 1;
    y->munthaSign = signNameOfNumber(chart::signOfHouse(y->varshaLagnaSignNo, y->munthaHouse));
    y->yearLord = QStringLiteral("Saturn");
    y->houseMap = c.input.houseMap;
    return y;
}

// Builds four views for each of the three styles, then the transit wheel. The returned callbacks
// keep a reference to service, so it must outlive the list.
QList<GalleryView> specialViews(TranslationService &service)
{
    static const char *const styles[3] = {"North", "South", "Bengali"};
    // Rows follow the order of styles and columns the order of the four append calls below; a
    // change to one has to be matched in the other.
    static const char *const names[3][4] = {
        {"varga_north", "lal_kitab_north", "ashtakavarga_north", "varshphal_north"},
        {"varga_south", "lal_kitab_south", "ashtakavarga_south", "varshphal_south"},
        {"varga_bengali", "lal_kitab_bengali", "ashtakavarga_bengali", "varshphal_bengali"}};
    QList<GalleryView> out;
    for (int i = 0; i < 3; ++i) {
        const QString st = QString::fromLatin1(styles[i]);
        // The style is captured by value because st is gone at the end of each loop pass, while
        // the callback runs later from render().
        out.append({names[i][0], [st](const GalleryChart &c, double side, const QString &lang) {
                        D60KarmicChartConfig v;
                        v.ascSign = c.input.ascSign;
                        v.houseMap = c.input.houseMap;
                        v.style = st;
                        v.aspectMode = QStringLiteral("selected");
                        v.selectedHouse = 1;
                        v.size = side;
                        v.label = QStringLiteral("D1 (Rashi)");
                        return D60KarmicChartScene::buildScene(v, lang, side);
                    }});
        out.append({names[i][1],
                    [st](const GalleryChart &c, double side, const QString &lang) {
                        LalKitabChartConfig v;
                        v.houseMap = c.input.houseMap;
                        v.style = st;
                        v.selectedHouse = 1;
                        v.size = side;
                        return LalKitabChartScene::buildScene(v, lang, side);
                    },
                    {},
                    [](int side) { return std::min(420.0, double(side)); }});
        // The language argument goes unused here: labels are looked up through service.s(), so
        // they come out in whichever language was last set on the service.
        out.append({names[i][2], [st, &service](const GalleryChart &c, double side, const QString &) {
                        const AshtakvargaCalculator calc = AshtakvargaCalculator::fromChart(c.result);
                        AshtakvargaChartConfig v;
                        v.ascSign = c.input.ascSign;
                        // The per-planet tables from calculateBAVs() are combined by
                        // calculateSAV(), and pointsMap() puts the totals into the form the
                        // scene's config takes.
                        v.points = AshtakvargaChartScene::pointsMap(AshtakvargaCalculator::calculateSAV(calc.calculateBAVs()));
                        v.style = st;
                        v.highlightedHouse = 1;
                        v.size = side;
                        v.label = QStringLiteral("SAV Chart");
                        return AshtakvargaChartScene::buildScene(v, side, [&service](const QString &t) { return service.s(t); });
                    }});
        out.append({names[i][3],
                    [st](const GalleryChart &c, double side, const QString &) {
                        VarshphalChartConfig v;
                        v.result = galleryYear(c);
                        v.style = st;
                        v.selectedHouse = 10;
                        return VarshphalChartScene::buildScene(v, side);
                    },
                    [](int side) {
                        // The image takes its side from the scene's own sideFor(), cut to whole
                        // pixels, so it can differ from the side in the file name. The drawing
                        // inside is held to 370 pixels by the callback below.
                        const int s = int(VarshphalChartScene::sideFor(side));
                        return QSize(s, s);
                    },
                    [](int) { return 370.0; }});
    }
    out.append({"transit_wheel",
                [](const GalleryChart &c, double side, const QString &) {
                    return TransitWheelScene::buildScene(c.result.planets, side);
                },
                [](int) { return QSize(int(TransitWheelScene::kSide), int(TransitWheelScene::kSide)); }});
    return out;
}

QList<GalleryView> views(TranslationService &service)
{
    // The chart views draw at most 480 pixels square.
    const auto upTo480 = [](int side) { return std::min(480.0, double(side)); };
    QList<GalleryView> basic{
        {"north",
         [](const GalleryChart &c, double side, const QString &lang) {
             return NorthChartScene::buildScene(c.input, side, AstroLanguageHelper::getPlanetAbbrMap(lang),
                                                scene::defaultTextMeasure());
         },
         {}, upTo480},
        {"south",
         [](const GalleryChart &c, double side, const QString &lang) {
             return SouthChartScene::buildScene(c.input, side, chart::ChartLabels::forLanguage(lang),
                                                scene::defaultTextMeasure());
         },
         {}, upTo480},
        {"bengali",
         [](const GalleryChart &c, double side, const QString &lang) {
             return BengaliChartScene::buildScene(c.input, side, chart::ChartLabels::forLanguage(lang),
                                                  scene::defaultTextMeasure());
         },
         {}, upTo480},
    };
    // This order, plain styles first, is the order of both the --list output and the rendering.
    return basic + specialViews(service);
}

// The interface faces among the assets, as the program loads them.
void loadFonts(const QString &folder)
{
    const QDir dir(folder);
    // entryList() gives bare file names, so each is joined to the folder again. A folder that
    // doesn't exist yields an empty list and no fonts are added.
    for (const QString &name : dir.entryList({QStringLiteral("*.woff2"), QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(name));
}

QStringList listOption(const QString &value)
{
    QStringList out;
    // Empty parts are dropped and blanks around the rest trimmed, so "480, 300," gives "480" and
    // "300".
    for (const QString &s : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << s.trimmed();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to come
    // first. A platform already set in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList sizes{QStringLiteral("480"), QStringLiteral("300")};
    QStringList langs{QStringLiteral("en"), QStringLiteral("hi")};
    QStringList only;
    QString folder = QStringLiteral(".");
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // An option that needs a value but stands last fails this test and drops through to the
        // unknown option message. When a value is there, ++i steps over it so it isn't read as an
        // option itself.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--size") && hasValue) sizes = listOption(args[++i]);
        else if (a == QLatin1String("--lang") && hasValue) langs = listOption(args[++i]);
        else if (a == QLatin1String("--out") && hasValue) folder = args[++i];
        else if (a == QLatin1String("--view") && hasValue) only = listOption(args[++i]);
        else if (a == QLatin1String("--list")) {
            for (const GalleryView &v : views(TranslationService::instance())) out << v.name << '\n';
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
        // toInt() returns 0 for text such as "300px", and ok tells that apart from a real number.
        // Sizes and languages are all checked before any folder or image is made, and a bad one
        // exits with 2.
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
    // mkpath() creates missing parent folders too and succeeds when the folder already exists.
    // From here on failures exit with 1, leaving 2 for bad options.
    if (!QDir().mkpath(folder)) {
        err << "cannot create the folder " << folder << '\n';
        return 1;
    }

    // Application fonts can be added only once QGuiApplication exists, and they must be in before
    // the first scene is measured or painted.
    loadFonts(FileAssets::defaultRoot() + QStringLiteral("/fonts"));
    AppTheme::installScriptFallbacks();
    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    seams.translateBaseUrl = QStringLiteral("http://127.0.0.1:9"); // never reached: nothing is fetched
    TranslationService::configure(seams);
    TranslationService &service = TranslationService::instance();

    const GalleryChart sample = sampleChart();
    const QList<GalleryChart> charts{sample, crowdedChart(sample.result)};
    int written = 0;
    for (const QString &lang : langs) {
        // setLanguage() is a coroutine; waitFor() blocks until it finishes, so the scenes below
        // are built with the new language in place. Keeping the language in the outermost loop
        // means one switch per language.
        QCoro::waitFor(service.setLanguage(lang));
        for (const GalleryView &view : views(service)) {
            // An empty list lets every view through; otherwise the name must match exactly,
            // including case.
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(view.name)))
                continue;
            for (const GalleryChart &chart : charts)
                for (int side : sides) {
                    // The name carries the side asked for, so two sizes of a view whose image has
                    // a fixed size still get separate files.
                    const QString file = QDir(folder).filePath(QStringLiteral("%1_%2_%3_%4.png")
                                                                   .arg(QString::fromLatin1(view.name), chart.name,
                                                                        lang, QString::number(side)));
                    // The first image that can't be saved ends the run; those written earlier stay
                    // in the folder.
                    if (!render(view, chart, side, lang).save(file)) {
                        err << "cannot write " << file << '\n';
                        return 1;
                    }
                    out << file << '\n';
                    ++written;
                }
        }
    }
    // Nothing written counts as failure, as when no name given to --view matches a view.
    return written > 0 ? 0 : 1;
}

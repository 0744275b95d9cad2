// The Lal Kitab tab's six sections drawn for two charts at both window sizes,
// in English and in Hindi: every label shows its glyphs.
#include "support/offline_translations.h"
#include "services/assets.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/clock.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"

#include <QCoroTask>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// A second chart: Gemini rising, Rahu and Ketu hemming every planet (KaalSarpa),
// Mars in the 7th and the Moon in the 6th, so the other forms of the cards show.
KundliResult hemmedChart()
{
    const int a = 3;
    return chartOf(a, 4.0,
                   {chartPlanet(QStringLiteral("Sun"), 6, 10, a), chartPlanet(QStringLiteral("Moon"), 8, 2, a),
                    chartPlanet(QStringLiteral("Mars"), 9, 20, a), chartPlanet(QStringLiteral("Mercury"), 6, 25, a),
                    chartPlanet(QStringLiteral("Jupiter"), 7, 3, a), chartPlanet(QStringLiteral("Venus"), 5, 18, a),
                    chartPlanet(QStringLiteral("Saturn"), 9, 12, a), chartPlanet(QStringLiteral("Rahu"), 4, 7, a),
                    chartPlanet(QStringLiteral("Ketu"), 10, 7, a)});
}

void shootAll(const QString &lang)
{
    ThemeScope theme;
    FixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(1, 0), Qt::UTC));
    KundliInput in;
    in.name = QStringLiteral("Test Native");
    in.dob = QStringLiteral("1990-05-12");
    const std::pair<const char *, KundliResult> charts[] = {{"a", normalChart()}, {"b", hemmedChart()}};
    const QStringList sections = {QStringLiteral("teva"), QStringLiteral("ghat"), QStringLiteral("planets"),
                                  QStringLiteral("debts"), QStringLiteral("drishti"), QStringLiteral("varshphal"),
                                  QStringLiteral("remedies")};
    for (const auto &[tag, chart] : charts)
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            LalKitabTab tab(chart, in, clock);
            tab.resize(size);
            tab.show();
            for (const QString &s : sections) {
                tab.setActiveSection(s);
                QCoreApplication::processEvents();
                const QString name = QStringLiteral("lalkitab_%1_%2_%3_%4").arg(lang, QLatin1String(tag), s).arg(size.width());
                EXPECT_TRUE(shotShowsItsTexts(&tab, name)) << name.toStdString();
            }
        }
}

} // namespace

TEST(LalKitabTabShots, EverySectionInEnglish) { shootAll(QStringLiteral("en")); }

TEST(LalKitabTabShots, EverySectionInHindi)
{
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shootAll(QStringLiteral("hi"));
    TranslationService::configure(TranslationService::Seams{});
}

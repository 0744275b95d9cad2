// The frame a state change gives paints only what the change marked dirty
// (the page's holders keep their painted contents when they grow or shrink):
// after each change, the window as painted bit by bit is the window painted
// whole, for the Dasha, Yogas, Lal Kitab and Ashtakavarga views.
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/clock.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/modules/dasha/dasha_screen.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "widgets/modules/yogas/yogas_tab.h"

#include <QBackingStore>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// The next frame of the window: what its backing store holds once it has
// painted the dirty region.
QImage nextFrame(QWidget &w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&w, &request);
    auto *image = dynamic_cast<QImage *>(w.backingStore()->paintDevice());
    return image ? image->copy(QRect(QPoint(0, 0), w.size() * image->devicePixelRatio())) : QImage();
}

struct Case {
    const char *name;
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> change;
};

} // namespace

TEST(ModuleFrames, APartialFrameIsTheWholeWindowRepainted)
{
    ThemeScope theme;
    static const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
    static const KundliResult chart = normalChart();
    const Case cases[] = {
        {"dasha card", [] { return new DashaScreen(chart.dashas, std::nullopt, chart.planets, chart.ascendantSignNo, clock); },
         [](QWidget *w) { static_cast<DashaScreen *>(w)->toggleCard(1); }},
        {"yogas mode", [] { return new YogasTab(chart); }, [](QWidget *w) { static_cast<YogasTab *>(w)->selectMode(60); }},
        {"lal kitab house", [] { return new LalKitabTab(chart, KundliInput{}, clock); },
         [](QWidget *w) { static_cast<LalKitabTab *>(w)->selectHouse(7); }},
        {"lal kitab section", [] { return new LalKitabTab(chart, KundliInput{}, clock); },
         [](QWidget *w) { static_cast<LalKitabTab *>(w)->setActiveSection(QStringLiteral("debts")); }},
        {"ashtakavarga house", [] { return new AshtakavargaTab(chart); },
         [](QWidget *w) { static_cast<AshtakavargaTab *>(w)->selectHouse(8); }},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        w->resize(1280, 720);
        w->show();
        ASSERT_FALSE(nextFrame(*w).isNull()) << c.name;
        for (int step = 0; step < 2; ++step) { // there, and the same change again (a card closed, the same house)
            c.change(w.get());
            const QImage partial = nextFrame(*w);
            const QImage whole = w->grab().toImage().convertToFormat(partial.format());
            EXPECT_EQ(partial, whole) << c.name << " step " << step;
        }
    }
}

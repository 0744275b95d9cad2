#pragma once
// Every view a user can reach, over a computed chart with no network: the
// home tabs, the drawer, each pushed screen, the result screen, its modules
// and the dialogs. Tours (the translation finder, the picture tour) open them
// one by one into a fresh window.
#include "screens/ai/model_key_dialog.h"
#include "screens/daily/panchang_screen.h"
#include "screens/devotional/mantras_screen.h"
#include "screens/home_screen.h"
#include "screens/home_screen_native.h"
#include "screens/profile/edit_profile_screen.h"
#include "screens/tabs/profile_tab.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/kundli/result_modules.h"
#include "screens/screen_factory.h"
#include "models/temple_model.h"
#include "services/local_kundli_calculator.h"
#include "services/place_search.h"
#include "shell_fixture.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "utils/astro_functional_nature.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/charts/house_detail_bottom_sheet.h"
#include "utils/festival_list.h"
#include "widgets/current_native_location_sheet.h"
#include "widgets/festival_strip.h"
#include "widgets/module_frame.h"
#include "widgets/print_studio_dialog.h"
#include "widgets/update_dialogs.h"

#include <QApplication>
#include <QMetaEnum>
#include <QPalette>
#include <QRegularExpression>
#include <functional>

namespace vt::test {

struct TourView {
    QString name; // a file-name-safe name for pictures and messages
    std::function<void(Window &)> open;
};

// The selection colours the application sets (AppTheme::apply): pickers and
// lists show the theme's, not the platform's blue.
struct SelectionPaletteScope {
    QPalette before = qApp->palette();
    SelectionPaletteScope() {
        QPalette p = before;
        p.setColor(QPalette::Highlight, AppTheme::color(AppTheme::primary));
        p.setColor(QPalette::HighlightedText, Qt::white);
        qApp->setPalette(p);
    }
    ~SelectionPaletteScope() { qApp->setPalette(before); }
};

struct ScreenTour {
    SelectionPaletteScope selection;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services = testServices(prefs);
    ThemeScope theme;
    KundliInputPtr input = std::make_shared<const KundliInput>(ChartWorkspaceService::sampleInput());
    KundliResultPtr result = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*input));
    QString style = QStringLiteral("North");

    ChartContext context() {
        ChartContext c = chartContextOf(services, input, result, style);
        c.actions = {.setChartStyle = [this](const QString &s) { style = s; },
                     .openModule = [](int) {},
                     .openRelocation = [] {},
                     .resetToBirthPlace = [] {}};
        return c;
    }

    // Words a view shows as they stand in every language: the chart's person
    // and birth place, kept as typed, and the temples' broadcasters, named as
    // they name themselves.
    QStringList keptWords() const {
        QString names = input->name + u' ' + input->place;
        for (const TempleModel &t : temples::builtIn(QString())) names += u' ' + t.channelName;
        return names.split(QRegularExpression(QStringLiteral("[\\s,/()]+")), Qt::SkipEmptyParts);
    }

    // A page pushed over a shell that records what the page asks of it.
    static void pushPage(Window &win, QWidget *page) {
        win.nav.push(new RecordingNavigator);
        win.nav.push(page);
    }

    // The views in the order a user meets them; the chart is open in the
    // workspace.
    QList<TourView> views() {
        services.workspace->openChart(input, result);
        QList<TourView> out;
        for (int tab = 0; tab < HomeScreen::kTabCount; ++tab)
            out.append({QStringLiteral("home%1").arg(tab),
                        [this, tab](Window &w) { w.nav.push(new HomeScreen(services, tab)); }});
        out.append({QStringLiteral("drawer"), [this](Window &w) { pushPage(w, createDrawer(services)); }});
        for (int id = 0; id <= int(ScreenId::Panchang); ++id)
            out.append({QStringLiteral("screen%1").arg(id, 2, 10, QLatin1Char('0')), [this, id](Window &w) {
                            ScreenRequest r;
                            r.screen = ScreenId(id);
                            pushPage(w, createScreen(r, services));
                        }});
        out.append({QStringLiteral("result"),
                    [this](Window &w) { pushPage(w, new KundliResultScreen(services, input, result)); }});
        for (int i = 0; i < kResultModuleCount; ++i)
            out.append({QStringLiteral("module%1_").arg(i, 2, 10, QLatin1Char('0')) +
                            resultModuleTitles().value(i).toLower().replace(u' ', u'_'),
                        [this, i](Window &w) {
                            // On the result screen's frame, as a user sees it.
                            auto *frame = new ModuleFrame;
                            frame->setModule(buildResultModule(i, context()));
                            pushPage(w, frame);
                        }});
        // The Kundli tab beside the sidebar: each module at the narrower width
        // it has there.
        for (int i = 0; i < kResultModuleCount; ++i)
            out.append({QStringLiteral("kundli%1").arg(i, 2, 10, QLatin1Char('0')), [this, i](Window &w) {
                            auto *home = new HomeScreen(services, 0);
                            w.nav.push(home);
                            home->openResultModule(i);
                        }});
        const std::pair<const char *, std::function<void(QWidget *)>> dialogs[] = {
            {"import", [this](QWidget *a) { openImportChartDialog(a, services); }},
            {"ai", [this](QWidget *a) { openAiAstrologer(a, services, QString()); }},
            {"manual", [this](QWidget *a) { openUserManual(a, services); }},
            {"dedication", [this](QWidget *a) { openDedication(a, services); }},
        };
        for (const auto &[name, open] : dialogs)
            out.append({QStringLiteral("dialog_") + QLatin1String(name), [open](Window &w) {
                            auto *page = new QWidget;
                            pushPage(w, page);
                            open(page);
                        }});
        // Last: a new profile stays open in the workspace.
        out.append({QStringLiteral("form"), [this](Window &w) {
                        auto *home = new HomeScreen(services, 0);
                        w.nav.push(home);
                        home->requestNewProfile();
                        home->selectTab(2);
                    }});
        return out;
    }

    // The sheets and dialogs a user opens from a view, each over the view
    // that opens it. Kept apart from views(): they close on a language change.
    QList<TourView> sheets() {
        services.workspace->openChart(input, result);
        QList<TourView> out;
        const auto overPanchang = [this](std::function<void(PanchangScreen *)> open) {
            return [this, open](Window &w) {
                auto *p = new PanchangScreen(services);
                pushPage(w, p);
                // The sheets show the day's values: those of the local reply once the fetch fails.
                for (int i = 0; i < 200 && p->isLoading(); ++i) drainEvents(1);
                open(p);
            };
        };
        out.append({QStringLiteral("sheet_panchang_place"), overPanchang([](PanchangScreen *p) {
                         if (auto *c = p->findChild<Card *>(QStringLiteral("panchangPlace"))) emit c->clicked();
                     })});
        out.append({QStringLiteral("sheet_panchang_timings"), overPanchang([](PanchangScreen *p) { p->showTimingsSheet(); })});
        out.append({QStringLiteral("sheet_panchang_week"), overPanchang([](PanchangScreen *p) { p->showWeekSheet(); })});
        out.append({QStringLiteral("sheet_panchang_element"), overPanchang([](PanchangScreen *p) {
                         // The first of the day's elements, as its card's tap opens it.
                         const auto &items = p->view().timings;
                         if (!items.isEmpty()) p->showElementInfo(items[0].title, items[0].value, items[0].description);
                     })});
        const auto overHome = [this](std::function<void(NativeHomeTab *)> open) {
            return [this, open](Window &w) {
                auto *tab = new NativeHomeTab(services, [](const QString &) {});
                pushPage(w, tab);
                open(tab);
            };
        };
        out.append({QStringLiteral("sheet_sign_picker"), overHome([](NativeHomeTab *t) { t->showSignPicker(); })});
        out.append({QStringLiteral("sheet_user_menu"), overHome([](NativeHomeTab *t) { t->showUserMenu(); })});
        out.append({QStringLiteral("sheet_festival"), [this](Window &w) {
                        auto *page = new QWidget;
                        pushPage(w, page);
                        const QDate today = services.clock->now().date();
                        const QList<HinduFestival> year = festivals::calculateLocalFestivals(today.year());
                        if (!year.isEmpty()) showFestivalDetailSheet(page, year.first(), today);
                    }});
        // A house of the chart module's chart, as its tap opens it: the first
        // house's readings, the planets of the fullest house, the aspects on
        // the house most aspected.
        const auto house = [this](int tab) {
            return [this, tab](Window &w) {
                auto *frame = new ModuleFrame;
                frame->setModule(buildResultModule(0, context()));
                pushPage(w, frame);
                auto *chart = frame->findChild<ChartView *>();
                if (!chart) return;
                const HouseMap &map = chart->input().houseMap;
                const auto count = [&](int h) {
                    return tab == 1 ? int(chart::housePlanets(map, h).size())
                                    : int(AstroFunctionalNature::getAspectsReceived(h, map).size());
                };
                int h = 1;
                for (int i = 2; tab && i <= 12; ++i)
                    if (count(i) > count(h)) h = i;
                chart::routeHouseTap(chart->input(), chart, h);
                if (auto *sheet = w.nav.findChild<HouseDetailBottomSheet *>()) sheet->selectTab(tab);
            };
        };
        out.append({QStringLiteral("sheet_house"), house(0)});
        out.append({QStringLiteral("sheet_house_planets"), house(1)});
        out.append({QStringLiteral("sheet_house_aspects"), house(2)});
        out.append({QStringLiteral("sheet_account"), [this](Window &w) {
                        auto *tab = new ProfileTab(services);
                        pushPage(w, tab);
                        tab->showLoginMenu(tab);
                    }});
        out.append({QStringLiteral("dialog_relocation"), [this](Window &w) {
                        auto *page = new QWidget;
                        pushPage(w, page);
                        // Its answer is not awaited: the tour closes it.
                        (void)CurrentNativeLocationDialog::show(page, input, result, PlaceSearch::atlas(services.cities));
                    }});
        out.append({QStringLiteral("sheet_mantra"), [this](Window &w) {
                        auto *m = new MantrasScreen(services);
                        pushPage(w, m);
                        for (int i = 0; i < 200 && m->isLoading(); ++i) drainEvents(1);
                        if (!m->mantras().isEmpty()) m->showDetails(m->mantras().first());
                    }});
        out.append({QStringLiteral("dialog_model_key"), [this](Window &w) {
                        auto *page = new QWidget;
                        pushPage(w, page);
                        // Its answer is not awaited: the tour closes it.
                        (void)ai::editModelKey(page, services.secrets);
                    }});
        out.append({QStringLiteral("dialog_print"), [this](Window &w) {
                        auto *page = new QWidget;
                        pushPage(w, page);
                        PrintStudio::show(page, *result, *input, services.preferences);
                    }});
        out.append({QStringLiteral("dialog_edit_profile_date"), [this](Window &w) {
                        auto *page = new EditProfileScreen(services);
                        pushPage(w, page);
                        page->pickDate();
                    }});
        const auto overPage = [](std::function<void(QWidget *)> open) {
            return [open](Window &w) {
                auto *page = new QWidget;
                pushPage(w, page);
                open(page);
            };
        };
        out.append({QStringLiteral("dialog_up_to_date"),
                    overPage([](QWidget *page) { showLatestVersionDialog(page, QString(), UpdateEnvironment{}); })});
        out.append({QStringLiteral("dialog_update_available"), overPage([](QWidget *page) {
                         update::UpdateOffer offer;
                         offer.latestVersion = QStringLiteral("2.2.0");
                         offer.changelog = {QStringLiteral("Faster divisional charts"), QStringLiteral("Sade Sati timeline")};
                         showUpdateAvailableDialog(page, offer, UpdateEnvironment{});
                     })});
        return out;
    }
};

} // namespace vt::test

#pragma once
#include <QJsonObject>
#include <QString>
#include <functional>

class QWidget;

// How views move the user around without knowing the screens: the screens
// the shell can open, and the calls a view makes of the shell (the home
// screen implements them). A view finds the shell that holds it with
// Navigator::of; nothing here is process-wide.
namespace vt {

enum class ComparisonMode { Vedic, Medical, LalKitab };

enum class ScreenId {
    LanguageSettings,
    SavedCharts,
    Profile,
    Notifications,
    TransitRemedies,
    MatchMaking,
    Horary,
    Mantras,
    Temples,
    FamousPeople,
    VargaCharts,
    ChartComparison,
    KundliForm,
    Login,
    About,
    HelpFaq,
    PrivacyPolicy,
    TermsOfService,
    Horoscope,
    Panchang,
};

// One screen to open, with what it is given.
struct ScreenRequest {
    ScreenId screen = ScreenId::About;
    ComparisonMode mode = ComparisonMode::Vedic; // ChartComparison
    QString planet;                              // TransitRemedies: preselected planet
    int initialResultTab = 0;                    // KundliForm
    bool newProfile = false;                     // KundliForm: start as an empty new profile
    bool withDrawer = true;                      // Profile: the dispatcher's has the drawer
    std::function<void(const QString &)> onNavigate; // MatchMaking
    // SavedCharts: a picker that closes with the chosen record or {"action": "new_form"}.
    bool selectMode = false;
    std::function<void(const QJsonObject &)> onChartPicked;
};

class Navigator {
public:
    virtual ~Navigator() = default;

    // Selects home tab 0 to 4 (others are ignored) and closes every page above the home screen.
    virtual void showHomeTab(int index) = 0;
    // Hands a route key to the home screen's dispatcher.
    virtual void navigate(const QString &key) = 0;
    // Pushes a screen above the page that holds `from`.
    virtual void open(QWidget *from, const ScreenRequest &request) = 0;

    enum class Dialog { ImportChart, Dedication, UserManual, UpdateCheck };
    virtual void openDialog(QWidget *from, Dialog dialog) = 0;
    virtual void askAstrologer(QWidget *from, const QString &question) = 0;

    // The shell that holds `w`: the nearest ancestor that is one, else the
    // first page of the root navigation stack (the home screen). Null when
    // the widget is outside any shell.
    static Navigator *of(const QWidget *w);
};

} // namespace vt

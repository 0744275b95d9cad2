#pragma once
#include <memory>
#include "utils/birth_form_rules.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Kundli matchmaking (Ashtakoota Milan): the groom's and the bride's birth
// data with place search, both charts computed offline in their own zones,
// and the result view of the match.
namespace vt {
namespace report {
class ReportOpener;
}

struct AppServices;
class Timer;
class PlaceSearch;
class ScrollPage;
class PartSlot;

namespace match {

// What the page keeps besides its form: the error (English, and an outside
// detail as it stands), whether a result is there, and the page's width class.
struct PageState {
    QString error, errorDetail;
    bool hasResult = false;
    bool wide = true;
};

// What the page shows of it.
struct PageView {
    bool errorShown = false;
    QString error, errorDetail;
    bool formShown = true, demoShown = true, resetShown = true, againShown = false, printShown = false;
    bool cardsSideBySide = true;
    int chipColumns = 4; // four pillar chips a row on a wide page, two on a narrow one
};
PageView pageView(const PageState &s);

} // namespace match

class MatchMakingScreen : public QWidget {
    Q_OBJECT
public:
    // The groom is partner 0 ("p1"), the bride partner 1 ("p2").
    struct Partner {
        QLineEdit *name = nullptr, *dob = nullptr, *tob = nullptr, *place = nullptr;
        QListWidget *suggestions = nullptr;
        std::optional<birthform::ResolvedPlace> resolved;
    };

    explicit MatchMakingScreen(const AppServices &services, PlaceSearch *places = nullptr, QWidget *parent = nullptr);

    void calculate();
    // Fills the form from the preference "match_making_input" (read once and
    // removed) and calculates; false when there is none or it does not read.
    bool loadInitialInput();
    void loadDemoData();
    void resetForm();
    void newMatch();
    // Writes the matchmaking report of the result and opens it; nothing without a result.
    QCoro::Task<void> printReport();
    // Tests open reports through their own opener; null: the system's.
    void setReportOpener(report::ReportOpener *opener) { m_opener = opener; }
    void choosePlace(int partner, const QJsonObject &place);
    // The date and time boxes' pickers and the place field's current-location button.
    void pickDate(int partner);
    void pickTime(int partner);
    void detectCurrentLocation(int partner);
    // A desktop has no position of its own: the city of the computer's time
    // zone stands for it. Tests give their own zone.
    void setSystemZoneSource(std::function<QByteArray()> source) { m_systemZone = std::move(source); }
    void closeSuggestions();

    const Partner &partner(int i) const { return m_partners[size_t(i)]; }
    QString errorText() const { return m_error + m_errorDetail; }
    const match::PageView &view() const { return m_view; }
    const std::optional<QJsonObject> &result() const { return m_result; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Applies the page's description; the result is made again only for a new result or width class.
    void render();
    // Sets a text now and again after each change of language.
    void keepText(std::function<void()> set);
    QWidget *buildPartnerCard(int i);
    QWidget *buildAppBar();
    QWidget *buildResultView(const QJsonObject &result, QWidget *parent);
    // Lays the result's parts for the width class: side by side or under one another.
    void layResult();
    void setPartner(int i, const QString &dob, const QString &tob, const QString &place, double lat, double lon,
                    double zone, const QString &zoneName);
    void searchPlace(int i);
    void showSuggestions(int i, const QList<QJsonObject> &places);
    QCoro::Task<void> runSearch(int i, int serial, QString text);
    void setError(const QString &english);

    const AppServices &m_services;
    std::shared_ptr<PlaceSearch> m_ownPlaces; // the atlas, when no search was given
    PlaceSearch &m_places;
    std::array<Partner, 2> m_partners{};
    Timer *m_debounce = nullptr;
    int m_pendingSearch = -1;
    int m_searchSerial = 0;
    QString m_error;       // English
    QString m_errorDetail; // the engine's own words, as they stand
    std::optional<QJsonObject> m_result;
    int m_resultSerial = 0;
    match::PageView m_view;
    int m_chipColumns = 0;
    QList<std::function<void()>> m_retexts;
    bool m_wide = true;
    std::function<QByteArray()> m_systemZone;

    QWidget *m_form = nullptr;
    QLabel *m_errorLabel = nullptr;
    QWidget *m_errorBanner = nullptr;
    QPushButton *m_demo = nullptr, *m_reset = nullptr, *m_again = nullptr, *m_print = nullptr;
    report::ReportOpener *m_opener = nullptr;
    ScrollPage *m_page = nullptr;
    PartSlot *m_resultSlot = nullptr;
    QGridLayout *m_chips = nullptr;
    std::array<QWidget *, 8> m_chipWidgets{};
    // The result's parts that the width class lays out (none while no result is shown).
    QPointer<QWidget> m_resultView;
    QGridLayout *m_showcaseGrid = nullptr, *m_kootaGrid = nullptr;
    std::array<QWidget *, 3> m_showcaseItems{}; // groom, medallion, bride
    QBoxLayout *m_doshaBox = nullptr;
    QList<QWidget *> m_kootaCards;
    bool m_resultWide = true; // the class the result was laid for
};

} // namespace vt

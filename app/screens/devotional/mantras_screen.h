#pragma once
#include "services/mantra_playback.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// The mantra library page: category pills, search, the popular and
// planetary strips, the filtered list with favourites, the details sheet
// and the floating player with its bead counter.
namespace vt {

struct AppServices;
class CategoryPill;
class MantraService;
class ScrollPage;

class MantrasScreen : public QWidget {
    Q_OBJECT
public:
    // `player` null: the build's own player (no audio back end: every load fails).
    explicit MantrasScreen(const AppServices &services, std::unique_ptr<AudioPlayer> player = nullptr,
                           QWidget *parent = nullptr);
    ~MantrasScreen() override;

    bool isLoading() const { return m_loading; }
    // A pull or the refresh action is running; its indicator is shown.
    bool isRefreshing() const { return m_refreshing; }
    const MantraFilter &filter() const { return m_filter; }
    const QList<MantraPtr> &mantras() const { return m_mantras; }
    QStringList favorites() const { return m_favorites; }
    MantraPlayback &playback() { return *m_playback; }

    void setSearch(const QString &text);
    void selectCategory(const QString &category); // a pill: clears the planet
    void selectPlanet(const QString &planet);     // a second tap clears it
    void setSortBy(const QString &sortBy);
    void toggleFavorite(const QString &id);
    void showDetails(const MantraPtr &m);
    void togglePlay(const MantraPtr &m);
    void incrementChant();
    void resetFilters();
    // The pull-to-refresh: the list fetched again behind its indicator (the
    // page stays); a pull while one runs is not started twice.
    void refresh();
    // The page's bottom navigation: Panchang opens above, Home, Horoscope and
    // Kundli close the page, More stays.
    void bottomNav(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QCoro::Task<void> fetch();
    void rebuild();
    void updatePills();
    void placePlayer();
    QWidget *buildHeader();
    QWidget *buildPills();
    QWidget *buildSearch();
    QWidget *buildPopular();
    QWidget *buildPlanets();
    QWidget *buildAll();
    QWidget *buildCard(const MantraPtr &m);
    QWidget *buildPlayer();
    void showFilterSheet();

    const AppServices &m_services;
    std::unique_ptr<AudioPlayer> m_player;
    std::unique_ptr<MantraService> m_source;
    std::unique_ptr<MantraPlayback> m_playback;
    bool m_loading = true;
    bool m_refreshing = false;
    MantraFilter m_filter;
    QStringList m_favorites;
    QList<MantraPtr> m_mantras;
    QStackedWidget *m_stack = nullptr;
    ScrollPage *m_page = nullptr;
    QVBoxLayout *m_pills = nullptr;
    QList<CategoryPill *> m_pillButtons;
    QWidget *m_refreshRow = nullptr;
    QVBoxLayout *m_body = nullptr;
    QLineEdit *m_search = nullptr;
    QWidget *m_playerBar = nullptr;
};

} // namespace vt

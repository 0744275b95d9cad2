#pragma once
#include "services/mantra_playback.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

// The mantra library page: category pills, search, the popular and
// planetary strips, the filtered list with favourites, the details sheet
// and the floating player with its bead counter.
namespace vt {

struct AppServices;
class Card;
class CategoryPill;
template <class W> class KeyedRow;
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
    // Applies the list, the filter and the playback to the page built once.
    void render();
    // The texts the page set itself, in the language now chosen.
    void retext();
    void updatePills();
    void placePlayer();
    QWidget *buildHeader();
    QWidget *buildPills();
    QWidget *buildSearch();
    QWidget *buildPopular();
    QWidget *buildPlanets();
    QWidget *buildAll();
    QWidget *buildPlayer();
    Card *popularCard(const MantraPtr &m);
    Card *mantraCard(const MantraPtr &m);
    void renderPopular();
    void renderPlanets();
    void renderAll();
    void renderPlayer();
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
    QLineEdit *m_search = nullptr;
    // The list the cards were made from: a new list makes them again.
    int m_listGeneration = 0;
    QWidget *m_popular = nullptr;
    std::unique_ptr<KeyedRow<Card>> m_popularCards;
    QScrollArea *m_popularStrip = nullptr;
    QWidget *m_planets = nullptr;
    QPushButton *m_planetAction = nullptr;
    QWidget *m_all = nullptr;
    QComboBox *m_sort = nullptr;
    QWidget *m_empty = nullptr;
    std::unique_ptr<KeyedRow<Card>> m_cards;
    QWidget *m_playerBar = nullptr;
    QLabel *m_playerTitle = nullptr;
    QLabel *m_chantsLine = nullptr;
    QPushButton *m_playerPlay = nullptr;
    QTimer *m_playerTicker = nullptr;
    std::function<void()> m_followPlayer;
};

} // namespace vt

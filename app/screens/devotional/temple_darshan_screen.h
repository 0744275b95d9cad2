#pragma once
#include "models/temple_model.h"

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QFrame;
class QStackedLayout;
class QPushButton;

// The temple live-darshan page: the active temple's stream in an embedded
// player, its channel, place and aarti schedule, and the list of all temples
// with search, deity filters, share and "watch on the video site".
namespace vt {

struct AppServices;
class Card;
template <class W> class KeyedRow;

class TempleDarshanScreen : public QWidget {
    Q_OBJECT
public:
    TempleDarshanScreen(const AppServices &services, std::optional<TempleModel> initial = std::nullopt,
                        QWidget *parent = nullptr);
    ~TempleDarshanScreen() override;

    const TempleModel &activeTemple() const { return m_active; }
    void switchTemple(const TempleModel &t);
    void setQuery(const QString &query);
    void setFilter(const QString &filter);
    // The temples the list shows now.
    QList<TempleModel> shownTemples() const;
    void share();
    void watchOnVideoSite();
    // Whether the player area holds a web view (else the black panel).
    bool hasWebPlayer() const { return m_web != nullptr; }
    // The player page last loaded, empty while none.
    QString playerHtml() const { return m_playerHtml; }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void initWebPlayer(const TempleModel &t);
    QWidget *buildPanel();
    QWidget *buildChips();
    // Applies the active temple, the query, the filter and the list to the page built once.
    void render();
    // The texts the page set itself, in the language now chosen.
    void retext();
    Card *templeCard(const TempleModel &t, bool active);
    void launch(const QString &address);

    const AppServices &m_services;
    TempleModel m_active;
    QString m_query;
    QString m_filter = QStringLiteral("All");
    QString m_playerHtml;
    QWidget *m_web = nullptr;
    QFrame *m_player = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_channel = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_place = nullptr;
    QLabel *m_deity = nullptr;
    QWidget *m_schedule = nullptr;
    QLabel *m_scheduleText = nullptr;
    QPushButton *m_watch = nullptr;
    QPushButton *m_share = nullptr;
    QList<QPushButton *> m_chips;
    QWidget *m_empty = nullptr;
    std::unique_ptr<KeyedRow<Card>> m_cards;
    bool m_fetched = false;
};

} // namespace vt

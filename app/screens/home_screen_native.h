#pragma once
#include <QPixmap>
#include <QPointer>
#include "screens/home_screen_native_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QWidget>
#include <functional>
#include <optional>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The dashboard: the first tab of the home screen. What it shows comes from
// DashboardModel; this widget lays it out for its width and runs the taps.
namespace vt {

class Chip;
class HinduFestivalsSection;

struct AppServices;

class NativeHomeTab : public QWidget {
    Q_OBJECT
public:
    NativeHomeTab(const AppServices &services, std::function<void(const QString &)> onNavigate,
                  QWidget *parent = nullptr);

    QString selectedSign() const { return m_sign; }
    int category() const { return m_category; }
    void selectSign(const QString &key);
    // A click on a pill: another category selects it, the selected one goes back to 0.
    void tapCategory(int category);
    void openAiAstrologer(const QString &question);
    void showSignPicker();
    void showUserMenu();
    QString shownPrediction() const;
    const QJsonObject &livePanchang() const { return m_live; }
    // What the page shows now.
    DashboardView view() const;
    PanchangValues panchang() const { return view().panchang; }
    const DashboardLayout &layout() const { return m_layout; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rebuild();
    void refreshHoroscopeCard();
    void replacePart(const QString &name, QWidget *(NativeHomeTab::*build)());
    void placeFestivals();
    QCoro::Task<void> fetchHoroscope();
    QCoro::Task<void> fetchLivePanchang();
    QWidget *buildHeader();
    QWidget *buildHoroscopeCard();
    int cardContentWidth() const;
    void placeInRows(QGridLayout *grid, const QList<Chip *> &chips, int wide, int narrow);
    void flowChipRows();
    struct ChipRows;
    void flowRows(ChipRows &rows) const;
    // Moves the built tiles and date card where l wants them; false when l
    // differs in more than that and the page must be built anew.
    bool reflow(const DashboardLayout &l);
    void placeTiles();
    void placeDate();
    // Texts set once at build time (chips, tips, links, the question's hint)
    // are set again by apply after a language change.
    void keepTranslated(QWidget *w, std::function<void()> apply);
    void keepTip(QWidget *w, const QString &english);
    void keepText(QPushButton *button, const QString &english);
    void keepChipText(Chip *chip, const QString &english);
    void retranslate();
    QWidget *buildAiCard();
    QWidget *buildLower();
    QWidget *buildExplore();
    QWidget *buildPanchangCard();
    QWidget *buildSnapshotCard();
    QWidget *buildRemedies();
    void runMenuEntry(UserMenuEntry::Action action);
    void navigate(const QString &key);

    const AppServices &m_services;
    std::function<void(const QString &)> m_onNavigate;
    QString m_sign = QStringLiteral("aries");
    int m_category = 0;
    QJsonObject m_live;
    std::optional<QJsonObject> m_horoscope;
    // What the last build showed of the account.
    std::optional<QJsonObject> m_shownBirthData;
    QString m_shownUser;
    QString m_question;
    DashboardLayout m_layout;
    bool m_shown = false; // built first when shown, at the width it then has
    // Kept across rebuilds: it depends on nothing the page's view holds.
    QPointer<HinduFestivalsSection> m_festivals;
    // Holds the strip's place until the page's first frame is drawn.
    QPointer<QWidget> m_festivalSlot;
    bool m_painted = false;
    std::optional<QPixmap> m_medallion; // the sign's picture, cropped; null when it cannot be read
    DashboardView m_view; // of the last build
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLineEdit *m_input = nullptr;
    // What a language change or a new width moves or sets again without a rebuild.
    struct ChipRows {
        QPointer<QGridLayout> grid;
        QList<QPointer<Chip>> chips;
        int wide = 1, narrow = 1;
        int perRow = 0;
    };
    QList<ChipRows> m_chipRows;
    QList<std::pair<QPointer<QWidget>, std::function<void()>>> m_texts;
    QPointer<QGridLayout> m_tileGrid;
    QList<QPointer<QWidget>> m_tiles;
    QPointer<QGridLayout> m_greet;
    QPointer<QWidget> m_dateCard;
};

} // namespace vt

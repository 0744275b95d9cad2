#pragma once
#include "models/hindu_festival_model.h"

#include <QFrame>
#include <QHash>
#include <QStringList>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The dashboard's festival strip: the year's festivals as a row of cards with
// a countdown, filtered by four chips; a card's link opens the detail sheet.
// Head, chips and body are built once, and a card once per festival and day
// while the list and today stay: a filter tap shows and hides cards, a new
// language re-texts them.
namespace vt {

class Chip;
class Clock;
class HinduFestivalService;
class ModalOverlay;
class TranslationService;

class HinduFestivalsSection : public QFrame {
    Q_OBJECT
public:
    HinduFestivalsSection(HinduFestivalService &service, const Clock &clock, QWidget *parent = nullptr);

    // Shows every text again after a change of the service's language.
    void followLanguage(TranslationService &service);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    bool isLoading() const { return m_loading; }
    // The festivals the strip shows now, in order.
    QList<HinduFestival> shown() const;

signals:
    void loaded();

private:
    void setList(std::shared_ptr<const QList<HinduFestival>> list);
    void render();
    QWidget *buildHead();
    QWidget *buildBody();
    void renderCards(const QList<HinduFestival> &list, QDate today);
    QWidget *festivalCard(const HinduFestival &f, QDate today);

    HinduFestivalService &m_service;
    const Clock &m_clock;
    std::shared_ptr<const QList<HinduFestival>> m_list;
    bool m_loading = true;
    QString m_filter = QStringLiteral("Upcoming");
    QList<Chip *> m_filters;
    QWidget *m_body = nullptr;
    QWidget *m_busy = nullptr;
    QLabel *m_empty = nullptr;
    QScrollArea *m_strip = nullptr;
    QHBoxLayout *m_row = nullptr;
    // The cards made, by festival and day; all go when the list or today changes.
    QHash<QString, QWidget *> m_cards;
    QStringList m_cardOrder;
    QString m_cardsFor;
    int m_listGeneration = 0; // bumped by the list arriving
};

// The festival's detail sheet over the window of `anchor`.
ModalOverlay *showFestivalDetailSheet(QWidget *anchor, const HinduFestival &festival, QDate today);
// Side margin of the sheet for a window width (centred at most 720 wide above 760).
int festivalSheetSideMargin(int windowWidth);

} // namespace vt

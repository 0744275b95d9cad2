#pragma once
#include "models/hindu_festival_model.h"

#include <QFrame>
#include <memory>

class QVBoxLayout;

// The dashboard's festival strip: the year's festivals as a row of cards with
// a countdown, filtered by four chips; a card's link opens the detail sheet.
// The head and its chips are built once; a filter tap, the list arriving or a
// new language is applied in place (only the row of cards is made again).
namespace vt {

class Chip;
class Clock;
class HinduFestivalService;
class ModalOverlay;
class PartSlot;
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
    QWidget *buildBody(QWidget *parent, QDate today);
    QWidget *festivalCard(const HinduFestival &f, QDate today);

    HinduFestivalService &m_service;
    const Clock &m_clock;
    std::shared_ptr<const QList<HinduFestival>> m_list;
    bool m_loading = true;
    QString m_filter = QStringLiteral("Upcoming");
    QList<Chip *> m_filters;
    PartSlot *m_body = nullptr;
    int m_generation = 0; // bumped by the list arriving and a new language
};

// The festival's detail sheet over the window of `anchor`.
ModalOverlay *showFestivalDetailSheet(QWidget *anchor, const HinduFestival &festival, QDate today);
// Side margin of the sheet for a window width (centred at most 720 wide above 760).
int festivalSheetSideMargin(int windowWidth);

} // namespace vt

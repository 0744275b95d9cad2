#pragma once
#include "models/hindu_festival_model.h"

#include <QFrame>
#include <memory>

class QVBoxLayout;

// The dashboard's festival strip: the year's festivals as a row of cards with
// a countdown, filtered by four chips; a card's link opens the detail sheet.
namespace vt {

class HinduFestivalService;
class Clock;
class ModalOverlay;

class HinduFestivalsSection : public QFrame {
    Q_OBJECT
public:
    HinduFestivalsSection(HinduFestivalService &service, const Clock &clock, QWidget *parent = nullptr);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    bool isLoading() const { return m_loading; }
    // The festivals the strip shows now, in order.
    QList<HinduFestival> shown() const;

signals:
    void loaded();

private:
    void setList(std::shared_ptr<const QList<HinduFestival>> list);
    void rebuild();
    QWidget *festivalCard(const HinduFestival &f, QDate today);

    HinduFestivalService &m_service;
    const Clock &m_clock;
    std::shared_ptr<const QList<HinduFestival>> m_list;
    bool m_loading = true;
    QString m_filter = QStringLiteral("Upcoming");
    QVBoxLayout *m_root = nullptr;
};

// The festival's detail sheet over the window of `anchor`.
ModalOverlay *showFestivalDetailSheet(QWidget *anchor, const HinduFestival &festival, QDate today);
// Side margin of the sheet for a window width (centred at most 720 wide above 760).
int festivalSheetSideMargin(int windowWidth);

} // namespace vt

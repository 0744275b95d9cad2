#pragma once
#include "screens/daily/panchang_model.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QPixmap>
#include <QWidget>
#include <optional>

class QVBoxLayout;
class QLabel;

// The day's panchang of one preset place from the server, with the limbs the
// computer can work out itself when the server is not there.
namespace vt {

struct AppServices;

class PartSlot;
class ScrollPage;

class PanchangScreen : public QWidget {
    Q_OBJECT
public:
    explicit PanchangScreen(const AppServices &services, QWidget *parent = nullptr);

    bool isLoading() const { return m_page.loading; }
    const QDate &selectedDate() const { return m_page.date; }
    const panchang::PresetPlace &place() const { return panchang::presetPlaces()[m_page.place]; }
    // What the page shows now: the server's reply, or the local one after a failure.
    const QJsonObject &shownReply() const { return m_page.reply; }
    bool showsLocalValues() const { return m_page.local; }
    const panchang::PanchangView &view() const { return m_view; }
    ScrollPage *scrollPage() const { return m_scroll; }
    // How often the week's days were worked out (once per day, place and today).
    int weekRuns() const { return m_weekRuns; }

    void selectPlace(int index);
    void selectDate(const QDate &date);
    QCoro::Task<void> fetch();

    void showElementInfo(const QString &title, const QString &value, const QString &description);
    void showTimingsSheet();
    void showWeekSheet();

private:
    void buildPage();
    // Applies the page's description: only the parts whose texts changed are made again.
    void render();
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildFilterBar(QWidget *parent);
    QWidget *buildStatus(QWidget *parent);
    QWidget *buildSunMoon(QWidget *parent);
    QWidget *buildCalendarGrid(QWidget *parent);
    QWidget *buildDetails(QWidget *parent);
    void openPlaceSheet();
    void openDatePicker();

    const AppServices &m_services;
    panchang::PanchangPage m_page;
    panchang::PanchangView m_view;
    bool m_datePicked = false; // until then the date is today at the place
    quint64 m_seq = 0;
    ScrollPage *m_scroll = nullptr;
    QList<PartSlot *> m_slots;      // header, filter bar, status, then the reply's parts
    QList<panchang::WeekRow> m_week; // the week sheet's days, for m_weekKey
    QString m_weekKey;
    int m_weekRuns = 0;
    QPixmap m_headerPicture; // chosen once: the assets' picture, else the drawn dawn
};

} // namespace vt

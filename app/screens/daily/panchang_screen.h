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

class PanchangScreen : public QWidget {
    Q_OBJECT
public:
    explicit PanchangScreen(const AppServices &services, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    const QDate &selectedDate() const { return m_date; }
    const panchang::PresetPlace &place() const { return panchang::presetPlaces()[m_place]; }
    // What the page shows now: the server's reply, or the local one after a failure.
    const QJsonObject &shownReply() const { return m_reply; }
    bool showsLocalValues() const { return m_local; }

    void selectPlace(int index);
    void selectDate(const QDate &date);
    QCoro::Task<void> fetch();

    void showElementInfo(const QString &title, const QString &value, const QString &description);
    void showTimingsSheet();
    void showWeekSheet();

private:
    void rebuild();
    QWidget *buildHeader();
    QWidget *buildFilterBar();
    QWidget *buildSunMoon();
    QWidget *buildCalendarGrid();
    QWidget *buildDetails();
    void openPlaceSheet();
    void openDatePicker();
    QString value(const QString &section, const QString &key, bool emptyIsMissing = false) const;
    // Whether a limb on the page is this computer's (the server's reply lacks it).
    bool limbsComputedHere() const;
    // "Till 10:45 AM" of a limb computed here, when the page shows that limb; else "".
    QString limbTill(const char *key) const;

    const AppServices &m_services;
    bool m_loading = true;
    bool m_local = false;
    bool m_hasReply = false;
    QJsonObject m_reply;
    QJsonObject m_computed; // this computer's values for the place and day
    QDate m_date;
    bool m_datePicked = false; // until then the date is today at the place
    int m_place = 0;
    quint64 m_seq = 0;
    QVBoxLayout *m_body = nullptr;
    QPixmap m_headerPicture; // chosen once: the assets' picture, else the drawn dawn
};

} // namespace vt

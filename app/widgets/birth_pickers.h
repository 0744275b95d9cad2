#pragma once
#include "utils/birth_form_rules.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;

// The birth forms' date and time pickers, one look for every form: the
// calendar grid in a dialog, and the 12-hour dial (hour, minute, AM/PM),
// inline in a form or in a dialog of its own.
namespace vt {

class ModalOverlay;

class HourDial : public QWidget {
    Q_OBJECT
public:
    explicit HourDial(QWidget *parent = nullptr);

    birthform::Dial dial() const { return m_dial; }
    // Shows the dial without announcing a change.
    void setDial(const birthform::Dial &dial);

    QComboBox *hourBox() const { return m_hour; }
    QComboBox *minuteBox() const { return m_minute; }
    QPushButton *amButton() const { return m_am; }
    QPushButton *pmButton() const { return m_pm; }

signals:
    void changed(birthform::Dial dial);

private:
    void display();
    void set(const birthform::Dial &dial);

    birthform::Dial m_dial;
    bool m_filling = false;
    QComboBox *m_hour = nullptr, *m_minute = nullptr;
    QPushButton *m_am = nullptr, *m_pm = nullptr;
};

// The calendar opens at `initial` (held inside first..last); a click on a day
// closes it with that day; the scrim or Escape closes it without one.
ModalOverlay *pickDateFromCalendar(QWidget *anchor, QDate initial, QDate first, QDate last,
                                   std::function<void(QDate)> onPicked);

// The dial with Cancel and OK; OK closes it with the dial's time.
ModalOverlay *pickTimeOnDial(QWidget *anchor, const birthform::Dial &initial,
                             std::function<void(birthform::Dial)> onPicked);

} // namespace vt

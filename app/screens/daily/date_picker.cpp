/*
 * Asks for a date or a time in a modal dialog and gives back the choice as an optional. Both
 * pickers set up their editor and pass it to _run() with a small function that reads it, so the
 * dialog handling exists once.
 */
#include "screens/daily/date_picker.h"

#include "widgets/ui_text.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace vt::daily {

namespace {

// Runs an OK/Cancel dialog around `editor`; `read` takes the value while the
// editor still exists.
template <class T, class Read>
std::optional<T> _run(QWidget *parent, const QString &title, QWidget *editor, Read read)
{
    QDialog dlg(parent);
    dlg.setWindowTitle(ui::tr(title));
    auto *v = new QVBoxLayout(&dlg);
    v->addWidget(editor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    v->addWidget(buttons);
    QPointer<QWidget> alive(parent);
    if (dlg.exec() != QDialog::Accepted || !alive)
        return std::nullopt;
    // Accepting hides the dialog but does not destroy it, so its child editor can still be read.
    // It goes when `dlg` leaves scope, which is why a value is returned.
    return read();
}

} // namespace

std::optional<QDate> pickDate(QWidget *parent, const QString &title, const QDate &initial, const QDate &first,
                              const QDate &last)
{
    auto *cal = new QCalendarWidget;
    // The limits are set before the selection, so `initial` is held to this range.
    cal->setMinimumDate(first);
    cal->setMaximumDate(last);
    cal->setSelectedDate(initial);
    return _run<QDate>(parent, title, cal, [cal] { return cal->selectedDate(); });
}

std::optional<QTime> pickTime(QWidget *parent, const QString &title, const QTime &initial)
{
    // Rebuilding the time drops its seconds, which the HH:mm display would hide: 14:35:48 starts,
    // and returns unedited, as 14:35.
    auto *edit = new QTimeEdit(QTime(initial.hour(), initial.minute()));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return _run<QTime>(parent, title, edit, [edit] { return edit->time(); });
}

} // namespace vt::daily

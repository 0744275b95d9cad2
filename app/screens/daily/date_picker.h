#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

class QWidget;

// The modal date and time pickers of the daily screens.
namespace vt::daily {

// The picked date, or none when the dialog is cancelled.
std::optional<QDate> pickDate(QWidget *parent, const QString &title, const QDate &initial, const QDate &first,
                              const QDate &last);
// The picked hour and minute, or none when cancelled.
std::optional<QTime> pickTime(QWidget *parent, const QString &title, const QTime &initial);

} // namespace vt::daily

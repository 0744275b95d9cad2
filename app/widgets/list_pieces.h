#pragma once
#include <QRgb>
#include <QString>
#include <QStringView>
#include <functional>

class QBoxLayout;
class QObject;

class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vt { class Card; }

// Pieces of the searchable list pages: the search field with its clear
// button, a small coloured badge, and the centred message of an empty list.
namespace vt {

struct SearchField {
    QLineEdit *field;
    QToolButton *clear;
};
// `placeholder` is shown in the interface's language and follows a change of
// it (a hint already translated shows as it is). The field and its clear button are put in
// `row`; typing calls `onText` with the text, the clear button with "".
SearchField makeSearchField(const QString &objectName, const QString &placeholder, QBoxLayout *row,
                            QObject *context, std::function<void(const QString &)> onText);

QLabel *badgeLabel(const QString &text, QRgb textColor, QRgb fill);

// An icon, a bold title and a muted explanation, centred; the column is
// returned so a page can add its own buttons below.
QVBoxLayout *emptyStateColumn(QWidget *page, QStringView icon, QLabel *title, const QString &englishText);

// A card of a list: a rounded tile holding one row.
Card *listCard(const QString &objectName, bool clickable);

// The text column of a list row: the title with its badge beside it, then
// the two lines below. The title takes its full width when there is room and
// is elided when the row is narrow.
QVBoxLayout *listRowText(QLabel *title, QWidget *badge, QLabel *firstLine, QLabel *secondLine);

} // namespace vt

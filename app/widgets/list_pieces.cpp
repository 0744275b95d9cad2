/*
 * Builds the shared parts of list pages: a search field, a badge, the message of an empty list, a
 * row's text column and its card. Each function creates its widgets, styles them from AppTheme and
 * hands them back, keeping no state. Behaviour comes from the caller, through the onText callback
 * and the buttons or rows it adds.
 */
#include "widgets/list_pieces.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/follow_text.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

SearchField makeSearchField(const QString &objectName, const QString &placeholder, QBoxLayout *row,
                            QObject *context, std::function<void(const QString &)> onText) {
    auto *field = new QLineEdit;
    field->setObjectName(objectName);
    // The hint in the interface's language, following a change of it.
    followHint(field, [placeholder] { return ui::tr(placeholder); });
    field->addAction(icons::icon(u"search", AppTheme::color(AppTheme::textMuted), 18), QLineEdit::LeadingPosition);
    field->setMinimumHeight(40);
    QToolButton *clear = iconButton(QStringLiteral("close"), AppTheme::color(AppTheme::textMuted), 20);
    clear->setObjectName(QStringLiteral("clearSearch"));
    // With context as the receiver, both connections end when it is destroyed, so onText is not
    // called after that.
    QObject::connect(field, &QLineEdit::textChanged, context, onText);
    // The click only calls onText with an empty string and leaves the field's own text as it is.
    // Emptying the field in the handler fires textChanged and so calls onText once more.
    QObject::connect(clear, &QToolButton::clicked, context, [onText] { onText(QString()); });
    row->addWidget(field, 1);
    row->addWidget(clear);
    return {field, clear};
}

QLabel *badgeLabel(const QString &text, QRgb textColor, QRgb fill) {
    auto *l = ui::plainLabel(text, {.px = 11, .weight = 700, .color = textColor});
    l->setObjectName(QStringLiteral("badge"));
    ui::setBox(l, {.fill = fill, .radius = 8, .padding = QStringLiteral("2px 8px")});
    return l;
}

QVBoxLayout *emptyStateColumn(QWidget *page, QStringView icon, QLabel *title, const QString &englishText) {
    // This becomes the page's own layout, so the page must not have one yet; title is reparented
    // to the page.
    auto *col = new QVBoxLayout(page);
    col->setAlignment(Qt::AlignCenter);
    col->setSpacing(10);
    col->addWidget(icons::label(icon, 64, AppTheme::color(AppTheme::goldDeep)), 0, Qt::AlignHCenter);
    col->addWidget(title);
    auto *text = ui::tlabel(englishText, {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter});
    text->setMaximumWidth(520);
    // A wrapped label gets its height for the width it is given only in a row of its own.
    auto *row = new QHBoxLayout;
    // With stretches 1, 100 and 1 the text gets nearly all of a narrow page. Once it reaches its
    // 520 maximum the sides share the rest, about 240 each at a width of 1000.
    row->addStretch(1);
    row->addWidget(text, 100);
    row->addStretch(1);
    col->addLayout(row);
    return col;
}

QVBoxLayout *listRowText(QLabel *title, QWidget *badge, QLabel *firstLine, QLabel *secondLine) {
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // An explicit minimum replaces the label's own, which would otherwise hold the row at the full
    // width of the title.
    title->setMinimumWidth(40);
    head->addWidget(title);
    head->addWidget(badge, 0, Qt::AlignVCenter);
    // Takes the spare width, so the badge stays next to the title.
    head->addStretch(1);
    text->addLayout(head);
    text->addWidget(firstLine);
    text->addWidget(secondLine);
    // The column has no parent yet; its widgets get one when the caller adds it to a widget's
    // layout.
    return text;
}

Card *listCard(const QString &objectName, bool clickable) {
    auto *card = new Card;
    card->setObjectName(objectName);
    card->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder)).radius(14);
    if (clickable) card->clickable();
    return card;
}

} // namespace vt

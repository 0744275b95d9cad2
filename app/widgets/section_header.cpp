/*
 * Lays out an optional icon, a wrapping title and, once setLink() is called, a link in one row.
 * The title takes the spare width, which puts the link at the far end.
 */
#include "widgets/section_header.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vt {

SectionHeader::SectionHeader(const QString &title, const QString &icon, QColor color, int px, QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (!icon.isEmpty()) {
        // A known icon name is drawn in the title's colour, at 20 pixels for a title of 15.
        // Anything else is shown as text at 17, which suits an emoji but also prints a misspelt
        // name as it is.
        if (icons::has(icon)) row->addWidget(icons::label(icon, px + 5, color));
        else row->addWidget(ui::plainLabel(icon, {.px = px + 2}));
    }
    // A long title goes on to a second line rather than widen the page.
    m_title = ui::tlabel(title, {.px = px, .weight = 700, .color = color.rgba(), .wrap = true});
    row->addWidget(m_title, 1);
}

QPushButton *SectionHeader::setLink(const QString &text, QColor color) {
    // Made and connected once, so a later call only changes the text and colour, and a click still
    // emits linkClicked() once.
    if (!m_link) {
        m_link = new QPushButton(this);
        m_link->setCursor(Qt::PointingHandCursor);
        m_link->setFlat(true);
        // Puts the arrow after the text; a button's icon otherwise comes first.
        m_link->setLayoutDirection(Qt::RightToLeft);
        layout()->addWidget(m_link);
        connect(m_link, &QPushButton::clicked, this, &SectionHeader::linkClicked);
    }
    m_link->setText(ui::tr(text));
    m_link->setIcon(icons::icon(u"arrow_forward", color, 16));
    m_link->setObjectName(QStringLiteral("sectionLink"));
    // The sheet sits on the header and finds the link by its object name. Each call replaces the
    // header's whole sheet.
    setStyleSheet(QStringLiteral("QPushButton#sectionLink { color: %1; font-size: 13px; font-weight: 600; border: none;"
                                 " background: transparent; padding: 2px 4px; }"
                                 "QPushButton#sectionLink:hover { text-decoration: underline; }")
                      .arg(AppTheme::css(color.rgba())));
    return m_link;
}

} // namespace vt

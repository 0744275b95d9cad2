/*
 * Builds the framed message box once, with its colours, optional icon and wrapped text, and leaves
 * it hidden. From then on setMessage alone changes the text and decides whether the box is seen.
 */
#include "widgets/notice_box.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vt {

namespace {

struct Colors {
    QRgb fill, border, text;
};

Colors colorsOf(NoticeBox::Kind k) {
    if (k == NoticeBox::Kind::Success) return {AppTheme::successFill, AppTheme::successBorder, AppTheme::successText};
    return {AppTheme::errorFill, AppTheme::errorBorder, AppTheme::error};
}

} // namespace

NoticeBox::NoticeBox(Kind kind, const QString &name, Options options, QWidget *parent)
    : QFrame(parent), m_reserve(options.reserveSpace) {
    setObjectName(name);
    const Colors c = colorsOf(kind);
    m_text = ui::plainLabel(QString(), {.px = 13, .weight = options.icon ? 500 : 600, .color = c.text, .wrap = true});
    m_text->setObjectName(name + QStringLiteral("Text"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop); // level with the icon
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(options.icon ? QMargins(12, 10, 12, 10) : QMargins(14, 10, 14, 10));
    row->setSpacing(10);
    if (options.icon) {
        row->addWidget(icons::label(kind == Kind::Error ? u"error_outline" : u"check_circle", 20, AppTheme::color(c.text)),
                       0, Qt::AlignTop);
    }
    row->addWidget(m_text, 1);
    // The # selector limits the style to the box itself, so the label inside gets no border of its
    // own. The name must therefore be usable as a style sheet id.
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                      .arg(name, AppTheme::css(c.fill), AppTheme::css(c.border)));
    if (m_reserve) {
        // Holds the height of a two-line message from the start: a form's
        // messages fit in it even in a narrow window.
        m_text->setMinimumHeight(2 * m_text->fontMetrics().lineSpacing());
        // A layout normally takes back the space of a hidden widget; this flag makes it keep the
        // height set above.
        QSizePolicy p = sizePolicy();
        p.setRetainSizeWhenHidden(true);
        setSizePolicy(p);
    }
    // Without this the box would appear, still empty, together with its parent.
    hide();
}

// Only nullopt hides the box: an empty string counts as a message and shows it.
void NoticeBox::setMessage(const std::optional<QString> &message) {
    m_message = message;
    m_text->setText(message.value_or(QString()));
    setVisible(message.has_value());
}

} // namespace vt

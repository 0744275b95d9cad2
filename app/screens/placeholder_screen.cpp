/*
 * Builds a static page in one pass through the constructor: a frame, an optional bar, and a
 * centred card with a round badge, title, description and, if given, a note. The services are
 * handed on to the frame and not kept here. Title and note are stored for the accessors, and
 * nothing redraws the page later, so new texts need a new widget.
 */
#include "screens/placeholder_screen.h"

#include "screens/screen_factory.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/ui_text.h"

#include <QVBoxLayout>

namespace vt {

PlaceholderScreen::PlaceholderScreen(const AppServices &services, const QString &title, const QString &icon,
                                     const QString &description, bool withDrawer, bool withAppBar,
                                     const QString &note, QWidget *parent)
    : QWidget(parent), m_title(title), m_note(note) {
    // The title is part of the object name, which tells these pages apart in the widget tree: the
    // title Settings gives placeholder:Settings.
    setObjectName(QStringLiteral("placeholder:") + title);
    // A null pointer here means a page without the drawer.
    Scaffold *frame = fillWithScaffold(this, withDrawer ? &services : nullptr);
    if (withAppBar) {
        auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
        bar->setTitleText(title);
        frame->setAppBar(bar);
    }
    auto *body = new QWidget;
    fillBackground(body, AppTheme::color(AppTheme::hubBg));
    auto *col = new QVBoxLayout(body);
    col->setAlignment(Qt::AlignCenter);

    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder)).radius(18);
    card->shadow(QColor::fromRgba(AppTheme::cardShadow), 24, 4);
    card->setMaximumWidth(520);
    card->setMinimumWidth(360);
    auto *cc = new QVBoxLayout(card);
    cc->setContentsMargins(36, 32, 36, 32);
    cc->setSpacing(12);
    auto *badge = new Card;
    // The radius of 34 is half the fixed 68 pixel side, which turns the square card into a circle;
    // change both together.
    badge->fill(AppTheme::color(AppTheme::maroon)).border(AppTheme::color(AppTheme::goldDeep), 1.5).radius(34);
    badge->setFixedSize(68, 68);
    auto *bl = new QVBoxLayout(badge);
    bl->setContentsMargins(0, 0, 0, 0);
    // An empty icon name falls back to auto_awesome, so the badge has a glyph.
    bl->addWidget(icons::label(icon.isEmpty() ? QStringLiteral("auto_awesome") : icon, 32,
                               AppTheme::color(AppTheme::gold)),
                  0, Qt::AlignCenter);
    cc->addWidget(badge, 0, Qt::AlignHCenter);
    cc->addWidget(ui::tlabel(title, {.px = 20, .weight = 700, .color = AppTheme::maroonText, .wrap = true,
                                     .align = Qt::AlignCenter}));
    cc->addWidget(ui::tlabel(description, {.px = 13, .color = AppTheme::textMuted, .wrap = true,
                                           .align = Qt::AlignCenter}));
    // An empty note adds no chip, which avoids an amber frame around nothing.
    if (!note.isEmpty()) {
        auto *chip = new Card;
        chip->fill(AppTheme::color(AppTheme::amberPale)).border(AppTheme::color(AppTheme::amber), 1).radius(10);
        auto *nl = new QVBoxLayout(chip);
        nl->setContentsMargins(14, 8, 14, 8);
        auto *nt = ui::plainLabel(note, {.px = 13, .weight = 600, .color = AppTheme::amberText, .wrap = true,
                                         .align = Qt::AlignCenter});
        nt->setObjectName(QStringLiteral("placeholderNote"));
        nl->addWidget(nt);
        cc->addWidget(chip);
    }
    col->addWidget(card, 0, Qt::AlignCenter);
    frame->setBody(body);
}

} // namespace vt

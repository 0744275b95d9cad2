/*
 * Builds a fixed page from the texts in AboutContent: an app bar, a hero banner, a card for each
 * entry of cards() and a closing banner. The constructor does this once, going from sectionCard
 * for a card to blockView for each of its blocks. Nothing is rebuilt afterwards: a language switch
 * changes the texts inside the existing labels and buttons. The click handlers keep a raw pointer
 * to the services, so that object must outlive the screen. After construction resizeEvent is the
 * one method still at work, adjusting the side margins of the holder that the constructor stored.
 */
#include "screens/about_veltrana_screen.h"

#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/brand_logo.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/responsive.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// The text label has stretch 1 and wraps, so it takes the width left by the icon. The icon is
// aligned to the top and stays beside the first line when the text runs over several. The card has
// no parent yet; it gets one from the layout it is added to.
Card *highlightBox(const QString &text, const QString &icon) {
    auto *box = new Card;
    box->fill(AppTheme::color(AppTheme::highlightFill)).border(AppTheme::color(AppTheme::highlightBorder), 1).radius(10);
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(12);
    l->addWidget(icons::label(icon, 22, AppTheme::color(AppTheme::amber)), 0, Qt::AlignTop);
    l->addWidget(ui::tlabel(text, {.px = 13, .weight = 700, .color = AppTheme::textBrown, .wrap = true}), 1);
    return box;
}

// Turns one block into a new, parentless widget, which the column in sectionCard takes over. Text
// kinds read b.text, list kinds read b.items, and Highlight also reads b.icon. Branches, Platforms
// and Differences ignore the block's own fields and take their tiles from AboutContent, so such a
// block needs nothing but its kind.
QWidget *blockView(const AboutBlock &b) {
    switch (b.kind) {
    case AboutBlock::Kind::Paragraph:
        return ui::tlabel(b.text, {.px = 14, .color = AppTheme::textBody, .wrap = true});
    case AboutBlock::Kind::Bold: return ui::tlabel(b.text, {.px = 14, .weight = 700, .color = AppTheme::textBrown, .wrap = true});
    case AboutBlock::Kind::List:
        return ui::tlabel(AboutContent::listText(b.items), {.px = 13, .color = AppTheme::textMuted, .wrap = true});
    case AboutBlock::Kind::BoldList:
        return ui::tlabel(AboutContent::listText(b.items), {.px = 13, .weight = 700, .color = AppTheme::textBrown, .wrap = true});
    case AboutBlock::Kind::Highlight: return highlightBox(b.text, b.icon);
    // The heading comes from b.text and sits beside the bulb, while b.items become separate
    // wrapped labels below it. With no items the box holds just its heading.
    case AboutBlock::Kind::Example: {
        auto *box = new Card;
        box->fill(AppTheme::color(AppTheme::highlightFill)).border(AppTheme::color(AppTheme::highlightBorder), 1).radius(12);
        auto *l = new QVBoxLayout(box);
        l->setContentsMargins(16, 14, 16, 14);
        l->setSpacing(8);
        auto *h = new QHBoxLayout;
        h->setSpacing(10);
        h->addWidget(icons::label(u"lightbulb", 22, AppTheme::color(AppTheme::amber)));
        h->addWidget(ui::tlabel(b.text, {.px = 14, .weight = 700, .color = AppTheme::textBrown, .wrap = true}), 1);
        l->addLayout(h);
        for (const QString &p : b.items) l->addWidget(ui::tlabel(p, {.px = 13, .color = AppTheme::textBodySoft, .wrap = true}));
        return box;
    }
    case AboutBlock::Kind::Notice: {
        auto *box = new Card;
        box->fill(AppTheme::color(AppTheme::noticeFill)).border(AppTheme::color(AppTheme::noticeBorder), 1).radius(10);
        auto *l = new QHBoxLayout(box);
        l->setContentsMargins(14, 12, 14, 12);
        l->setSpacing(12);
        l->addWidget(icons::label(u"warning", 22, AppTheme::color(AppTheme::danger)), 0, Qt::AlignTop);
        l->addWidget(ui::tlabel(b.text, {.px = 12, .color = AppTheme::noticeText, .wrap = true}), 1);
        return box;
    }
    case AboutBlock::Kind::Branches: {
        auto *w = new QWidget;
        auto *g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(12);
        const auto &tiles = AboutContent::branches();
        // Tiles fill a grid of two columns from left to right: i / 2 is the row and i % 2 the
        // column, so tile 5 lands in row 2, column 1. An odd count leaves the last right-hand cell
        // empty.
        for (int i = 0; i < tiles.size(); ++i) {
            auto *t = new Card;
            t->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::divider), 1).radius(10);
            // The cap keeps a tile readable on a wide page, where half of the content width could
            // otherwise stretch it further.
            t->setMaximumWidth(440);
            auto *tl = new QHBoxLayout(t);
            tl->setContentsMargins(14, 12, 14, 12);
            tl->setSpacing(12);
            tl->addWidget(icons::label(tiles[i].icon, 26, AppTheme::color(AppTheme::iconRust)), 0, Qt::AlignTop);
            auto *c = new QVBoxLayout;
            c->setSpacing(3);
            c->addWidget(ui::tlabel(tiles[i].name, {.px = 14, .weight = 700, .color = AppTheme::maroon}));
            c->addWidget(ui::tlabel(tiles[i].text, {.px = 12, .color = AppTheme::textSoft, .wrap = true}));
            tl->addLayout(c, 1);
            g->addWidget(t, i / 2, i % 2);
        }
        return w;
    }
    case AboutBlock::Kind::Platforms: {
        auto [w, r] = bareRow(8);
        for (const AboutTile &p : AboutContent::platforms()) {
            auto *chip = new Card;
            chip->fill(AppTheme::color(AppTheme::highlightFill)).border(AppTheme::color(AppTheme::highlightBorder), 1).radius(8);
            auto *cl = new QHBoxLayout(chip);
            cl->setContentsMargins(10, 6, 12, 6);
            cl->setSpacing(6);
            cl->addWidget(icons::label(p.icon, 14, AppTheme::color(AppTheme::textBrown)));
            // Long names take two lines rather than widen the page.
            cl->addWidget(ui::tlabel(p.name, {.px = 12, .weight = 700, .color = AppTheme::textBrown, .wrap = true}));
            r->addWidget(chip);
        }
        // The stretch takes the spare width, so the chips stay together at the left instead of
        // spreading over the row.
        r->addStretch(1);
        return w;
    }
    case AboutBlock::Kind::Differences: {
        auto [w, c] = bareColumn(8);
        for (const AboutTile &d : AboutContent::differences()) {
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->addWidget(icons::label(u"check_circle", 20, AppTheme::color(AppTheme::success)), 0, Qt::AlignTop);
            // One rich-text line of our own fixed texts, in the interface language.
            auto *l = new QLabel;
            // The format is set outright because the label holds two differently coloured spans;
            // automatic detection is not relied on.
            l->setTextFormat(Qt::RichText);
            // The text is composed again on a language switch, since the markup mixes two
            // translated parts. The tile is captured by value, so the handler does not depend on
            // the loop's reference. Both parts are HTML-escaped, or a "&" or "<" in a translation
            // would be read as markup. The four values go into one arg() call, which replaces all
            // markers in one pass, so a "%1" inside a translated text stays as it is.
            onTranslationsChanged(l, [l, d] {
                l->setText(QStringLiteral("<span style='color:%1;font-weight:700'>%2: </span><span style='color:%3'>%4</span>")
                               .arg(AppTheme::color(AppTheme::maroon).name(), ui::tr(d.name).toHtmlEscaped(),
                                    AppTheme::color(AppTheme::textMuted).name(), ui::tr(d.text).toHtmlEscaped()));
            });
            l->setWordWrap(true);
            l->setFont(AppTheme::font(13));
            l->setObjectName(QStringLiteral("difference"));
            row->addWidget(l, 1);
            c->addLayout(row);
        }
        return w;
    }
    }
    // Reached by a kind that no case above handles. An empty widget is returned rather than null
    // because sectionCard adds the result to its layout without a check.
    return new QWidget;
}

// Stacks a header row, a divider and the card's blocks in their list order. The object name
// carries the number, so card 3 is "aboutCard3" and can be found by name; two cards with one
// number would share a name.
Card *sectionCard(const AboutCard &card) {
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::divider), 1).radius(14);
    c->shadow(AppTheme::color(AppTheme::warmShadow), 12, 2);
    c->setObjectName(QStringLiteral("aboutCard%1").arg(card.number));
    auto *col = new QVBoxLayout(c);
    col->setContentsMargins(20, 16, 20, 18);
    col->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    auto *badge = ui::plainLabel(QString::number(card.number), {.px = 14, .weight = 700, .color = AppTheme::gold,
                                                                 .align = Qt::AlignCenter});
    // The fixed square gives the badge the same size for one and two digits. Its background and
    // rounded corners come from the screen's style sheet, which selects it by the object name
    // "cardNumber".
    badge->setFixedSize(32, 32);
    badge->setObjectName(QStringLiteral("cardNumber"));
    head->addWidget(badge);
    head->addWidget(icons::label(card.icon, 22, AppTheme::color(AppTheme::amber)));
    head->addWidget(ui::tlabel(card.title, {.px = 16, .weight = 700, .color = AppTheme::maroon, .wrap = true}), 1);
    col->addLayout(head);
    col->addWidget(new Divider);
    for (const AboutBlock &b : card.blocks) col->addWidget(blockView(b));
    return c;
}

// Makes the gold button of the closing banner. The host is both the parent handed to
// openDedication and the context of the connection, so the click handler is dropped when the host
// is destroyed. The address of the services is kept, not a copy, so the caller must pass the
// long-lived object.
QPushButton *dedicationButton(const AppServices &s, QWidget *host) {
    // "&" would mark a mnemonic in a button's text.
    auto *b = makeButton(ButtonKind::Primary, QString());
    b->setObjectName(QStringLiteral("closingDedication"));
    b->setIcon(icons::icon(u"school", AppTheme::color(AppTheme::maroon), 18));
    // The button is created with an empty text and gets its label here, and again after each
    // language switch. The text passes through buttonText because of the "&" in it.
    onTranslationsChanged(b, [b] { b->setText(buttonText(ui::tr(QStringLiteral("View Mentors & Divine Dedication")))); });
    const AppServices *sp = &s;
    QObject::connect(b, &QPushButton::clicked, host, [sp, host] { openDedication(host, *sp); });
    return b;
}

} // namespace

// Builds the page from top to bottom; the order of the addWidget calls is the order on screen. The
// style sheet is set on the screen itself and reaches the badges and the button through their
// object names, so renaming one of those objects loses its look without any error.
AboutVeltranaScreen::AboutVeltranaScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("AboutVeltranaScreen"));
    // The screen's one sheet: the cards' number badges, the hero's badge and
    // the closing card's gold pill on maroon.
    setStyleSheet(QStringLiteral("QLabel#cardNumber { background: %1; color: %2; border-radius: 8px; }"
                                 "QLabel#freeBadge { color: %2; border: 1px solid %2; border-radius: 10px; padding: 4px 12px;"
                                 " background: %3; }"
                                 "QPushButton#closingDedication { background: %2; color: %1; border: none; border-radius: 20px;"
                                 " padding: 10px 22px; font-weight: 700; font-size: 14px; }"
                                 "QPushButton#closingDedication:hover { background: %4; }")
                      .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::goldBadge),
                           AppTheme::css(AppTheme::goldHover)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new Scaffold;
    outer->addWidget(frame);
    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    bar->setLeading(AppBar::Leading::Back);
    auto [title, tl] = bareRow(10);
    // The second argument pair names the image and its size; the lambda supplies a star icon to
    // stand in for the image.
    tl->addWidget(assetImage(services.assets.get(), QStringLiteral("images/morvik_tilak.png"), 26,
                             [] { return icons::label(u"auto_awesome", 22, AppTheme::color(AppTheme::gold)); }));
    tl->addWidget(ui::tlabel(QStringLiteral("About Veltrana"), {.px = 18, .weight = 700, .color = AppTheme::onPrimary}));
    tl->addStretch(1);
    bar->setTitleWidget(title);
    // The action's handler needs a pointer to the services that stays valid after the constructor,
    // so it is taken from the member rather than from the parameter.
    const AppServices *sp = &m_services;
    QToolButton *mentors = bar->addAction(QStringLiteral("school_rounded"), QString(),
                                          [this, sp] { openDedication(this, *sp); }, AppTheme::color(AppTheme::gold));
    onTranslationsChanged(mentors, [mentors] { mentors->setToolTip(ui::tr(QStringLiteral("Mentors Tribute"))); });
    mentors->setObjectName(QStringLiteral("mentorsTribute"));
    frame->setAppBar(bar);

    auto *scroll = new ScrollPage(
        {.margins = {16, 20, 16, 36}, .maxContentWidth = 1000, .spacing = 16, .background = AppTheme::hubBg});
    // resizeEvent reaches the page margins through this widget's layout, so it has to be stored
    // before the screen receives its first size.
    m_holder = scroll->widget();
    QVBoxLayout *col = scroll->contentLayout();

    auto *hero = new Card;
    hero->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).border(AppTheme::color(AppTheme::goldDeep), 1).radius(16);
    hero->shadow(AppTheme::color(AppTheme::heroCardShadow), 22, 4);
    auto *hl = new QVBoxLayout(hero);
    hl->setContentsMargins(24, 20, 24, 22);
    hl->setSpacing(12);
    auto *top = new QHBoxLayout;
    top->addWidget(brandLogo(services.assets.get(), 52, {.textPx = 26}));
    top->addStretch(1);
    auto *badge = ui::tlabel(QStringLiteral("100% Free & Open Jyotish"), {.px = 12, .weight = 700, .color = AppTheme::gold});
    badge->setObjectName(QStringLiteral("freeBadge"));
    top->addWidget(badge);
    hl->addLayout(top);
    hl->addWidget(ui::tlabel(AboutContent::heroHeading(), {.px = 18, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    hl->addWidget(ui::tlabel(AboutContent::heroParagraph(), {.px = 14, .color = AppTheme::onPrimary, .wrap = true}));
    col->addWidget(hero);
    col->addSpacing(4);
    // One card is added per entry, in the order AboutContent lists them. The number shown comes
    // from the entry itself and not from its position, so reordering the list does not renumber
    // the cards.
    for (const AboutCard &c : AboutContent::cards()) col->addWidget(sectionCard(c));
    col->addSpacing(8);

    auto *closing = new Card;
    closing->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonBanner)).border(AppTheme::color(AppTheme::goldDeep), 1).radius(16);
    closing->shadow(AppTheme::color(AppTheme::heroCardShadow), 22, 4);
    auto *cl = new QVBoxLayout(closing);
    cl->setContentsMargins(24, 24, 24, 24);
    cl->setSpacing(10);
    cl->addWidget(ui::tlabel(QStringLiteral("Welcome to Veltrana"), {.px = 22, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter}));
    cl->addWidget(ui::tlabel(QStringLiteral("Understand Your Karma. Recognize Your Opportunities. Navigate Your Life."),
                             {.px = 14, .color = AppTheme::onPrimary, .wrap = true, .align = Qt::AlignCenter}));
    cl->addWidget(ui::tlabel(QStringLiteral("Explore Astrology. Understand Your Karma. Make Conscious Choices."),
                             {.px = 13, .color = AppTheme::goldPale, .italic = true, .wrap = true, .align = Qt::AlignCenter}));
    cl->addSpacing(6);
    cl->addWidget(dedicationButton(services, this), 0, Qt::AlignHCenter);
    col->addWidget(closing);
    frame->setBody(scroll);
}

// Recomputes the left and right margins from the new width. The top 20 and bottom 36 repeat the
// values given to ScrollPage in the constructor; a change there must be made here as well, or the
// first resize will undo it.
void AboutVeltranaScreen::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    const int m = responsive::sideMargin(e->size().width());
    m_holder->layout()->setContentsMargins(m, 20, m, 36);
}

} // namespace vt

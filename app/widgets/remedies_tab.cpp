/*
 * Builds the remedies page for one chart as a tree of widgets that is thrown away and made again
 * when the chart, section, planet filter or layout changes. rebuild is the centre: it gets the
 * layout from layoutKey, asks remediesTabView for plain view data and hands that to the free
 * builder functions, which keep no state. Clicks come back through callbacks into the tab's
 * setters, which store the new choice and rebuild. The copy mark is the exception:
 * refreshCopyButtons restyles the existing buttons, found by object name, so the page stays as it
 * is.
 */
#include "widgets/remedies_tab.h"

#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/japa_mala.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/remedies_tab_model.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace vt {

namespace {

// The alpha given here replaces whatever alpha the colour itself carries. It runs from 0 to 255,
// so 90 is about 35 % and 12 about 5 %.
QColor _tint(QRgb c, int alpha)
{
    QColor q = QColor::fromRgba(c);
    q.setAlpha(alpha);
    return q;
}

// Style sheets need the colour as text. The alpha goes in as the same 0 to 255 number: a tint of
// 18 on pure red gives rgba(255,0,0,18), about 7 % opaque.
QString _cssTint(QRgb c, int alpha)
{
    const QColor q = _tint(c, alpha);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(q.red()).arg(q.green()).arg(q.blue()).arg(alpha);
}

// Wrapping is fixed on here, so a label made this way grows taller when its column narrows; texts
// that must stay on one line call ui::tlabel directly with maxLines.
QLabel *_text(const QString &t, int px, QRgb color, int weight = 400, bool italic = false)
{
    return ui::tlabel(t, {.px = px, .weight = weight, .color = color, .italic = italic, .wrap = true});
}

Card *_card(QColor fill, QColor border, qreal borderWidth = 1, int radius = 14)
{
    auto *c = new Card;
    c->fill(fill).border(border, borderWidth).radius(radius);
    return c;
}

// A tinted note with an icon in front.
QWidget *_note(const QString &icon, const QString &text, QRgb accent, QRgb fill)
{
    auto *c = _card(AppTheme::color(fill), _tint(accent, 90), 1, 12);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(14, 12, 14, 12);
    h->addWidget(icons::label(icon, 20, AppTheme::color(accent)), 0, Qt::AlignTop);
    h->addWidget(_text(text, 13, accent, 600), 1);
    return c;
}

// A small pill: icon and one elided line in the planet colour.
QWidget *_quickPill(const QString &icon, const QString &text, QRgb color)
{
    auto *w = new QWidget;
    // The style sheet below selects by this name, so its border and background stay off the icon
    // and text labels inside the pill.
    w->setObjectName(QStringLiteral("quickPill"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#quickPill { background: %1; border: 1px solid %2; border-radius: 12px; }")
                         .arg(_cssTint(color, 18), _cssTint(color, 90)));
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(8, 5, 10, 5);
    h->setSpacing(5);
    h->addWidget(icons::label(icon, 14, QColor::fromRgba(color)));
    h->addWidget(ui::tlabel(text, {.px = 12, .weight = 600, .color = color, .maxLines = 1}), 1);
    return w;
}

// The icon is optional: with an empty name the tag holds its text alone.
QWidget *_tag(const QString &text, QRgb fg, QRgb bg, const QString &icon = {})
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("tag"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#tag { background: %1; border-radius: 9px; }").arg(AppTheme::css(bg)));
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(8, 3, 8, 3);
    h->setSpacing(4);
    if (!icon.isEmpty())
        h->addWidget(icons::label(icon, 13, AppTheme::color(fg)));
    h->addWidget(ui::tlabel(text, {.px = 11, .weight = 700, .color = fg}));
    // Maximum keeps the tag no wider than its content needs, so a row with spare room does not
    // stretch it into a bar.
    w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return w;
}

// Widgets flowing in rows of `columns`, `gap` apart.
QWidget *_grid(const QList<QWidget *> &items, int columns, int gapX, int gapY)
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(gapX);
    g->setVerticalSpacing(gapY);
    // Filled row by row: with 2 columns, item 3 goes to row 1, column 1, and item 4 starts row 2.
    // columns must be at least 1 because it divides; an empty list gives an empty widget.
    for (int i = 0; i < items.size(); ++i)
        g->addWidget(items[i], i / columns, i % columns);
    // Empty columns get their stretch as well, so a single card in a two-column grid takes the
    // left half instead of the full width.
    for (int c = 0; c < columns; ++c)
        g->setColumnStretch(c, 1);
    return w;
}

// The two things a card cannot do by itself, filled in by rebuild with lambdas that call into the
// tab. Buttons capture a copy of the whole struct, because the one in rebuild is a local that is
// gone before a click arrives.
struct CardActions {
    std::function<void(const QString &planet, const QString &text)> copy;
    std::function<void(const RemedyResult &)> japa;
};

// Sets text, icon and colour for both states, so the same button can be switched back and forth
// without being made again. It is called when the button is built and later by refreshCopyButtons.
void _styleCopyButton(QPushButton *b, bool copied)
{
    const QRgb c = copied ? AppTheme::success : AppTheme::amberText;
    b->setText(ui::tr(copied ? QStringLiteral("Copied!") : QStringLiteral("Copy Mantra")));
    b->setIcon(icons::icon(copied ? QStringLiteral("check") : QStringLiteral("content_copy"), AppTheme::color(c), 16));
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 10px; padding: 7px 12px;"
                                    " background: white; font-weight: 600; }")
                         .arg(AppTheme::css(c)));
}

// copied is the planet whose mantra was copied last, or empty when no mark is due. The Devanagari
// line and the second mantra are left out when empty, while v.mantra gets its label regardless.
QWidget *_mantraBox(const RemedyCardView &v, const QString &copied, const CardActions &a)
{
    auto *box = _card(AppTheme::color(AppTheme::amberWash), AppTheme::color(AppTheme::amberEdge), 1, 12);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(14, 12, 14, 12);
    col->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("music_note"), 18, AppTheme::color(AppTheme::amberText)));
    head->addWidget(ui::tlabel(QStringLiteral("Vedic Beej Mantra (वैदिक मन्त्र)"),
                               {.px = 13, .weight = 700, .color = AppTheme::amberDeep}),
                    1);
    head->addWidget(_tag(v.japaBadge, AppTheme::onPrimary, AppTheme::amberText));
    col->addLayout(head);
    if (!v.devanagariMantra.isEmpty())
        col->addWidget(ui::plainLabel(v.devanagariMantra, {.px = 18, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    col->addWidget(ui::plainLabel(v.mantra, {.px = 13, .color = AppTheme::textMuted, .italic = true, .wrap = true}));
    if (!v.secondMantra.isEmpty())
        col->addWidget(ui::plainLabel(v.secondMantra, {.px = 12, .color = AppTheme::textSoft, .wrap = true}));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto *copy = new QPushButton;
    // refreshCopyButtons finds the button through this name and reads the planet from the part
    // after the colon, so the prefix has to match the one used there.
    copy->setObjectName(QStringLiteral("copy:") + v.planet);
    copy->setCursor(Qt::PointingHandCursor);
    // Styled from the stored mark, so a rebuild while the mark is up, say after a resize, does not
    // lose "Copied!".
    _styleCopyButton(copy, copied == v.planet);
    // Planet and text are copied into the lambda, as v belongs to a list that is gone once rebuild
    // returns.
    QObject::connect(copy, &QPushButton::clicked, copy, [a, p = v.planet, t = v.copyText] { a.copy(p, t); });
    auto *japa = new QPushButton(ui::tr(QStringLiteral("Chant 108 Japa")));
    japa->setObjectName(QStringLiteral("japa:") + v.planet);
    japa->setCursor(Qt::PointingHandCursor);
    japa->setIcon(icons::icon(QStringLiteral("touch_app"), AppTheme::color(AppTheme::gold), 16));
    japa->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border-radius: 10px; padding: 8px 12px;"
                                       " font-weight: 600; }")
                            .arg(AppTheme::css(AppTheme::maroon)));
    // The button keeps this pointer and not the card view, so the RemedyResult behind it has to
    // outlive the button. It must not be null either, since the click dereferences it.
    const RemedyResult *row = v.row;
    QObject::connect(japa, &QPushButton::clicked, japa, [a, row] { a.japa(*row); });
    buttons->addWidget(copy, 1);
    buttons->addWidget(japa, 1);
    col->addLayout(buttons);
    return box;
}

QWidget *_sectionTile(QRgb color, const RemedyTile &t)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto *iconBox = new QLabel;
    iconBox->setFixedSize(30, 30);
    iconBox->setAlignment(Qt::AlignCenter);
    // Drawn at the label's pixel ratio so that the 17 px glyph stays sharp on high-density
    // screens.
    iconBox->setPixmap(icons::pixmap(t.icon, QColor::fromRgba(color), 17, iconBox->devicePixelRatioF()));
    iconBox->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(_cssTint(color, 28)));
    h->addWidget(iconBox, 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(_text(t.title, 13, AppTheme::textDark, 700));
    v->addWidget(_text(t.body, 12, AppTheme::textBody));
    h->addLayout(v, 1);
    return w;
}

// Assembles one planet's card from top to bottom: tinted header, diagnosis, pills, mantra box,
// then one tile per entry of v.tiles. v.color drives the border, header, badge, pills and tile
// icons, so these change together, while the mantra box keeps its own amber.
QWidget *_remedyCard(const RemedyCardView &v, const QString &copied, const CardActions &a)
{
    auto *card = _card(Qt::white, QColor::fromRgba(v.color), 1.5, 16);
    card->setObjectName(QStringLiteral("remedyCard:") + v.planet);
    auto *col = new QVBoxLayout(card);
    // No side margins here, so the header tint reaches the card's edges; the body further down
    // brings its own 14 px. For the same reason the header rounds its top corners itself, at 15
    // against the card's 16, or it would paint square corners over the card's round ones.
    col->setContentsMargins(0, 0, 0, 14);
    col->setSpacing(10);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("remedyHead"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#remedyHead { background: %1; border-top-left-radius: 15px;"
                                         " border-top-right-radius: 15px; }")
                              .arg(_cssTint(v.color, 22)));
    auto *hh = new QHBoxLayout(header);
    hh->setContentsMargins(14, 12, 14, 12);
    hh->setSpacing(12);
    auto *badge = new QLabel(v.badge);
    // 40 by 40 with a radius of 20 makes the badge a circle, so size and radius have to change
    // together.
    badge->setFixedSize(40, 40);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(AppTheme::font(14, QFont::Bold));
    badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 20px;").arg(AppTheme::css(v.color)));
    hh->addWidget(badge, 0, Qt::AlignTop);
    auto *hv = new QVBoxLayout;
    hv->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(ui::tlabel(v.title, {.px = 16, .weight = 700, .color = v.color}));
    titleRow->addWidget(ui::plainLabel(v.devanagariName, {.px = 13, .color = AppTheme::textFaint}));
    titleRow->addStretch(1);
    hv->addLayout(titleRow);
    // The Combust and Retrograde tags hang on the placement row: without a placement text neither
    // is shown, even if its flag is set.
    if (!v.placement.isEmpty()) {
        auto *place = new QHBoxLayout;
        place->setSpacing(6);
        place->addWidget(ui::tlabel(v.placement, {.px = 12, .weight = 600, .color = AppTheme::textMuted}));
        if (v.combust)
            place->addWidget(_tag(QStringLiteral("Combust"), AppTheme::onPrimary, AppTheme::danger));
        if (v.retrograde)
            place->addWidget(_tag(QStringLiteral("Retrograde"), AppTheme::onPrimary, AppTheme::violet));
        place->addStretch(1);
        hv->addLayout(place);
    }
    hh->addLayout(hv, 1);
    col->addWidget(header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(14, 0, 14, 0);
    body->setSpacing(10);
    auto *diag = new QHBoxLayout;
    diag->addWidget(icons::label(QStringLiteral("insights"), 17, QColor::fromRgba(v.color)), 0, Qt::AlignTop);
    diag->addWidget(_text(v.diagnosis, 12, AppTheme::textBody, 600), 1);
    body->addLayout(diag);
    body->addWidget(new Divider);
    // Matched to the pills by position, so the order of v.quickPills decides which icon a text
    // gets. The modulo below keeps longer lists inside the array: a fifth pill, index 4, starts
    // over with "diamond".
    static const char *pillIcons[] = {"diamond", "circle", "temple_hindu", "volunteer_activism"};
    QList<QWidget *> pills;
    for (int i = 0; i < v.quickPills.size(); ++i)
        pills << _quickPill(QString::fromLatin1(pillIcons[i % 4]), v.quickPills[i], v.color);
    body->addWidget(_grid(pills, 2, 8, 8));
    body->addWidget(_mantraBox(v, copied, a));
    for (const RemedyTile &t : v.tiles)
        body->addWidget(_sectionTile(v.color, t));
    col->addLayout(body);
    // Cards in one grid row share the height of the taller one. The stretch takes up the
    // difference below the content, so the shorter card's parts are not pulled apart.
    col->addStretch(1);
    return card;
}

// twoUp is decided in layoutKey. The cards keep the order of the list and read from left to right,
// then down.
QWidget *_cardGrid(const QList<RemedyCardView> &cards, bool twoUp, const QString &copied, const CardActions &a)
{
    QList<QWidget *> items;
    for (const RemedyCardView &c : cards)
        items << _remedyCard(c, copied, a);
    return _grid(items, twoUp ? 2 : 1, 16, 16);
}

// One bullet row per entry of texts; an empty list leaves the title standing alone.
QWidget *_channelColumn(const QString &title, const QStringList &texts, QRgb accent, QRgb fill)
{
    auto *c = _card(AppTheme::color(fill), _tint(accent, 70), 1, 10);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(5);
    v->addWidget(_text(title, 13, accent, 700));
    for (const QString &t : texts) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(ui::plainLabel(QStringLiteral("•"), {.px = 13, .weight = 700, .color = accent}), 0, Qt::AlignTop);
        row->addWidget(_text(t, 12, AppTheme::textBody), 1);
        v->addLayout(row);
    }
    // Side by side the columns are equally tall, and this keeps the shorter lists at the top.
    v->addStretch(1);
    return c;
}

// page is the tab itself. It anchors the snackbar instead of the copy button, because a rebuild
// may replace the button while the message is still up.
QWidget *_anchorsCard(const KarmaCardView &k, QWidget *page)
{
    auto *c = _card(AppTheme::color(AppTheme::lilacFill), AppTheme::color(AppTheme::lilacBorder), 1, 10);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("shield"), 17, AppTheme::color(AppTheme::violet)), 0, Qt::AlignTop);
    head->addWidget(_text(QStringLiteral("SUPPLEMENTARY VEDIC ANCHORS (To steady the nervous system during action):"), 12,
                          AppTheme::violet, 700),
                    1);
    v->addLayout(head);
    // Heads and benefits are parallel lists read with one index, so rudrakshaBenefits needs at
    // least as many entries as rudrakshaHeads.
    for (int i = 0; i < k.rudrakshaHeads.size(); ++i) {
        // Shown as written: the rows name beads and deities in their own words.
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(ui::plainLabel(k.rudrakshaHeads[i], {.px = 12, .weight = 700, .color = AppTheme::textDark}), 0,
                       Qt::AlignTop);
        row->addWidget(ui::plainLabel(k.rudrakshaBenefits[i], {.px = 12, .color = AppTheme::textBody, .wrap = true}), 1);
        v->addLayout(row);
    }
    for (const KarmaMantraView &m : k.mantras) {
        auto *box = _card(Qt::white, AppTheme::color(AppTheme::lilacBorder), 1, 8);
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(10, 8, 6, 8);
        h->addWidget(ui::plainLabel(QStringLiteral("🕉️"), {.px = 18}), 0, Qt::AlignTop);
        auto *lines = new QVBoxLayout;
        lines->setSpacing(2);
        lines->addWidget(_text(m.line, 12, AppTheme::textDark, 600));
        lines->addWidget(ui::plainLabel(m.devanagari, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
        lines->addWidget(_text(m.rosary, 11, AppTheme::textMuted));
        h->addLayout(lines, 1);
        auto *copy = new QPushButton;
        // There is no colon in this name, which keeps these buttons out of refreshCopyButtons: it
        // looks for the prefix "copy:" and would otherwise give them the text and look of the
        // planet buttons. They confirm with a snackbar instead.
        copy->setObjectName(QStringLiteral("copyMantra"));
        copy->setFlat(true);
        copy->setCursor(Qt::PointingHandCursor);
        copy->setIcon(icons::icon(QStringLiteral("content_copy"), AppTheme::color(AppTheme::violet), 18));
        copy->setToolTip(QStringLiteral("Copy Mantra"));
        QPointer<QWidget> anchor = page;
        // m is captured by value because the view data is gone by the time of a click. The
        // clipboard is filled before the page is checked, so the copy does not depend on the
        // message being shown.
        QObject::connect(copy, &QPushButton::clicked, copy, [anchor, m] {
            QGuiApplication::clipboard()->setText(m.copyText);
            if (anchor)
                Snackbar::show(anchor, ui::tr(QStringLiteral("Copied %1 to clipboard!").arg(m.name)),
                               AppTheme::color(AppTheme::toastNeutral), 2000);
        });
        h->addWidget(copy, 0, Qt::AlignTop);
        v->addWidget(box);
    }
    return c;
}

// One box per audit, with malefic choosing danger or success as its tone. The tone sets the
// border, the faint fill and both tags, the second with its colours swapped so that place and
// deity can be told apart.
QWidget *_auditCard(const KarmaCardView &k)
{
    auto *c = _card(Qt::white, AppTheme::color(AppTheme::tileBorder), 1, 10);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("history"), 17, AppTheme::color(AppTheme::maroonText)), 0, Qt::AlignTop);
    head->addWidget(_text(QStringLiteral("D60 SHASHTIAMSA DEEP PAST-LIFE ROOT AUDIT & PRAYASCHITTA:"), 12,
                          AppTheme::maroonText, 700),
                    1);
    v->addLayout(head);
    for (const KarmaAuditView &a : k.audits) {
        const QRgb tone = a.malefic ? AppTheme::danger : AppTheme::success;
        auto *box = _card(_tint(tone, 12), QColor::fromRgba(tone), 1, 8);
        auto *bv = new QVBoxLayout(box);
        bv->setContentsMargins(10, 8, 10, 8);
        bv->setSpacing(5);
        auto *tags = new QHBoxLayout;
        tags->setSpacing(6);
        tags->addWidget(_tag(a.placeTag, AppTheme::onPrimary, tone));
        tags->addWidget(_tag(a.deityTag, tone, AppTheme::onPrimary));
        tags->addStretch(1);
        bv->addLayout(tags);
        bv->addWidget(_text(a.rootCause, 12, a.malefic ? AppTheme::noticeText : AppTheme::textBody, 600));
        auto *atone = new QHBoxLayout;
        atone->addWidget(ui::plainLabel(QStringLiteral("🌱"), {.px = 13}), 0, Qt::AlignTop);
        atone->addWidget(_text(a.atonement, 12, AppTheme::successDeep, 600), 1);
        bv->addLayout(atone);
        v->addWidget(box);
    }
    return c;
}

// critical shows in several places at once: border colour and width, header fill, house tag,
// occupants line and the extra warning tag. sideBySide is worked out in layoutKey, and page is
// passed through to _anchorsCard for its snackbar.
QWidget *_karmaCard(const KarmaCardView &k, bool sideBySide, QWidget *page)
{
    const QRgb edge = k.critical ? AppTheme::danger : AppTheme::tileBorder;
    auto *card = _card(Qt::white, AppTheme::color(edge), k.critical ? 2.0 : 1.0, 16);
    card->setObjectName(QStringLiteral("karmaHouse:%1").arg(k.house));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(0, 0, 0, 14);
    col->setSpacing(10);
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("karmaHead"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#karmaHead { background: %1; border-top-left-radius: 15px;"
                                         " border-top-right-radius: 15px; }")
                              .arg(k.critical ? AppTheme::css(AppTheme::noticeFill) : AppTheme::css(AppTheme::cream)));
    auto *hh = new QHBoxLayout(header);
    hh->setContentsMargins(14, 12, 14, 12);
    hh->setSpacing(10);
    hh->addWidget(_tag(k.tag, AppTheme::onPrimary, k.critical ? AppTheme::danger : AppTheme::maroonText), 0, Qt::AlignTop);
    auto *hv = new QVBoxLayout;
    hv->setSpacing(3);
    hv->addWidget(_text(k.title, 15, AppTheme::maroonText, 700));
    hv->addWidget(_text(k.occupants, 12, k.critical ? AppTheme::danger : AppTheme::textMuted, 600));
    hh->addLayout(hv, 1);
    if (k.critical)
        hh->addWidget(_tag(QStringLiteral("High Karmic Pressure"), AppTheme::onPrimary, AppTheme::danger,
                           QStringLiteral("warning")),
                      0, Qt::AlignTop);
    col->addWidget(header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(14, 0, 14, 0);
    body->setSpacing(10);
    auto *shadow = _card(AppTheme::color(AppTheme::amberWash), AppTheme::color(AppTheme::amberEdge), 1, 10);
    auto *sv = new QVBoxLayout(shadow);
    sv->setContentsMargins(12, 10, 12, 10);
    auto *sh = new QHBoxLayout;
    sh->addWidget(icons::label(QStringLiteral("bolt"), 17, AppTheme::color(AppTheme::amberText)), 0, Qt::AlignTop);
    sh->addWidget(_text(QStringLiteral("UNCONSCIOUS MANIFESTATION IF ENERGY IS NOT CHANNELIZED:"), 12, AppTheme::amberDeep, 700),
                  1);
    sv->addLayout(sh);
    sv->addWidget(_text(k.shadow, 12, AppTheme::textBody));
    body->addWidget(shadow);

    // Built before the layout is chosen, because both branches below place the same three widgets.
    // They have no parent until col->addLayout(body) hands the content over to the card.
    QList<QWidget *> columns{
        _channelColumn(QStringLiteral("💼 Recommended Vocations"), k.professions, AppTheme::lkBlue, AppTheme::lkBlueFill),
        _channelColumn(QStringLiteral("🤝 Selfless Seva (Nishkama)"), k.seva, AppTheme::success, AppTheme::successMist),
        _channelColumn(QStringLiteral("🧘 Daily Micro-Habits"), k.habits, AppTheme::amberText, AppTheme::amberWash)};
    // Equal stretch gives the columns the same share of the row. The arrangement is fixed once
    // built; a change of width switches it through a rebuild.
    if (sideBySide) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        for (QWidget *c : columns)
            row->addWidget(c, 1);
        body->addLayout(row);
    } else {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(10);
        for (QWidget *c : columns)
            stack->addWidget(c);
        body->addLayout(stack);
    }
    // The anchors card is added even if the house has no beads or mantras, and then shows just its
    // heading; the audit card is left out when there is nothing to list.
    body->addWidget(_anchorsCard(k, page));
    if (!k.audits.isEmpty())
        body->addWidget(_auditCard(k));
    col->addLayout(body);
    return card;
}

// Fixed text that does not depend on the chart; rebuild places it once, above the karma cards.
QWidget *_karmaHeader()
{
    auto *c = new Card;
    c->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonDeep))
        .border(AppTheme::color(AppTheme::goldDeep), 1.5)
        .radius(16);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(12);
    auto *top = new QHBoxLayout;
    top->setSpacing(14);
    auto *ring = icons::label(QStringLiteral("psychology"), 28, AppTheme::color(AppTheme::gold));
    // 50 px with a radius of 25 turns the border into a ring around the icon.
    ring->setFixedSize(50, 50);
    ring->setAlignment(Qt::AlignCenter);
    ring->setStyleSheet(QStringLiteral("border: 2px solid %1; border-radius: 25px;").arg(AppTheme::css(AppTheme::goldDeep)));
    top->addWidget(ring, 0, Qt::AlignTop);
    auto *tv = new QVBoxLayout;
    tv->setSpacing(6);
    tv->addWidget(_text(QStringLiteral("The Supreme Law of Karma Alignment"), 18, AppTheme::gold, 700));
    tv->addWidget(_text(QStringLiteral("\"Karma cannot be neutralized by passive ornaments alone. Planets are Cosmic Accounting "
                                       "Agents. Energy in your chart MUST discharge—if you do not channelize it consciously "
                                       "into your daily work and selfless service, it discharges destructively as illness, "
                                       "dispute, or crisis.\""),
                        13, AppTheme::white90, 400, true));
    top->addLayout(tv, 1);
    v->addLayout(top);
    auto *strip = _card(AppTheme::color(AppTheme::maroonNight), AppTheme::color(AppTheme::goldEdge), 1, 10);
    auto *sh = new QHBoxLayout(strip);
    sh->setContentsMargins(12, 8, 12, 8);
    sh->addWidget(icons::label(QStringLiteral("info"), 17, AppTheme::color(AppTheme::gold)), 0, Qt::AlignTop);
    sh->addWidget(_text(QStringLiteral("Remedy Ratio: 80% Conscious Physical Action (Work + Nishkama Seva) + 20% Vedic Anchors "
                                       "(Rudraksha + Mantra)"),
                        12, AppTheme::goldPale, 600),
                  1);
    v->addWidget(strip);
    return c;
}

QWidget *_banner(const QList<RemedyMetric> &metrics, int columns)
{
    auto *c = new Card;
    c->gradient(AppTheme::color(AppTheme::maroonDeep), AppTheme::color(AppTheme::maroonBanner)).radius(18);
    auto *v = new QVBoxLayout(c);
    // The two 20 px side margins are the 40 that layoutKey subtracts before it asks for the number
    // of metric columns, so both places have to change together.
    v->setContentsMargins(20, 18, 20, 18);
    v->setSpacing(6);
    v->addWidget(_text(QStringLiteral("Vedic Remedial Shastra"), 22, AppTheme::gold, 700));
    v->addWidget(_text(QStringLiteral("Parashari Daivavyapashraya: Beej Mantras • Gemstone Therapy • Rudraksha • Pujas • Dana & "
                                      "Lifestyle"),
                       13, AppTheme::white80));
    v->addSpacing(8);
    QList<QWidget *> tiles;
    for (const RemedyMetric &m : metrics) {
        auto *t = _card(AppTheme::color(AppTheme::whiteTint), AppTheme::color(AppTheme::pillBorder), 1, 12);
        t->setObjectName(QStringLiteral("metric"));
        auto *h = new QHBoxLayout(t);
        h->setContentsMargins(12, 10, 12, 10);
        h->setSpacing(10);
        h->addWidget(icons::label(m.icon, 24, AppTheme::color(m.accent)), 0, Qt::AlignTop);
        auto *tv = new QVBoxLayout;
        tv->setSpacing(2);
        tv->addWidget(ui::tlabel(m.label, {.px = 11, .weight = 600, .color = AppTheme::white70, .maxLines = 1}));
        auto *value = ui::tlabel(m.value, {.px = 17, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1});
        value->setObjectName(QStringLiteral("metricValue"));
        tv->addWidget(value);
        tv->addWidget(ui::tlabel(m.caption, {.px = 11, .color = AppTheme::white70, .maxLines = 1}));
        h->addLayout(tv, 1);
        tiles << t;
    }
    v->addWidget(_grid(tiles, columns, 12, 10));
    return c;
}

// pick receives the key of the clicked pill and leads to selectSection, which rebuilds and so
// replaces the pill that was clicked. That the click has just flipped its checked state does not
// matter therefore: the new pills are checked by comparing their key with selected.
QWidget *_pills(const RemediesTabView &v, const QString &selected, const std::function<void(const QString &)> &pick)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    ChipColors colors;
    colors.selectedFill = AppTheme::color(AppTheme::maroon);
    colors.selectedText = AppTheme::color(AppTheme::onPrimary);
    colors.selectedBorder = AppTheme::color(AppTheme::goldDeep);
    for (const RemedySectionPill &p : v.pills) {
        auto *chip = new Chip(ui::tr(p.label), p.icon);
        chip->colors(colors).textSize(13, p.key == selected ? 700 : 600).padding(8, 14);
        chip->setObjectName(QStringLiteral("section:") + p.key);
        chip->setCheckable(true);
        chip->setChecked(p.key == selected);
        QObject::connect(chip, &QPushButton::clicked, chip, [pick, k = p.key] { pick(k); });
        h->addWidget(chip);
    }
    h->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Scrolled sideways by the wheel; a bar under five pills would only crowd them.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured after the chips are in, as an empty row would give a far smaller hint. The 4 px are
    // slack on top of that height.
    scroll->setFixedHeight(row->sizeHint().height() + 4);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // setWidget hands the row to the scroll area, which deletes it along with itself.
    scroll->setWidget(row);
    return scroll;
}

// Takes the place of the priority cards when that list is empty, so the section is not left bare.
QWidget *_noAfflictions()
{
    auto *c = _card(Qt::white, AppTheme::color(AppTheme::successBorder), 1, 16);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(8);
    v->addWidget(icons::label(QStringLiteral("check_circle"), 40, AppTheme::color(AppTheme::success)), 0, Qt::AlignHCenter);
    auto *h = ui::tlabel(QStringLiteral("No Severe Planetary Afflictions Detected"),
                         {.px = 17, .weight = 700, .color = AppTheme::successText, .wrap = true, .align = Qt::AlignCenter});
    v->addWidget(h);
    v->addWidget(ui::tlabel(QStringLiteral("Your planetary placements do not exhibit severe debility or 8th house combustions. "
                                           "Explore \"Benefic Boosters\" to amplify your Lagna and Yogakaraka vitality."),
                            {.px = 13, .color = AppTheme::textBody, .wrap = true, .align = Qt::AlignCenter}));
    return c;
}

// The fallback section: rebuild shows it for a key that matches none of the sections it names.
// Text and colours are fixed and do not depend on the chart.
QWidget *_gemGuide()
{
    auto *c = _card(Qt::white, AppTheme::color(AppTheme::tileBorder), 1, 16);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("diamond"), 24, AppTheme::color(AppTheme::violet)));
    head->addWidget(_text(QStringLiteral("Classical Vedic Ratna (Gemstone) Rules & Safeguards"), 17, AppTheme::maroonText, 700), 1);
    v->addLayout(head);
    v->addWidget(_text(QStringLiteral("Gemstones act as cosmic magnifying lenses that enhance planetary rays. According to "
                                      "Maharishi Parashara, a gemstone should only be worn for auspicious functional lords "
                                      "(Lagna, 5th, 9th, or Yogakaraka). Never wear gemstones for pure Dusthana lords (6, 8, "
                                      "12) as they amplify malefic obstacles."),
                       13, AppTheme::textBody));
    // The loop below makes one box per row, so a further rule needs just another entry here with
    // its accent and fill.
    const struct {
        const char *title, *text;
        QRgb color, fill;
    } rules[] = {
        {"1. Functional Benefic vs Malefic Principle",
         "Wear gemstones ONLY for favorable house lords (1st, 5th, 9th, 10th). For afflicted planets in 6th, 8th or 12th "
         "houses, pacify them through Japa (Mantra), Stotras and Dana (Charity), NOT gemstones.",
         AppTheme::success, AppTheme::successMist},
        {"2. Metal & Finger Alignment",
         "Every gemstone requires its sympathetic metal (Gold for Sun/Jupiter; Silver for Moon/Venus; Copper for Mars; Iron "
         "for Saturn) and specific energized finger (Ring, Little, Index or Middle).",
         AppTheme::lkBlue, AppTheme::lkBlueFill},
        {"3. Muhurta & Prana Pratishtha",
         "Gemstones must be cleansed in raw cow milk and Ganga jal, consecrated with 108 Beej Mantra recitations on the "
         "auspicious planetary weekday morning during Shukla Paksha (waxing moon).",
         AppTheme::amberText, AppTheme::amberWash}};
    for (const auto &r : rules) {
        auto *box = _card(AppTheme::color(r.fill), _tint(r.color, 80), 1, 10);
        auto *bv = new QVBoxLayout(box);
        bv->setContentsMargins(12, 10, 12, 10);
        bv->setSpacing(4);
        bv->addWidget(_text(QString::fromUtf8(r.title), 13, r.color, 700));
        bv->addWidget(_text(QString::fromUtf8(r.text), 12, AppTheme::textBody));
        v->addWidget(box);
    }
    return c;
}

// Closes the page in each section, since rebuild adds it after the section branches.
QWidget *_philosophy()
{
    auto *c = _card(AppTheme::color(AppTheme::amberWash), AppTheme::color(AppTheme::amberEdge), 1, 16);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(18, 16, 18, 16);
    h->setSpacing(12);
    h->addWidget(icons::label(QStringLiteral("menu_book"), 26, AppTheme::color(AppTheme::amberText)), 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(6);
    v->addWidget(_text(QStringLiteral("Sage Parashara's Doctrine on Astrological Remedies"), 15, AppTheme::amberDeep, 700));
    v->addWidget(_text(QStringLiteral("In the Brihat Parashara Hora Shastra, Sage Parashara emphasizes that karmic afflictions "
                                      "manifest through planetary periods (dashas) and transit configurations. Remedies do not "
                                      "change destiny blindly; rather, through conscious prayer (Daiva), disciplined sacrifice "
                                      "(Yajna), charitable service (Dana), and moral conduct (Achara), they soften past adverse "
                                      "karmas and cultivate inner spiritual resilience."),
                       13, AppTheme::textBody));
    h->addLayout(v, 1);
    return c;
}

} // namespace

// m_page has to exist before rebuild, which reads its scroll bar and fills its layout. The tab may
// not have its final width yet, so this first layout can be provisional; resizeEvent builds it
// again once the key differs.
RemediesTab::RemediesTab(const KundliResult &chart, const Clock &clock, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_clock(clock)
{
    setObjectName(QStringLiteral("remediesTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_page = new ScrollPage(ScrollPage::Look{.spacing = 16, .background = AppTheme::hubBg});
    outer->addWidget(m_page);
    rebuild();
}

// Section, planet filter and copy mark are left alone, so the user stays in the same place and
// sees the new chart's data there.
void RemediesTab::setChart(const KundliResult &chart)
{
    m_chart = chart;
    rebuild();
}

// Rebuilds even for the key already selected: a click on the active pill unchecks it, and the
// rebuild brings back a checked one. A key that rebuild does not know is stored too and leads to
// the gemstone guide.
void RemediesTab::selectSection(const QString &key)
{
    m_section = key;
    rebuild();
}

// Unlike selectSection this returns early for an unchanged value, so the clicked chip has to check
// itself again, which its handler in rebuild does. The filter is kept while other sections are
// shown.
void RemediesTab::setPlanetFilter(const QString &planet)
{
    if (planet == m_filter)
        return;
    m_filter = planet;
    rebuild();
}

// The mark is a single string, so copying for Mars after Sun moves "Copied!" from one button to
// the other. The timer has the tab as its context and is dropped if the tab is destroyed first.
void RemediesTab::copyMantra(const QString &planet, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    m_copied = planet;
    refreshCopyButtons();
    // Each copy clears the mark after 2 s, whichever planet holds it then.
    QTimer::singleShot(2000, this, [this] {
        m_copied.clear();
        refreshCopyButtons();
    });
}

void RemediesTab::refreshCopyButtons()
{
    // mid(5) skips the five characters of "copy:", so "copy:Sun" is compared as "Sun". With
    // m_copied empty no planet matches and the buttons go back to their normal look.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->objectName().startsWith(QLatin1String("copy:")))
            _styleCopyButton(b, b->objectName().mid(5) == m_copied);
}

// The window width decides the layout; the section width the card columns.
int RemediesTab::layoutKey() const
{
    const int win = window() ? window()->width() : width();
    const bool wide = win >= kRemediesWideWindow;
    // 24 and 12 are the page margins that rebuild sets for wide and narrow, and both places must
    // agree. In the wide layout a tab of 1000 px leaves 1000 - 48 = 952.
    const int section = width() - 2 * (wide ? 24 : 12);
    // The metric tiles sit inside the banner's own side margins: of 952 px, 912 are left for them.
    const int metricCols = remedyMetricColumns(section - 40);
    // A card narrower than the section means that there is room for two in a row.
    const bool twoUp = remedyCardWidth(wide, section) < section;
    // 28 is twice the 14 px side margin of the body in _karmaCard: of 952 px, 924 are left for its
    // three columns.
    const bool sideBySide = karmaColumnsSideBySide(section - 28);
    // Packs the answers into one int so that a single comparison tells whether the layout changed.
    // Bits 0 to 2 are the flags and the rest is the metric column count: wide, two-up, not side by
    // side and 4 columns give 1 + 2 + 0 + 32 = 35.
    return (wide ? 1 : 0) | (twoUp ? 2 : 0) | (sideBySide ? 4 : 0) | (metricCols << 3);
}

void RemediesTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Dragging a window edge sends many resizes, but the widgets are replaced just when a
    // threshold is crossed. Within one key the existing layouts stretch by themselves.
    if (layoutKey() != m_builtKey)
        rebuild();
}

void RemediesTab::rebuild()
{
    // Read before the page is emptied, because the scroll bar's range, and with it the value, can
    // shrink once the content is gone.
    const int scroll = m_page->verticalScrollBar()->value();
    // Stored before the widgets change, so that resizeEvent compares against the layout now being
    // built. The next lines unpack it: 35 gives wide and two-up, no side by side, and 35 >> 3 = 4
    // metric columns.
    m_builtKey = layoutKey();
    const bool wide = m_builtKey & 1, twoUp = m_builtKey & 2, sideBySide = m_builtKey & 4;
    const int metricCols = m_builtKey >> 3;
    QVBoxLayout *col = m_page->contentLayout();
    // The page's column layout is reused, so it has to be emptied first or the new content would
    // be added below the old.
    clearLayout(col);
    const int m = wide ? 24 : 12;
    col->setContentsMargins(m, m, m, m);

    // Taken once per rebuild at the clock's current time, so the banner, the pills and the
    // sections fed from v agree with each other. It is a local: a button that needs its data later
    // has to copy it.
    const RemediesTabView v = remediesTabView(m_chart, m_clock.now());
    // The lambdas hold a bare this, which works because the cards sit inside the tab's page and
    // are destroyed along with it.
    const CardActions actions{[this](const QString &p, const QString &t) { copyMantra(p, t); },
                              [this](const RemedyResult &row) { JapaMalaDialog::open(this, row); }};
    col->addWidget(_banner(v.metrics, metricCols));
    col->addWidget(_pills(v, m_section, [this](const QString &k) { selectSection(k); }));

    // The keys are compared as plain text with what selectSection stored, so a pill key renamed in
    // the model needs the same change here, or its pill would open the gemstone guide.
    if (m_section == QLatin1String("karma")) {
        col->addWidget(_karmaHeader());
        for (const KarmaCardView &k : v.karma)
            col->addWidget(_karmaCard(k, sideBySide, this));
    } else if (m_section == QLatin1String("priority")) {
        if (v.priority.isEmpty()) {
            col->addWidget(_noAfflictions());
        } else {
            col->addWidget(_note(QStringLiteral("info"),
                                 QStringLiteral("The following planets have challenging placements (Dusthanas 6/8/12, Neecha, "
                                                "Combust or Nodes). Perform Daivavyapashraya Mantras, Japa & Dana for peace."),
                                 AppTheme::danger, AppTheme::noticeFill));
            col->addWidget(_cardGrid(v.priority, twoUp, m_copied, actions));
        }
    } else if (m_section == QLatin1String("benefics")) {
        col->addWidget(_note(QStringLiteral("verified"),
                             QStringLiteral("Strengthening these auspicious functional benefics empowers vitality, success, "
                                            "luck, and Rajayoga manifest in your life."),
                             AppTheme::success, AppTheme::successMist));
        col->addWidget(_cardGrid(v.benefics, twoUp, m_copied, actions));
    } else if (m_section == QLatin1String("all_planets")) {
        auto *chips = new QWidget;
        auto *h = new QHBoxLayout(chips);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        // "All" is put in front by hand and reaches explorerCards as a filter value, just as the
        // planet names do.
        QStringList names{QStringLiteral("All")};
        for (const RemedyResult *r : AstroRemedies::getAllRemedies())
            names << r->planetName;
        for (const QString &n : names) {
            // The label alone is translated. The object name, the comparison with m_filter and the
            // value passed on use the untranslated name, so filtering does not depend on the
            // language.
            auto *chip = new Chip(ui::tr(n));
            chip->setObjectName(QStringLiteral("filter:") + n);
            chip->setCheckable(true);
            chip->setChecked(n == m_filter);
            chip->textSize(12, n == m_filter ? 700 : 600);
            // A click on the active chip switches it off, and setPlanetFilter then returns without
            // a rebuild, so the chip is checked again here. This comes before the call because a
            // rebuild takes the chip away.
            connect(chip, &QPushButton::clicked, this, [this, chip, n] {
                chip->setChecked(true);
                setPlanetFilter(n);
            });
            h->addWidget(chip);
        }
        h->addStretch(1);
        col->addWidget(chips);
        // These cards do not come from v: explorerCards makes them from the chart and the filter,
        // and it is called just for this section.
        col->addWidget(_cardGrid(explorerCards(m_chart, m_filter), twoUp, m_copied, actions));
    } else {
        col->addWidget(_gemGuide());
    }
    col->addWidget(_philosophy());
    // Takes up the spare height when a section is short, so its content stays at the top.
    col->addStretch(1);
    // A rebuild before the page's first layout pass leaves the scroll area
    // with the old content height; measure again once the new layout stands.
    QTimer::singleShot(0, m_page, [p = QPointer<ScrollPage>(m_page), scroll] {
        if (!p)
            return;
        // The order matters: activate computes the new layout, setting the flag again makes the
        // scroll area measure its content, and the value comes last because a scroll bar cuts it
        // down to its current range. With a saved 800 and an old range ending at 300, setting it
        // earlier would stop at 300. If the new content is shorter than the saved position, the
        // page ends up at its bottom.
        p->contentLayout()->activate();
        p->setWidgetResizable(true);
        p->verticalScrollBar()->setValue(scroll);
    });
}

} // namespace vt

// The Lal Kitab tab's sections after the Teva one: ghat chakra and favourable
// points, planetary status, master remedies, debts and doshas, aspects and
// combinations, and the annual chart.
#include "widgets/charts/lal_kitab_chart.h"

#include "utils/app_theme.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "widgets/follow_text.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab_pieces.h"
#include "widgets/layout_util.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

namespace vt {

namespace {

// Makes an empty widget with a column layout and hands back the widget alone; its layout is
// reached again through columnOf. The section builders start from this, and the foldable debt list
// and the annual body use it for an inner column, so spacing between cards is set here and not on
// the cards.
QWidget *columnWidget(int spacing = 14)
{
    auto [w, v] = bareColumn();
    v->setSpacing(spacing);
    return w;
}

// The cast is unchecked, so the widget must already carry a QVBoxLayout. That holds for what
// columnWidget and titledCard return. A card laid out with a QHBoxLayout, such as the debts
// banner, must not be passed, and a widget without a layout would give a null pointer.
QVBoxLayout *columnOf(QWidget *w) { return static_cast<QVBoxLayout *>(w->layout()); }

// Builds a card with a heading above a grid of tiles drawn as a scene. The accent colours both the
// card's border and the heading's icon, while the last three colours go to the tiles. The name
// also yields the grid's object name: "lkGhat" gives "lkGhatTiles".
QWidget *tileCard(const QString &name, const QString &icon, const QString &title, const QString &subtitle,
                  const QList<LalKitabTile> &tiles, bool wide, QRgb accent, QRgb tileFill, QRgb tileBorder, QRgb value)
{
    auto *c = lk::card(AppTheme::white, accent, 1.5);
    c->setObjectName(name);
    auto *v = lk::column(c, 16, 12);
    v->addWidget(lk::heading(icon, accent, title, AppTheme::maroonText, subtitle));
    // Laid out in the language of the moment: a new language lays it out again.
    auto *view = lalKitabSceneView([tiles, wide, tileFill, tileBorder, value](double width) {
        // The captured tiles stay in English and only this copy is translated. Translating the
        // captured list itself would leave the next layout with already translated texts to look
        // up. Doing it before the scene is built also means the layout works with the words that
        // are really shown, whose lengths differ by language.
        QList<LalKitabTile> shown = tiles;
        for (LalKitabTile &t : shown) t = {ui::tr(t.label), ui::tr(t.value)};
        return lalKitabTileScene(shown, width, wide, tileFill, tileBorder, value, scene::defaultTextMeasure());
    });
    view->setObjectName(name + QStringLiteral("Tiles"));
    v->addWidget(view);
    return c;
}

// Makes a card that holds just its heading; the caller adds the content below it through columnOf.
// The icon is passed empty, so lk::heading leaves it out and the colour 0 given with it is not
// used.
QWidget *titledCard(const QString &name, const QString &title, const QString &subtitle)
{
    auto *c = lk::card();
    c->setObjectName(name);
    auto *v = lk::column(c, 16, 10);
    v->addWidget(lk::heading({}, 0, title, AppTheme::maroonText, subtitle));
    return c;
}

// A slider the wheel moves only once it has been taken (clicked or tabbed
// to): a wheel passing over it on the way down the page scrolls the page.
class PageSlider : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void wheelEvent(QWheelEvent *e) override {
        // An ignored wheel event goes on to the parent widget, which is how the page gets to
        // scroll. Accepting it here would stop the page under the pointer and change the age by
        // accident.
        if (!hasFocus()) {
            e->ignore();
            return;
        }
        QSlider::wheelEvent(e);
    }
};

} // namespace

// Builds two tile cards, one for the ghat chakra and one for the favourable points. The first
// depends on the chart having a readable Moon and is replaced by a grey explanation otherwise; the
// second is shown in both cases.
QWidget *LalKitabTab::buildGhatSection(const LalKitabGhatChakra &g, const LalKitabFavorablePoints &f)
{
    auto *w = columnWidget();
    const QString title = QStringLiteral("Ghat Chakra (घात चक्र - Malefic Susceptibilities)");
    // The decision is taken from the chart and not from g, since g arrives as a filled record
    // either way and is simply left unread when the Moon has no known sign.
    if (lalKitabGhatReadable(m_result)) {
        columnOf(w)->addWidget(tileCard(QStringLiteral("lkGhat"), QStringLiteral("shield"), title,
                                        QStringLiteral("Periods and astrological coordinates requiring caution; avoid "
                                                       "initiating auspicious ventures during matching Muhurtas."),
                                        lalKitabGhatTiles(g), m_wide, AppTheme::danger, AppTheme::noticeFill,
                                        AppTheme::noticeBorder, AppTheme::noticeText));
    } else {
        // The ghat chakra follows the natal Moon sign; a fixed record would read as this chart's.
        auto *c = lk::card(AppTheme::white, AppTheme::lkGreyBorder);
        // The replacement card has its own object name, so looking up "lkGhat" finds a card only
        // when there are real coordinates in it.
        c->setObjectName(QStringLiteral("lkGhatUnreadable"));
        auto *v = lk::column(c, 16, 8);
        v->addWidget(lk::heading(QStringLiteral("shield"), AppTheme::lkGrey, title, AppTheme::maroonText));
        v->addWidget(lk::text(QStringLiteral("This chart holds no Moon with a known sign, so its malefic month, day, prahar "
                                             "and other ghat coordinates cannot be read. They follow the natal Moon sign."),
                              12, 400, AppTheme::textMuted));
        columnOf(w)->addWidget(c);
    }
    columnOf(w)->addWidget(tileCard(QStringLiteral("lkFavorable"), QStringLiteral("auto_awesome"),
                                    QStringLiteral("Favorable Points (अनुकूल एवं शुभ बिंदु)"),
                                    QStringLiteral("The general auspicious numbers, gems, days and planets of the destiny number: the same for "
                                                   "every birth date that adds up to it."),
                                    lalKitabFavorableTiles(f), m_wide, AppTheme::goldDeep, AppTheme::amberWash,
                                    AppTheme::amberEdge, AppTheme::amberDeep));
    return w;
}

// Goes through the planets twice in the same order: first for one table row each, then for one
// detailed card each below the table. An empty list leaves the table with its heads and no rows,
// followed by the line that introduces the cards.
QWidget *LalKitabTab::buildPlanetsSection(const QList<LalKitabPlanet> &planets)
{
    auto *w = columnWidget();
    auto *matrix = titledCard(QStringLiteral("lkStatusMatrix"),
                              QStringLiteral("Lal-Kitab Planetary Status Matrix (Rusmere 11 Standards)"),
                              QStringLiteral("Graha/Rashi Phala classification, Pakka/Apana houses, Kayam standing, and "
                                             "Palmistry mounts."));
    LalKitabTable t;
    // The heads and the cells of a row are matched by position alone. There are eight of each, so
    // a column added, removed or moved here needs the same change in the row built in the loop
    // below.
    t.heads = {QStringLiteral("Planet"),  QStringLiteral("House"),  QStringLiteral("Classification"),
               QStringLiteral("Pakka"),   QStringLiteral("Apana"),  QStringLiteral("Kayam"),
               QStringLiteral("Swabhav"), QStringLiteral("Palmistry")};
    t.headColor = AppTheme::gold;
    t.headFill = AppTheme::maroon;
    using K = LalKitabCell::Kind;
    for (const LalKitabPlanet &p : planets) {
        // The comparison is exact: "GrahaPhala" gives blue, and any other text, an empty one
        // included, gives amber. The same colour is used for the pill's text and, at alpha 0x1E
        // (30 of 255, about 12 percent), for its fill.
        const QRgb phala = p.phalaType == QLatin1String("GrahaPhala") ? AppTheme::lkBlue : AppTheme::amber;
        // The palmistry and badge cells are prepared ahead of the row because each needs a field
        // set by name after the leading ones: the slant for the first, the badge itself for the
        // second. They are placed last and first in the row.
        LalKitabCell palm{K::Text, p.palmistrySign, AppTheme::textMuted};
        palm.italic = true;
        LalKitabCell badge{K::Badge, p.name, AppTheme::textDark, 700};
        badge.badge = lalKitabBadge(p.name);
        t.rows.append({badge,
                       {K::Text, QStringLiteral("H%1").arg(p.house), AppTheme::lkInk, 600},
                       {K::Pill, p.phalaType, phala, 700, false, AppTheme::withAlpha(phala, 0x1E)},
                       {K::Text, QStringLiteral("H%1").arg(p.pakkaGhar), AppTheme::lkInk},
                       {K::Text, p.isOwnHouse ? QStringLiteral("Own") : QStringLiteral("Other"),
                        p.isOwnHouse ? AppTheme::success : AppTheme::lkGrey, p.isOwnHouse ? 700 : 400},
                       {K::Text, p.isKayam ? QStringLiteral("Yes") : QStringLiteral("No"),
                        p.isKayam ? AppTheme::success : AppTheme::lkGrey, p.isKayam ? 700 : 400},
                       {K::Text, p.nature, AppTheme::lkInk},
                       palm});
    }
    columnOf(matrix)->addWidget(lalKitabSidewaysTable(t));
    columnOf(w)->addWidget(matrix);
    columnOf(w)->addWidget(lk::text(QStringLiteral("Detailed Planet-by-Planet Analysis & Samudrik Palmistry Connections:"), 14,
                                    700, AppTheme::maroonText));
    for (const LalKitabPlanet &p : planets) columnOf(w)->addWidget(buildPlanetDeepAnalysisCard(p));
    return w;
}

// Builds the full card of one planet: badge, names and a house pill on top, then its effects, its
// triggers if it has some, and the precautions and remedies as two tinted blocks. The house pill
// follows isGoodHouse alone, with no middle state between good and weak.
QWidget *LalKitabTab::buildPlanetDeepAnalysisCard(const LalKitabPlanet &p)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkPlanetCard"));
    auto *v = lk::column(c, 16, 10);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(lk::planetBadge(p.name, 34), 0, Qt::AlignTop);
    auto *ht = new QVBoxLayout;
    ht->setSpacing(2);
    // The sentence is filled in before it is translated, so the translation receives a finished
    // text such as "Mars in House 4 (...)" and not a pattern with %1 in it. A change of wording
    // here therefore changes what the translation has to recognise.
    ht->addWidget(lk::text(QStringLiteral("%1 in House %2 (%3)").arg(p.name).arg(p.house).arg(p.displayName), 14, 700,
                           AppTheme::textDark));
    ht->addWidget(lk::text(QStringLiteral("Pakka Ghar: H%1 • Mount: %2").arg(p.pakkaGhar).arg(p.palmistrySign), 11, 400,
                           AppTheme::textMuted));
    head->addLayout(ht, 1);
    head->addWidget(p.isGoodHouse ? lk::pill(QStringLiteral("Good House"), AppTheme::success, AppTheme::successMist, AppTheme::successBorder)
                                  : lk::pill(QStringLiteral("Weak House"), AppTheme::danger, AppTheme::noticeFill, AppTheme::noticeBorder),
                    0, Qt::AlignTop);
    v->addLayout(head);
    v->addWidget(lk::box(QStringLiteral("✨ Auspicious Effects & Nature:"), p.phalit, AppTheme::lkGreyFill,
                         AppTheme::lkGreyBorder, AppTheme::textDark, AppTheme::textBody));
    // Without this test a planet that has no triggers would show a warning box with a title and
    // nothing below it. The precautions and remedies blocks further down have no such test: with
    // an empty list they still show their titles.
    if (!p.inauspiciousTriggers.isEmpty())
        v->addWidget(lk::box(QStringLiteral("⚠️ Weakening Triggers & Bad Habits:"), p.inauspiciousTriggers, AppTheme::noticeFill,
                             AppTheme::noticeBorder, AppTheme::danger, AppTheme::noticeText));
    QWidget *precautions = lk::bulletBlock(QStringLiteral("Precautions (सावधानियां)"), p.precautions, AppTheme::amberWash,
                                           AppTheme::amberEdge, AppTheme::amberText);
    precautions->setObjectName(QStringLiteral("lkPrecautions"));
    QWidget *remedies = lk::bulletBlock(QStringLiteral("Remedies (टोटके)"), p.remedies, AppTheme::successMist,
                                        AppTheme::successBorder, AppTheme::successDeep);
    remedies->setObjectName(QStringLiteral("lkRemedies"));
    // The width class is read once, while the card is built, so the card does not rearrange itself
    // later and has to be built again to change. Side by side, both blocks get the same stretch,
    // and the top alignment lets the shorter one keep its own height instead of being drawn out to
    // match the other.
    if (m_wide) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(precautions, 1, Qt::AlignTop);
        row->addWidget(remedies, 1, Qt::AlignTop);
        v->addLayout(row);
    } else {
        v->addWidget(precautions);
        v->addWidget(remedies);
    }
    return c;
}

// Puts a general note on how to use the remedies above one compact card for each planet, in the
// order of the list. An empty list leaves the note alone on the page.
QWidget *LalKitabTab::buildRemediesSection(const QList<LalKitabPlanet> &planets)
{
    auto *w = columnWidget();
    auto *intro = lk::card(AppTheme::amberWash, AppTheme::amberEdge);
    intro->setObjectName(QStringLiteral("lkRemediesIntro"));
    auto *il = new QHBoxLayout(intro);
    il->setContentsMargins(16, 14, 16, 14);
    il->setSpacing(10);
    il->addWidget(icons::label(u"auto_awesome", 22, AppTheme::color(AppTheme::amber)), 0, Qt::AlignTop);
    il->addWidget(lk::text(QStringLiteral("Lal Kitab Remedies (अचूक टोटके) are simple, folk, accessible customs using natural "
                                          "elements (silver, river, green grass, animals). Always perform one remedy at a time "
                                          "and strictly follow the precautions (Parhez)."),
                           12, 500, AppTheme::amberDeep),
                  1);
    columnOf(w)->addWidget(intro);
    for (const LalKitabPlanet &p : planets) columnOf(w)->addWidget(buildPlanetRemedyCard(p));
    return w;
}

// A shorter relative of buildPlanetDeepAnalysisCard: the same title, but just the remedies and
// precautions below it, as plain bullet lines without tinted blocks. Here an empty list takes its
// heading away with it.
QWidget *LalKitabTab::buildPlanetRemedyCard(const LalKitabPlanet &p)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkRemedyCard"));
    auto *v = lk::column(c, 16, 6);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(lk::planetBadge(p.name, 30));
    head->addWidget(lk::oneLine(QStringLiteral("%1 in House %2 (%3)").arg(p.name).arg(p.house).arg(p.displayName), 14, 700,
                                AppTheme::textDark),
                    1);
    head->addWidget(lk::pill(QStringLiteral("Pakka: H%1").arg(p.pakkaGhar), AppTheme::maroonText, AppTheme::goldMist,
                             AppTheme::goldDeep));
    v->addLayout(head);
    // Adds a coloured heading and then one wrapping label for each item. The bullet is joined on
    // after the translation, so the item is looked up by its bare text; with the bullet inside the
    // lookup it would be a different text from the one lk::bulletBlock translates.
    const auto bullets = [v](const QString &title, const QStringList &items, QRgb color) {
        v->addWidget(lk::text(title, 12, 700, color));
        for (const QString &item : items)
            v->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = color, .wrap = true}),
                                    [item] { return QStringLiteral("• ") + ui::tr(item); }));
    };
    if (!p.remedies.isEmpty()) bullets(QStringLiteral("Auspicious Remedies (टोटके):"), p.remedies, AppTheme::successDeep);
    if (!p.precautions.isEmpty()) bullets(QStringLiteral("Strict Precautions (परहेज):"), p.precautions, AppTheme::amberText);
    return c;
}

// Stacks the section from the general to the particular: a banner with the overall result, the
// Manglik and Kaal Sarpa cards read from the teva, the active debts in full view, and the clear
// ones in a card that opens on a click.
QWidget *LalKitabTab::buildDebtsSection(const QList<LalKitabDebt> &debts, const LalKitabTevaType &teva)
{
    // This view has already split the debts into active and inactive and chosen the banner's
    // texts. The code below follows d.clear for colours and icon and does not judge the debts
    // again, so banner and lists rest on one reading.
    const LalKitabDebtsView d = lalKitabDebtsView(debts);
    auto *w = columnWidget();
    const QRgb tone = d.clear ? AppTheme::success : AppTheme::danger;
    auto *banner = lk::card(d.clear ? AppTheme::successMist : AppTheme::noticeFill,
                            d.clear ? AppTheme::successBorder : AppTheme::noticeBorder, 1.5);
    banner->setObjectName(QStringLiteral("lkDebtsBanner"));
    auto *bl = new QHBoxLayout(banner);
    bl->setContentsMargins(16, 14, 16, 14);
    bl->setSpacing(12);
    bl->addWidget(lk::iconBox(d.clear ? QStringLiteral("check_circle") : QStringLiteral("account_balance_wallet"), tone,
                              AppTheme::withAlpha(tone, 0x22), 38, 22),
                  0, Qt::AlignTop);
    auto *bt = new QVBoxLayout;
    bt->setSpacing(4);
    bt->addWidget(lk::text(d.bannerTitle, 15, 700, tone));
    bt->addWidget(lk::text(d.bannerText, 12, 400, AppTheme::textBody));
    bl->addLayout(bt, 1);
    columnOf(w)->addWidget(banner);
    columnOf(w)->addWidget(buildBlemishCard(lalKitabManglikCard(teva), false));
    columnOf(w)->addWidget(buildBlemishCard(lalKitabKaalSarpaCard(teva), true));
    // With no active debt the heading is left out too, so the banner's all-clear is not followed
    // by a title announcing debts.
    if (!d.active.isEmpty()) {
        columnOf(w)->addWidget(lk::text(QStringLiteral("Active Lineage Debts Requiring Family Remediation:"), 14, 700,
                                        AppTheme::danger));
        for (const LalKitabDebt &debt : d.active) columnOf(w)->addWidget(buildDebtCard(debt, true));
    }
    // The clear debts fold away; the entry keeps its state while the section stays.
    auto *fold = lk::card();
    fold->setObjectName(QStringLiteral("lkClearDebts"));
    // The fold has no padding of its own: the header and the list bring their margins themselves.
    // That way the clickable header reaches the card's edges, and a click near the border still
    // counts.
    auto *fv = lk::column(fold, 0, 0);
    auto *header = new Card;
    header->fill(AppTheme::color(AppTheme::white)).radius(14).clickable();
    header->setObjectName(QStringLiteral("lkClearDebtsHeader"));
    auto *hl = new QHBoxLayout(header);
    hl->setContentsMargins(16, 12, 16, 12);
    auto *ht = new QVBoxLayout;
    ht->setSpacing(2);
    ht->addWidget(lk::text(d.inactiveTitle, 13, 700, AppTheme::textDark));
    ht->addWidget(lk::text(QStringLiteral("These ancestral lineages hold no unresolved karmic deficit in your chart."), 11, 400,
                           AppTheme::textMuted));
    hl->addLayout(ht, 1);
    auto *arrow = icons::label(m_clearDebtsOpen ? u"expand_less" : u"expand_more", 22, AppTheme::color(AppTheme::textMuted));
    hl->addWidget(arrow);
    fv->addWidget(header);
    // The clear debts are all built now, even while the list is closed. Opening and closing then
    // only changes visibility and needs no rebuilding of the section.
    auto *list = columnWidget(10);
    list->setObjectName(QStringLiteral("lkClearDebtsList"));
    columnOf(list)->setContentsMargins(12, 0, 12, 12);
    for (const LalKitabDebt &debt : d.inactive) columnOf(list)->addWidget(buildDebtCard(debt, false));
    fv->addWidget(list);
    // This comes after the list has been added to the fold's layout, which makes the fold its
    // parent. Showing a widget that has no parent yet would open it as a window of its own.
    list->setVisible(m_clearDebtsOpen);
    // The open state lives in the tab, not in the card, so a newly built section starts from the
    // current value. The list and the arrow are captured as bare pointers; both belong to the same
    // fold as the header that sends the signal, so they go away together with it.
    connect(header, &Card::clicked, this, [this, list, arrow] {
        m_clearDebtsOpen = !m_clearDebtsOpen;
        list->setVisible(m_clearDebtsOpen);
        arrow->setText(icons::glyph(m_clearDebtsOpen ? u"expand_less" : u"expand_more"));
    });
    columnOf(w)->addWidget(fold);
    return w;
}

// Draws one debt, the same content for active and clear ones; the flag changes the border, the
// icon, the name's colour and the object name. The remedy note is shown for clear debts as well.
QWidget *LalKitabTab::buildDebtCard(const LalKitabDebt &d, bool highlighted)
{
    auto *c = lk::card(AppTheme::white, highlighted ? AppTheme::noticeBorder : AppTheme::lkGreyBorder, highlighted ? 1.5 : 1);
    c->setObjectName(highlighted ? QStringLiteral("lkDebtActive") : QStringLiteral("lkDebtClear"));
    auto *v = lk::column(c, 14, 8);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(highlighted ? lk::iconBox(QStringLiteral("warning"), AppTheme::danger, AppTheme::withAlpha(AppTheme::danger, 0x1E), 30, 18)
                                : lk::iconBox(QStringLiteral("verified"), AppTheme::success, AppTheme::lkGreyFill, 30, 18));
    // The name is said in the language; its Hindi name in brackets stays as written.
    head->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .weight = 700,
                                                          .color = highlighted ? AppTheme::danger : AppTheme::textDark,
                                                          .maxLines = 1}),
                               [n = d.name, h = d.nameHindi] { return ui::tr(n) + QStringLiteral(" (") + h + QLatin1Char(')'); }),
                    1);
    head->addWidget(lk::pill(d.planetsText, AppTheme::maroonText, AppTheme::goldMist, AppTheme::goldDeep, 10));
    v->addLayout(head);
    // The label and the content are translated separately and then joined. The trailing space
    // belongs to the label's lookup text, so changing it changes the text to be translated. The
    // callbacks copy their strings because the debt comes from a view local to buildDebtsSection,
    // and a reference would be dead once that method returns.
    v->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::lkGrey, .italic = true, .wrap = true}),
                            [t = d.trigger] { return ui::tr(QStringLiteral("Astrological Trigger: ")) + ui::tr(t); }));
    v->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textBody, .wrap = true}),
                            [t = d.symptoms] { return ui::tr(QStringLiteral("Life Symptoms: ")) + ui::tr(t); }));
    v->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textBody, .wrap = true}),
                            [t = d.pastLifeCause] { return ui::tr(QStringLiteral("Past Life Origin: ")) + ui::tr(t); }));
    auto *remedy = lk::iconNote(QStringLiteral("volunteer_activism"), AppTheme::success, QStringLiteral("Family Equal-Share Remedy: "),
                                d.familyRemedy, AppTheme::successMist, AppTheme::successBorder, AppTheme::successDeep, 700);
    v->addWidget(remedy);
    return c;
}

// Serves two doshas with one layout. The flag decides the object name, the icon of the clear state
// and, above all, what card.lines means: remedies for Manglik, impacts for Kaal Sarpa. A caller
// must therefore pass the flag that belongs to the card's source.
QWidget *LalKitabTab::buildBlemishCard(const LalKitabBlemishCard &card, bool kaalSarpa)
{
    auto *c = lk::card(AppTheme::white, card.afflicted ? AppTheme::noticeBorder : AppTheme::lkGreyBorder, card.afflicted ? 1.5 : 1);
    c->setObjectName(kaalSarpa ? QStringLiteral("lkKaalSarpa") : QStringLiteral("lkManglik"));
    auto *v = lk::column(c, 16, 10);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    // An affliction wins over the kind of card: both then show "warning". When clear, Kaal Sarpa
    // shows "check_circle" and Manglik shows "shield".
    const QString icon = card.afflicted ? QStringLiteral("warning") : kaalSarpa ? QStringLiteral("check_circle") : QStringLiteral("shield");
    head->addWidget(icons::label(icon, 22, AppTheme::color(card.afflicted ? AppTheme::danger : AppTheme::success)), 0, Qt::AlignTop);
    head->addWidget(lk::text(card.title, 14, 700, card.afflicted ? AppTheme::danger : AppTheme::textDark), 1);
    auto *pill = card.afflicted ? lk::pill(card.pill, AppTheme::danger, AppTheme::noticeFill, AppTheme::noticeBorder)
                                : lk::pill(card.pill, AppTheme::success, AppTheme::successMist, AppTheme::successBorder);
    pill->setObjectName(QStringLiteral("lkBlemishPill"));
    head->addWidget(pill, 0, Qt::AlignTop);
    v->addLayout(head);
    v->addWidget(lk::text(card.text, 12, 400, AppTheme::textBody));
    // The Manglik remedies are listed whether or not the chart is afflicted. The two branches
    // after this one are for Kaal Sarpa: a full list when it is present, a row of small pills when
    // it is absent but there are lines to show, and nothing when there are none.
    if (!kaalSarpa) {
        auto *remedies = lk::card(AppTheme::successMist, AppTheme::successBorder, 1, 10);
        auto *rl = lk::column(remedies, 12, 4);
        rl->addWidget(lk::text(QStringLiteral("Classical Lal Kitab Remedies for Manglik:"), 12, 700, AppTheme::successDeep));
        for (const QString &r : card.lines)
            rl->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::successDeep, .wrap = true}),
                                     [r] { return QStringLiteral("• ") + ui::tr(r); }));
        v->addWidget(remedies);
    } else if (card.afflicted) {
        // Present: every impact, as a list to read.
        auto *impacts = lk::card(AppTheme::noticeFill, AppTheme::noticeBorder, 1, 10);
        impacts->setObjectName(QStringLiteral("lkKaalSarpaImpacts"));
        auto *il = lk::column(impacts, 12, 4);
        for (const QString &r : card.lines) il->addWidget(lk::text(r, 12, 500, AppTheme::noticeText));
        v->addWidget(impacts);
    } else if (!card.lines.isEmpty()) {
        auto *chips = new QWidget;
        chips->setObjectName(QStringLiteral("lkKaalSarpaChips"));
        auto *h = new QHBoxLayout(chips);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        for (const QString &r : card.lines) h->addWidget(lk::pill(r, AppTheme::amberText, AppTheme::amberPale, AppTheme::amberEdge, 10));
        // The stretch takes up the spare width, so a few pills stay together at the left instead
        // of spreading over the row.
        h->addStretch(1);
        QScrollArea *area = sideStrip(chips);
        // The height is taken after the pills are in the row, since the size hint depends on them.
        // Room for the horizontal scroll bar is added on top: pills 22 high with a bar of 14 give
        // 36. Without it the bar would take its space from the pills when the row is too wide.
        area->setFixedHeight(chips->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
        v->addWidget(area);
    }
    return c;
}

// Shows three readings of the same analysis one below the other: the aspect table, the synthetic
// planets formed by pairs, and the collision lines. The last two cards remain when they have
// nothing to list and say so in green.
QWidget *LalKitabTab::buildDrishtiSection(const LalKitabAnalysis &a)
{
    auto *w = columnWidget();
    auto *grid = titledCard(QStringLiteral("lkAspectGrid"), QStringLiteral("Lal Kitab 8-Column Aspect Matrix (दृष्टि चक्र)"),
                            QStringLiteral("Full 100% Sight, Mutual Assistance (Madad), Confrontation (Takkar), Foundation "
                                           "(Buniyad), Deception (Dhoka), Joint Wall (Sanjhi Deewar), and Sudden Strike."));
    LalKitabTable t;
    t.heads = {QStringLiteral("Planet"), QStringLiteral("100% Sight"), QStringLiteral("Assistance"), QStringLiteral("Takkar"),
               QStringLiteral("Buniyad"), QStringLiteral("Dhoka"), QStringLiteral("Joint Wall"), QStringLiteral("Sudden Strike")};
    t.headColor = AppTheme::gold;
    t.headFill = AppTheme::maroon;
    using K = LalKitabCell::Kind;
    // As in the planetary status table, the order of the cells must match the heads above: the
    // planet's name first, then its seven aspect texts. The texts are used as they come from the
    // engine, without a check for empty ones.
    for (const LalKitabAspectGridRow &r : a.aspectGrid)
        t.rows.append({{K::Text, r.planet, AppTheme::textDark, 700}, {K::Text, r.fullSight, AppTheme::lkInk},
                       {K::Text, r.assistance, AppTheme::lkInk}, {K::Text, r.takkar, AppTheme::lkInk},
                       {K::Text, r.buniyad, AppTheme::lkInk}, {K::Text, r.dhoka, AppTheme::lkInk},
                       {K::Text, r.jointWall, AppTheme::lkInk}, {K::Text, r.suddenStrike, AppTheme::lkInk}});
    columnOf(grid)->addWidget(lalKitabSidewaysTable(t));
    columnOf(w)->addWidget(grid);

    auto *conj = titledCard(QStringLiteral("lkConjoined"), QStringLiteral("Conjoined Synthetic Planet Combinations (मसनूई ग्रह)"),
                            QStringLiteral("When two planets occupy the same house or form specific geometric locks, they give "
                                           "birth to a third synthetic vibration."));
    // There is no early return or else here: with an empty list the loop below simply does
    // nothing, and the card is still added at the end with this message as its content.
    if (a.conjoinedPlanets.isEmpty()) {
        columnOf(conj)->addWidget(lk::text(QStringLiteral("No conflicting synthetic combinations formed in current placements."),
                                           12, 600, AppTheme::success));
    }
    for (const LalKitabConjoinedPlanet &p : a.conjoinedPlanets) {
        auto *item = lk::card(AppTheme::tileFill, AppTheme::tileBorder, 1, 10);
        item->setObjectName(QStringLiteral("lkConjoinedItem"));
        auto *il = new QHBoxLayout(item);
        il->setContentsMargins(12, 10, 12, 10);
        il->setSpacing(12);
        il->addWidget(lk::pill(p.pair, AppTheme::gold, AppTheme::maroon, AppTheme::maroon, 11), 0, Qt::AlignTop);
        auto *tl = new QVBoxLayout;
        tl->setSpacing(2);
        // Three pieces are translated on their own and joined in a fixed order: the label, the
        // created planet and the relation. Their order is therefore the same in every language.
        tl->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::textDark, .wrap = true}),
                                 [c = p.createdPlanet, r = p.relation] {
                                    return ui::tr(QStringLiteral("Creates: ")) + ui::tr(c) + QStringLiteral(" ") + ui::tr(r);
                                }));
        tl->addWidget(lk::text(p.effect, 12, 400, AppTheme::textBody));
        il->addLayout(tl, 1);
        columnOf(conj)->addWidget(item);
    }
    columnOf(w)->addWidget(conj);

    // An empty list of lines is itself the good result, and it drives the card's colours, icon and
    // message together, so they cannot disagree.
    const QStringList &lines = a.tevaType.collisionLines;
    const QRgb tone = lines.isEmpty() ? AppTheme::success : AppTheme::danger;
    auto *box = lk::card(lines.isEmpty() ? AppTheme::successMist : AppTheme::noticeFill,
                         lines.isEmpty() ? AppTheme::successBorder : AppTheme::noticeBorder, 1.5);
    box->setObjectName(QStringLiteral("lkCollisions"));
    auto *bv = lk::column(box, 16, 8);
    bv->addWidget(lk::heading(lines.isEmpty() ? QStringLiteral("check_circle") : QStringLiteral("bolt"), tone,
                              QStringLiteral("Mutual Planetary Collisions (टक्कर - Takkar)"), tone));
    if (lines.isEmpty())
        bv->addWidget(lk::text(QStringLiteral("No direct house collision lines detected."), 12, 500, AppTheme::successDeep));
    for (const QString &line : lines)
        bv->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::noticeText, .wrap = true}),
                                 [line] { return QStringLiteral("• ") + ui::tr(line); }));
    columnOf(w)->addWidget(box);
    return w;
}

// Builds the frame of the annual section: the age card with its slider, and an empty column below.
// The title, the year pill and the age label are made without text. renderVarshphal has to run
// afterwards to fill both parts, and it uses the pointers stored here to do so.
QWidget *LalKitabTab::buildVarshphalSection()
{
    auto *w = columnWidget();
    auto *age = lk::card(AppTheme::lilacFill, AppTheme::lilacBorder);
    age->setObjectName(QStringLiteral("lkAgeCard"));
    auto *av = lk::column(age, 16, 10);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(icons::label(u"calendar_month", 22, AppTheme::color(AppTheme::violet)));
    m_varshTitle = ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1});
    head->addWidget(m_varshTitle, 1);
    // Made empty on purpose: lk::pill then returns a plain label with no text source of its own,
    // so what fillVarshphalBody sets later is not competing with a fixed English text.
    m_varshPill = lk::pill(QString(), AppTheme::onPrimary, AppTheme::violet);
    m_varshPill->setObjectName(QStringLiteral("lkYearPill"));
    head->addWidget(m_varshPill);
    av->addLayout(head);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(12);
    auto *slider = new PageSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("lkAgeSlider"));
    // Strong focus takes clicks and the Tab key but not the wheel. With a policy that includes the
    // wheel, the first turn over the slider would give it focus and defeat the test in PageSlider.
    slider->setFocusPolicy(Qt::StrongFocus);
    // The range has to be set before the value. A new slider runs from 0 to 99, so a stored age of
    // 100 would first be cut to 99.
    slider->setRange(1, 100);
    slider->setSingleStep(1);
    // The default page step is 10; with 1, the page keys and a click beside the handle also move
    // by a single year.
    slider->setPageStep(1);
    // Set before the signal is connected, so giving the slider its starting value does not count
    // as the user choosing an age and does not call setSelectedAge while the section is half
    // built.
    slider->setValue(m_state.selectedAge);
    m_varshSlider = slider;
    // The slider stays while it is dragged; only what follows it is built again.
    connect(slider, &QSlider::valueChanged, this, [this](int value) { setSelectedAge(value); });
    sliderRow->addWidget(slider, 1);
    m_varshAgeLabel = ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::violet});
    m_varshAgeLabel->setObjectName(QStringLiteral("lkAgeLabel"));
    // A fixed minimum keeps the slider from changing length under the pointer as the label grows
    // from "Age 9" to "Age 100", as long as the text fits within it.
    m_varshAgeLabel->setMinimumWidth(70);
    sliderRow->addWidget(m_varshAgeLabel);
    av->addLayout(sliderRow);
    columnOf(w)->addWidget(age);
    auto *body = columnWidget();
    body->setObjectName(QStringLiteral("lkVarshBody"));
    m_varshBody = columnOf(body);
    columnOf(w)->addWidget(body);
    // The new body is empty, while the old key may still match the current state. Left in place,
    // it would make renderVarshphal return early and the section would stay blank.
    m_varshShown.clear(); // renderVarshphal fills the body
    return w;
}

// Brings the annual section in line with the tab's state and does nothing when it already shows
// it. It can be called before the section exists, because a null body ends it early.
void LalKitabTab::renderVarshphal()
{
    // The key joins age, chart style and selected house, for example "30|north|1". A tap on house
    // 4 makes it "30|north|4" and the body is drawn again. Another piece of state that the body
    // comes to depend on has to be added here, or its changes will not show.
    const QString shown = QStringLiteral("%1|%2|%3").arg(m_state.selectedAge).arg(m_state.chartStyle).arg(m_state.selectedHouse);
    if (!m_varshBody || shown == m_varshShown) return;
    m_varshShown = shown;
    // When the change came from the slider, the values already agree and a drag is not disturbed.
    // When it came from elsewhere, the slider is moved with its signals blocked, so it does not
    // report the age back through setSelectedAge. The blocker ends with this block, before the
    // body is filled.
    if (m_varshSlider->value() != m_state.selectedAge) {
        const QSignalBlocker quiet(m_varshSlider);
        m_varshSlider->setValue(m_state.selectedAge);
    }
    fillVarshphalBody();
}

// Retexts the labels of the age card in place and rebuilds everything below it: the chart, the
// yogas if there are some, and one card for each planet. The age card is outside m_varshBody, so
// clearing the body leaves the slider and its focus alone.
void LalKitabTab::fillVarshphalBody()
{
    const int age = m_state.selectedAge;
    m_varshTitle->setText(ui::tr(QStringLiteral("Lal Kitab Annual Varshphal (Age: %1 Years)").arg(age)));
    m_varshPill->setText(ui::tr(QStringLiteral("Year %1").arg(age)));
    m_varshAgeLabel->setText(ui::tr(QStringLiteral("Age %1").arg(age)));
    clearLayout(m_varshBody);

    // The annual chart follows the age alone: a house or style tap shows the same one.
    if (age != m_annualAge) {
        // The age is remembered next to the lists computed for it, so going from house to house
        // reuses them and only a new age calls the engine. The test looks at the age alone, so the
        // stored lists stand for one m_result.
        m_annualAge = age;
        m_annual = LalKitabService::calculateAnnualChart(m_result, age);
        // Without any graha the engine's "no particular yoga" answer would read as this chart's year.
        m_annualYogas = m_annual.isEmpty() ? QList<LalKitabVarshaYoga>() : LalKitabService::getVarshaphalaYogas(m_annual);
    }
    const QList<LalKitabVarshphalPlanet> &annual = m_annual;
    const QList<LalKitabVarshaYoga> &yogas = m_annualYogas;
    auto *chartCard = lk::card();
    chartCard->setObjectName(QStringLiteral("lkAnnualChartCard"));
    auto *cv = lk::column(chartCard, 16, 10);
    cv->addWidget(lk::text(QStringLiteral("Varshphal Tewa for Age %1:").arg(age), 14, 700, AppTheme::maroonText));
    // The chart is drawn even when no planet was placed, and then shows the houses without
    // occupants; the box further down explains why.
    cv->addWidget(makeChart(lalKitabAnnualHouseMap(annual), 300, QStringLiteral("lkAnnualChart")), 0, Qt::AlignHCenter);
    m_varshBody->addWidget(chartCard);

    // The whole card is left out when there are no yogas, which covers the chart without grahas
    // too, as its list was left empty above.
    if (!yogas.isEmpty()) {
        auto *yc = lk::card(AppTheme::lilacFill, AppTheme::lilacBorder);
        yc->setObjectName(QStringLiteral("lkAnnualYogas"));
        auto *yv = lk::column(yc, 16, 6);
        yv->addWidget(lk::heading(QStringLiteral("star"), AppTheme::violet,
                                  QStringLiteral("Important Varshaphala Yogas Activated This Year"), AppTheme::violet));
        for (const LalKitabVarshaYoga &y : yogas) {
            yv->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textBody, .wrap = true}),
                                     [n = y.name, e = y.effect] { return QStringLiteral("• ") + ui::tr(n) + QStringLiteral(": ") + ui::tr(e); }));
            // The remedy is optional for a yoga. The three leading spaces set it under the text of
            // its bullet and stay outside the translation, like the bullet itself.
            if (!y.remedy.isEmpty())
                yv->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::successDeep, .wrap = true}),
                                         [r = y.remedy] { return QStringLiteral("   ") + ui::tr(QStringLiteral("Remedy: ")) + ui::tr(r); }));
        }
        m_varshBody->addWidget(yc);
    }
    m_varshBody->addWidget(lk::text(QStringLiteral("Annual Planetary Placements & Specific Yearly Remedies:"), 14, 700,
                                    AppTheme::maroonText));
    // The heading above stays, and this box takes the place of the planet cards; the loop after it
    // has nothing to add in that case. Its title is empty, so lk::box shows the message alone.
    if (annual.isEmpty()) {
        auto *none = lk::box({}, QStringLiteral("This chart holds none of the nine grahas, so no annual placement, yoga or "
                                                "yearly remedy can be read."),
                             AppTheme::lkGreyFill, AppTheme::lkGreyBorder, AppTheme::textDark, AppTheme::textMuted);
        none->setObjectName(QStringLiteral("lkAnnualEmpty"));
        m_varshBody->addWidget(none);
    }
    for (const LalKitabVarshphalPlanet &p : annual) m_varshBody->addWidget(buildVarshaPlanetCard(p));
}

// Builds the card of one planet for the chosen year: its annual house, a pill that follows
// isFavorable, the description and the remedy. The house named here is the annual one, which is
// why the title says so, unlike the cards of the natal planets.
QWidget *LalKitabTab::buildVarshaPlanetCard(const LalKitabVarshphalPlanet &p)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkAnnualPlanet"));
    auto *v = lk::column(c, 14, 8);
    auto *head = new QHBoxLayout;
    head->addWidget(lk::oneLine(QStringLiteral("%1 in Annual House %2").arg(p.name).arg(p.house), 13, 700, AppTheme::textDark), 1);
    head->addWidget(p.isFavorable ? lk::pill(QStringLiteral("Benefic"), AppTheme::success, AppTheme::successMist, AppTheme::successBorder)
                                  : lk::pill(QStringLiteral("Malefic"), AppTheme::danger, AppTheme::noticeFill, AppTheme::noticeBorder));
    v->addLayout(head);
    v->addWidget(lk::text(p.description, 12, 400, AppTheme::textBody));
    // iconNote joins label and text with nothing between them, so the space after the colon has to
    // be part of the label.
    auto *remedy = lk::iconNote(QStringLiteral("eco"), AppTheme::success, QStringLiteral("Annual Specific Remedy: "),
                                p.yearlyRemedy, AppTheme::successMist, AppTheme::successBorder, AppTheme::successDeep, 700);
    v->addWidget(remedy);
    return c;
}

} // namespace vt

// The dashboard's lower block: explore grid and import banner, festivals,
// today's panchang, the cosmic snapshot and the remedy shortcuts.
#include "screens/home_screen_native.h"

#include "screens/home_screen_native_parts.h"
#include "services/app_services.h"
#include "services/festival_service.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/festival_strip.h"
#include "widgets/material_icons.h"
#include "widgets/section_header.h"
#include "widgets/ui_text.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace vt {

namespace dashboard {

// Builds the lower half of the dashboard from the view and layout the tab already holds, so m_view
// and m_layout must be filled before buildLower runs. buildLower stacks the sections in one column
// and calls the other builders for their cards; taps on links, tiles and the banner all end in
// navigate() with a route key. The small helpers return widgets or layouts without a parent, and
// the layout they are added to gives them one. The festival section is the one piece that outlives
// a build: it is taken over again when it exists, otherwise a placeholder holds its place until it
// is made.
Card *whiteCard(int radius, bool shadow) {
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::cardLine)).radius(radius);
    if (shadow) c->shadow(AppTheme::color(AppTheme::cardShadow), 16, 3);
    return c;
}

// The QFont starts from the family name alone, so the pixel size given to the label has to be set
// on it again, or the glyph would come out at the default size.
QLabel *emoji(const QString &e, int px) {
    auto *l = ui::plainLabel(e, {.px = px, .align = Qt::AlignCenter});
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(px);
    l->setFont(f);
    return l;
}

// The maximum width sits on the inner widget, while the outer one takes the full width, and the
// row shares the surplus between both sides. With 1400 px, side margins of 28 and a maximum of
// 1160, 1344 px remain and 92 px stay free on either side.
QWidget *centred(QWidget *inner, int maxWidth, QMargins m) {
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(m);
    inner->setMaximumWidth(maxWidth);
    row->addWidget(inner, 1);
    return w;
}

QWidget *rule() {
    return Divider::vertical(AppTheme::cardLine);
}

} // namespace dashboard

using namespace dashboard;

namespace {

// A title over a muted subtitle, each wrapping to a second line where the words need it.
QVBoxLayout *titleAndSubtitle(const QString &title, const QString &subtitle) {
    // The layout has no parent yet; the caller must add it to a card's layout, which then takes
    // ownership and gives both labels their parent.
    auto *tl = new QVBoxLayout;
    tl->setSpacing(1);
    tl->addWidget(ui::tlabel(title, {.px = 13, .weight = 700, .color = AppTheme::maroon, .wrap = true, .maxLines = 2}));
    tl->addWidget(ui::tlabel(subtitle, {.px = 11, .color = AppTheme::textMuted, .wrap = true, .maxLines = 2}));
    return tl;
}

} // namespace

// Called for a whole build of the page. The two-column or stacked choice below is fixed here, so a
// width that changes it needs a new build, unlike the explore tiles, which reflow() can move in
// place.
QWidget *NativeHomeTab::buildLower() {
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    col->addWidget(buildExplore());

    // The pointer turns null by itself if the section is destroyed, so this test also covers that
    // case and falls back to the slot.
    if (m_festivals) {
        col->addWidget(m_festivals);
        // Adding the kept section to the new column changes its parent, which hides a widget in
        // Qt, so it is shown again explicitly.
        m_festivals->show();
    } else {
        // The strip's twenty cards of wrapped text are built after the
        // page's first frame; a slot about as tall keeps the page still.
        auto *slot = new QWidget;
        slot->setObjectName(QStringLiteral("festivalSlot"));
        slot->setFixedHeight(330);
        // Held through a QPointer, so a slot deleted with an older page reads as null instead of
        // dangling.
        m_festivalSlot = slot;
        col->addWidget(slot);
        // Once the first frame has been drawn, the slot of a later build cannot wait for it, so
        // placement is queued for the next turn of the event loop, when this build has returned.
        // Before that frame nothing is scheduled here. With the tab as context, the call is
        // dropped if the tab is destroyed first.
        if (m_painted) QTimer::singleShot(0, this, [this] { placeFestivals(); });
    }

    auto *pHead = new SectionHeader(QStringLiteral("Today's Panchang"), QStringLiteral("calendar_month"));
    // setLink returns the link's button, and keepText registers it with its English text so that a
    // language change can set it again.
    keepText(pHead->setLink(m_view.dateText), m_view.dateText);
    connect(pHead, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("panchang")); });
    auto *sHead = new SectionHeader(QStringLiteral("Your Cosmic Snapshot"), QStringLiteral("public"));
    keepText(sHead->setLink(QStringLiteral("View Full Chart")), QStringLiteral("View Full Chart"));
    connect(sHead, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("kundali_form")); });
    auto *two = new QGridLayout;
    two->setHorizontalSpacing(16);
    two->setVerticalSpacing(10);
    two->addWidget(pHead, 0, 0);
    two->addWidget(buildPanchangCard(), 1, 0);
    // Side by side, the headers share row 0 and the cards row 1, so both cards start at the same
    // height even if one header is taller. The stretches split the width about 3 to 2: of 1000 px,
    // 984 remain after the gap of 16, giving about 590 and 394. Stacked, each header stands
    // directly above its own card in rows 0 to 3.
    if (m_layout.panchangBesideSnapshot) {
        two->addWidget(sHead, 0, 1);
        two->addWidget(buildSnapshotCard(), 1, 1);
        two->setColumnStretch(0, 3);
        two->setColumnStretch(1, 2);
    } else {
        two->addWidget(sHead, 2, 0);
        two->addWidget(buildSnapshotCard(), 3, 0);
    }
    col->addSpacing(4);
    col->addLayout(two);
    col->addSpacing(4);
    col->addWidget(buildRemedies());
    const int m = m_layout.margin;
    return centred(inner, DashboardModel::kMaxContentWidth, QMargins(m, 22, m, 32));
}

QWidget *NativeHomeTab::buildExplore() {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    auto *explore = new SectionHeader(QStringLiteral("Explore Astrology"), QStringLiteral("grid_view"));
    keepText(explore->setLink(QStringLiteral("See All")), QStringLiteral("See All"));
    connect(explore, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("more")); });
    col->addWidget(explore);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const auto &tiles = DashboardModel::exploreTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const ExploreTile &t = tiles[i];
        auto *c = whiteCard(14, false);
        c->clickable(true);
        // The name is built from the route key and not from the translated title, so it stays the
        // same in every language.
        c->setObjectName(QStringLiteral("explore:") + t.route);
        c->setMinimumHeight(72);
        c->setMaximumWidth(220);
        auto *l = new QHBoxLayout(c);
        l->setContentsMargins(12, 10, 12, 10);
        l->setSpacing(10);
        auto *sq = new Card;
        QColor pale = QColor::fromRgba(t.color);
        // An alpha of 32 out of 255 leaves about an eighth of the tile's colour as the background.
        // The icon below uses the colour with its own alpha, so the table's colours must carry an
        // opaque alpha byte for the icon to show fully.
        pale.setAlpha(32);
        sq->fill(pale).radius(12);
        sq->setFixedSize(44, 44);
        auto *sl = new QVBoxLayout(sq);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(icons::label(t.icon, 24, QColor::fromRgba(t.color)), 0, Qt::AlignCenter);
        l->addWidget(sq);
        l->addLayout(titleAndSubtitle(t.title, t.subtitle), 1);
        // The route is copied into the handler, so the click does not depend on the loop's
        // reference.
        connect(c, &Card::clicked, this, [this, r = t.route] { navigate(r); });
        // Tiles are only collected in this loop; their row and column are left to placeTiles(),
        // which can then place them again for another width. The list is not emptied here.
        m_tiles << c;
    }
    // placeTiles() takes no arguments, so the grid and the tiles must be stored before it is
    // called. The grid has no parent yet; the cards get theirs when it is added to the column.
    m_tileGrid = grid;
    placeTiles();
    col->addLayout(grid);

    auto *banner = new Card;
    banner->gradient(AppTheme::color(AppTheme::goldMist), AppTheme::color(AppTheme::goldSand))
        .border(AppTheme::color(AppTheme::goldDeep), 1)
        .radius(14);
    banner->clickable(true);
    banner->setObjectName(QStringLiteral("importBanner"));
    auto *bl = new QHBoxLayout(banner);
    bl->setContentsMargins(16, 12, 16, 12);
    bl->setSpacing(14);
    bl->addWidget(icons::label(u"upload_file", 30, AppTheme::color(AppTheme::primary)));
    auto *btl = new QVBoxLayout;
    btl->setSpacing(2);
    btl->addWidget(ui::tlabel(QStringLiteral("Import Chart (.jhd / Parashara Light 9.0)"),
                              {.px = 14, .weight = 700, .color = AppTheme::maroon, .wrap = true}));
    btl->addWidget(ui::tlabel(QStringLiteral("Upload .jhd, PL 9.0 .xml / .pdf / .txt file or paste chart data"),
                              {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    bl->addLayout(btl, 1);
    auto *upload = ui::tlabel(QStringLiteral("Upload File"), {.px = 12, .weight = 700, .color = AppTheme::maroon});
    upload->setObjectName(QStringLiteral("uploadPill"));
    // The pill only looks like a button. Letting the mouse through sends its clicks to the banner
    // underneath, which makes the whole banner one target.
    upload->setAttribute(Qt::WA_TransparentForMouseEvents);
    bl->addWidget(upload, 0, Qt::AlignVCenter);
    connect(banner, &Card::clicked, this, [this] { navigate(QStringLiteral("import_chart")); });
    col->addWidget(banner);
    return box;
}

QWidget *NativeHomeTab::buildPanchangCard() {
    const PanchangValues &pv = m_view.panchang;
    auto *pc = whiteCard();
    pc->setObjectName(QStringLiteral("panchangCard"));
    auto *pcl = new QVBoxLayout(pc);
    pcl->setContentsMargins(8, 14, 8, 8);
    pcl->setSpacing(12);
    auto *limbs = new QHBoxLayout;
    limbs->setContentsMargins(8, 0, 8, 0);
    const QList<std::tuple<QString, QString, QString>> limbRows = {
        {"🌙", "Tithi", pv.tithi}, {"⭐", "Nakshatra", pv.nakshatra}, {"🪷", "Yoga", pv.yoga}, {"♾️", "Karana", pv.karana}};
    for (int i = 0; i < limbRows.size(); ++i) {
        // A rule goes before every cell but the first, so four limbs get three rules. The cells
        // have stretch 1 and the rules none, which keeps the cells sharing the width.
        if (i) limbs->addWidget(rule());
        const auto &[e, label, value] = limbRows[i];
        auto *cell = new QVBoxLayout;
        cell->setSpacing(3);
        cell->addWidget(emoji(e, 20));
        cell->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        // Long names ("Krishna Chaturdashi") wrap rather than being cut.
        auto *v = ui::tlabel(value, {.px = 13, .weight = 700, .color = AppTheme::maroon, .wrap = true,
                                     .align = Qt::AlignCenter});
        // Named after the English label, as in "panchang:Tithi", so a value can be found whatever
        // language is shown. The times below use the same prefix, so labels must stay distinct
        // across both tables.
        v->setObjectName(QStringLiteral("panchang:") + label);
        cell->addWidget(v);
        limbs->addLayout(cell, 1);
    }
    pcl->addLayout(limbs);
    // Without a moment the label is left out altogether, since an empty one would still take its
    // height and another 12 px of spacing.
    if (!m_view.panchangMoment.isEmpty()) {
        auto *at = ui::tlabel(m_view.panchangMoment, {.px = 11, .color = AppTheme::textMuted, .wrap = true,
                                                      .align = Qt::AlignCenter});
        at->setObjectName(QStringLiteral("panchangMoment"));
        pcl->addWidget(at);
    }
    auto *band = new Card;
    band->fill(AppTheme::color(AppTheme::cream)).radius(10);
    auto *bandl = new QHBoxLayout(band);
    bandl->setContentsMargins(16, 10, 16, 12);
    const QList<std::tuple<QString, QString, QString>> times = {
        {"wb_sunny", "Sunrise", pv.sunrise}, {"wb_twilight", "Sunset", pv.sunset}, {"nights_stay", "Moon Phase", pv.moonPhase}};
    for (const auto &[icon, label, value] : times) {
        auto *cell = new QHBoxLayout;
        cell->setSpacing(8);
        cell->addWidget(icons::label(icon, 20, AppTheme::color(AppTheme::amber)));
        auto *tl = new QVBoxLayout;
        tl->setSpacing(0);
        tl->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted, .wrap = true, .maxLines = 2}));
        auto *v = ui::tlabel(value, {.px = 13, .weight = 700, .color = AppTheme::maroon, .wrap = true, .maxLines = 2});
        v->setObjectName(QStringLiteral("panchang:") + label);
        tl->addWidget(v);
        cell->addLayout(tl, 1);
        bandl->addLayout(cell, 1);
    }
    pcl->addWidget(band);
    return pc;
}

QWidget *NativeHomeTab::buildSnapshotCard() {
    const SnapshotSigns &snap = m_view.snapshot;
    auto *sc = whiteCard();
    sc->setObjectName(QStringLiteral("snapshotCard"));
    auto *scl = new QVBoxLayout(sc);
    scl->setContentsMargins(8, 14, 8, 14);
    auto *cells = new QHBoxLayout;
    const QList<std::tuple<QString, QRgb, QString, QString>> snapRows = {
        {"wb_sunny", AppTheme::amber, "Sun", snap.sun}, {"nightlight_round", AppTheme::indigo, "Moon", snap.moon},
        {"arrow_upward", AppTheme::violet, "Ascendant", snap.ascendant}};
    for (int i = 0; i < snapRows.size(); ++i) {
        if (i) cells->addWidget(rule());
        const auto &[icon, color, label, value] = snapRows[i];
        auto *cell = new QVBoxLayout;
        cell->setSpacing(4);
        auto *circle = new Card;
        // Half of the 36 px side as radius makes the square a circle. The tint is put together
        // from the red, green and blue parts with alpha 30, dropping the alpha of the theme
        // colour, which the icon keeps.
        circle->fill(QColor(qRed(color), qGreen(color), qBlue(color), 30)).radius(18);
        circle->setFixedSize(36, 36);
        auto *cil = new QVBoxLayout(circle);
        cil->setContentsMargins(0, 0, 0, 0);
        cil->addWidget(icons::label(icon, 20, QColor::fromRgba(color)), 0, Qt::AlignCenter);
        cell->addWidget(circle, 0, Qt::AlignHCenter);
        cell->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        auto *v = ui::tlabel(value, {.px = 14, .weight = 700, .color = AppTheme::maroon, .align = Qt::AlignCenter, .maxLines = 1});
        v->setObjectName(QStringLiteral("snapshot:") + label);
        cell->addWidget(v);
        cells->addLayout(cell, 1);
    }
    scl->addLayout(cells);
    // The signs shown without a chart are placeholders, so this line tells the user how to get
    // their own.
    if (!snap.fromChart)
        scl->addWidget(ui::tlabel(QStringLiteral("Cast your birth chart to see your Sun, Moon and Ascendant signs here."),
                                  {.px = 11, .color = AppTheme::textMuted, .italic = true, .wrap = true, .align = Qt::AlignCenter}));
    return sc;
}

// The arrangement is chosen once, from m_layout, and the cards are not kept in a member, so
// changing between row and column means building the page again.
QWidget *NativeHomeTab::buildRemedies() {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    auto *rHead = new SectionHeader(QStringLiteral("Daily Remedies & Guidance"), QStringLiteral("🪔"));
    keepText(rHead->setLink(QStringLiteral("See All")), QStringLiteral("See All"));
    connect(rHead, &SectionHeader::linkClicked, this, [this] { navigate(QStringLiteral("transit_remedies")); });
    col->addWidget(rHead);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const auto &tiles = DashboardModel::remedyTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const RemedyTile &t = tiles[i];
        auto *c = whiteCard(14, false);
        c->clickable(true);
        c->setObjectName(QStringLiteral("remedy:") + t.title);
        auto *l = new QHBoxLayout(c);
        l->setContentsMargins(14, 12, 14, 12);
        l->setSpacing(12);
        l->addWidget(emoji(t.icon, 26));
        l->addLayout(titleAndSubtitle(t.title, t.subtitle), 1);
        connect(c, &Card::clicked, this, [this, r = t.route] { navigate(r); });
        // In a row, card i takes column i with equal stretch, so the cards share the width evenly.
        // Otherwise card i takes row i of the single column and fills its width.
        if (m_layout.remediesInRow) {
            grid->addWidget(c, 0, i);
            grid->setColumnStretch(i, 1);
        } else {
            grid->addWidget(c, i, 0);
        }
    }
    col->addLayout(grid);
    return box;
}

} // namespace vt

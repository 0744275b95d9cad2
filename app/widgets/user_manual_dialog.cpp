/*
 * Builds the user manual window: a searchable chapter list beside the chosen chapter, under a
 * header with a language switch. Three pieces of state decide what is visible: language, query and
 * chapter position. setLanguage, setQuery and selectPosition each store one of them and call
 * rebuild, which filters the chapters, settles the position and brings header, sidebar, pane and
 * footer up to date. Header and sidebar are recreated only when a stored key no longer matches,
 * while the pane is refilled on each pass. The constructor makes the lasting frame with empty
 * layouts, which has to exist before the first rebuild.
 */
#include "widgets/user_manual_dialog.h"

#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/responsive.h"
#include "widgets/scaffold.h"
#include "widgets/buttons.h"
#include "widgets/ttext.h"
#include "widgets/follow_text.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// q must already be lower case, because only the chapter's own text is lowered here; filter() sees
// to that. A hit in the chapter's title or subtitle, or in the title or body of one section, keeps
// the whole chapter. Bullet texts are not consulted.
bool matches(const ManualCategory &c, const QString &q) {
    auto has = [&](const QString &t) { return t.toLower().contains(q); };
    if (has(c.title) || has(c.subtitle)) return true;
    for (const ManualSection &s : c.sections)
        if (has(s.title) || has(s.body)) return true;
    return false;
}

// Empties a widget for refilling while its layout object stays in place: the rebuild methods fetch
// that same layout again right after the call.
void clear(QWidget *w) { clearLayout(w->layout()); }

// The dialog's one sheet: the sidebar, pane and footer grounds, the header's
// language pill (the chosen button by its "look"), the sections' accent bars
// and the footer's button.
QString sheet() {
    using T = AppTheme;
    // The two templates number their colours separately, each from %1, so a new colour must go to
    // the matching place in its own arg list. A number may serve twice: %2 is both the pane's
    // ground and the text colour of the footer's button.
    return QStringLiteral("#manualSidebar { background: %1; }"
                          "QScrollArea#manualPane { background: %2; }"
                          "#manualFooter { background: %3; border-top: 1px solid %4;"
                          " border-bottom-left-radius: 16px; border-bottom-right-radius: 16px; }"
                          "QPushButton#manualGotIt { background: %5; color: %2; border: none; border-radius: 10px;"
                          " padding: 8px 18px; font-weight: 700; font-size: 13px; }"
                          "QPushButton#manualGotIt:hover { background: %6; }"
                          "#sectionBar { background: %7; border-radius: 2px; }")
               .arg(T::css(T::manualSidebar), T::css(T::onPrimary), T::css(T::manualFooter), T::css(T::manualRule),
                    T::css(T::maroon), T::css(T::maroonHover), T::css(T::manualAccent)) +
           QStringLiteral("#langPill { background: %1; border-radius: 16px; }"
                          "#langPill QPushButton { background: transparent; color: %2;"
                          " border: none; border-radius: 13px; padding: 5px 14px; font-size: 12px; }"
                          "#langPill QPushButton[look=\"chosen\"] { background: %3; color: %4; border: none; border-radius: 13px;"
                          " padding: 5px 14px; font-weight: 700; font-size: 12px; }")
               .arg(T::css(T::whiteTint), T::css(T::white82), T::css(T::gold), T::css(T::maroon));
}
} // namespace

// Keeps the order of the manual, so a row's index in the sidebar equals the index in this result.
// An empty query returns the full list; the query is not trimmed, so a single space counts as a
// search. For example "PRINT" is lowered to "print" and finds a chapter titled "Printing bills".
QList<ManualCategory> UserManualModel::filter(const QList<ManualCategory> &all, const QString &query) {
    if (query.isEmpty()) return all;
    const QString q = query.toLower();
    QList<ManualCategory> out;
    for (const ManualCategory &c : all)
        if (matches(c, q)) out << c;
    return out;
}

QSize UserManualModel::dialogSize(QSize window) {
    return responsive::dialogSize(window, 0.92, 0.88, {320, 480}, {1080, 740});
}

UserManualDialog::UserManualDialog(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserManualDialog"));
    setStyleSheet(sheet());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new Card;
    // The radius of 16 recurs in the header card and in the footer's bottom corners in sheet().
    // Both lie flush against the panel's edge because the margins are zero, so the three values
    // have to change together.
    panel->fill(AppTheme::color(AppTheme::white)).radius(16);
    panel->shadow(AppTheme::color(AppTheme::toastShadow), 30, 6);
    outer->addWidget(panel);
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    m_header = new Card;
    static_cast<Card *>(m_header)->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonBanner)).radius(16);
    // Installed empty on purpose: rebuildHeader casts m_header->layout() to QHBoxLayout without a
    // check. The sidebar list and the pane rely on their QVBoxLayout in the same way, so a
    // layout's type must change in both places.
    new QHBoxLayout(m_header);
    col->addWidget(m_header);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("manualSidebar"));
    // The sidebar keeps this width at any dialog size; the pane, added with stretch 1, takes up
    // the rest.
    side->setFixedWidth(290);
    auto *sl = new QVBoxLayout(side);
    sl->setContentsMargins(12, 14, 12, 12);
    sl->setSpacing(10);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("manualSearch"));
    m_search->addAction(icons::icon(u"search", AppTheme::color(AppTheme::manualIcon), 18), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    // The hint of the manual's language, said in the interface's language.
    followHint(m_search, [field = m_search] { return ui::tr(field->property("vtHint").toString()); });
    // Only typing gets past this test. When setQuery itself writes the field, m_query already
    // holds the new text, so the signal ends here and does not start a second rebuild.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != m_query) setQuery(t);
    });
    sl->addWidget(m_search);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_sidebarList = new QWidget;
    new QVBoxLayout(m_sidebarList);
    scroll->setWidget(m_sidebarList);
    sl->addWidget(scroll, 1);
    middle->addWidget(side);
    middle->addWidget(Divider::vertical(AppTheme::manualRule));
    auto *paneScroll = new QScrollArea;
    paneScroll->setWidgetResizable(true);
    paneScroll->setFrameShape(QFrame::NoFrame);
    paneScroll->setObjectName(QStringLiteral("manualPane"));
    m_pane = new QWidget;
    new QVBoxLayout(m_pane);
    paneScroll->setWidget(m_pane);
    middle->addWidget(paneScroll, 1);
    col->addLayout(middle, 1);

    buildFooter();
    col->addWidget(m_footer);
    // Has to follow the creation of the search field, sidebar list, pane and footer, since this
    // first pass writes to all of them.
    rebuild();
    // The manual's chapters keep their own language; the footer's button follows the interface's.
    onLanguageSwitch(this, viewTranslation(), [this] { applyFooter(UserManualModel::texts(m_lang == QLatin1String("hi"))); });
}

// Creates the footer once, without texts; applyFooter fills them in on each rebuild. It must
// therefore run before the first rebuild.
void UserManualDialog::buildFooter() {
    m_footer = new QWidget;
    m_footer->setObjectName(QStringLiteral("manualFooter"));
    auto *fl = new QHBoxLayout(m_footer);
    fl->setContentsMargins(18, 10, 14, 10);
    fl->setSpacing(10);
    fl->addWidget(icons::label(u"info_outline", 18, AppTheme::color(AppTheme::manualIconSoft)));
    m_footerNote = ui::tlabel(QString(), {.px = 12, .color = AppTheme::textMuted, .maxLines = 1});
    fl->addWidget(m_footerNote, 1);
    m_gotIt = new QPushButton;
    m_gotIt->setObjectName(QStringLiteral("manualGotIt"));
    m_gotIt->setCursor(Qt::PointingHandCursor);
    connect(m_gotIt, &QPushButton::clicked, this, [this] { close(); });
    fl->addWidget(m_gotIt);
}

// Runs after each rebuild and also when the interface language changes. The note is given its
// source text, whereas the button is a plain QPushButton and receives a finished translation, so
// it has to be set again on every switch. The cast relies on m_footerNote having been made by
// ui::tlabel.
void UserManualDialog::applyFooter(const UserManualModel::Texts &tx) {
    static_cast<TText *>(m_footerNote)->setSourceText(tx.footer);
    m_gotIt->setText(buttonText(ui::tr(tx.closeButton)));
}

UserManualDialog *UserManualDialog::show(QWidget *anchor) {
    auto *d = new UserManualDialog;
    // Centres the dialog in the window and ignores the second size passed in. If dialogSize gives
    // 900 x 700 for a window of 1000 x 800, the rectangle starts at (50, 50).
    auto *o = showDialog(anchor, d, [](QSize win, QSize) {
        const QSize s = UserManualModel::dialogSize(win);
        return QRect((win.width() - s.width()) / 2, (win.height() - s.height()) / 2, s.width(), s.height());
    });
    o->setScrim(AppTheme::color(AppTheme::scrim));
    return d;
}

// Position and query survive the switch, so the same search text is then applied to the other
// language's chapters. Only "hi" selects the Hindi data; any other code gets the other set.
void UserManualDialog::setLanguage(const QString &code) {
    m_lang = code;
    rebuild();
}

// The index counts rows of the filtered list, not chapters of the whole manual: if a search leaves
// only the third and sixth chapters, a click on the second row sends 1. It is stored as given, and
// rebuild fits it to the current list.
void UserManualDialog::selectPosition(int index) {
    m_position = index;
    rebuild();
}

// m_query must be stored before the field is written, because the textChanged handler compares
// against it. The comparison with the field's text avoids setText while the user types, which
// would move the cursor to the end. The chapter position is not reset by a search.
void UserManualDialog::setQuery(const QString &q) {
    m_query = q;
    if (m_search->text() != q) m_search->setText(q);
    rebuild();
}

// Hides QWidget::close, which is not virtual: a call through a QWidget pointer reaches Qt's
// version and does not go through the overlay.
void UserManualDialog::close() { ModalOverlay::closeFor(this); }

void UserManualDialog::rebuildHeader(const UserManualModel::Texts &tx) {
    clear(m_header);
    auto *hl = static_cast<QHBoxLayout *>(m_header->layout());
    hl->setContentsMargins(18, 14, 12, 14);
    hl->setSpacing(14);
    auto *book = new Card;
    book->fill(AppTheme::color(AppTheme::goldVeil)).border(AppTheme::color(AppTheme::gold), 1.2).radius(10);
    book->setFixedSize(42, 42);
    auto *bl = new QVBoxLayout(book);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(icons::label(u"menu_book_rounded", 24, AppTheme::color(AppTheme::gold)), 0, Qt::AlignCenter);
    hl->addWidget(book);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(tx.title, {.px = 17, .weight = 700, .color = AppTheme::onPrimary, .wrap = true, .maxLines = 2}));
    titles->addWidget(ui::tlabel(tx.subtitle, {.px = 12, .color = AppTheme::white80, .wrap = true, .maxLines = 2}));
    hl->addLayout(titles, 1);
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("langPill"));
    pill->setAttribute(Qt::WA_StyledBackground, true);
    auto *pl = new QHBoxLayout(pill);
    pl->setContentsMargins(3, 3, 3, 3);
    pl->setSpacing(2);
    // The click handler below captures code by copy, because this list of pairs is gone once the
    // loop ends while the click comes later.
    for (const auto &[code, label] : {std::pair{QStringLiteral("en"), QStringLiteral("English")},
                                      std::pair{QStringLiteral("hi"), QStringLiteral("हिंदी")}}) {
        auto *b = new QPushButton(ui::tr(label));
        b->setObjectName(QStringLiteral("lang_") + code);
        b->setCursor(Qt::PointingHandCursor);
        const bool sel = code == m_lang;
        // Set before the button is first styled, so the sheet's [look="chosen"] rule applies
        // without a re-polish. Changing the property later on a visible button would need one;
        // here a language change creates new buttons instead.
        if (sel) b->setProperty("look", QStringLiteral("chosen"));
        connect(b, &QPushButton::clicked, this, [this, code] { setLanguage(code); });
        pl->addWidget(b);
    }
    hl->addWidget(pill);
    auto *x = iconButton(QStringLiteral("close_rounded"), AppTheme::color(AppTheme::white), 22, tx.closeTooltip);
    x->setObjectName(QStringLiteral("manualClose"));
    connect(x, &QToolButton::clicked, this, [this] { close(); });
    hl->addWidget(x);
}

// A chapter chosen from the same list only moves the mark: the rows, their
// scroll and the search field stay.
void UserManualDialog::rebuildSidebar(const QList<ManualCategory> &kept, int pos, const UserManualModel::Texts &tx) {
    // Keeps the untranslated hint on the field, where the followHint callback from the constructor
    // reads it when the interface language changes. Both lines come before the key test so that
    // the hint is current even when the rows stay.
    m_search->setProperty("vtHint", tx.searchHint);
    m_search->setPlaceholderText(ui::tr(tx.searchHint));
    QString key = m_lang;
    // Two chapters titled Sales and Stock in English give "en|Sales|Stock". A further keystroke
    // that leaves the same chapters gives the same key, so only the mark is reapplied. With the
    // language in front, a switch recreates the rows even if the titles happen to match.
    for (const ManualCategory &c : kept) key += u'|' + c.title;
    if (key == m_sidebarKey) return applySidebarChoice(pos);
    m_sidebarKey = key;
    // The rows hold plain pointers to the cards about to be cleared, so they are dropped first and
    // collected afresh below.
    m_rows.clear();
    clear(m_sidebarList);
    auto *list = static_cast<QVBoxLayout *>(m_sidebarList->layout());
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(3);
    for (int i = 0; i < kept.size(); ++i) {
        SidebarRow r{.card = new Card, .iconName = kept[i].icon};
        r.card->radius(10).clickable(true);
        r.card->setObjectName(QStringLiteral("manualCategory%1").arg(i));
        auto *rl = new QHBoxLayout(r.card);
        rl->setContentsMargins(10, 8, 8, 8);
        rl->setSpacing(10);
        r.icon = icons::label(kept[i].icon, 20, AppTheme::color(AppTheme::manualIconSoft));
        rl->addWidget(r.icon, 0, Qt::AlignTop);
        r.title = ui::tlabel(kept[i].title, {.px = 12, .weight = 500, .color = AppTheme::manualText, .wrap = true});
        rl->addWidget(r.title, 1);
        // The captured index stays right for the life of the row, since a different list of
        // chapters produces a different key and new rows.
        connect(r.card, &Card::clicked, this, [this, i] { selectPosition(i); });
        list->addWidget(r.card);
        m_rows.append(r);
    }
    list->addStretch(1);
    applySidebarChoice(pos);
}

// Restyles each row, not just the chosen one, so the former mark disappears without having to be
// remembered. With no rows it does nothing.
void UserManualDialog::applySidebarChoice(int pos) {
    for (int i = 0; i < m_rows.size(); ++i) {
        const SidebarRow &r = m_rows[i];
        const bool sel = i == pos;
        r.card->fill(sel ? AppTheme::color(AppTheme::manualAccentTint) : QColor(Qt::transparent))
            .border(sel ? AppTheme::color(AppTheme::manualAccentLine) : QColor(Qt::transparent), sel ? 1 : 0);
        r.card->update();
        // The colour is part of the drawn pixmap, so a change of state needs a newly rendered
        // icon.
        r.icon->setPixmap(icons::pixmap(r.iconName, sel ? QColor::fromRgba(AppTheme::manualAccent) : AppTheme::color(AppTheme::manualIconSoft),
                                        20, 2.0));
        r.title->setFont(AppTheme::font(12, sel ? 700 : 500));
        ui::setInk(r.title, sel ? AppTheme::manualAccent : AppTheme::manualText);
    }
}

namespace {

// One section of a chapter: its title, text and bullet box.
QWidget *manualSectionCard(const ManualSection &s) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::manualCard)).border(AppTheme::color(AppTheme::manualCardBorder), 1).radius(12);
    card->setObjectName(QStringLiteral("manualSection"));
    auto *cl = new QVBoxLayout(card);
    cl->setContentsMargins(18, 14, 18, 16);
    cl->setSpacing(10);
    auto *tr = new QHBoxLayout;
    tr->setSpacing(10);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("sectionBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    // The width of 4 goes with the sheet's border-radius of 2 for #sectionBar: half the width,
    // which gives fully rounded ends.
    bar->setFixedSize(4, 20);
    // Aligned to the top so that the bar stays beside the first line when a long title wraps.
    tr->addWidget(bar, 0, Qt::AlignTop);
    tr->addWidget(ui::tlabel(s.title, {.px = 15, .weight = 700, .color = AppTheme::textDark, .wrap = true}), 1);
    cl->addLayout(tr);
    cl->addWidget(ui::tlabel(s.body, {.px = 13, .color = AppTheme::manualBody, .wrap = true}));
    // The bullets may be unset, so that is tested before they are dereferenced. An empty list also
    // gives no box, which would otherwise show as a bare frame.
    if (s.bullets && !s.bullets->isEmpty()) {
        auto *bx = new Card;
        bx->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::manualLine), 1).radius(10);
        bx->setObjectName(QStringLiteral("bullets"));
        auto *bxl2 = new QVBoxLayout(bx);
        bxl2->setContentsMargins(14, 10, 14, 10);
        bxl2->setSpacing(7);
        for (const QString &b : *s.bullets) {
            auto *br = new QHBoxLayout;
            br->setSpacing(6);
            br->addWidget(ui::plainLabel(QStringLiteral("•"), {.px = 14, .weight = 700, .color = AppTheme::manualAccent}), 0, Qt::AlignTop);
            br->addWidget(ui::tlabel(b, {.px = 13, .color = AppTheme::manualText, .wrap = true}), 1);
            bxl2->addLayout(br);
        }
        cl->addWidget(bx);
    }
    // Returned without a parent; the pane's layout gives it one when rebuild adds it.
    return card;
}

} // namespace

// Works from the stored state alone and may be called at any time after construction. The filtered
// list and position are computed once here and shared by sidebar and pane, so the marked row and
// the chapter on display agree.
void UserManualDialog::rebuild() {
    const bool hi = m_lang == QLatin1String("hi");
    const UserManualModel::Texts tx = UserManualModel::texts(hi);
    const QList<ManualCategory> kept = UserManualModel::filter(UserManualModel::manualData(hi), m_query);
    // For a list that is not empty the result has to be a valid index, as kept[pos] is read below
    // without a range check. For an empty list pos is never used as an index.
    const int pos = UserManualModel::shownPosition(m_position, int(kept.size()));
    // m_listed and m_shown record by title what this pass displays; m_shown is empty when the
    // search finds nothing.
    m_listed.clear();
    for (const ManualCategory &c : kept) m_listed << c.title;
    m_shown = kept.isEmpty() ? QString() : kept[pos].title;

    if (m_headerKey != m_lang) { // its texts and the chosen language button
        m_headerKey = m_lang;
        rebuildHeader(tx);
    }

    rebuildSidebar(kept, pos, tx);

    // Content pane.
    clear(m_pane);
    auto *pane = static_cast<QVBoxLayout *>(m_pane->layout());
    pane->setContentsMargins(28, 22, 28, 24);
    pane->setSpacing(18);
    // The stretches of 1 above and 2 below place the message in the upper part of the pane: of 300
    // spare pixels, 100 go above it and 200 below.
    if (kept.isEmpty()) {
        pane->addStretch(1);
        pane->addWidget(icons::label(u"search_off_rounded", 54, AppTheme::color(AppTheme::manualIconFaint)), 0, Qt::AlignHCenter);
        pane->addWidget(ui::tlabel(tx.emptyTitle, {.px = 16, .weight = 700, .color = AppTheme::manualText, .align = Qt::AlignCenter}));
        pane->addWidget(ui::tlabel(tx.emptyBody, {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
        pane->addStretch(2);
    } else {
        const ManualCategory &c = kept[pos];
        auto *head = new QHBoxLayout;
        head->setSpacing(14);
        auto *box = new Card;
        box->fill(AppTheme::color(AppTheme::manualAccentWash)).radius(12);
        box->setFixedSize(52, 52);
        auto *bxl = new QVBoxLayout(box);
        bxl->setContentsMargins(0, 0, 0, 0);
        bxl->addWidget(icons::label(c.icon, 28, QColor::fromRgba(AppTheme::manualAccent)), 0, Qt::AlignCenter);
        head->addWidget(box, 0, Qt::AlignTop);
        auto *ht = new QVBoxLayout;
        ht->setSpacing(3);
        ht->addWidget(ui::tlabel(c.title, {.px = 20, .weight = 700, .color = AppTheme::textDark, .wrap = true}));
        ht->addWidget(ui::tlabel(c.subtitle, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
        head->addLayout(ht, 1);
        pane->addLayout(head);
        pane->addWidget(new Divider(AppTheme::manualLine));
        for (const ManualSection &s : c.sections) {
            pane->addWidget(manualSectionCard(s));
        }
        // Takes up spare height, so a short chapter stays at the top and its cards are not spread
        // apart.
        pane->addStretch(1);
    }

    applyFooter(tx);
}

} // namespace vt

/*
 * Builds the sheet that explains one house of a chart. describe turns the ascendant sign, house
 * map and house number into a record of texts, counts and colours, and the build methods take
 * their content from that record, m_view, so it must be filled before they run. rebuild does both
 * steps, at construction and again when the translation service reports a change; it replaces the
 * whole body, while the chosen tab survives in m_tab. Some texts are translated in describe and
 * shown by plain labels, others are left to labels that translate for themselves.
 */
#include "widgets/scroll_page.h"
#include "widgets/charts/house_detail_bottom_sheet.h"

#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_nakshatras.h"
#include "widgets/bottom_sheet.h"
#include "widgets/material_icons.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

namespace {

constexpr QRgb kFaintWhite = AppTheme::white30;
constexpr QRgb kRed = AppTheme::retroBadge;
constexpr QRgb kOrange = AppTheme::combustBadge;

// Malefic and maraka share one colour. Neutral breaks out to the final return, and with no default
// label a compiler can warn when a new nature has no case.
QRgb _natureColor(PlanetaryNature n)
{
    switch (n) {
    case PlanetaryNature::yogakaraka: return AppTheme::natureYogakaraka;
    case PlanetaryNature::functionalMalefic:
    case PlanetaryNature::maraka: return AppTheme::natureMalefic;
    case PlanetaryNature::functionalBenefic: return AppTheme::natureBenefic;
    case PlanetaryNature::neutral: break;
    }
    return AppTheme::natureNeutral;
}

QString _degreeText(const Planet &p)
{
    // A missing or non-finite degree becomes a dash, so "nan" never reaches the sheet; 12.3456 is
    // shown as "12.35".
    return p.hasDegree && std::isfinite(p.degree) ? QString::number(p.degree, 'f', 2) : QStringLiteral("—");
}

// Fills one planet's card. The nature depends on the planet and the ascendant, the placement and
// cast aspects on the planet and its house. The name, nature texts and placement stay in their
// source wording because buildPlanetsPage shows them in translating labels; the other texts are
// translated here because it shows them through _plain. Moving a text between the two groups means
// changing its label too.
HousePlanetCard _planetCard(const Planet &p, int house, int ascSign, const HouseDetailBottomSheet::Translate &tr)
{
    HousePlanetCard c;
    c.name = p.name;
    // Composed in English and translated whole, so each language orders its parts.
    c.degreeLine = tr(_degreeText(p) + QStringLiteral("° in ") + p.sign);
    c.retrograde = p.isRetrograde;
    c.combust = p.isCombust;
    if (p.isRetrograde)
        c.retrogradeBadge = tr(QStringLiteral("RETROGRADE (R)"));
    if (p.isCombust)
        c.combustBadge = tr(QStringLiteral("COMBUST (C)"));
    const PlanetNatureResult &nature = AstroFunctionalNature::getNature(p.name, ascSign);
    c.nature = nature.nature;
    c.natureColor = _natureColor(nature.nature);
    c.natureTitle = nature.label;
    c.natureReason = nature.reason;

    // Longitude on the whole circle, needed when the nakshatra name is not recognised. Without a
    // positive full degree it is put together from sign and degree: sign 4 at 12.5 gives 3 * 30 +
    // 12.5 = 102.5. A full degree of exactly 0 also goes this way, and sign 1 at 0 gives 0 again.
    const double lon = p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree;
    // The name stored with the planet wins; the longitude decides only when the lookup returns
    // null.
    const NakshatraData *named = AstroNakshatras::byName(p.nakshatra);
    const NakshatraData &nak = named ? *named : AstroNakshatras::fromFullDegree(lon);
    QString nakshatraLine = QStringLiteral("Nakshatra: ") + nak.name;
    // The pada is optional: with "2" the line ends in " (Pada 2)", with an empty one it stops
    // after the name. The line is translated after this, as one phrase.
    if (!p.nakshatraPada.isEmpty())
        nakshatraLine += QStringLiteral(" (Pada ") + p.nakshatraPada + QLatin1Char(')');
    c.nakshatraLine = tr(nakshatraLine);
    c.nakshatraLordLine = tr(QStringLiteral("Lord")) + QStringLiteral(": ") + tr(nak.ruler);
    c.deity = tr(nak.deity);
    c.description = tr(nak.description);
    c.shakti = tr(nak.shakti);
    c.placement = AstroHouseSignSignificance::getPlanetInHouseMeaning(p.name, house);
    QStringList cast;
    // Each "House 7" is translated as a phrase of its own, and the finished pieces are then joined
    // with commas. With no aspects cast the text stays empty.
    for (int h : AstroFunctionalNature::getAspectsCast(p.name, house))
        cast << tr(QStringLiteral("House ") + QString::number(h));
    c.aspectsCast = cast.join(QStringLiteral(", "));
    return c;
}

} // namespace

// Finds the house where a sign's lord sits. The first word of the lord, in lower case, is looked
// for inside each planet name, going from house 1 to 12, and the first match wins. With the lord
// "Mars (Mangal)" and a planet "Mars" in house 4, the word is "mars" and the result is 4. The
// result 0 means not found, and callers test for at least 1.
int HouseDetailBottomSheet::rulerHouse(const QString &lord, const HouseMap &houseMap)
{
    const QString word = lord.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toLower();
    // Every string contains the empty string, so without this exit a blank lord would match the
    // first planet met.
    if (word.isEmpty())
        return 0;
    for (int h = 1; h <= 12; ++h)
        for (const Planet &p : chart::housePlanets(houseMap, h))
            if (p.name.toLower().contains(word))
                return h;
    return 0;
}

// Works out all that the sheet says without creating a widget. The translator comes in as a
// function, so this code does not depend on a service, and the same input with the same translator
// can be described again after a language change.
HouseDetailView HouseDetailBottomSheet::describe(int ascSign, const QString &label, const HouseMap &houseMap,
                                                 int house, const Translate &tr)
{
    HouseDetailView v;
    v.house = house;
    v.sign = chart::signOfHouse(ascSign, house);
    v.label = label;
    const HouseData &hd = AstroHouseSignSignificance::getHouse(house);
    const SignData &sd = AstroHouseSignSignificance::getSign(v.sign);
    const QList<Planet> planets = chart::housePlanets(houseMap, house);
    // Aspects are asked for only when the house is 1 to 12; another number gets an empty list, and
    // with it a count of 0 and the text for no aspects.
    const QList<AspectReceived> received =
        house >= 1 && house <= 12 ? AstroFunctionalNature::getAspectsReceived(house, houseMap) : QList<AspectReceived>();

    v.houseChip = tr(QStringLiteral("House")) + QLatin1Char(' ') + QString::number(house);
    // The symbol holds a glyph and a name parted by a space. Part 0 is the glyph, and the sign
    // card below takes everything from part 1 on, so a name of several words stays whole.
    v.glyph = sd.symbol.section(QLatin1Char(' '), 0, 0);
    // The sign with its Sanskrit name asked for whole: where both read the same, the name stands once.
    v.titleLine = tr(hd.bhavaName) + QStringLiteral(" • ") +
                  tr(sd.name + QStringLiteral(" (") + sd.sanskritName + QLatin1Char(')'));
    v.lord = sd.lord;
    // Searches with the lord's untranslated name, since it is compared with planet names as the
    // house map holds them.
    v.rulerHouse = rulerHouse(sd.lord, houseMap);
    // Left empty when the lord is not found, and buildHeader then leaves the piece out. For house
    // 7 the English text is " (in H7)", with its own leading space because the header row has no
    // spacing.
    if (v.rulerHouse >= 1)
        v.rulerInHouse =
            QStringLiteral(" (") + tr(QStringLiteral("in H") + QString::number(v.rulerHouse)) + QLatin1Char(')');
    v.element = sd.element;
    v.classification = hd.classification;
    v.planetCount = int(planets.size());
    v.aspectCount = int(received.size());
    v.planetBadgeColor = v.planetCount ? kRed : kFaintWhite;
    // The darker amber: white figures on it keep a readable contrast.
    v.aspectBadgeColor = v.aspectCount ? AppTheme::amberText : kFaintWhite;

    HouseInfoCard houseCard{QStringLiteral("🛕 ") + tr(hd.bhavaName + QStringLiteral(" Significance")),
                            tr(hd.title), AppTheme::primary, {}};
    // The row keys stay in English here because _infoRow asks for each one together with its
    // colon.
    houseCard.rows = {{QStringLiteral("Life Domains"), tr(hd.lifeDomains)},
                      {QStringLiteral("Classification"), tr(hd.classification)},
                      {QStringLiteral("Governs Body Parts"), tr(hd.bodyParts)},
                      {QStringLiteral("Natural Karaka"), tr(hd.naturalKaraka)},
                      {QStringLiteral("Key Relationships"), tr(hd.keyRelationships)}};
    const QString elementModality = tr(sd.element) + QStringLiteral(" · ") + tr(sd.modality);
    // The symbol is "♊ Twins": the glyph stays, its name is translated.
    const QString symbolName = sd.symbol.section(QLatin1Char(' '), 1);
    HouseInfoCard signCard{v.glyph + QLatin1Char(' ') + tr(symbolName) + QLatin1Char(' ') +
                               tr(sd.name + QStringLiteral(" (") + sd.sanskritName + QStringLiteral(") Significance")),
                           elementModality, AppTheme::amberText, {}};
    signCard.rows = {{QStringLiteral("Ruling Planet"), tr(sd.lord)},
                     {QStringLiteral("Element & Modality"), elementModality},
                     {QStringLiteral("Physical Anatomy"), tr(sd.bodyParts)},
                     {QStringLiteral("Core Archetype"), tr(sd.traits)},
                     {QStringLiteral("Spiritual Mission"), tr(sd.spiritualMeaning)}};
    // This row is added only when the lord was found, so the sentence always has a real house
    // number. For house 2 with its lord Venus in house 7 it reads "Dispositor Venus is located in
    // House 7, channeling the energy of House 2 into House 7." It is translated as one sentence,
    // so word order is left to each language.
    if (v.rulerHouse >= 1) {
        const QString n = QString::number(v.rulerHouse);
        signCard.rows.append({QStringLiteral("Lord Status in Chart"),
                              tr(QStringLiteral("Dispositor ") + sd.lord + QStringLiteral(" is located in House ") + n +
                                 QStringLiteral(", channeling the energy of House ") + QString::number(house) +
                                 QStringLiteral(" into House ") + n + QLatin1Char('.'))});
    }
    // The order in this list is the order of the cards on the page, the house before its sign.
    v.houseSignCards = {houseCard, signCard};

    // An ascendant entry in the map marks a point and is no planet, so it gets no card. A house
    // that holds nothing else therefore shows the empty text on the planets page.
    for (const Planet &p : planets)
        if (!chart::isAscendantEntry(p.name))
            v.planets.append(_planetCard(p, house, ascSign, tr));
    v.emptyTitle = QStringLiteral("No Planets Seated in House ") + QString::number(house);
    v.emptyText = QStringLiteral("This house is free of direct occupants and is governed purely by its sign lord and "
                                 "incoming planetary aspects (drishti). Check the \"Aspects\" tab to see which planets "
                                 "cast their divine gaze here.");

    // The badge has its own wording for exactly one: 1 gives "1 Aspect", while 0 gives "0 Aspects"
    // and 3 gives "3 Aspects". The card's rows stay empty, because buildAspectsPage adds the
    // aspects in a layout of their own.
    v.aspectsCard = {tr(QStringLiteral("Aspects (Drishti) Influencing House ") + QString::number(house)),
                     tr(v.aspectCount == 1 ? QStringLiteral("1 Aspect")
                                           : QString::number(v.aspectCount) + QStringLiteral(" Aspects")),
                     AppTheme::amberText,
                     {}};
    // The nature is that of the planet casting the aspect, judged for the ascendant and not for
    // the house that receives it.
    for (const AspectReceived &a : received) {
        const PlanetNatureResult &nature = AstroFunctionalNature::getNature(a.planet.name, ascSign);
        v.aspects.append({a.planet.name, a.fromHouse, a.aspectType, nature.label, nature.reason});
    }
    v.noAspectText = QStringLiteral("No direct full planetary aspects are received by this house. It is governed "
                                    "primarily by its occupying planets and house dispositor.");
    // Fixed reference text, the same for every house and chart. It is stored in English and
    // translated by the labels of _infoCard.
    v.rulesCard = {QStringLiteral("Classical Parashari Drishti Rules"), QStringLiteral("Vedic Sutra"), AppTheme::maroon, {
        {QStringLiteral("7th Full Aspect"), QStringLiteral("All planets cast a 100% full aspect on the 7th house from their placement.")},
        {QStringLiteral("Mars Special Drishti"), QStringLiteral("Mars casts full 100% aspects on the 4th, 7th, and 8th houses from its placement.")},
        {QStringLiteral("Jupiter Special Drishti"), QStringLiteral("Jupiter casts divine nectar aspects on the 5th, 7th, and 9th houses (Amrita Drishti).")},
        {QStringLiteral("Saturn Special Drishti"), QStringLiteral("Saturn casts disciplined karmic aspects on the 3rd, 7th, and 10th houses.")},
        {QStringLiteral("Rahu & Ketu Aspects"), QStringLiteral("Nodes cast subtle karmic drishti on the 5th, 7th, and 9th houses from their placements.")},
    }};
    return v;
}

// ---------------------------------------------------------------------------

namespace {

QString _css(QRgb c) { return AppTheme::css(c); }

// Makes a label that gets its translation through the given service. A limit of one line turns
// wrapping off and ends a long text with an ellipsis; with other limits, the default 0 among them,
// the text wraps.
TText *_text(const QString &s, int px, int weight, QRgb color, QWidget *parent, TranslationService *svc,
             int maxLines = 0)
{
    TTextOptions o;
    o.font = AppTheme::font(px, weight);
    o.color = QColor::fromRgba(color);
    o.maxLines = maxLines;
    if (maxLines == 1)
        o.overflow = TextOverflow::Ellipsis;
    auto *t = new TText(s, o, parent, svc);
    t->setWordWrap(maxLines != 1);
    return t;
}

// A text already in the current language, shown as it is.
QLabel *_plain(const QString &s, int px, int weight, QRgb color, QWidget *parent = nullptr)
{
    auto *l = new QLabel(s, parent);
    // Qt labels otherwise guess whether a text is markup; plain format shows every character as it
    // stands.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(AppTheme::font(px, weight));
    ui::setInk(l, color);
    return l;
}

// Restyles the label it is given and returns the same pointer, so that it can wrap a _plain or
// _text call in place. It turns wrapping off, so a badge that has to wrap must switch it on again
// afterwards, as _infoCard does.
QLabel *_badge(QLabel *l, QRgb fill)
{
    l->setWordWrap(false);
    ui::setBox(l, {.fill = fill, .ink = AppTheme::white, .radius = 8, .padding = QStringLiteral("2px 8px")});
    return l;
}

// Without a parent the frame belongs to nobody until it is added to a layout that sits on a
// widget, which then becomes its parent.
QFrame *_box(QRgb fill, QRgb border, QWidget *parent = nullptr)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("box"));
    ui::setBox(f, {.fill = fill, .border = border, .radius = 12});
    return f;
}

QWidget *_infoRow(const HouseInfoRow &row, TranslationService *svc)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 4, 0, 4);
    v->setSpacing(2);
    // The key asked for with its colon: a key that wraps keeps the colon at its
    // end, and each language spaces it its own way ("Domaines de vie :").
    v->addWidget(_text(row.key + QLatin1Char(':'), 11, 700, AppTheme::maroonText, w, svc));
    v->addWidget(_text(row.value, 12, 400, AppTheme::textDark, w, svc));
    return w;
}

QFrame *_infoCard(const HouseInfoCard &card, TranslationService *svc)
{
    QFrame *f = _box(AppTheme::white, AppTheme::tileBorder);
    // buildAspectsPage casts this layout back to QVBoxLayout to add its rows, so the type must
    // stay in step with that cast.
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(12, 10, 12, 10);
    auto *head = new QHBoxLayout;
    head->addWidget(_text(card.title, 13, 700, AppTheme::textDark, f, svc), 1);
    // The badge holds a whole title ("House of Self, Soul & Vitality"): a long
    // translation wraps inside it rather than losing its end.
    QLabel *badge = _badge(_text(card.badge, 10, 700, AppTheme::white, f, svc), card.badgeColor);
    // One line while it fits: a wrapping label would take a narrow guess of its width.
    constexpr int kBadgeMax = 260;
    // The 16 is the badge's padding of 8 pixels on both sides. A text 244 pixels wide makes 260
    // and stays on one line; 245 makes 261 and wraps. The width is then fixed, so the label has a
    // definite width to work out its height from.
    if (QFontMetrics(AppTheme::font(10, 700)).horizontalAdvance(badge->text()) + 16 > kBadgeMax) {
        badge->setWordWrap(true);
        badge->setFixedWidth(kBadgeMax);
    }
    head->addWidget(badge, 0, Qt::AlignTop);
    v->addLayout(head);
    for (const HouseInfoRow &row : card.rows)
        v->addWidget(_infoRow(row, svc));
    return f;
}

// A page's content with its margins and spacing.
QVBoxLayout *_pageLayout(QWidget *w)
{
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(14, 14, 14, 14);
    v->setSpacing(12);
    return v;
}

// Each tab's content gets a scroll area of its own, so one page's length and scroll position do
// not affect the others.
QScrollArea *_page(QWidget *content)
{
    auto *page = new ScrollPage;
    page->contentLayout()->addWidget(content);
    return page;
}

} // namespace

HouseDetailBottomSheet::HouseDetailBottomSheet(int ascSign, QString label, HouseMap houseMap, int house,
                                               QWidget *parent, TranslationService *service)
    : QWidget(parent), m_ascSign(ascSign), m_label(std::move(label)), m_houseMap(std::move(houseMap)),
      m_house(house), m_service(service ? service : &viewTranslation())
{
    // The first rule of the style sheet below selects the sheet by this name.
    setObjectName(QStringLiteral("houseDetailSheet"));
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set, and the rounded cream ground would be absent.
    setAttribute(Qt::WA_StyledBackground);
    // One sheet for the whole view: its ground, its header and the looks its
    // chips and tags name (property "look"), so the parts set no rule of their own.
    setStyleSheet(QStringLiteral("QWidget#houseDetailSheet { background: %1; border-top-left-radius: 24px;"
                                 " border-top-right-radius: 24px; }\n"
                                 "QFrame#sheetHeader { background: %2; border-bottom: 2px solid %3; }\n"
                                 "QPushButton[look=\"houseTab\"] { background: transparent; border: none;"
                                 " border-bottom: 3px solid transparent; padding: 10px 6px; font-weight: 600; }\n"
                                 "QPushButton[look=\"houseTab\"]:checked { border-bottom: 3px solid %4; }\n"
                                 // The tab's texts name their ink here: a palette set on a label inside
                                 // a styled button does not survive its polish.
                                 "QLabel[look=\"houseTabName\"] { color: %5; }\n"
                                 "QLabel[look=\"houseTabName\"][chosen=\"true\"] { color: %4; }\n"
                                 "QLabel#tabBadge { color: %6; }\n")
                      .arg(_css(AppTheme::cream), _css(AppTheme::maroon), _css(AppTheme::goldDeep), _css(AppTheme::gold),
                           _css(AppTheme::white70), _css(AppTheme::white)) +
                  AppTheme::boxStyle(QStringLiteral("QLabel[look=\"houseChip\"]"),
                                     {.fill = AppTheme::gold, .ink = AppTheme::maroonDeep, .radius = 10,
                                      .padding = QStringLiteral("3px 10px")}) +
                  AppTheme::boxStyle(QStringLiteral("QLabel[look=\"nameTag\"]"),
                                     {.fill = AppTheme::amberPale, .radius = 8, .padding = QStringLiteral("2px 10px")}) +
                  AppTheme::boxStyle(QStringLiteral("QLabel[look=\"aspectTag\"]"),
                                     {.fill = AppTheme::amberPale, .radius = 8, .padding = QStringLiteral("2px 8px")}));
    // Must exist before rebuild, which adds each new body through layout(). The body is the one
    // thing this layout holds.
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    rebuild();
    // The texts translated in describe are fixed strings inside plain labels, so a language change
    // needs new widgets and not just a repaint.
    connect(m_service.data(), &TranslationService::changed, this, &HouseDetailBottomSheet::rebuild);
}

ModalOverlay *HouseDetailBottomSheet::show(QWidget *anchor, int ascSign, const QString &label,
                                           const HouseMap &houseMap, int house, TranslationService *service)
{
    // The sheet gets its own copies of the label and house map, so a later setHouseMap on the
    // chart leaves an open sheet as it was.
    auto *sheet = new HouseDetailBottomSheet(ascSign, label, houseMap, house, nullptr, service);
    sheet->resize(640, 700);
    return showBottomSheet(anchor, sheet, 0.88);
}

int HouseDetailBottomSheet::selectedTab() const { return m_tab; }

// Brings the page, the checked button and the colour of the tab names in line with one index. It
// serves both the tab clicks and rebuild, which calls it to restore the tab. The index is held
// within 0 to 2, so -1 selects the first tab and 5 the last.
void HouseDetailBottomSheet::selectTab(int index)
{
    m_tab = qBound(0, index, 2);
    if (m_pages)
        m_pages->setCurrentIndex(m_tab);
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        // The buttons share an exclusive group, so checking the new one clears the old one
        // whatever order the loop meets them in.
        m_tabButtons[i]->setChecked(i == m_tab);
        // A fresh label has no "chosen" property, which reads as false, so only labels whose state
        // really changes go through the restyling below.
        if (auto *name = m_tabButtons[i]->findChild<QLabel *>(); name && name->property("chosen").toBool() != (i == m_tab)) {
            name->setProperty("chosen", i == m_tab);
            // Qt matches style rules that test a property when a widget is polished. Changing the
            // property alone would leave the old colour, hence the unpolish and polish pair.
            name->style()->unpolish(name);
            name->style()->polish(name);
        }
    }
}

void HouseDetailBottomSheet::rebuild()
{
    // Falls back to the shared service when the held one is null. The raw pointer in the
    // translator is good enough because describe runs it before returning and does not keep it.
    TranslationService *svc = m_service ? m_service.data() : &viewTranslation();
    m_view = describe(m_ascSign, m_label, m_houseMap, m_house, [svc](const QString &s) { return svc->s(s); });
    // The buttons and pages are children of the body and die with it. The button list is therefore
    // emptied at once, and no tab may be selected until buttons and pages have been built again
    // below.
    delete m_body;
    m_tabButtons.clear();
    m_body = new QWidget(this);
    auto *v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *handleRow = new QHBoxLayout;
    handleRow->setContentsMargins(0, 8, 0, 6);
    handleRow->addWidget(sheetHandle(), 0, Qt::AlignHCenter);
    v->addLayout(handleRow);
    v->addWidget(buildHeader());
    v->addWidget(buildTabs());
    m_pages = new QStackedWidget;
    // Pages go in by the same index as the tabs in buildTabs: house and sign 0, planets 1, aspects
    // 2. A change of order here needs the same change there, and also in the limit of selectTab
    // when a page is added.
    m_pages->addWidget(_page(buildHouseSignPage()));
    m_pages->addWidget(_page(buildPlanetsPage()));
    m_pages->addWidget(_page(buildAspectsPage()));
    v->addWidget(m_pages, 1);
    layout()->addWidget(m_body);
    // Runs last, when both buttons and pages exist, and puts the reader back on the tab that was
    // open before a language change.
    selectTab(m_tab);
}

QWidget *HouseDetailBottomSheet::buildHeader()
{
    TranslationService *svc = m_service;
    auto *head = new QFrame;
    head->setObjectName(QStringLiteral("sheetHeader"));
    auto *v = new QVBoxLayout(head);
    v->setContentsMargins(16, 10, 12, 12);
    auto *first = new QHBoxLayout;
    auto *chip = new QLabel(m_view.houseChip);
    chip->setTextFormat(Qt::PlainText);
    chip->setFont(AppTheme::font(12, 700));
    chip->setProperty("look", QStringLiteral("houseChip"));
    first->addWidget(chip);
    // The chart label takes the spare width and is cut with an ellipsis, so a long one does not
    // push the close button out of the row.
    first->addWidget(_text(m_view.label, 13, 600, AppTheme::white, head, svc, 1), 1);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(icons::icon(u"close", AppTheme::color(AppTheme::white), 20));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, [this] {
        // The result is false when there was no overlay to close; the sheet then closes itself as
        // an ordinary widget.
        if (!ModalOverlay::closeFor(this))
            QWidget::close();
    });
    first->addWidget(close);
    v->addLayout(first);

    auto *second = new QHBoxLayout;
    second->addWidget(_plain(m_view.glyph, 26, 400, AppTheme::gold));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(_text(m_view.titleLine, 14, 700, AppTheme::white, head, svc));
    auto *lordLine = new QHBoxLayout;
    // No spacing, because the separators carry their own blanks. In English the pieces read as one
    // line, such as "Lord: Venus (in H7) • Air", followed by the classification.
    lordLine->setSpacing(0);
    lordLine->addWidget(_text(QStringLiteral("Lord"), 11, 600, AppTheme::gold, head, svc));
    lordLine->addWidget(_plain(QStringLiteral(": "), 11, 600, AppTheme::gold));
    lordLine->addWidget(_text(m_view.lord, 11, 400, AppTheme::white, head, svc));
    if (!m_view.rulerInHouse.isEmpty())
        lordLine->addWidget(_plain(m_view.rulerInHouse, 11, 400, AppTheme::white));
    lordLine->addWidget(_plain(QStringLiteral(" • "), 11, 400, AppTheme::white70));
    lordLine->addWidget(_text(m_view.element, 11, 400, AppTheme::white, head, svc));
    lordLine->addWidget(_plain(QStringLiteral(" • "), 11, 400, AppTheme::white70));
    // The last piece takes the remaining width and is the one that gets shortened when the line is
    // too long.
    lordLine->addWidget(_text(m_view.classification, 11, 400, AppTheme::white70, head, svc, 1), 1);
    lines->addLayout(lordLine);
    second->addLayout(lines, 1);
    v->addLayout(second);
    return head;
}

QWidget *HouseDetailBottomSheet::buildTabs()
{
    auto *bar = new QWidget;
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(8, 0, 8, 0);
    h->setSpacing(0);
    ui::setBox(bar, {.fill = AppTheme::maroonDeep});
    // A count of -1 means the tab has no badge, and its colour is then not used. A count of 0
    // still shows a badge, in the faint colour chosen by describe.
    const struct {
        const char *name;
        int count;
        QRgb badge;
    } tabs[] = {{"House & Sign", -1, 0},
                {"Planets", m_view.planetCount, m_view.planetBadgeColor},
                {"Aspects", m_view.aspectCount, m_view.aspectBadgeColor}};
    // Owned by the bar, so it goes away with the body on a rebuild. The group is exclusive by
    // default, which keeps one tab checked.
    auto *group = new QButtonGroup(bar);
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton;
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("look", QStringLiteral("houseTab"));
        auto *inner = new QHBoxLayout(b);
        inner->setContentsMargins(6, 0, 6, 3); // keeps the indicator line clear
        inner->addStretch();
        TText *name = _text(QString::fromUtf8(tabs[i].name), 13, 600, AppTheme::white70, b, m_service, 1);
        // The label covers part of the button; letting mouse events through sends a press on the
        // text to the button itself. The badge below does the same.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        name->setProperty("look", QStringLiteral("houseTabName"));
        inner->addWidget(name, 0, Qt::AlignVCenter);
        if (tabs[i].count >= 0) {
            QLabel *badge = _badge(_plain(QString::number(tabs[i].count), 10, 700, AppTheme::white), tabs[i].badge);
            // The style sheet sets the ink of the count by this name, for the reason given there
            // about labels inside a styled button.
            badge->setObjectName(QStringLiteral("tabBadge"));
            badge->setAttribute(Qt::WA_TransparentForMouseEvents);
            badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            inner->addWidget(badge, 0, Qt::AlignVCenter);
        }
        inner->addStretch();
        // A push button takes its size hint from its own text and icon, not from a layout inside
        // it. This one has neither, so its height is given here.
        b->setMinimumHeight(42);
        group->addButton(b, i);
        h->addWidget(b, 1);
        m_tabButtons.append(b);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { selectTab(i); });
    }
    return bar;
}

QWidget *HouseDetailBottomSheet::buildHouseSignPage()
{
    auto *w = new QWidget;
    QVBoxLayout *v = _pageLayout(w);
    for (const HouseInfoCard &card : m_view.houseSignCards)
        v->addWidget(_infoCard(card, m_service));
    v->addStretch();
    return w;
}

QWidget *HouseDetailBottomSheet::buildPlanetsPage()
{
    TranslationService *svc = m_service;
    auto *w = new QWidget;
    QVBoxLayout *v = _pageLayout(w);
    // With no cards the page holds one message instead. The stretches above and below it share the
    // spare height and keep it in the middle, and the early return skips the card loop and its
    // closing stretch.
    if (m_view.planets.isEmpty()) {
        v->addStretch();
        v->addWidget(icons::label(u"wb_sunny", 40, QColor::fromRgba(AppTheme::textFaint)), 0, Qt::AlignHCenter);
        TText *title = _text(m_view.emptyTitle, 15, 700, AppTheme::textDark, w, svc);
        title->setAlignment(Qt::AlignHCenter);
        v->addWidget(title);
        TText *body = _text(m_view.emptyText, 12, 400, AppTheme::textMuted, w, svc);
        body->setAlignment(Qt::AlignHCenter);
        v->addWidget(body);
        v->addStretch();
        return w;
    }
    for (const HousePlanetCard &c : m_view.planets) {
        QFrame *card = _box(AppTheme::white, AppTheme::tileBorder);
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(12, 10, 12, 12);
        cv->setSpacing(8);
        auto *head = new QHBoxLayout;
        TText *name = _text(c.name, 13, 700, AppTheme::maroonDeep, card, svc, 1);
        name->setProperty("look", QStringLiteral("nameTag"));
        head->addWidget(name);
        // The degree line takes the spare width, which moves the retrograde and combust badges to
        // the right edge.
        head->addWidget(_plain(c.degreeLine, 12, 500, AppTheme::textMuted), 1);
        if (c.retrograde)
            head->addWidget(_badge(_plain(c.retrogradeBadge, 10, 700, AppTheme::white), kRed));
        if (c.combust)
            head->addWidget(_badge(_plain(c.combustBadge, 10, 700, AppTheme::white), kOrange));
        cv->addLayout(head);

        const QColor natureColour = QColor::fromRgba(c.natureColor);
        QColor fill = natureColour, edge = natureColour;
        // Both colours come from the nature colour, at 8 percent for the ground and 30 percent for
        // the border. They are passed on with rgba(), since rgb() would drop the alpha and give
        // solid colours.
        fill.setAlphaF(0.08);
        edge.setAlphaF(0.30);
        QFrame *nature = _box(fill.rgba(), edge.rgba());
        auto *nv = new QVBoxLayout(nature);
        nv->setContentsMargins(10, 8, 10, 8);
        auto *nl = new QHBoxLayout;
        // The same two natures that share the malefic colour get the warning icon; the others,
        // neutral included, get the verified one.
        const bool warn = c.nature == PlanetaryNature::functionalMalefic || c.nature == PlanetaryNature::maraka;
        nl->addWidget(icons::label(warn ? u"warning" : u"verified", 16, natureColour));
        // Asked for whole: "इस लग्न के लिए मारक" puts the nature last.
        nl->addWidget(
            _text(c.natureTitle + QStringLiteral(" for this Ascendant"), 12, 700, c.natureColor, nature, svc), 1);
        nv->addLayout(nl);
        nv->addWidget(_text(c.natureReason, 11, 400, AppTheme::textDark, nature, svc));
        cv->addWidget(nature);

        QFrame *nak = _box(AppTheme::tileFill, AppTheme::tileBorder);
        auto *kv = new QVBoxLayout(nak);
        kv->setContentsMargins(10, 8, 10, 8);
        auto *kl = new QHBoxLayout;
        kl->addWidget(_plain(c.nakshatraLine, 12, 700, AppTheme::maroonText), 1);
        kl->addWidget(_plain(c.nakshatraLordLine, 11, 600, AppTheme::textMuted));
        kv->addLayout(kl);
        auto *deity = new QHBoxLayout;
        deity->setSpacing(0);
        deity->addWidget(_plain(QStringLiteral("🌟 "), 11, 400, AppTheme::textDark));
        deity->addWidget(_text(QStringLiteral("Presiding Deity"), 11, 600, AppTheme::textDark, nak, svc));
        // The heading beside it translates itself, while the deity was translated in _planetCard,
        // so the two need different kinds of label. The shakti and the cast aspects below are
        // paired in the same way.
        deity->addWidget(_plain(QStringLiteral(": ") + c.deity, 11, 400, AppTheme::textDark), 1);
        kv->addLayout(deity);
        kv->addWidget(_plain(c.description, 11, 400, AppTheme::textMuted));
        auto *shakti = new QHBoxLayout;
        shakti->setSpacing(0);
        shakti->addWidget(_plain(QStringLiteral("⚡ "), 11, 400, AppTheme::amberText));
        shakti->addWidget(_text(QStringLiteral("Cosmic Shakti"), 11, 600, AppTheme::amberText, nak, svc));
        QLabel *sh = _plain(QStringLiteral(": ") + c.shakti, 11, 400, AppTheme::amberText);
        // Starts from a copy of the label's own font, so the size and weight set by _plain are
        // kept and only the slant changes.
        QFont italic = sh->font();
        italic.setItalic(true);
        sh->setFont(italic);
        shakti->addWidget(sh, 1);
        kv->addLayout(shakti);
        cv->addWidget(nak);

        cv->addWidget(_infoRow({QStringLiteral("Placement Significance"), c.placement}, svc));
        auto *cast = new QHBoxLayout;
        cast->setSpacing(0);
        cast->addWidget(_plain(QStringLiteral("👁️ "), 11, 400, AppTheme::textDark));
        cast->addWidget(_text(QStringLiteral("Aspects Cast"), 11, 700, AppTheme::textDark, card, svc));
        cast->addWidget(_plain(QStringLiteral(": ") + c.aspectsCast, 11, 400, AppTheme::textDark), 1);
        cv->addLayout(cast);
        v->addWidget(card);
    }
    // Takes up the height left over, so that a few cards stay at the top at their natural size.
    v->addStretch();
    return w;
}

QWidget *HouseDetailBottomSheet::buildAspectsPage()
{
    TranslationService *svc = m_service;
    auto *w = new QWidget;
    QVBoxLayout *v = _pageLayout(w);
    QFrame *card = _infoCard(m_view.aspectsCard, svc);
    // The cast holds because _infoCard gives its frame a QVBoxLayout. What is added through it
    // lands inside the card, below the title and badge.
    auto *cv = static_cast<QVBoxLayout *>(card->layout());
    // The text for no aspects and the loop below exclude each other: an empty list gives the text,
    // any other list gives its rows.
    if (m_view.aspects.isEmpty())
        cv->addWidget(_text(m_view.noAspectText, 12, 400, AppTheme::textMuted, card, svc));
    for (const HouseAspectRow &a : m_view.aspects) {
        auto *row = new QVBoxLayout;
        row->setSpacing(2);
        auto *line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(icons::label(u"visibility", 16, QColor::fromRgba(AppTheme::amber)));
        // "Saturn from House 7" asked for whole: each language orders planet and house its own way.
        line->addWidget(_text(a.planet + QStringLiteral(" from House ") + QString::number(a.fromHouse), 12, 600,
                              AppTheme::textDark, card, svc),
                        1);
        // The tag keeps its whole text on one line; the line beside it wraps instead.
        TText *type = _text(a.aspectType, 10, 700, AppTheme::amberText, card, svc);
        type->setWordWrap(false);
        type->setProperty("look", QStringLiteral("aspectTag"));
        line->addWidget(type);
        row->addLayout(line);
        row->addWidget(_text(a.natureTitle, 11, 700, AppTheme::maroonText, card, svc));
        row->addWidget(_text(a.natureReason, 11, 400, AppTheme::textMuted, card, svc));
        cv->addLayout(row);
    }
    v->addWidget(card);
    // The rules are shown whether or not the house receives an aspect, as their card does not
    // depend on the chart.
    v->addWidget(_infoCard(m_view.rulesCard, svc));
    v->addStretch();
    return w;
}

} // namespace vt

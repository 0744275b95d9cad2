#pragma once
#include "utils/astro_functional_nature.h"
#include "widgets/charts/chart_contract.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedWidget;
class QPushButton;

// The inspector of one house of one chart: what the house and its sign
// signify, the planets in it and how each works for this ascendant, and the
// planets that aspect it. Opened over the screen as a bottom sheet.
namespace vt {

class ModalOverlay;

// One key and value of a card. The key is the English label without its colon.
struct HouseInfoRow {
    QString key;
    QString value;
};

struct HouseInfoCard {
    QString title;
    QString badge;
    QRgb badgeColor = 0;
    QList<HouseInfoRow> rows;
};

struct HousePlanetCard {
    QString name;         // English, shown through the translation
    QString degreeLine;   // "12.34° in <translated sign>"
    bool retrograde = false;
    bool combust = false;
    QString retrogradeBadge, combustBadge; // translated, empty when the flag is off
    PlanetaryNature nature = PlanetaryNature::neutral;
    QRgb natureColor = 0;
    QString natureTitle, natureReason;
    QString nakshatraLine; // "<Nakshatra>: <name> (Pada n)", translated
    QString nakshatraLordLine;
    QString deity, description, shakti; // the star's, translated
    QString placement;    // the planet-in-house sentence
    QString aspectsCast;  // "House 3, House 7, House 10", translated words
};

struct HouseAspectRow {
    QString planet;
    int fromHouse = 0;
    QString aspectType;
    QString natureTitle, natureReason;
};

// Everything the sheet shows for one house, computed from the chart values.
// Fields marked "translated" hold the current language's text already;
// the others are English texts the sheet shows through the translation.
struct HouseDetailView {
    int house = 1;
    int sign = 1;
    QString label;
    QString houseChip;     // translated "House" and the number
    QString glyph;         // "♈"
    QString titleLine;     // "<house name> • <sign> (<Sanskrit>)"
    QString lord;          // "Mars (Mangala)"
    int rulerHouse = 0;    // house holding the sign's lord, 0 when none does
    QString rulerInHouse;  // translated " (in H4)", empty when rulerHouse is 0
    QString element, classification;
    int planetCount = 0;   // every entry of the house, an ascendant entry too
    int aspectCount = 0;
    QRgb planetBadgeColor = 0, aspectBadgeColor = 0;

    QList<HouseInfoCard> houseSignCards;
    QList<HousePlanetCard> planets;
    QString emptyTitle, emptyText; // used when planets is empty
    HouseInfoCard aspectsCard;
    QList<HouseAspectRow> aspects;
    QString noAspectText; // used when aspects is empty
    HouseInfoCard rulesCard;
};

class HouseDetailBottomSheet : public QWidget {
    Q_OBJECT
public:
    using Translate = std::function<QString(const QString &)>;

    HouseDetailBottomSheet(int ascSign, QString label, HouseMap houseMap, int house, QWidget *parent = nullptr,
                           TranslationService *service = nullptr);

    // Opens the sheet over the screen that holds `anchor` and returns at once.
    static ModalOverlay *show(QWidget *anchor, int ascSign, const QString &label, const HouseMap &houseMap,
                              int house, TranslationService *service = nullptr);

    static HouseDetailView describe(int ascSign, const QString &label, const HouseMap &houseMap, int house,
                                    const Translate &tr);
    // The first house (1..12) holding a planet whose lower-cased name holds
    // the first word of `lord`, lower-cased; 0 when none does.
    static int rulerHouse(const QString &lord, const HouseMap &houseMap);

    int selectedTab() const;
    void selectTab(int index);
    const HouseDetailView &view() const { return m_view; }

private:
    void rebuild();
    QWidget *buildHeader();
    QWidget *buildTabs();
    QWidget *buildHouseSignPage();
    QWidget *buildPlanetsPage();
    QWidget *buildAspectsPage();

    int m_ascSign;
    QString m_label;
    HouseMap m_houseMap;
    int m_house;
    QPointer<TranslationService> m_service;
    HouseDetailView m_view;
    int m_tab = 0;
    QWidget *m_body = nullptr;
    QStackedWidget *m_pages = nullptr;
    QList<QPushButton *> m_tabButtons;
};

} // namespace vt

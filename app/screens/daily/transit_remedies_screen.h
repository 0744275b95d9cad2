#pragma once
#include "models/kundli_model.h"
#include "services/transit_calculation_service.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// How the present transit of one planet acts on a person, counted from their
// Moon or ascendant sign, with the readings and remedies of that transit.
namespace vt {

struct AppServices;
class PartSlot;

struct SavedProfileItem {
    QString name;
    QString relation;
    QString moonSign;
    QString ascendantSign;
    QJsonObject birthData;
};

class TransitRemediesScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSavedChartsTimeoutMs = 12000;

    TransitRemediesScreen(const AppServices &services, const QString &planet = {}, KundliResultPtr result = {},
                          QWidget *parent = nullptr);
    ~TransitRemediesScreen() override;

    const QString &chosenPlanet() const { return m_planet; }
    const QString &chosenSign() const { return m_sign; }
    const QList<Planet> &transits() const { return m_transits; }
    const QList<SavedProfileItem> &savedProfiles() const { return m_profiles; }
    const QString &profileName() const { return m_profileName; }
    bool isLoading() const { return m_loading; }

    void choosePlanet(const QString &planet);
    void chooseSign(const QString &sign);
    void setMoonBasis(bool moon);
    void switchToProfile(const SavedProfileItem &item);
    QCoro::Task<void> loadTransits(bool useServer);
    QCoro::Task<void> loadSavedProfiles();
    // A key handed over by the sidebar: this page's own does nothing, any
    // other closes the page and shows its home tab.
    void sidebarNavigate(const QString &key);
    // The saved-charts screen in its list mode; the profiles load again when it closes.
    void openSavedCharts();

private:
    // Applies the state: each part is made again only when what it shows
    // changed; a change of language makes none again (its texts follow).
    void render();
    QWidget *topBar();
    // The parts of the left column, top to bottom.
    QWidget *profileBar();
    QWidget *rashiCard();
    QWidget *planetStrip();
    QWidget *transitHighlight();
    QWidget *gocharTable();
    QWidget *buildRight();
    void openProfilePicker();

    const AppServices &m_services;
    std::unique_ptr<TransitCalculationService> m_engine;
    QList<Planet> m_transits;
    QString m_planet = QStringLiteral("Saturn");
    QString m_sign; // empty until a chart, profile or choice names one
    bool m_moonBasis = true;
    QString m_moonSign, m_ascSign;
    QString m_profileName; // empty: no profile is known
    QList<SavedProfileItem> m_profiles;
    TransitEngineSource m_source = TransitEngineSource::localPrimary;
    QString m_sourceText = QStringLiteral("Local Ephemeris (Primary)");
    bool m_loading = false;
    void fitColumns();
    void resizeEvent(QResizeEvent *e) override;

    QBoxLayout *m_columns = nullptr;
    QWidget *m_main = nullptr;
    QWidget *m_left = nullptr;
    int m_transitsSerial = 0; // counts the positions loaded
    PartSlot *m_barSlot = nullptr, *m_profileSlot = nullptr, *m_rashiSlot = nullptr, *m_planetSlot = nullptr,
             *m_highlightSlot = nullptr, *m_tableSlot = nullptr, *m_rightSlot = nullptr;
    QList<QPointer<QBoxLayout>> m_readingRows; // rows of reading cards in the right column
    bool m_narrowBar = false;
};

} // namespace vt

#pragma once
#include "utils/birth_form_rules.h"
#include "widgets/place_suggestions.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The birth-data form: name, gender, date and time of birth (a 12-hour dial),
// place with suggestions from the atlas, ayanamsa, and the generate button.
// It checks the entry, resolves a typed place and hands the birth data to the
// submit handler; unless started blank it fills itself from the stored birth
// data, again whenever the account client changes.
namespace vt {

struct AppServices;
class BusyButton;
class Chip;
class HourDial;
class PlaceSearch;

class KundliFormWidget : public QWidget {
    Q_OBJECT
public:
    using Submit = std::function<QCoro::Task<void>(birthform::Submission)>;

    KundliFormWidget(const AppServices &services, bool blankStart, Submit submit, PlaceSearch &places,
                     QWidget *parent = nullptr);
    ~KundliFormWidget() override;

    // Turning it on empties the form; turning it off changes nothing.
    void setBlankStart(bool on);
    bool blankStart() const { return m_blankStart; }

    QCoro::Task<void> generate();
    QCoro::Task<void> searchCity(QString text);
    void selectCity(const QJsonObject &place);
    void loadSavedBirthData();
    void clearFormToBlank();

    // What the form holds, for the tab and the tests.
    birthform::Entry entry() const;
    QString gender() const { return m_gender; }
    QString ayanamsa() const { return m_ayanamsa; }
    bool isGenerating() const { return m_generating; }
    QList<QJsonObject> suggestions() const { return m_suggestions.found(); }
    QString lastError() const { return m_lastError; }
    QString dateBadgeText() const;
    QString timeBadgeText() const;
    QString coordinatesText() const;

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *placeField() const { return m_place; }
    QLineEdit *dayField() const { return m_day; }
    QLineEdit *yearField() const { return m_year; }
    QLineEdit *zoneOverrideField() const { return m_zoneOverride; }
    QComboBox *monthBox() const { return m_month; }
    QComboBox *hourBox() const;
    QComboBox *minuteBox() const;
    void setHalf(bool pm);
    void setGender(const QString &value);
    void setAyanamsa(const QString &code);
    QListWidget *suggestionList() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void build();
    // The parts of the form, top to bottom.
    QPushButton *buildImportStrip();
    void buildWho();
    void buildTiming();
    void nameMonths();
    void buildPlace();
    void buildAyanamsa();
    void render();
    void err(const QString &english, const QString &detail = {});
    void pickFromCalendar();
    QWidget *sectionHeader(const QString &icon, const QString &title, const QString &line);

    const AppServices &m_services;
    bool m_blankStart;
    Submit m_submit;
    PlaceSearch &m_places;

    birthform::Dial m_dial;
    QString m_gender = QStringLiteral("Male");
    QString m_ayanamsa = QStringLiteral("1");
    bool m_generating = false;
    PlaceSuggestions m_suggestions;
    std::optional<double> m_lat, m_lon;
    double m_zone = 5.5;
    QString m_zoneName = QStringLiteral("UTC+05:30 (IST)");
    QString m_lastError;

    QLineEdit *m_name = nullptr, *m_place = nullptr, *m_day = nullptr, *m_year = nullptr;
    QLineEdit *m_zoneOverride = nullptr;
    QComboBox *m_month = nullptr;
    HourDial *m_dialView = nullptr;
    QList<QPair<QString, Chip *>> m_genderCards, m_ayanamsaChips;
    QLabel *m_dateBadge = nullptr, *m_timeBadge = nullptr, *m_coords = nullptr, *m_placeState = nullptr;
    QListWidget *m_list = nullptr;
    BusyButton *m_generate = nullptr;
    QBoxLayout *m_timingRow = nullptr, *m_stripRow = nullptr;
    bool m_rowsFitted = false;
    QBoxLayout *m_card = nullptr;
};

} // namespace vt

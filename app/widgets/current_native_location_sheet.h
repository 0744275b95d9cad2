#pragma once
#include "services/chart_workspace_service.h"
#include "services/local_kundli_calculator.h"
#include "widgets/current_native_location_model.h"
#include "widgets/place_suggestions.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The relocation dialog: moves an open chart to the place where the native
// lives now and previews the new Lagna and divisional ascendants, the birth
// instant fixed. It answers with the moved chart, the birth data again, or nothing.
namespace vt {

class Chip;
class PlaceSearch;

class CurrentNativeLocationDialog : public QWidget {
    Q_OBJECT
public:
    CurrentNativeLocationDialog(KundliInputPtr input, KundliResultPtr natal, std::shared_ptr<PlaceSearch> places,
                                QWidget *parent = nullptr);

    // Opens the dialog over `anchor` and waits for its answer.
    static QCoro::Task<std::optional<RelocatedChartBundle>> show(QWidget *anchor, KundliInputPtr input,
                                                                 KundliResultPtr natal,
                                                                 std::shared_ptr<PlaceSearch> places);

    const relocation::Selection &selection() const { return m_sel; }
    const RelocatedChartBundle &preview() const { return m_preview; }
    relocation::PreviewView previewView() const;
    QList<QJsonObject> results() const { return m_suggestions.found(); }

    void select(const relocation::Selection &s);
    void selectPlace(const QJsonObject &place);
    QCoro::Task<void> search(QString text);
    void setCustomPanelShown(bool shown);
    // Takes the custom fields as typed; false (and the message shown) when they do not read.
    bool applyCustomFields();
    QString customProblem() const { return m_customProblem; }
    void apply();
    void resetToBirth();
    void cancel();

    QLineEdit *searchField() const { return m_search; }
    QLineEdit *customField(int i) const { return m_custom[i]; } // name, latitude, longitude, zone hours
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *birthPlaceButton() const { return m_birthPlace; }
    QList<Chip *> chips() const { return m_chips; }

signals:
    void answered(std::optional<vt::RelocatedChartBundle> bundle);

private:
    void build();
    // The parts of the sheet, top to bottom.
    void buildHeader(QVBoxLayout *col);
    void buildBirthCard(QVBoxLayout *col, const relocation::BirthCard &bc);
    void buildSearch(QVBoxLayout *col);
    void buildQuickChips(QVBoxLayout *col);
    void buildCustom(QVBoxLayout *col);
    void buildPreview(QVBoxLayout *col);
    void buildFooter(QVBoxLayout *cardCol, bool relocated);
    void render();
    void fillCustom();

    KundliInputPtr m_input;
    KundliResultPtr m_natal;
    std::shared_ptr<PlaceSearch> m_places;
    relocation::Selection m_sel;
    RelocatedChartBundle m_preview;
    PlaceSuggestions m_suggestions;
    bool m_customShown = false;
    QString m_customProblem;
    bool m_done = false;

    QLineEdit *m_search = nullptr;
    QLineEdit *m_custom[4] = {};
    QWidget *m_customPanel = nullptr;
    QPushButton *m_customLink = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_searchState = nullptr, *m_customError = nullptr;
    QList<Chip *> m_chips;
    QLabel *m_previewCoords = nullptr, *m_previewPlace = nullptr, *m_clock = nullptr;
    QLabel *m_badges[4] = {};
    QPushButton *m_reset = nullptr, *m_birthPlace = nullptr;
};

} // namespace vt

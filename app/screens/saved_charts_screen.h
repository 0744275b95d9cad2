#pragma once
#include "services/saved_charts_service.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QPushButton;

// The chart library: the saved charts of the account (vault, active profile,
// server), opened, deleted, filtered. In select mode it is a picker that
// closes with the chosen record or {"action": "new_form"} and computes nothing;
// its callback gets an empty object when the page goes without a choice.
namespace vt {

template <class W> class KeyedRow;

struct AppServices;

struct SavedChartRow {
    QString title;      // the person's name (else the record's title); through the translation service, as the other texts
    QString note;       // the title the chart was saved under, when it is not the name: shown beside it
    QString badge;      // "Active", "Device" or "Cloud", as it stands
    QRgb badgeText = 0;
    QRgb badgeFill = 0;
    QString dateLine;   // date + " at " + time
    QString placeLine;
};

struct SavedChartsView {
    enum class Body { Loading, List, Empty };
    QString title; // "Select Profile" or "Saved Kundlis"
    Body body = Body::Loading;
    QList<SavedChartRow> rows; // the entries the search shows, in list order
    QString count;
    bool showsClear = false;
};

SavedChartsView savedChartsView(bool selectMode, bool loading, const QList<QJsonObject> &charts,
                                const QString &search);

class SavedChartsScreen : public QWidget {
    Q_OBJECT
public:
    struct Dialogs {
        // "Delete Chart": true when the user chose "Delete".
        std::function<QCoro::Task<bool>(QWidget *anchor)> confirmDelete;
    };

    SavedChartsScreen(const AppServices &services, bool selectMode,
                      std::function<void(const QJsonObject &)> onPicked = {}, SavedChartsConfig config = {},
                      Dialogs dialogs = {}, QWidget *parent = nullptr);
    ~SavedChartsScreen() override;

    QCoro::Task<void> fetchCharts();
    // The entry's delete button: asks, then deletes.
    QCoro::Task<void> confirmAndDelete(int shownIndex);
    QCoro::Task<void> deleteChart(QJsonObject entry);
    // A tap on a shown entry.
    QCoro::Task<void> openEntry(int shownIndex);
    // Clears the active birth data first; the Kundli tab then starts an empty profile.
    void openNewChartForm();
    // The import dialog; the list reloads after it filed a chart.
    void openImport();
    void setSearchText(const QString &text);

    const QList<QJsonObject> &charts() const { return m_charts; }
    QList<QJsonObject> shownCharts() const;
    const SavedChartsView &view() const { return m_view; }
    bool selectMode() const { return m_selectMode; }

    static QCoro::Task<bool> deleteDialog(QWidget *anchor);
    // Opens the picker above `anchor`'s page and waits: the chosen record,
    // {"action": "new_form"}, or nothing when the page was left without a choice.
    static QCoro::Task<std::optional<QJsonObject>> pick(QWidget *anchor);

private:
    void render();
    // A row's card; a tap finds the row's place in the list shown at that moment by its key.
    QWidget *rowCard(const SavedChartRow &row, const QString &key);
    void finishPick(const QJsonObject &answer);
    SavedChartsContext context() const;

    const AppServices &m_services;
    bool m_selectMode;
    std::function<void(const QJsonObject &)> m_onPicked;
    SavedChartsConfig m_config;
    Dialogs m_dialogs;
    bool m_loading = true;
    QList<QJsonObject> m_charts;
    QString m_search;
    int m_loadGeneration = 0;
    SavedChartsView m_view;

    QStackedWidget *m_body = nullptr;
    QLineEdit *m_field = nullptr;
    QToolButton *m_clear = nullptr;
    QLabel *m_count = nullptr;
    QVBoxLayout *m_rows = nullptr;
    // The rows kept by key (the entry and what its card shows):
    // a search or a delete leaves the other cards as they are.
    std::unique_ptr<KeyedRow<QWidget>> m_rowCards;
    QStringList m_rowKeys;
    QList<std::pair<QPushButton *, QString>> m_fixedTexts; // set again in the language shown
};

} // namespace vt

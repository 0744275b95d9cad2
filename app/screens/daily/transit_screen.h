#pragma once
#include "services/chart_context.h"
#include "models/kundli_model.h"
#include "screens/daily/transit_time_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The transit time machine: the planets of a chosen moment over the natal
// chart's ascendant and Moon, stepped by hand or every 2 s.
namespace vt {

struct AppServices;
class TransitCalculationService;
class TransitWheel;
class Timer;
class PartSlot;

class TransitScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStepIntervalMs = 2000;

    struct Options {
        bool embedded = true;
        bool useServer = true;  // false: the local engine only (benchmarks)
        QString transitBaseUrl; // empty: the build constant
    };

    // The daily page: the natal signs of `natal`, else of the signed-in user.
    TransitScreen(const AppServices &services, KundliResultPtr natal, Options options, QWidget *parent = nullptr);
    // The module of a chart: its natal signs and services from the context.
    TransitScreen(const ChartContext &context, Options options, QWidget *parent = nullptr);
    ~TransitScreen() override;

    const QDateTime &moment() const { return m_moment; }
    const QList<Planet> &planets() const { return m_planets; }
    bool isPlaying() const;
    bool isLoading() const { return m_loading; }
    bool isLive() const { return m_live; }
    const QString &step() const { return m_step; }
    const transit::NatalSigns &natalSigns() const { return m_natal; }
    const transit::ScreenView &view() const { return m_view; }

    void setStep(const QString &step);
    void setChartStyle(const QString &style);
    void advance();
    void startPlay();
    void stopPlay();
    void reset();
    void pickDate(const QDate &date);
    void pickTime(const QTime &time);
    QCoro::Task<void> fetch();

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void build();
    void buildChartCards();
    // Applies the description: texts set in place, the table made again only
    // when its number of rows changes, a chart only when its style does.
    void render();
    void renderCharts();
    QWidget *buildTable(QWidget *parent);
    void openDatePicker();
    void openTimePicker();

    const AppServices &m_services;
    KundliResultPtr m_natalChart;
    Options m_options;
    std::unique_ptr<TransitCalculationService> m_engine;
    transit::NatalSigns m_natal;

    QDateTime m_moment;
    QList<Planet> m_planets;
    bool m_loading = false;
    bool m_live = true;
    quint64 m_fetchSeq = 0;
    std::unique_ptr<Timer> m_timer;
    QString m_step;
    QString m_style;

    QPushButton *m_dateButton = nullptr;
    QPushButton *m_timeButton = nullptr;
    QComboBox *m_stepBox = nullptr;
    QComboBox *m_styleBox = nullptr;
    QPushButton *m_load = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QWidget *m_chartRow = nullptr;
    TransitWheel *m_wheel = nullptr;
    QLabel *m_current = nullptr;
    transit::ScreenView m_view;
    PartSlot *m_tableSlot = nullptr;
    QList<PartSlot *> m_chartSlots; // the ascendant's and the Moon's, each keyed on the style
    QList<QLabel *> m_tableCells;
    // Controls with a fixed English text, set again in the language shown.
    QList<std::pair<QPushButton *, QString>> m_fixedTexts;
};

} // namespace vt

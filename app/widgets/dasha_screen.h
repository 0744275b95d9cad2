#pragma once
#include "models/kundli_model.h"
#include "widgets/dasha_screen_model.h"

#include <QWidget>

class QVBoxLayout;
class QHBoxLayout;

// The Dasha module: the 18 systems by category, the chosen system's timeline
// with its running period, the main periods with their activator tags and
// sub-periods, and the reading of the running period.
namespace vt {

class Clock;

class DashaScreen : public QWidget {
    Q_OBJECT
public:
    // `zoneHours`: the birth place's offset, on whose clock the dates are read.
    DashaScreen(QList<Dasha> dashas, QString dob, QString tob, double zoneHours, QList<Planet> planets,
                int ascendantSign, const Clock &clock, QWidget *parent = nullptr);

    const DashaScreenState &state() const { return m_state; }
    const DashaScreenView &view() const { return m_view; }
    void selectCategory(const QString &category);
    void selectSystem(const QString &key);
    void toggleCard(int index);

private:
    void recalculate();
    void rebuild();
    QWidget *buildBand(QWidget *parent);
    QWidget *buildBody();

    QList<Dasha> m_dashas;
    QString m_dob, m_tob;
    double m_zone = 0;
    QList<Planet> m_planets;
    int m_asc;
    const Clock &m_clock;
    DashaActivators m_activators;
    DashaScreenState m_state;
    DashaSystemResult m_result;
    DashaScreenView m_view;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_band = nullptr;
    QWidget *m_body = nullptr;
};

} // namespace vt

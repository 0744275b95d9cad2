#pragma once
#include "models/kundli_model.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

// The chart's planets as a five-column table: the ascendant first, then every
// planet in the chart's order with its sign, degree, nakshatra and pada, and
// its combustion, retrogression and dignity.
namespace vt {

class TranslationService;

struct PlanetTableRow {
    QString planet;    // translated
    QString rashi;     // translated
    QString degree;    // eight decimals
    QString nakshatra; // "-", or "<nakshatra> -\n<Pada> <pada>" (shown as a link)
    bool nakshatraLink = false;
    QString status;    // translated lines, or "-"
};

class PlanetTable : public QWidget {
    Q_OBJECT
public:
    using Translate = std::function<QString(const QString &)>;

    PlanetTable(QList<Planet> planets, QString ascSignName, double ascDegree, QWidget *parent = nullptr,
                TranslationService *service = nullptr);

    // The rows shown: the ascendant row, then one per planet.
    static QList<PlanetTableRow> rows(const QList<Planet> &planets, const QString &ascSignName, double ascDegree,
                                      const Translate &tr);
    // The English status lines of a planet, in order; empty when there is none.
    static QStringList statusLines(const Planet &p);

private:
    void build();
    // Sets the cells' texts in the service's language.
    void retext();

    QList<Planet> m_planets;
    QString m_ascSignName;
    double m_ascDegree;
    QPointer<TranslationService> m_service;
    QList<QList<QLabel *>> m_cells; // a row of five per table row
};

} // namespace vt

#pragma once
#include "models/kundli_model.h"

#include <QString>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// The Arudha Lagna module: the AL of the birth chart and of the D60, each
// worked out step by step, and the chosen varga's chart with the AL marked;
// a tap on the AL's house announces it before the house sheet opens.
namespace vt {

class TranslationService;
struct ArudhaVarga;

class ArudhaLagnaTab : public QWidget {
    Q_OBJECT
public:
    explicit ArudhaLagnaTab(const KundliResult &chart, TranslationService *translation = nullptr, QWidget *parent = nullptr);

    QString selectedVarga() const { return m_varga; }
    QString chartStyle() const { return m_style; }
    void selectVarga(const QString &key);
    void setChartStyle(const QString &style);
    // What a tap on a house of the chart does.
    void tapHouse(int house);

private:
    void render();
    QWidget *buildHeader(const QList<ArudhaVarga> &vargas);
    QWidget *buildChartColumn(const ArudhaVarga &cur);
    QWidget *buildVargaCard(const ArudhaVarga &v);
    KundliResult m_chart;
    TranslationService *m_translation;
    QString m_varga = QStringLiteral("D1");
    QString m_style = QStringLiteral("North");
    QVBoxLayout *m_root = nullptr;
    QScrollArea *m_page = nullptr;
};

} // namespace vt

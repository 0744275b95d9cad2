#pragma once
#include "utils/app_theme.h"
#include "scenes/chart_scene.h"
#include "widgets/scene_panel.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// The pieces both strength graphs (planets and houses) are made of: plain
// descriptions of the card, one pure function that lays a description out as
// a scene for a width, and the widget that paints it and reports taps.
namespace vt {

class TranslationService;

struct BalaMetricChip {
    QString label;
    bool active = false;
};

struct BalaBarColumn {
    double value = 0;
    double scaleMax = 1;
    double threshold = 0;
    bool percent = false;
    bool strong = false;
    bool selected = false;
    QRgb color = AppTheme::balaBar;
    double selectedWidth = 28;
    double unselectedWidth = 22;
};

struct BalaSubProgressBar {
    QString label;
    double value = 0;
    double maximum = 1;
    QRgb color = AppTheme::black;
    bool signedValue = false;
    QString unit = QStringLiteral("V");
};

struct BalaTableCell {
    QString text;
    QRgb color = AppTheme::inkGrey;
    int weight = 400;
};

struct BalaSummaryChip {
    QString text;
    QRgb fill, border, color;
};

// Everything one strength card shows, computed from the engine records.
struct BalaCardSpec {
    QString title;
    BalaMetricChip rupasChip, percentChip;
    std::vector<BalaSummaryChip> summary;
    QStringList gridLabels; // four, from the top
    std::vector<BalaBarColumn> columns;
    QStringList axisLabels; // one per column
    int active = 0;         // column / row shown in the detail panel
    QString footnote;
    QString detailTitle;
    QString badge;
    bool badgeStrong = false;
    QString detailLine;
    std::vector<BalaSubProgressBar> bars;
    QStringList tableHeads;
    int textColumns = 1; // the first n columns are text, the rest numbers
    std::vector<std::vector<BalaTableCell>> rows;
};

// The parts of a laid-out card that a tap can hit.
struct BalaHit {
    enum class Kind { Select, Rupas, Percent };
    QRectF rect;
    Kind kind = Kind::Select;
    int index = 0;
};

// Where one column's bar and threshold mark ended up (what tests read).
struct BalaColumnGeometry {
    bool drawn = false;   // false for a value that is not finite
    QRectF bar;           // empty when not drawn
    double thresholdY = 0;
    double bottomY = 0;
};

struct BalaCardLayout {
    scene::Scene scene;
    std::vector<BalaHit> hits;
    std::vector<BalaColumnGeometry> columns;
};

inline constexpr double kBalaBarArea = 154; // the height of a full-scale bar

// Bar height for a value: proportional, clamped to 10..154; none for a value
// that is not finite.
double balaBarHeight(double value, double scaleMax);
// Threshold mark height above the bottom, clamped to 8..154.
double balaThresholdHeight(double threshold, double scaleMax);
// The share of the track a sub bar fills.
double balaFillFraction(const BalaSubProgressBar &bar);
// "12.3R" or "87%"; "—" for a value that is not finite.
QString balaValueLabel(double value, bool percent);
// One decimal with a point, "—" when not finite.
QString balaNumber(double value, int decimals);
// Rounded half away from zero, as text.
QString balaWhole(double value);

// An empty spec (no columns) gives an empty scene of height 0.
BalaCardLayout layoutBalaCard(const BalaCardSpec &spec, double width, const scene::TextMeasure &measure);

// The language code of the strength graphs: the service's, else English.
QString resolveStrengthLang(const TranslationService *translation);

// Paints a card laid out for the widget's width; a press on a hit region runs onHit.
class BalaGraphView : public ScenePanel {
    Q_OBJECT
public:
    using Build = std::function<BalaCardSpec()>;
    explicit BalaGraphView(Build build, QWidget *parent = nullptr);
    std::function<void(const BalaHit &)> onHit;
    void rebuild();
    const BalaCardLayout &layoutNow() const { return layoutFor(width()); }
    QSize sizeHint() const override;

private:
    const BalaCardLayout &layoutFor(double width) const;
    Build m_build;
    BalaCardSpec m_spec;
    scene::TextMeasure m_measure;
    mutable WidthCache<BalaCardLayout> m_layouts;
};

// A strength card: the graph of what spec() describes for the card's records;
// taps switch the scale or select a column. Hidden while it has no records.
class BalaGraphCard : public QWidget {
    Q_OBJECT
public:
    BalaGraphView *view() const { return m_view; }
    void hit(const BalaHit &h);

protected:
    BalaGraphCard(const QString &name, const TranslationService *translation, QWidget *parent);
    // Ends the derived card's constructor, once its records are in.
    void start(qsizetype count);
    // New records: shown, or hidden when there are none, and drawn again.
    void reload(qsizetype count);
    QString lang() const { return resolveStrengthLang(m_translation); }
    virtual BalaCardSpec spec() const = 0;
    virtual void setPercentMode(bool on) = 0;
    virtual void select(int index) = 0; // index is within the records

private:
    const TranslationService *m_translation;
    BalaGraphView *m_view = nullptr;
    qsizetype m_count = 0;
};

// A strength card over a list of engine records and a view state with a
// percentMode flag, described by `describe`.
template <typename Record, typename State> class BalaRecordsCard : public BalaGraphCard {
public:
    using Describe = BalaCardSpec (*)(const QList<Record> &, const State &, const QString &lang);
    void setList(QList<Record> list)
    {
        m_list = std::move(list);
        reload(m_list.size());
    }
    const State &state() const { return m_state; }

protected:
    BalaRecordsCard(const QString &name, QList<Record> list, Describe describe, const TranslationService *translation,
                    QWidget *parent)
        : BalaGraphCard(name, translation, parent), m_list(std::move(list)), m_describe(describe)
    {
        start(m_list.size());
    }
    BalaCardSpec spec() const override { return m_describe(m_list, m_state, lang()); }
    void setPercentMode(bool on) override { m_state.percentMode = on; }

    QList<Record> m_list;
    State m_state;

private:
    Describe m_describe;
};

} // namespace vt

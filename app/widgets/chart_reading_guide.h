#pragma once
#include "models/kundli_model.h"
#include "utils/chart_card_guide_i18n.h"
#include "widgets/chart_reading_guide_model.h"

#include <QWidget>
#include <functional>


class QVBoxLayout;

// The chart reading guide: five steps from the ascendant to the predictions,
// inline on the Chart dashboard (minimised to a bar, remembered across runs)
// or as a dialog; and the frame the dashboard draws round its guided cards.
namespace vt {

struct AppServices;

class ChartReadingGuideCard : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool dialogMode = false;
        bool highlight = true;
        std::function<void(bool)> onHighlightChange; // empty: no highlight chip
        std::function<void(int)> onStepChange;
    };
    ChartReadingGuideCard(const AppServices &services, const KundliResult &chart, std::function<void(int)> openTab,
                          Options options, QWidget *parent = nullptr);

    // Opens the guide as a dialog over the window of `anchor`; a step's
    // button closes it and then opens that step's module.
    static void showModal(QWidget *anchor, const AppServices &services, const KundliResult &chart,
                          std::function<void(int)> openTab);

    const GuideState &state() const { return m_state; }
    const GuideView &view() const { return m_view; }
    void setHighlight(bool on);
    void setStep(int step);
    void setExpanded(bool expanded);
    void chooseLanguage(const QString &code);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void render();
    void renderWhenShown();
    void refreshView();
    QWidget *buildBar();
    QWidget *buildFull();

    const AppServices &m_services;
    KundliResult m_chart;
    std::function<void(int)> m_openTab;
    Options m_options;
    GuideState m_state;
    GuideView m_view;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_body = nullptr;
    bool m_bodyStale = false;
};

struct GuidedCardFrame {
    bool highlight = true;
    bool current = false;
    CardGuideAction copy;
    std::function<void()> primary, secondary;
    QString primaryIcon, secondaryIcon;
};
// Where a guided card goes: while highlighting is on, a frame with the band
// of its step badge, hint and two shortcut buttons, built under `parent`
// before the card so the card is made under its final parent once.
struct GuidedCardShell {
    QWidget *frame = nullptr; // null while highlighting is off
    QWidget *host = nullptr;  // the parent to build the card under
};
GuidedCardShell makeGuidedChartCardShell(const GuidedCardFrame &frame, QWidget *parent);
// The frame holding `card`, or the card alone when there is no frame.
QWidget *placeInGuidedShell(const GuidedCardShell &shell, QWidget *card);

// A row of buttons that goes on in lines under one another when it is too
// narrow for them side by side, so a narrow column cuts none of them. Stacked,
// each part takes a line of its own; flowing, the lines hold as many parts as
// fit.
class WrapRow : public QWidget {
public:
    enum class Wrap { Stack, Flow };
    explicit WrapRow(QWidget *parent = nullptr, int spacing = 6, Wrap wrap = Wrap::Stack);
    // While the parts stand side by side, the width the row has to spare goes
    // to them in proportion to their stretch (a title before its buttons).
    void add(QWidget *w, int stretch = 0);
    bool stacked() const { return width() < rowWidth(); }
    // The number of lines the parts take at the row's width.
    int lines() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

private:
    int rowWidth() const;
    // Where each part goes at width w, the height and the lines they take.
    QList<QRect> layoutAt(int w, int *height = nullptr, int *lines = nullptr) const;
    void place();
    QList<QWidget *> m_items;
    QList<int> m_stretches;
    int m_spacing;
    Wrap m_wrap;
};

// The buttons or chips of a filled row (its layout's widgets; stretches and
// spacings left out) in a row that flows them on in lines, so that none is
// out of reach sideways in a narrow page. The row given is deleted.
WrapRow *flowing(QWidget *row, int spacing = -1);

} // namespace vt

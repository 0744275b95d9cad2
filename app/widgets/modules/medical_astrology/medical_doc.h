#pragma once
#include "scenes/medical_doc_layout.h"
#include "widgets/scene_panel.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace vt {

// A scene panel painting the page its build function gives for the view's
// width and reporting taps on the page's regions by id. The page is rebuilt
// only when the width changes or rebuild() is called. Unlike a plain panel it
// fixes its own height to the page, and paints a long page only where it shows.
class MedicalDocView : public ScenePanel {
    Q_OBJECT
public:
    using Build = std::function<mdoc::Doc(double width)>;
    explicit MedicalDocView(Build build, std::function<void(const QString &id)> onTap = {}, QWidget *parent = nullptr);

    void rebuild();
    const mdoc::Doc &doc() const { return m_page->doc; }
    // Every text painted, in order (what tests and shots read).
    QStringList texts() const;

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {200, 40}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    // The page last built, shared with the panel's layout and hit functions.
    struct Page {
        Build build;
        mdoc::Doc doc;
        std::vector<std::pair<double, double>> spans;
        int width = -1;
        void ensure(int width);
    };
    MedicalDocView(std::shared_ptr<Page> page, std::function<void(const QString &id)> onTap, QWidget *parent);
    void fitHeight();
    int guessWidth() const;
    std::shared_ptr<Page> m_page;
};

} // namespace vt

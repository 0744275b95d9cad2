#pragma once
#include <QWidget>

class QVBoxLayout;

// The ground every result module stands on. Module pages are see-through
// (their scroll areas paint nothing), so the one light ground here keeps
// their maroon headings and plain rows readable whatever lies behind the
// result screen, and a new module cannot forget it.
namespace vt {

class ModuleFrame : public QWidget {
    Q_OBJECT
public:
    explicit ModuleFrame(QWidget *parent = nullptr);

    // Shows `module` in place of the one shown before (which the caller
    // removes); null leaves the frame empty.
    void setModule(QWidget *module);
    QWidget *module() const { return m_module; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_column;
    QWidget *m_module = nullptr;
};

} // namespace vt

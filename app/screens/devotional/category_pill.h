#pragma once
#include <QAbstractButton>
#include <QVariantAnimation>

// A category pill of the mantra library: an icon (or a leading letter) and a
// label; a change of selection blends its colours over kAnimationMs.
namespace vt {

class CategoryPill : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 200;

    // `icon` a Material icon name; `lead` a text drawn in its place (the om letter).
    CategoryPill(const QString &label, const QString &icon, const QString &lead = {}, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // 0 unselected look … 1 selected look; between while the change animates.
    double selectedAmount() const { return m_amount; }
    const QVariantAnimation &animation() const { return m_anim; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_icon, m_lead;
    bool m_selected = false;
    double m_amount = 0;
    QVariantAnimation m_anim;
};

} // namespace vt

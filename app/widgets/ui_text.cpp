#include "widgets/ui_text.h"

#include "utils/app_theme.h"

#include <QPainter>

namespace vt::ui {

namespace {
// One line, cut with an ellipsis when it does not fit.
class ElideLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {10, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QRect r = contentsRect();
        p.drawText(r, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};
} // namespace

QString tr(const QString &english) { return english; }

void applyStyle(QLabel *l, const TextStyle &st) {
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTheme::font(st.px, st.weight, st.italic));
    l->setWordWrap(st.wrap);
    l->setAlignment(st.align);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(st.color));
    l->setPalette(p);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(st.color)));
    if (st.maxLines == 1) {
        l->setWordWrap(false);
        l->setMinimumWidth(0);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
}

QLabel *plainLabel(const QString &text, const TextStyle &style, QWidget *parent) {
    QLabel *l = style.maxLines == 1 ? new ElideLabel(parent) : new QLabel(parent);
    applyStyle(l, style);
    l->setText(text);
    return l;
}

QLabel *tlabel(const QString &english, const TextStyle &style, QWidget *parent) {
    return plainLabel(tr(english), style, parent);
}

void onLanguageChanged(QObject *, std::function<void()>) {}

} // namespace vt::ui

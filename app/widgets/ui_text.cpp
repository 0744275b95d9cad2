#include "widgets/ui_text.h"

#include "utils/app_theme.h"
#include "widgets/ttext.h"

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
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        p.drawText(r, int(alignment()), shown);
        // A cut text shows itself whole on hover.
        const bool cut = shown != text();
        if (cut && toolTip() != text()) setToolTip(text());
        else if (!cut && property("vtElidedTip").toBool()) setToolTip(QString());
        setProperty("vtElidedTip", cut);
    }
};

void colour(QLabel *l, QRgb c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(c));
    p.setColor(QPalette::Text, QColor::fromRgba(c));
    l->setPalette(p);
}
} // namespace

QString tr(const QString &english) { return trText(english); }

void applyStyle(QLabel *l, const TextStyle &st) {
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTheme::font(st.px, st.weight, st.italic));
    l->setWordWrap(st.wrap);
    l->setAlignment(st.align);
    colour(l, st.color);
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

QLabel *tlabel(const QString &english, const TextStyle &st, QWidget *parent) {
    TTextOptions o;
    o.font = AppTheme::font(st.px, st.weight, st.italic);
    o.color = QColor::fromRgba(st.color);
    o.alignment = st.align;
    o.maxLines = st.maxLines;
    if (st.maxLines > 0) o.overflow = TextOverflow::Ellipsis;
    else if (st.wrap) o.overflow = TextOverflow::Visible;
    auto *t = new TText(english, std::move(o), parent);
    t->setWordWrap(st.wrap && st.maxLines != 1);
    if (st.maxLines == 1) t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return t;
}

void onLanguageChanged(QObject *ctx, std::function<void()> f) {
    auto first = std::make_shared<bool>(true);
    onTranslationsChanged(ctx, [first, f = std::move(f)] {
        if (*first) {
            *first = false;
            return;
        }
        f();
    });
}

} // namespace vt::ui

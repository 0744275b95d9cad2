#include "widgets/ui_text.h"

#include "widgets/rounded_backdrop.h"

#include "utils/app_theme.h"
#include "widgets/ttext.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <QPixmapCache>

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

// A label whose heights are measured once for all labels alike (sharedHeightForWidth).
class WrapLabel : public QLabel {
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override {
        return sharedHeightForWidth(*this, width, [this](int w) { return QLabel::heightForWidth(w); });
    }
};

class EmojiLabel : public WrapLabel {
public:
    EmojiLabel(QString emoji, bool spaced, QWidget *parent)
        : WrapLabel(parent), m_lead(spaced ? emoji + QLatin1Char(' ') : emoji), m_emoji(std::move(emoji)), m_spaced(spaced) {}

    // The text stands after the emoji: the label's indent makes room for it,
    // plus what a framed label indents its text by.
    void refreshLead() { setIndent(lead().width() + frameIndent().first); }
    QSize sizeHint() const override { return withLead(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return withLead(QLabel::minimumSizeHint()); }

protected:
    bool event(QEvent *e) override {
        const bool done = QLabel::event(e);
        if (e->type() == QEvent::Polish) refreshLead(); // a style sheet may have given it a frame
        return done;
    }

    void changeEvent(QEvent *e) override {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange) refreshLead();
    }

    void paintEvent(QPaintEvent *e) override {
        QLabel::paintEvent(e);
        const QRect cr = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // Alone, placed in the label as its text would be; else on the first line, where the glyph stood.
        const QPixmap pm = picture(cr.size());
        const QFontMetrics fm(font());
        const int h = int(pm.deviceIndependentSize().height());
        const int top = !m_spaced ? cr.top() : cr.height() < 2 * fm.lineSpacing() ? cr.top() + (cr.height() - h) / 2 : cr.top();
        QPainter p(this);
        p.drawPixmap(cr.left() + frameIndent().first, top, pm);
    }

private:
    // How far a QLabel with a frame indents its text when painting it, and
    // how much wider that makes it.
    std::pair<int, int> frameIndent() const {
        if (!frameWidth()) return {0, 0};
        const int x = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x'));
        return {x / 2 - margin(), x - 2 * margin()};
    }

    // The emoji's box: its advance (and the space's) after it, or alone the
    // box a label gives it; measured once per font.
    QSize lead() const {
        static QHash<QString, QSize> sizes;
        const QString k = m_lead + QLatin1Char('|') + font().key();
        auto it = sizes.constFind(k);
        if (it == sizes.cend()) {
            const QFontMetrics fm(font());
            it = sizes.insert(k, m_spaced ? QSize(fm.horizontalAdvance(m_lead), fm.height())
                                          : fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_lead).size());
        }
        return *it;
    }

    QSize withLead(QSize s) const {
        const QMargins m = contentsMargins();
        const auto [paint, size] = frameIndent();
        s.rwidth() += size - paint;
        return s.expandedTo(lead() + QSize(m.left() + m.right() + 2 * margin() + size, m.top() + m.bottom() + 2 * margin()));
    }

    QPixmap picture(QSize box) const {
        const QColor ink = palette().color(QPalette::WindowText);
        const qreal dpr = devicePixelRatioF();
        const QSize size = m_spaced ? QSize(std::max(1, QFontMetrics(font()).horizontalAdvance(m_emoji)), QFontMetrics(font()).height())
                                    : box.expandedTo(QSize(1, 1));
        const QString k = QStringLiteral("vtemoji:%1|%2:%3:%4:%5x%6")
                              .arg(m_emoji, font().key()).arg(ink.rgba()).arg(dpr).arg(size.width()).arg(size.height());
        QPixmap pm;
        if (QPixmapCache::find(k, &pm)) return pm;
        const QFontMetrics fm(font());
        QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setFont(font());
            p.setPen(ink); // a font without colour glyphs draws it in the text's colour
            if (m_spaced)
                p.drawText(QPointF(0, fm.ascent()), m_emoji);
            else
                p.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignVCenter, m_emoji);
        }
        pm = QPixmap::fromImage(img);
        QPixmapCache::insert(k, pm);
        return pm;
    }

    QString m_lead, m_emoji;
    bool m_spaced;
};

} // namespace

void setInk(QWidget *w, QRgb c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(c));
    p.setColor(QPalette::Text, QColor::fromRgba(c));
    w->setPalette(p);
}

QString tr(const QString &english) { return trText(english); }

namespace {

// "2px 8px" as margins, in the order of a style sheet's padding.
QMargins paddingOf(const QString &padding) {
    QList<int> v;
    for (const QString &part : padding.split(QLatin1Char(' '), Qt::SkipEmptyParts)) v << part.chopped(part.endsWith(QLatin1String("px")) ? 2 : 0).toInt();
    if (v.isEmpty()) return {};
    if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
    if (v.size() == 2) return {v[1], v[0], v[1], v[0]};
    if (v.size() == 3) return {v[1], v[0], v[1], v[2]};
    return {v[3], v[0], v[1], v[2]};
}

} // namespace

void setBox(QWidget *w, const AppTheme::BoxLook &look) {
    const double bw = look.borderless || !look.border ? 0.0 : look.borderWidth;
    QMargins pad = paddingOf(look.padding);
    // A boxed label keeps the indent a framed one has: an "x" wide in all,
    // half of it before the text on the side it is set to.
    if (auto *l = qobject_cast<QLabel *>(w); l && l->pixmap().isNull() && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) {
        const int x = l->fontMetrics().horizontalAdvance(QLatin1Char('x'));
        const bool left = l->alignment() & Qt::AlignLeft;
        pad += QMargins(left ? x / 2 : x - x / 2, 0, left ? x - x / 2 : x / 2, 0);
    }
    if (look.ink) setInk(w, *look.ink);
    setBackdrop(w, {.fill = QColor::fromRgba(look.fill.value_or(0u)),
                    .border = bw > 0 ? QColor::fromRgba(*look.border) : QColor(),
                    .borderWidth = bw,
                    .radius = double(std::max(0, look.radius)),
                    .padding = pad});
    w->update();
}

void applyStyle(QLabel *l, const TextStyle &st) {
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTheme::font(st.px, st.weight, st.italic));
    l->setWordWrap(st.wrap);
    l->setAlignment(st.align);
    setInk(l, st.color);
    if (st.maxLines == 1) {
        l->setWordWrap(false);
        l->setMinimumWidth(0);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
}

QLabel *plainLabel(const QString &text, const TextStyle &style, QWidget *parent) {
    QLabel *l = style.maxLines == 1 ? new ElideLabel(parent) : style.wrap ? new WrapLabel(parent) : new QLabel(parent);
    applyStyle(l, style);
    l->setText(text);
    return l;
}

QLabel *emojiLabel(const QString &emoji, const QString &text, const TextStyle &style, QWidget *parent) {
    auto *l = new EmojiLabel(emoji, !text.isEmpty(), parent);
    applyStyle(l, style);
    l->refreshLead();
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

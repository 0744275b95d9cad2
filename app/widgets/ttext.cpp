#include "widgets/ttext.h"

#include "services/translation_service.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QTextLayout>

namespace vt {

TText::TText(QString text, TTextOptions options, QWidget *parent, TranslationService *service)
    : QLabel(parent), m_source(std::move(text)), m_options(std::move(options)),
      m_service(service ? service : &TranslationService::instance()) {
    setTextFormat(Qt::PlainText);
    setWordWrap(m_options.maxLines != 1);
    if (m_options.font) setFont(*m_options.font);
    if (m_options.color) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, *m_options.color);
        p.setColor(QPalette::Text, *m_options.color);
        setPalette(p);
    }
    if (m_options.alignment) setAlignment(*m_options.alignment | Qt::AlignVCenter);
    connect(m_service, &TranslationService::changed, this, &TText::retranslate);
    retranslate();
}

void TText::setSourceText(const QString &text) {
    if (text == m_source) return;
    m_source = text;
    retranslate();
}

void TText::retranslate() {
    m_translated = m_service ? m_service->s(m_source) : m_source;
    relayout();
    updateGeometry();
}

void TText::relayout() {
    const bool elides = m_options.overflow == TextOverflow::Ellipsis && m_options.maxLines > 0 && width() > 0;
    const int w = elides ? contentsRect().width() : 0;
    if (w == m_cutWidth && m_translated == m_cutFrom) return;
    m_cutWidth = w;
    m_cutFrom = m_translated;
    const QString shown = elides ? elideToLines(m_translated, font(), w, m_options.maxLines) : m_translated;
    if (text() != shown) QLabel::setText(shown);
    // A cut text shows itself whole on hover.
    const bool cut = shown != m_translated;
    if (cut) setToolTip(m_translated);
    else if (property("vtElidedTip").toBool()) setToolTip(QString());
    setProperty("vtElidedTip", cut);
}

QSize TText::sizeHint() const {
    QSize s = QLabel::sizeHint();
    if (m_options.maxLines > 0 && m_options.overflow != TextOverflow::Visible) {
        const int h = QFontMetrics(font()).lineSpacing() * m_options.maxLines + contentsMargins().top() +
                      contentsMargins().bottom();
        s.setHeight(std::min(s.height(), h));
    }
    return s;
}

QSize TText::minimumSizeHint() const {
    QSize s = QLabel::minimumSizeHint();
    if (m_options.overflow != TextOverflow::Visible && m_options.maxLines == 1) s.setWidth(0);
    if (m_options.maxLines > 0 && m_options.overflow != TextOverflow::Visible) {
        const int h = QFontMetrics(font()).lineSpacing() * m_options.maxLines + contentsMargins().top() +
                      contentsMargins().bottom();
        s.setHeight(std::min(s.height(), h));
    }
    return s;
}

int LabelHeights::heightForWidth(const QLabel *l, int width, const std::function<int(int)> &compute) const {
    const QMargins m = l->contentsMargins();
    const QString look = QStringLiteral("%1|%2,%3,%4,%5|%6|%7|%8|%9|%10")
                             .arg(l->font().key())
                             .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
                             .arg(l->indent()).arg(l->margin()).arg(int(l->alignment())).arg(l->wordWrap())
                             .arg(l->frameWidth());
    for (const Entry &e : m_entries)
        if (e.width == width && e.text == l->text() && e.look == look) return e.height;
    Entry &e = m_entries[m_next];
    m_next = (m_next + 1) % int(std::size(m_entries));
    e = {width, compute(width), l->text(), look};
    return e.height;
}

int TText::heightForWidth(int width) const {
    return m_heights.heightForWidth(this, width, [this](int w) { return QLabel::heightForWidth(w); });
}

void TText::resizeEvent(QResizeEvent *e) {
    QLabel::resizeEvent(e);
    relayout();
}

void TText::changeEvent(QEvent *e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        m_cutWidth = -1;
        relayout();
    }
}

QString trText(const QString &text) { return TranslationService::instance().s(text); }

QString trText(const QString &text, TranslationService &service) { return service.s(text); }

void onTranslationsChanged(QObject *context, std::function<void()> apply, TranslationService *service) {
    TranslationService *svc = service ? service : &TranslationService::instance();
    apply();
    QObject::connect(svc, &TranslationService::changed, context, [apply = std::move(apply)] { apply(); });
}

QString elideToLines(const QString &text, const QFont &font, int width, int maxLines) {
    if (width <= 0) return text;
    const QFontMetrics fm(font);
    if (maxLines == 1) return fm.elidedText(text, Qt::ElideRight, width);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    int lastStart = 0;
    bool cut = false;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (maxLines > 0 && int(lines.size()) == maxLines - 1) {
            lastStart = line.textStart();
            cut = lastStart + line.textLength() < text.size();
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        lastStart = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (maxLines == 0 || int(lines.size()) < maxLines - 1 || (!cut && lastStart >= text.size())) return text;
    const QString rest = text.mid(lastStart);
    lines << (cut ? fm.elidedText(rest, Qt::ElideRight, width) : rest);
    return lines.join(QLatin1Char('\n'));
}

} // namespace vt

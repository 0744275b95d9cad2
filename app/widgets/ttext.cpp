#include "widgets/ttext.h"

#include "services/translation_service.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QTextLayout>
#include <functional>
#include <utility>

namespace vt {

namespace {

// What QLabel measures a plain text with. A language change sets the text of
// every label at once and the layouts then ask each for its hints, often more
// than once and at the same widths; shaping the text (and decoding colour
// emoji glyphs) is most of a switch, so the answers are kept for every label
// and every later visit of the language.
struct MeasureKey {
    QString text;
    QFont font;
    int width; // -1: the size hints; else the height for this width
    QMargins margins;
    QSize minimum, maximum;
    int margin, indent, frame, alignment, interaction;
    bool wrap;
    bool operator==(const MeasureKey &) const = default;
};

MeasureKey measureKey(const QLabel &l, int width) {
    return {l.text(),    l.font(),   width,          l.contentsMargins(),        l.minimumSize(),
            l.maximumSize(), l.margin(), l.indent(), l.frameWidth(), int(l.alignment()),
            int(l.textInteractionFlags()), l.wordWrap()};
}

size_t qHash(const MeasureKey &k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.width, k.margins.left(), k.margins.top(), k.margins.right(),
                      k.margins.bottom(), k.margin, k.indent, k.alignment, k.wrap);
}

// Bounded: composed texts (dates, times) would otherwise make it grow for as long as the program runs.
constexpr qsizetype kMeasureLimit = 20000;

template <typename V> V &remembered(QHash<MeasureKey, V> &cache, MeasureKey key, const std::function<V()> &measure) {
    if (auto it = cache.find(key); it != cache.end()) return *it;
    if (cache.size() >= kMeasureLimit) cache.clear();
    return *cache.insert(std::move(key), measure());
}

struct ElideKey {
    QString text;
    QFont font;
    int width, maxLines;
    bool operator==(const ElideKey &) const = default;
};

size_t qHash(const ElideKey &k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font, k.width, k.maxLines); }

QString cutToLines(const QString &text, const QFont &font, int width, int maxLines);

} // namespace

TText::TText(QString text, TTextOptions options, QWidget *parent, TranslationService *service)
    : QLabel(parent), m_source(std::move(text)), m_options(std::move(options)),
      m_service(service ? service : &viewTranslation()) {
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
    // A text shown as before (a number, a word the languages share) leaves
    // the layouts as they are: QLabel::setText asks for a new layout itself
    // when the shown text changes.
    m_translated = m_service ? m_service->s(m_source) : m_source;
    relayout();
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

std::pair<QSize, QSize> TText::labelHints() const {
    ensurePolished(); // a style sheet may still set the font or the margins
    static QHash<MeasureKey, std::pair<QSize, QSize>> cache;
    return remembered<std::pair<QSize, QSize>>(cache, measureKey(*this, -1), [this] {
        return std::pair(QLabel::sizeHint(), QLabel::minimumSizeHint());
    });
}

int sharedHeightForWidth(const QLabel &label, int width, const std::function<int(int)> &measure) {
    label.ensurePolished(); // a style sheet may still set the font or the margins
    static QHash<MeasureKey, int> cache;
    return remembered<int>(cache, measureKey(label, width), [&measure, width] { return measure(width); });
}

int TText::heightForWidth(int width) const {
    return sharedHeightForWidth(*this, width, [this](int w) { return QLabel::heightForWidth(w); });
}

QSize TText::sizeHint() const {
    QSize s = labelHints().first;
    if (m_options.maxLines > 0 && m_options.overflow != TextOverflow::Visible) {
        const int h = QFontMetrics(font()).lineSpacing() * m_options.maxLines + contentsMargins().top() +
                      contentsMargins().bottom();
        s.setHeight(std::min(s.height(), h));
    }
    return s;
}

QSize TText::minimumSizeHint() const {
    QSize s = labelHints().second;
    if (m_options.overflow != TextOverflow::Visible && m_options.maxLines == 1) s.setWidth(0);
    if (m_options.maxLines > 0 && m_options.overflow != TextOverflow::Visible) {
        const int h = QFontMetrics(font()).lineSpacing() * m_options.maxLines + contentsMargins().top() +
                      contentsMargins().bottom();
        s.setHeight(std::min(s.height(), h));
    }
    return s;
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

namespace {
QPointer<TranslationService> g_handedOver;
} // namespace

void useTranslation(TranslationService &service) { g_handedOver = &service; }

TranslationService &viewTranslation() {
    if (g_handedOver) return *g_handedOver;
    // Never destroyed: labels that read it may outlive the end of main().
    static TranslationService *const english = new TranslationService(TranslationService::Seams{});
    return *english;
}

QString trText(const QString &text) { return viewTranslation().s(text); }

QString trText(const QString &text, TranslationService &service) { return service.s(text); }

void onTranslationsChanged(QObject *context, std::function<void()> apply, TranslationService *service) {
    TranslationService *svc = service ? service : &viewTranslation();
    apply();
    QObject::connect(svc, &TranslationService::changed, context, [apply = std::move(apply)] { apply(); });
}

QString elideToLines(const QString &text, const QFont &font, int width, int maxLines) {
    if (width <= 0) return text;
    static QHash<ElideKey, QString> cache;
    ElideKey key{text, font, width, maxLines};
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    if (cache.size() >= kMeasureLimit) cache.clear();
    return *cache.insert(std::move(key), cutToLines(text, font, width, maxLines));
}

namespace {

QString cutToLines(const QString &text, const QFont &font, int width, int maxLines) {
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

} // namespace

} // namespace vt

#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

// The text element every screen uses for its fixed English UI texts.
//
//   auto *title = new vt::TText("Daily Panchang", {.font = theme.titleFont}, this);
//
// A TText shows TranslationService::s(text) for the current UI language and
// shows it again whenever the service notifies (a language change, or an
// online translation arriving in the background), without any action of the
// screen. The text is always plain text: never interpreted as markup.
//
// For places that need a string rather than a widget (placeholder texts,
// labels joined with chart values) use vt::trText(text) — the name avoids a
// clash with QObject::tr — and re-apply it on changes with
// vt::onTranslationsChanged(context, apply).
namespace vt {

class TranslationService;

enum class TextOverflow {
    Clip,     // cut at the edge (default)
    Ellipsis, // end the last visible line with "…"
    Visible,  // no limit on size
};

struct TTextOptions {
    std::optional<QFont> font;                 // style: font
    std::optional<QColor> color;               // style: text colour
    std::optional<Qt::Alignment> alignment;    // horizontal alignment
    TextOverflow overflow = TextOverflow::Clip;
    int maxLines = 0;                          // 0: no limit; 1: a single line without wrapping
};

// The height a word-wrapped label gives for a width, measured once for every
// label that shows the same text in the same font and frame: layouts ask at
// the same widths many times over while a page is built, and each answer
// lays the text out again. `measure` is the label's own answer.
int sharedHeightForWidth(const QLabel &label, int width, const std::function<int(int)> &measure);

class TText : public QLabel {
    Q_OBJECT
public:
    // service: the service handed down by the screen; nullptr takes the one
    // the application root handed over (viewTranslation()).
    explicit TText(QString text, TTextOptions options = {}, QWidget *parent = nullptr,
                   TranslationService *service = nullptr);
    TText(QString text, QWidget *parent) : TText(std::move(text), {}, parent) {}

    // The English source text.
    QString sourceText() const { return m_source; }
    void setSourceText(const QString &text);
    // The translation currently shown, before any elision.
    QString translatedText() const { return m_translated; }
    const TTextOptions &options() const { return m_options; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void relayout();
    // QLabel's own hints, measured once for every label that shows the same
    // text in the same font and frame.
    std::pair<QSize, QSize> labelHints() const;

    QString m_source;
    QString m_translated;
    // What the shown text was last cut for; layouts resize often without changing the width.
    int m_cutWidth = -1;
    QString m_cutFrom;
    TTextOptions m_options;
    QPointer<TranslationService> m_service;
};

// The service the views' fixed texts follow when none is passed to them. The
// application root hands over its own once, before it builds a view; views
// built where no root ran (a tool drawing a chart) stay in English.
void useTranslation(TranslationService &service);
TranslationService &viewTranslation();

// The translation of text into the current UI language (TranslationService::s).
QString trText(const QString &text);
QString trText(const QString &text, TranslationService &service);

// Calls apply now and after every notification of the service, for as long
// as context lives.
void onTranslationsChanged(QObject *context, std::function<void()> apply, TranslationService *service = nullptr);

// The text that fits maxLines lines of width pixels in font, the last line
// ended with "…" when something was cut. maxLines 0 means no limit.
QString elideToLines(const QString &text, const QFont &font, int width, int maxLines);

} // namespace vt

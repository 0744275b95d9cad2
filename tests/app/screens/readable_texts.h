#pragma once
// What a user must be able to read on any view: every text that shows (labels,
// buttons, the texts scenes paint) stands out from the pixels behind it, shows
// whole inside the widgets that hold it, is reachable without scrolling
// sideways, and, in a language of another script, holds no English word but
// those kept by design. Icons of buttons show a glyph that stands out.
#include "support/view_shot.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/ttext.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <tuple>

namespace vt::test::readable {

// One text as the view shows it, in the coordinates of the tour's root.
struct TextSpot {
    QString text;
    QRect box;                  // where its glyphs stand
    QRect line;                 // a painted text's whole line, where its ground is read (empty: box)
    QRect band;                 // a button's text rows across its width, read when the box shows no glyph
    QRect room;                 // the part of the view that can show them
    double px = 13;             // its font's pixel size
    std::optional<QColor> ink;  // its colour where the view states it
    bool painted = false;       // a scene's text, not a widget's
    const QWidget *widget = nullptr;
};

inline double pixelSizeOf(const QFont &f) {
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
}

// The size the text needs in `font` as Qt lays it out: glyphs the font lacks
// come from fallback fonts, and the tallest of them sets each line's height.
inline QSizeF laidOut(const QString &text, const QFont &font, double wrapWidth = -1) {
    double w = 0, h = 0;
    for (const QString &para : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(para, font);
        QTextOption o;
        o.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(o);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line holds nothing until it is given a width: one line unwrapped.
            line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
            w = std::max(w, line.naturalTextWidth());
            h += line.height();
        }
        layout.endLayout();
    }
    return {w, h};
}

// The part of `w` its parents show, up to the nearest page that scrolls (a
// scrolled page hides what lies outside its view by design).
inline QRect roomOf(const QWidget *w, const QWidget *root) {
    QRect r(w->mapTo(root, QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        if (p->parentWidget() && qobject_cast<const QAbstractScrollArea *>(p->parentWidget())) break;
        r &= QRect(p->mapTo(root, QPoint()), p->size());
    }
    return r;
}

inline bool shownIn(const QWidget *w, const QWidget *root) {
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        if (p->isHidden()) return false;
    return w->isVisible() || root->isVisible();
}

// A part of the page under an open sheet or dialog: the scrim covers it, and
// only the topmost sheet is there to be read (the page is checked on its own).
inline bool behindScrim(const QWidget *w, const QWidget *root) {
    const QList<ModalOverlay *> open = ModalOverlay::openIn(root);
    return !open.isEmpty() && ModalOverlay::of(w) != open.last();
}

inline QString buttonText(const QAbstractButton *b) {
    QString t = b->text();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

inline QRect placed(QSizeF need, const QRect &in, Qt::Alignment align) {
    const int w = qCeil(need.width()), h = qCeil(need.height());
    int x = in.left(), y = in.top();
    if (align & Qt::AlignHCenter) x = in.left() + (in.width() - w) / 2;
    else if (align & Qt::AlignRight) x = in.right() + 1 - w;
    if (align & Qt::AlignVCenter) y = in.top() + (in.height() - h) / 2;
    else if (align & Qt::AlignBottom) y = in.bottom() + 1 - h;
    return {x, y, w, h};
}

// Where a scene text's glyphs stand: its one line's box is as tall as the
// line, with room above the capitals and below the baseline that the glyphs of
// the font that draws them (a fallback font too) may not use; a text laid out
// at a chart's edge shows whole when its glyphs stay inside. A wrapped text
// keeps its line boxes.
inline QRectF glyphBox(const scene::Text &t, const QRectF &lineBox) {
    if (t.maxWidth > 0) return lineBox;
    QFont f = AppTheme::font(qMax(1, qRound(t.pixelSize)), t.weight, t.italic);
    f.setPixelSize(qMax(1, qRound(t.pixelSize)));
    QTextLayout layout(t.text, f);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return lineBox;
    const QRectF ink = QFontMetricsF(f).tightBoundingRect(t.text);
    if (ink.isEmpty()) return lineBox;
    // The painter sets the baseline one line ascent below the box's top.
    const double top = lineBox.top() + line.ascent() + ink.top();
    return QRectF(lineBox.left(), top, lineBox.width(), ink.height()) & lineBox.adjusted(0, -2, 0, 2);
}

// A text made only of pictographs (a 🌐 or a flag beside a title): a picture
// in its own colours, drawn by a colour emoji font, not ink in the label's.
inline bool picturesOnly(const QString &text) {
    bool any = false;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || c == 0xFE0F || c == 0x200D) continue;
        if (!((c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF))) return false;
        any = true;
    }
    return any;
}

// Every text that shows in `root`.
inline QList<TextSpot> textSpots(QWidget *root) {
    QList<TextSpot> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!shownIn(w, root) || w->isWindow() || behindScrim(w, root)) continue;
        const QPoint at = w->mapTo(root, QPoint());
        if (auto *l = qobject_cast<QLabel *>(w); l && l->pixmap().isNull() && !l->text().trimmed().isEmpty() &&
                                                  !picturesOnly(l->text())) {
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            QString text = l->text();
            if (rich) {
                QTextDocument doc;
                doc.setHtml(text);
                text = doc.toPlainText();
            }
            const QRect contents = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            // Rich text keeps its own sizes and colours: only its place is checked.
            QSizeF need = rich ? QSizeF(l->minimumSizeHint()) - QSizeF(2 * l->margin(), 2 * l->margin())
                               : laidOut(text, l->font(), l->wordWrap() ? contents.width() : -1);
            // A label that may be narrower than its text cuts it with "…" itself.
            if (!rich && !l->wordWrap())
                need.setWidth(std::min(need.width(), double(std::max(0, l->minimumSizeHint().width() - 2 * l->margin()))));
            TextSpot s;
            s.text = text;
            s.box = placed(need, contents, l->alignment()).translated(at);
            s.room = roomOf(w, root);
            s.px = pixelSizeOf(l->font());
            if (!rich) s.ink = l->palette().color(l->foregroundRole());
            s.widget = w;
            out << s;
        } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().trimmed().isEmpty()) {
            const QString text = buttonText(b);
            QSizeF need = laidOut(text, b->font());
            // The button's own sizes say where its text stands: its hint
            // less the text it measured with the main font.
            const QFontMetrics fm(b->font());
            const QSize hint = b->sizeHint();
            const int chrome = hint.width() - fm.horizontalAdvance(text);
            TextSpot s;
            s.text = text;
            const int iconSide = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const QRect inner = b->rect().adjusted(std::max(0, (chrome - iconSide) / 2) + iconSide, 0,
                                                   -std::max(0, (chrome - iconSide) / 2), 0);
            // A button that wraps its text (it answers for its height by its width) shows it in lines.
            if (b->hasHeightForWidth() && qCeil(need.width()) > inner.width()) need = laidOut(text, b->font(), inner.width());
            const int textHeight = std::max(qCeil(need.height()), fm.height());
            // A button whose sheet sets its text at the left says so by its "textAlign" property.
            const bool left = b->property("textAlign").toString() == QLatin1String("left");
            s.box = QRect(inner.left() + (left ? 0 : std::max(0, (inner.width() - qCeil(need.width())) / 2)),
                          (b->height() - textHeight) / 2, qCeil(need.width()), textHeight)
                        .translated(at);
            if (qCeil(need.width()) > inner.width())
                s.box = QRect(inner.left(), s.box.top(), qCeil(need.width()), textHeight).translated(at.x(), 0);
            // A style may set the text to one side (a picker's value beside
            // its icon), where the centred box misses its glyphs.
            s.band = QRect(at.x() + 2, s.box.top(), std::max(0, b->width() - 4), s.box.height());
            s.room = roomOf(w, root);
            s.px = pixelSizeOf(b->font());
            s.widget = w;
            out << s;
        }
        std::optional<scene::Scene> sc;
        QPointF origin;
        if (auto *p = qobject_cast<ScenePanel *>(w)) sc = p->sceneNow();
        if (auto *p = qobject_cast<SceneWidget *>(w)) sc = p->sceneNow(), origin = p->square().topLeft();
        if (!sc) continue;
        const scene::TextMeasure measure = scene::defaultTextMeasure();
        for (const scene::Text *t : sc->texts()) {
            if (t->icon || t->text.trimmed().isEmpty()) continue;
            TextSpot s;
            s.text = t->text;
            const QRectF lineBox = scene::textBox(*t, measure).translated(origin);
            s.box = glyphBox(*t, lineBox).toAlignedRect().translated(at);
            s.line = lineBox.toAlignedRect().translated(at);
            s.room = roomOf(w, root) & QRect(at + origin.toPoint(), sc->size.toSize());
            s.px = t->pixelSize;
            s.ink = QColor::fromRgba(t->color);
            s.painted = true;
            s.widget = w;
            out << s;
        }
    }
    return out;
}

// The part of `r` the window shows: inside every parent of `w` up to `root`.
inline QRect seen(const QRect &r, const QWidget *w, const QWidget *root) { return r & shot::shownRect(w, root); }

inline QColor over(QColor ink, QColor ground) {
    const double a = ink.alphaF();
    return QColor::fromRgbF(ink.redF() * a + ground.redF() * (1 - a), ink.greenF() * a + ground.greenF() * (1 - a),
                            ink.blueF() * a + ground.blueF() * (1 - a));
}

// The colour the glyphs in `r` are drawn in: of the pixels that differ most
// from the ground, the third, so one stray pixel does not decide.
inline QColor measuredInk(const QImage &img, const QRect &r, QColor ground) {
    QList<std::pair<double, QRgb>> far;
    const QHash<QRgb, int> counts = shot::colourCounts(img, r);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        far.append({shot::contrast(QColor(it.key()), ground), it.key()});
    std::sort(far.begin(), far.end(), [](auto &a, auto &b) { return a.first > b.first; });
    int seenPixels = 0;
    for (const auto &[c, rgb] : far)
        if ((seenPixels += counts.value(rgb)) >= 3) return QColor(rgb);
    return ground;
}

// The ground behind glyphs in `r`: the colour most of its pixels have, of
// those not near the ink (bold glyphs may cover most of a tight box).
inline QColor groundBehind(const QImage &img, const QRect &r, std::optional<QColor> ink) {
    QHash<QRgb, int> counts = shot::colourCounts(img, r);
    if (ink)
        for (auto it = counts.begin(); it != counts.end();)
            it = shot::contrast(QColor(it.key()), over(*ink, QColor(it.key()))) < 1.3 ? counts.erase(it) : std::next(it);
    return counts.isEmpty() ? shot::groundIn(img, r) : QColor(shot::mostCommon(counts));
}

inline double needed(double px) { return px >= 18 ? 3.0 : 4.5; }

// Latin words that stay as they are in every language: codes, units, names
// of the chart's person and place (and of the temples' broadcasters), programs,
// languages and sources.
inline const QStringList &keptNames() {
    static const QStringList names = {
        "Veltrana", "Quelmar", "Google", "Gemini", "Parashara", "Parashara's", "Light", "Jagannatha", "Hora",
        "GeoNames", "geonames", "org", "app", "support", "veltrana", "English", "Deutsch", "Italiano", "Español",
        "Français", "Tiếng", "Việt", "macOS", "Windows", "Linux", "Android", "Asia", "Kolkata", "Om", "YouTube", "LinkedIn"};
    return names;
}

inline bool keptByDesign(const QString &word, const QStringList &alsoKept) {
    static const QRegularExpression code(QStringLiteral(
        "\\A(?:D\\d+|[A-Z]{1,5}\\d*|[A-Z]\\d+|AM|PM|am|pm|UTC|GMT|LMT|IST|CEST|KP|SAV|BAV|CSL|PDF|jhd|xml|pdf|txt|csv)\\z"));
    return code.match(word).hasMatch() || keptNames().contains(word) || alsoKept.contains(word);
}

// The English words left in `text`, none when it holds only what is kept. A
// word cut short by an ellipsis is kept when a kept name starts with it.
inline QStringList englishIn(const QString &text, const QStringList &alsoKept) {
    static const QRegularExpression word(QStringLiteral("\\p{Latin}[\\p{Latin}']{2,}(…)?"));
    // Addresses, file names and folder paths are the system's own.
    static const QRegularExpression skip(
        QStringLiteral("\\S+@\\S+|\\S+\\.(?:app|org|com|csv)\\b|https?://\\S+|\\b[a-z_]+(?:/[a-z_]+)+\\b"));
    QString t = text;
    t.remove(skip);
    QStringList out;
    for (auto it = word.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured().chopped(m.capturedLength(1));
        const auto cutFrom = [&](const QString &k) { return k.startsWith(w); };
        if (m.capturedLength(1) && (std::any_of(keptNames().begin(), keptNames().end(), cutFrom) ||
                                    std::any_of(alsoKept.begin(), alsoKept.end(), cutFrom)))
            continue;
        if (!keptByDesign(w, alsoKept)) out << w;
    }
    return out;
}

// The module strip scrolls sideways by design: its chevrons and its menu of
// every module reach what lies beyond.
inline bool sidewaysByDesign(const QAbstractScrollArea *area) {
    return area->parentWidget() && area->parentWidget()->inherits("vt::DesktopScrollableTabBar");
}

// A strip whose sideways bar shows whole (in the window, or in the page that
// scrolls it into view) reaches all it holds.
inline bool barReaches(const QAbstractScrollArea *area, const QWidget *root) {
    const QScrollBar *bar = area->horizontalScrollBar();
    if (area->verticalScrollBar()->maximum() > 0 || !bar->isVisible() || bar->height() < 4) return false;
    const QRect r(bar->mapTo(root, QPoint()), bar->size());
    return roomOf(area, root).contains(r);
}

struct Options {
    bool otherScript = false;  // the language writes another script: English words are faults
    QStringList keptWords;     // the chart's person, places and the like
};

inline QString where(const TextSpot &s) {
    QString w = QString::fromLatin1(s.widget->metaObject()->className());
    if (!s.widget->objectName().isEmpty()) w += QLatin1Char('#') + s.widget->objectName();
    return QStringLiteral("\"%1\" (%2 at %3,%4)").arg(s.text.left(50), w).arg(s.box.x()).arg(s.box.y());
}

// The items of a drop-down, read once it opens: the English words left in
// them. Tooltips stay as written by design.
inline QStringList englishInItems(const QWidget *w, const QStringList &kept) {
    QStringList out;
    if (const auto *box = qobject_cast<const QComboBox *>(w))
        for (int i = 0; i < box->count(); ++i)
            if (const QStringList en = englishIn(box->itemText(i), kept); !en.isEmpty())
                out << QStringLiteral("QComboBox#%1 item \"%2\" is English: %3")
                           .arg(box->objectName(), box->itemText(i).left(50), en.join(u' '));
    return out;
}

// Whether the rows an icon is drawn in (centred in its button's height) are
// all in view: of a button cut by the window's edge to a sliver, only its
// border would be read.
inline bool iconRowsShown(const QAbstractButton *b, const QWidget *root, const QRect &shown) {
    const int top = b->mapTo(root, QPoint(0, 0)).y() + (b->height() - b->iconSize().height()) / 2;
    return shown.top() <= top && shown.bottom() >= top + b->iconSize().height() - 1;
}

// Everything a user cannot read or reach in `root`, pictured in `img`.
inline QStringList faults(QWidget *root, const QImage &img, const Options &o) {
    QStringList out;
    for (const TextSpot &s : textSpots(root)) {
        // Cut: glyphs outside the widgets that hold them. Boxes are rounded
        // out to whole pixels from fractional line heights and advances, so
        // less than a pixel past the room is no cut.
        if (!s.room.isEmpty() && !s.room.adjusted(-1, -1, 1, 1).contains(s.box) && s.room.intersects(s.box))
            out << where(s) + QStringLiteral(" needs %1x%2 and shows in %3x%4")
                                  .arg(s.box.width())
                                  .arg(s.box.height())
                                  .arg((s.room & s.box).width())
                                  .arg((s.room & s.box).height());
        // Readable: the glyphs against the pixels behind them. A control that
        // is switched off ("Save" before anything is typed) is greyed by design.
        // A tight box is mostly glyph and its soft edges: the ground is read
        // over the whole line.
        const QRect look = seen((s.line.isEmpty() ? s.box : s.line) & s.room, s.widget, root);
        // A text the window's edge cuts is read once it is scrolled into
        // view: the rows left in view are mostly what stands around its
        // glyphs (a ray and the rim of the dot under a planet's initial).
        const bool inView = seen(s.box & s.room, s.widget, root) == (s.box & s.room);
        if (look.width() >= 4 && look.height() >= 4 && s.widget->isEnabled() && inView) {
            const auto measure = [&](const QRect &r) {
                const QColor ground = groundBehind(img, r, s.ink);
                return std::pair{s.ink ? over(*s.ink, ground) : measuredInk(img, r, ground), ground};
            };
            auto [ink, ground] = measure(look);
            if (const QRect band = seen(s.band & s.room, s.widget, root);
                !s.ink && shot::contrast(ink, ground) < 1.1 && band.width() >= 4 && band.height() >= 4)
                std::tie(ink, ground) = measure(band);
            const double c = shot::contrast(ink, ground);
            // Partly scrolled out of a strip, the part in view may hold none of
            // its glyphs: no ink at all there is not a faded text.
            const bool glyphsOutOfView = c < 1.1 && look != ((s.line.isEmpty() ? s.box : s.line) & s.room);
            if (c + 0.05 < needed(s.px) && !glyphsOutOfView)
                out << where(s) + QStringLiteral(" has contrast %1 (%2 on %3), needs %4")
                                      .arg(c, 0, 'f', 2)
                                      .arg(ink.name(), ground.name())
                                      .arg(needed(s.px));
        }
        if (o.otherScript)
            if (const QStringList en = englishIn(s.text, o.keptWords); !en.isEmpty())
                out << where(s) + QStringLiteral(" is English: ") + en.join(u' ');
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!shownIn(w, root) || w->isWindow() || behindScrim(w, root)) continue;
        // A one-line text the view cuts short with "…" itself ("Birth Ch…"):
        // a translated one, or a one-line label that painted its text cut.
        const auto cutTo = [&](const QString &whole, const QString &shown) {
            out << QStringLiteral("\"%1\" (%2#%3 in %4) is cut to \"%5\"")
                       .arg(whole.left(50), QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                            QString::fromLatin1(w->parentWidget()->metaObject()->className()) + QLatin1Char('#') +
                                w->parentWidget()->objectName(),
                            shown.left(50));
        };
        if (auto *t = qobject_cast<TText *>(w)) {
            if (t->options().maxLines == 1 && t->text() != t->translatedText()) cutTo(t->translatedText(), t->text());
        } else if (auto *l = qobject_cast<QLabel *>(w); l && l->property("vtElidedTip").toBool())
            cutTo(l->text(), l->fontMetrics().elidedText(l->text(), Qt::ElideRight, l->contentsRect().width()));
        if (o.otherScript)
            out << englishInItems(w, o.keptWords);
        // A field's hint is read as its text is: English left in it is a fault too.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && o.otherScript && e->text().isEmpty())
            if (const QStringList en = englishIn(e->placeholderText(), o.keptWords); !en.isEmpty())
                out << QStringLiteral("QLineEdit#%1 hint \"%2\" is English: %3")
                           .arg(e->objectName(), e->placeholderText().left(50), en.join(u' '));
        // Icons: a glyph, in a colour that stands out from the button's ground.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->icon().isNull() && b->iconSize().width() > 4) {
            const QImage pm = b->icon()
                                  .pixmap(b->iconSize(), b->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                          b->isChecked() ? QIcon::On : QIcon::Off)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
            QColor glyph;
            int strongest = 0;
            QSet<QRgb> colours; // one colour: an icon glyph; more: a picture (an emoji)
            for (int y = 0; y < pm.height(); ++y)
                for (int x = 0; x < pm.width(); ++x) {
                    const QRgb px = pm.pixel(x, y);
                    if (qAlpha(px) > 200) colours.insert(QColor(px).rgb() & 0xF0F0F0);
                    if (const int a = qAlpha(px); a > strongest) strongest = a, glyph = QColor(px);
                }
            const QRect r = shot::shownRect(b, root);
            const QString name = QStringLiteral("%1#%2 \"%3\"").arg(QString::fromLatin1(b->metaObject()->className()),
                                                                     b->objectName(), buttonText(b).left(40));
            if (strongest < 128)
                out << name + QStringLiteral(": its icon has no glyph");
            else if (r.width() >= 4 && r.height() >= 4 && b->isEnabled() && colours.size() <= 2 &&
                     !qobject_cast<const QLineEdit *>(b->parentWidget()) && // a field's mark is decoration
                     iconRowsShown(b, root, r)) {
                // The rows through the icon: a ground that shades from top to
                // bottom has a colour a row, and the button's border and text
                // would otherwise be the colour most of its pixels have; of
                // those, not the glyph's own (a bar of "≡", a gold label).
                const QRect band(r.left(), r.center().y() - 1, r.width(), 3);
                const double c = shot::contrast(glyph, groundBehind(img, band, QColor(glyph.rgb())));
                if (c < 3.0)
                    out << name + QStringLiteral(": its icon has contrast %1 on its ground").arg(c, 0, 'f', 2);
            }
        }
        // Reach: a page that must be scrolled sideways to reach a control. A
        // strip (it does not scroll up and down) whose sideways bar shows
        // whole is reached by dragging that bar; the wheel alone is not reach.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w);
            area && area->horizontalScrollBar()->maximum() > 0 && !sidewaysByDesign(area) && !barReaches(area, root)) {
            const QWidget *view = area->viewport();
            for (QWidget *c : view->findChildren<QWidget *>()) {
                const bool control = qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c) ||
                                     qobject_cast<QLineEdit *>(c);
                if (!control || !shownIn(c, root)) continue;
                const int right = c->mapTo(view, QPoint(c->width(), 0)).x() + area->horizontalScrollBar()->value();
                if (right > view->width() + 1) {
                    out << QStringLiteral("%1#%2 scrolls sideways to reach %3#%4")
                               .arg(QString::fromLatin1(area->metaObject()->className()), area->objectName(),
                                    QString::fromLatin1(c->metaObject()->className()), c->objectName());
                    break;
                }
            }
        }
    }
    out.removeDuplicates();
    return out;
}

} // namespace vt::test::readable

#pragma once
#include "utils/app_theme.h"

#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>

// How the shell's views put fixed English texts on screen: every label goes
// through tlabel() (the translating text element) and every other text through
// tr(). Texts from outside are always plain text, never markup.
namespace vt::ui {

// The text in the current UI language.
QString tr(const QString &english);

struct TextStyle {
    int px = 14;
    int weight = 400;
    QRgb color = AppTheme::textDark;
    bool italic = false;
    bool wrap = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int maxLines = 0; // 0: no limit; else elided (one line) or cut
};

// A translating label for a fixed English text.
QLabel *tlabel(const QString &english, const TextStyle &style = {}, QWidget *parent = nullptr);
// A label for a text that is shown as it is (names, numbers, native names).
QLabel *plainLabel(const QString &text, const TextStyle &style = {}, QWidget *parent = nullptr);
// A label for `text` (shown as it is) led by `emoji`, which it draws from a
// picture made once per font: measuring a colour emoji glyph decodes its
// bitmap again each time, and layouts measure a label many times. text()
// is the text without the emoji.
QLabel *emojiLabel(const QString &emoji, const QString &text, const TextStyle &style = {}, QWidget *parent = nullptr);
// Applies a style to an existing label.
void applyStyle(QLabel *label, const TextStyle &style);
// The ink of a widget's text, through its palette: no style sheet of its own.
void setInk(QWidget *widget, QRgb ink);

// A filled, rounded, optionally outlined box behind a widget's own drawing,
// with the look's padding as the widget's contents margins and its ink as the
// text colour: painted, not a style sheet of the widget's own. A fill of
// Qt::transparent takes the box away.
void setBox(QWidget *widget, const AppTheme::BoxLook &look);

// Runs f whenever the UI language changes, for as long as ctx lives.
void onLanguageChanged(QObject *ctx, std::function<void()> f);

} // namespace vt::ui

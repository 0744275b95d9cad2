#pragma once
#include <QString>

class QAbstractButton;
class QWidget;

// Buttons whose fixed English text a page sets once when it builds them:
// marked here, they are given their text again when the language changes,
// so the page keeps the buttons (their focus, their place) instead of
// building them again.
namespace vt {

// Shows `english` on `button` in the current language and remembers it. A
// chip keeps the picture it was made with: its leading emoji is not text.
void setEnglishText(QAbstractButton *button, const QString &english);
// Sets again the text of every marked button under `root`, in the current language.
void retextButtons(QWidget *root);
// Lays out again every painted panel and builds again every scene under
// `root`, so the texts they paint follow the language.
void repaintScenes(QWidget *root);

} // namespace vt

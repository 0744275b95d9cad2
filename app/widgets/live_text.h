#pragma once
#include "widgets/ttext.h"

#include <functional>

// A label or button whose text is composed from translated pieces ("Lagna: "
// and a sign's name): composed now and again whenever the translations
// change, so it keeps its place on a language change and shows no old words.
namespace vt {

template <class W>
W *liveText(W *widget, std::function<QString()> compose)
{
    onTranslationsChanged(widget, [widget, compose = std::move(compose)] {
        const QString text = compose();
        if (widget->text() != text)
            widget->setText(text);
    });
    return widget;
}

} // namespace vt

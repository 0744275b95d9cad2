#pragma once
#include <QtCore/qglobal.h>

class QWidget;

#if defined(VT_ENGINE_BUILD)
#define VT_ENGINE_API Q_DECL_EXPORT
#else
#define VT_ENGINE_API Q_DECL_IMPORT
#endif

// What the application library sees of the engine that runs it.
namespace vt::engine {

// Called by the application's entry point: the widget becomes the view's content.
VT_ENGINE_API void runApp(QWidget *root);

// The root handed over by the last runApp, released to the caller.
VT_ENGINE_API QWidget *takeRootWidget();

} // namespace vt::engine

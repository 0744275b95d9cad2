#pragma once
/*
 * The engine's embedding interface: what a host program uses to start the UI
 * engine, put its view into a native window and register plug-ins.
 *
 * Plain C so that a host without Qt (the Windows host) can use it. On Windows
 * native windows are HWNDs and monitors HMONITORs; elsewhere they are the
 * toolkit's own objects (QWidget*, QScreen*), handed through as opaque handles.
 */
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(VT_ENGINE_BUILD)
#define VT_EMBEDDER_API __declspec(dllexport)
#else
#define VT_EMBEDDER_API __declspec(dllimport)
#endif
#else
#define VT_EMBEDDER_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
typedef wchar_t VtPathChar;
#else
typedef char VtPathChar;
#endif

typedef void *VtNativeWindow;
typedef void *VtMonitor;
typedef uintptr_t VtWParam;
typedef intptr_t VtLParam;
typedef intptr_t VtLResult;

typedef struct VtEngineImpl *VtEngineRef;
typedef struct VtViewControllerImpl *VtViewControllerRef;
typedef struct VtViewImpl *VtViewRef;
typedef struct VtMessengerImpl *VtMessengerRef;
typedef struct VtPluginRegistrarImpl *VtPluginRegistrarRef;
typedef struct VtResponseImpl *VtResponseRef;

/* What the engine is started with. Paths may be relative to the current
 * directory; the ICU data file is optional. */
typedef struct {
    const VtPathChar *assetsPath;
    const VtPathChar *icuDataPath;
    const VtPathChar *appLibraryPath;
    /* NULL or empty: the application library's default entry point. */
    const char *entryPoint;
    int entryArgumentCount;
    /* UTF-8 texts; the engine copies them. */
    const char **entryArguments;
} VtEngineProperties;

typedef void (*VtVoidCallback)(void *userData);
/* A message arrived on a channel; answer it exactly once through the response. */
typedef void (*VtMessageCallback)(VtMessengerRef messenger, const char *channel, const uint8_t *message,
                                  size_t messageSize, VtResponseRef response, void *userData);
/* The reply to a sent message; size 0 means nobody answered. */
typedef void (*VtReplyCallback)(const uint8_t *reply, size_t replySize, void *userData);

/* Engine. NULL when the application library cannot be loaded. */
VT_EMBEDDER_API VtEngineRef VtEngineCreate(const VtEngineProperties *properties);
/* Only for an engine that no view controller has taken over. */
VT_EMBEDDER_API void VtEngineDestroy(VtEngineRef engine);
VT_EMBEDDER_API VtMessengerRef VtEngineGetMessenger(VtEngineRef engine);
VT_EMBEDDER_API VtPluginRegistrarRef VtEngineGetPluginRegistrar(VtEngineRef engine, const char *pluginName);
/* Called once, on the UI thread, after the next frame has been drawn. The engine
 * keeps the user data until then; destroy (may be NULL) releases it afterwards or
 * when the engine goes away first. */
VT_EMBEDDER_API void VtEngineSetNextFrameCallback(VtEngineRef engine, VtVoidCallback callback,
                                                  VtVoidCallback destroy, void *userData);
VT_EMBEDDER_API void VtEngineReloadSystemFonts(VtEngineRef engine);

/* View controller: takes the engine over, creates its view and runs the
 * application. NULL (and the engine destroyed) when the application cannot run. */
VT_EMBEDDER_API VtViewControllerRef VtViewControllerCreate(int width, int height, VtEngineRef engine);
/* Destroys the view and the engine with it. */
VT_EMBEDDER_API void VtViewControllerDestroy(VtViewControllerRef controller);
VT_EMBEDDER_API VtEngineRef VtViewControllerGetEngine(VtViewControllerRef controller);
VT_EMBEDDER_API VtViewRef VtViewControllerGetView(VtViewControllerRef controller);
VT_EMBEDDER_API void VtViewControllerForceRedraw(VtViewControllerRef controller);
/* Offers a message of the top-level window to the engine first. Returns non-zero
 * when the engine handled it, with its answer in *result. */
VT_EMBEDDER_API int VtViewControllerHandleTopLevelWindowProc(VtViewControllerRef controller,
                                                             VtNativeWindow window, unsigned message,
                                                             VtWParam wparam, VtLParam lparam,
                                                             VtLResult *result);
VT_EMBEDDER_API VtNativeWindow VtViewGetNativeWindow(VtViewRef view);

/* Dots per inch of a monitor (96 is a scale of 1). */
VT_EMBEDDER_API unsigned VtGetDpiForMonitor(VtMonitor monitor);
/* After the host opened a console: the engine's own output goes there too. */
VT_EMBEDDER_API void VtResyncOutputStreams(void);

/* Messenger and plug-in registrars. */
VT_EMBEDDER_API VtMessengerRef VtPluginRegistrarGetMessenger(VtPluginRegistrarRef registrar);
VT_EMBEDDER_API VtNativeWindow VtPluginRegistrarGetViewWindow(VtPluginRegistrarRef registrar);
/* A NULL callback removes the channel's handler. */
VT_EMBEDDER_API void VtMessengerSetMessageCallback(VtMessengerRef messenger, const char *channel,
                                                   VtMessageCallback callback, void *userData);
VT_EMBEDDER_API void VtMessengerSendResponse(VtMessengerRef messenger, VtResponseRef response,
                                             const uint8_t *reply, size_t replySize);
/* Returns zero when the message could not be sent; otherwise the reply arrives
 * later through the callback (size 0 when no handler answered). */
VT_EMBEDDER_API int VtMessengerSend(VtMessengerRef messenger, const char *channel, const uint8_t *message,
                                    size_t messageSize, VtReplyCallback reply, void *userData);

#ifdef __cplusplus
}
#endif

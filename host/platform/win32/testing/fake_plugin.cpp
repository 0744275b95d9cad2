// A stand-in plug-in for the Windows check: its one registration function
// installs a handler that answers every message as not implemented.
#include FAKE_PLUGIN_HEADER

namespace {
void onMessage(VtMessengerRef messenger, const char *, const uint8_t *, size_t, VtResponseRef response, void *) {
    VtMessengerSendResponse(messenger, response, nullptr, 0);
}
} // namespace

extern "C" void FAKE_PLUGIN_FUNCTION(VtPluginRegistrarRef registrar) {
    VtMessengerSetMessageCallback(VtPluginRegistrarGetMessenger(registrar), FAKE_PLUGIN_CHANNEL, &onMessage, nullptr);
}

// Stands in for the application library data\app.so: an entry point without arguments.
extern "C" __declspec(dllexport) void vt_app_main() {}

/*
 * Runs the application's root widget in a Qt main window. The library's entry point is called
 * before the widget is taken, and if either is missing the program exits with 1.
 */
#include "vt_engine/engine.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QMainWindow>

// Linux host: loads the application library from data/ and shows its root view.
int main(int argc, char **argv) {
    QApplication qapp(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    QLibrary lib(QCoreApplication::applicationDirPath() + QStringLiteral("/data/app"));
    using Entry = void (*)();
    auto entry = reinterpret_cast<Entry>(lib.resolve("vt_app_main"));
    if (!entry) return 1;
    entry();
    QWidget *root = vt::engine::takeRootWidget();
    if (!root) return 1;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Veltrana"));
    window.move(10, 10);
    window.resize(1280, 720);
    // The main window takes ownership of the widget.
    window.setCentralWidget(root);
    window.show();
    return qapp.exec();
}

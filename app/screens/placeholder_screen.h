#pragma once
#include <QWidget>

// The page shown for a screen whose module is not part of the program yet:
// it names the screen, says what it will hold, and has the usual frame.
namespace vt {

struct AppServices;

class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    // `note` is an extra line (such as the result module a form opens on); may be empty.
    PlaceholderScreen(const AppServices &services, const QString &title, const QString &icon,
                      const QString &description, bool withDrawer, bool withAppBar = true,
                      const QString &note = {}, QWidget *parent = nullptr);
    QString title() const { return m_title; }
    QString note() const { return m_note; }

private:
    QString m_title, m_note;
};

} // namespace vt

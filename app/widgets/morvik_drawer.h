#pragma once
#include "widgets/navigator.h"

#include "utils/app_theme.h"

#include <QColor>

#include <QList>
#include <QWidget>

// The slide-in menu of the full screens opened over the home screen (and of
// the More hub): home tabs and screens through the shell's Navigator.
namespace vt {

struct AppServices;

struct DrawerTile {
    enum class Kind { HomeTab, AiAstrologer, Push, ImportDialog, Dedication, Account };
    QString icon;
    QString label;
    QString badge;
    QRgb iconColor = AppTheme::maroonText;
    Kind kind = Kind::Push;
    int tab = -1;          // HomeTab
    ScreenRequest request; // Push
};

struct DrawerModel {
    // The 25 tiles; the account tile follows the login state.
    static QList<DrawerTile> tiles(bool loggedIn);
    // The divider stands after this many tiles.
    static constexpr int kDividerAfter = 18;
};

class MorvikSideDrawer : public QWidget {
    Q_OBJECT
public:
    explicit MorvikSideDrawer(const AppServices &services, QWidget *parent = nullptr);
    // Closes the drawer, then runs the tile's action.
    void activate(const DrawerTile &tile);
    QList<DrawerTile> tiles() const { return m_tiles; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void run(const DrawerTile &tile, QWidget *anchor);
    void buildTiles();
    QWidget *m_list = nullptr;
    const AppServices &m_services;
    QList<DrawerTile> m_tiles;
};

} // namespace vt

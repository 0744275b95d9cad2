#pragma once
#include "utils/app_theme.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

// A page frame: an app bar, a body and, when the page offers one, the side
// drawer (opened from the app bar's menu button).
namespace vt {

class ModalOverlay;

class AppBar : public QWidget {
    Q_OBJECT
public:
    enum class Leading { Auto, Back, Menu, None };

    explicit AppBar(QColor background = AppTheme::color(AppTheme::maroon), QWidget *parent = nullptr);
    // Title as a translated text, or any widget.
    QLabel *setTitleText(const QString &english);
    void setTitleWidget(QWidget *w);
    QToolButton *addAction(const QString &icon, const QString &tooltip, std::function<void()> onClick,
                           QColor color = AppTheme::color(AppTheme::white));
    void setLeading(Leading mode);
    // What the leading button does now: Back when the page can go back, else Menu.
    Leading effectiveLeading() const;
    QToolButton *leadingButton() const { return m_leading; }

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *) override;

private:
    void refreshLeading();
    QColor m_bg;
    Leading m_mode = Leading::Auto;
    QToolButton *m_leading;
    QHBoxLayout *m_row;
    QWidget *m_title = nullptr;
    int m_titleIndex = 1;
};

class Scaffold : public QWidget {
    Q_OBJECT
public:
    explicit Scaffold(QWidget *parent = nullptr);
    void setAppBar(QWidget *bar);
    void setBody(QWidget *body);
    QWidget *body() const { return m_body; }
    void setDrawer(std::function<QWidget *()> factory) { m_drawer = std::move(factory); }
    bool hasDrawer() const { return bool(m_drawer); }
    ModalOverlay *openDrawer();
    static Scaffold *of(const QWidget *inside);

private:
    QVBoxLayout *m_col;
    QWidget *m_bar = nullptr;
    QWidget *m_body = nullptr;
    std::function<QWidget *()> m_drawer;
};

// A button that shows a Material icon.
QToolButton *iconButton(const QString &icon, QColor color, int px = 24, const QString &tooltip = {},
                        QWidget *parent = nullptr);

} // namespace vt

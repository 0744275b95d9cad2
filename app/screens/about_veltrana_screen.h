#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The page that presents the product: a hero banner, twelve numbered cards on
// its vision and philosophy, and a closing banner leading to the dedication.
namespace vt {

struct AppServices;

struct AboutBlock {
    enum class Kind { Paragraph, List, BoldList, Bold, Highlight, Example, Notice, Branches, Platforms, Differences };
    Kind kind = Kind::Paragraph;
    QString text;      // Paragraph, Bold, Highlight, Notice; Example: the heading
    QString icon;      // Highlight
    QStringList items; // List/BoldList: intro first, then the points; Example: its paragraphs
};

struct AboutCard {
    int number;
    QString icon;
    QString title;
    QList<AboutBlock> blocks;
};

struct AboutTile {
    QString name, text, icon;
};

struct AboutContent {
    static QString heroHeading();
    static QString heroParagraph();
    static const QList<AboutCard> &cards();
    static const QList<AboutTile> &branches();
    static const QList<AboutTile> &platforms();
    static const QList<AboutTile> &differences();
    // A list block's text: the intro line, then each point on a line of its own after "• ".
    static QString listText(const QStringList &items);
};

class AboutVeltranaScreen : public QWidget {
    Q_OBJECT
public:
    explicit AboutVeltranaScreen(const AppServices &services, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    const AppServices &m_services;
    QWidget *m_holder = nullptr;
};

} // namespace vt

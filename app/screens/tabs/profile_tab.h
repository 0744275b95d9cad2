#pragma once
#include "utils/app_theme.h"
#include "services/app_services.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
#include <functional>
#include <optional>

// The account and profile station: who is signed in (or that a guest is
// using the program), the signs of the active birth data, and entries to the
// profile, the vault, tools, language, help, legal pages and the dedication.
// Everything shown is computed from the account client and the translation
// service. The page is built again only when its shape changes (the window
// crosses 850 px, the grids' columns, signing in or out); a new language or
// account text is set on the widgets already there.
namespace vt {

namespace profile_tab {

inline constexpr int kDesktopWidth = 850;
inline bool isDesktop(int windowWidth) { return windowWidth >= kDesktopWidth; }
inline int vaultColumns(int availableWidth) { return availableWidth > 750 ? 3 : 2; }
inline int supportColumns(int availableWidth) { return availableWidth > 700 ? 2 : 1; }

enum class Action {
    Login, Register, Edit, LoginSheet, Logout, SavedCharts, Horary, Transit, MatchMaking, Panchang, Language,
    HelpFaq, Dedication, About, Privacy, Terms,
};

struct Entry {
    QString icon;
    QString title;
    QString subtitle;
    Action action;
    QRgb tint = AppTheme::primary;
};

// What the page shows, computed from the account state and the language.
struct Model {
    bool loggedIn = false;
    QString displayName; // "Guest User" for a guest
    QString initial;
    QString accountLine; // desktop card: e-mail, "Synchronized Astrologer" or the guest line
    QString sun, moon, ascendant, dob, place;
    bool placeChip = false;
    QString placeChipText; // "<place or India>" [" • <dob>"]
    QString signsLine;     // "<moon> Moon • <sun> Sun"
    QString ascendantLine; // "<ascendant> Ascendant"
    QString languageCard;  // "Language (<native name>)"
    QString languageChip;  // the current language's name
};

struct AccountView {
    bool loggedIn = false;
    QString username;
    QString email;
    std::optional<QJsonObject> birthData; // held in memory, absent while cleared
    QString languageCode = QStringLiteral("en");
    QString languageName = QStringLiteral("English");
};
Model model(const AccountView &account);

QList<Entry> vaultEntries(const Model &m);
QList<Entry> supportEntries();
QList<Entry> mobileAccountEntries();
QList<Entry> mobileSupportEntries();
QString dedicationLine();

} // namespace profile_tab

class ProfileTab : public QWidget {
    Q_OBJECT
public:
    explicit ProfileTab(const AppServices &services, bool withDrawer = true, QWidget *parent = nullptr);

    profile_tab::Model currentModel() const;
    bool isDesktopLayout() const { return m_desktop; }
    // Runs what a tile, card or button does.
    void perform(profile_tab::Action action);
    void showLoginMenu(QWidget *context);
    QCoro::Task<void> logout();
    // The clickable element of a title (card, tile or button), or null.
    QWidget *entry(const QString &title) const;
    int vaultGridColumns() const { return m_vaultColumns; }
    int supportGridColumns() const { return m_supportColumns; }
    QWidget *content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

private:
    void rebuild();
    QWidget *buildDesktop(const profile_tab::Model &m);
    QWidget *buildMobile(const profile_tab::Model &m);
    QWidget *buildDesktopTopBar(const profile_tab::Model &m);
    QWidget *buildDesktopProfileCard(const profile_tab::Model &m);
    QWidget *buildDesktopFeatureCard(const profile_tab::Entry &e);
    QWidget *buildMobileHeader();
    QWidget *buildMobileProfileCard(const profile_tab::Model &m);
    QWidget *buildMenuSection(const QString &title, const QString &icon, const QList<profile_tab::Entry> &entries);
    QWidget *clickable(QWidget *w, const QString &title, profile_tab::Action action);
    // Sets a part of the page from the model, now and on every later apply.
    void onApply(std::function<void(const profile_tab::Model &)> set);
    // The label shows `text` of the model (translated when it is a translating label).
    QLabel *followText(QLabel *label, std::function<QString(const profile_tab::Model &)> text);
    // What the page's widgets are built for: a change of it builds them again.
    QString shapeKey(const profile_tab::Model &m) const;
    int layoutWidth() const;
    // Whether a page lies under this one in its stack (the desktop bar then leads back to it).
    bool hasPageBelow() const;

    const AppServices &m_services;
    bool m_withDrawer;
    bool m_desktop = false;
    bool m_built = false;
    int m_vaultColumns = 0, m_supportColumns = 0;
    QWidget *m_content = nullptr;
    QHash<QString, QWidget *> m_entries;
    QList<std::function<void(const profile_tab::Model &)>> m_appliers;
    QString m_shape;
};

} // namespace vt

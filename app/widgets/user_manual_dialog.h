#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

// The user manual: ten categories of the system's modules in English or Hindi,
// with a search over titles and bodies.
namespace vt {

struct ManualSection {
    QString title;
    QString body;
    std::optional<QStringList> bullets;
};

struct ManualCategory {
    QString title; // begins "1. " to "10. "
    QString subtitle;
    QString icon;
    QList<ManualSection> sections;
};

struct UserManualModel {
    // Built anew on every call.
    static QList<ManualCategory> manualData(bool hindi);
    // Categories whose title, subtitle, or a section's title or body holds the
    // query (compared in lower case; bullets are not searched; not trimmed).
    static QList<ManualCategory> filter(const QList<ManualCategory> &all, const QString &query);
    // The position shown: the stored one, or 0 when it is beyond the list.
    static int shownPosition(int stored, int count) { return stored < count ? stored : 0; }
    static QSize dialogSize(QSize window);

    struct Texts {
        QString title, subtitle, closeTooltip, searchHint, emptyTitle, emptyBody, footer, closeButton;
    };
    static Texts texts(bool hindi);
};

class UserManualDialog : public QWidget {
    Q_OBJECT
public:
    explicit UserManualDialog(QWidget *parent = nullptr);
    static UserManualDialog *show(QWidget *anchor);

    QString language() const { return m_lang; }
    int position() const { return m_position; }
    QString query() const { return m_query; }
    void setLanguage(const QString &code);
    void selectPosition(int index);
    void setQuery(const QString &q);
    // Titles of the categories the sidebar lists now, and the one shown.
    QStringList listedTitles() const { return m_listed; }
    QString shownTitle() const { return m_shown; }

private:
    void rebuild();
    void rebuildHeader(const UserManualModel::Texts &tx);
    void rebuildSidebar(const QList<ManualCategory> &kept, int pos, const UserManualModel::Texts &tx);
    void buildFooter();
    void applyFooter(const UserManualModel::Texts &tx);
    void close();
    QString m_lang = QStringLiteral("en");
    int m_position = 0;
    QString m_query;
    QLineEdit *m_search = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_sidebarList = nullptr;
    // The sidebar's rows as last built, for the chapter and language they were built for.
    struct SidebarRow {
        class Card *card = nullptr;
        QLabel *icon = nullptr;
        QLabel *title = nullptr;
        QString iconName;
    };
    QList<SidebarRow> m_rows;
    QString m_sidebarKey, m_headerKey;
    void applySidebarChoice(int pos);
    QWidget *m_pane = nullptr;
    QWidget *m_footer = nullptr;
    QLabel *m_footerNote = nullptr;
    QPushButton *m_gotIt = nullptr;
    QStringList m_listed;
    QString m_shown;
};

} // namespace vt

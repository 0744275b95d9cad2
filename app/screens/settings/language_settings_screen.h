#pragma once
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

// The page on which the user picks one of the 17 UI languages.
namespace vt {

struct AppServices;
class TranslationService;
class ScrollPage;
class Card;

struct LanguageRow {
    QString code, nativeName, englishName, flag;
};

struct LanguageTable {
    static const QList<LanguageRow> &rows();
    static const QStringList &indianCodes();
    static const QStringList &internationalCodes();
    static std::optional<QString> nativeName(const QString &code);
    static QString englishName(const QString &code); // the code in upper case when unknown
    static QString flag(const QString &code);        // "🌐" when unknown
    // "Language changed to " and the native name (the code itself when unknown).
    static QString confirmation(const QString &code, TranslationService *translation = nullptr);
    // Shown instead when the choice holds for this run only.
    static QString notSaved();
};

class LanguageSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit LanguageSettingsScreen(const AppServices &services, QWidget *parent = nullptr);
    QCoro::Task<void> select(QString code);
    bool isBusy() const { return m_busy; }

private:
    // One row of the list: kept for the screen's life, its look set by applyChoice().
    struct LanguageChoice {
        Card *row = nullptr;
        QLabel *name = nullptr;
        QLabel *check = nullptr;
    };
    void buildList();
    void applyChoice();
    const AppServices &m_services;
    QHash<QString, LanguageChoice> m_choices;
    bool m_busy = false;
    QProgressBar *m_progress;
    ScrollPage *m_list;
};

} // namespace vt

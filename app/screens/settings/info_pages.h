#pragma once
#include <QList>
#include <QString>
#include <QWidget>

// The three constant information pages: help and FAQ, privacy policy, terms of service.
namespace vt {

struct AppServices;

struct FaqEntry {
    QString question, answer;
};
struct LegalSection {
    QString heading, body;
};

struct InfoContent {
    static const QList<FaqEntry> &faq();
    static QString supportLine();               // "Contact our support team at <address>"
    static const QString &lastUpdated();         // shared by both legal pages
    static QList<LegalSection> privacy();
    static const QList<LegalSection> &terms();
};

class HelpFaqScreen : public QWidget {
    Q_OBJECT
public:
    explicit HelpFaqScreen(const AppServices &services, QWidget *parent = nullptr);
};

class PrivacyPolicyScreen : public QWidget {
    Q_OBJECT
public:
    explicit PrivacyPolicyScreen(const AppServices &services, QWidget *parent = nullptr);
};

class TermsOfServiceScreen : public QWidget {
    Q_OBJECT
public:
    explicit TermsOfServiceScreen(const AppServices &services, QWidget *parent = nullptr);
};

// A page with a title bar (back button) and a centred scrolling column.
QWidget *infoPageFrame(QWidget *page, const QString &title, QWidget *column);

} // namespace vt

#pragma once
#include "services/platform_channels.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

// A page of thanks: the program dedicated to Lord Hanuman Ji and to the
// author's two mentors (names and profile address are settings).
namespace vt {

struct AppServices;

struct DedicationContent {
    static QString firstMentor();
    static QString secondMentor();
    static QString profileUrl();
    static QString dedication();
};

class MentorsDedicationDialog : public QWidget {
    Q_OBJECT
public:
    explicit MentorsDedicationDialog(QWidget *parent = nullptr);
    // Shows the dialog over the current screen and returns at once.
    static MentorsDedicationDialog *show(QWidget *anchor);
    // Opens the first mentor's page in the browser when the launcher says it
    // can; failures are silent. True when the page was handed over.
    static QCoro::Task<bool> openLinkedIn(UrlLauncher &launcher = urlLauncher());
};

} // namespace vt

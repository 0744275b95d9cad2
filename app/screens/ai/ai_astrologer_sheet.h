#pragma once
#include "models/kundli_model.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QPushButton;
class QTimer;
class QComboBox;

// The AI astrologer's chat sheet: questions about one chart, the answers with
// the charts they rest on, the choice of chart key and profile, and the inline
// birth-details form when no chart is at hand.
namespace vt {

struct AppServices;
class AiAstrologerService;
class AiMessageList;

// The divisional charts the sheet offers, with their labels, in order.
const QList<std::pair<QString, QString>> &aiChartLabels();
// "Navamsa" for "D9"; an unknown key is its own short name.
QString aiChartShortName(const QString &key);

// Local mean time of a birth moment against the meridian of its own zone.
struct LmtInfo {
    double corrSec = 0;
    QString corrFormatted; // "+23m 03s"
    QString lmtFormatted;  // "12:23:03 PM"
    double lonDiffDeg = 0;
    double meridian = 82.5;
};
LmtInfo lmtInfo(double longitude, QTime birthTime, double zoneHours);

// A saved profile's date: ISO, "15/08/1990" or "1990/08/15" (either separator);
// nothing for any other shape or a day that does not exist.
std::optional<QDate> aiProfileDate(const QString &text);
// A saved profile's time: "19:05", "7:05 PM", "12:30 am", "7"; nothing without an hour.
std::optional<QTime> aiProfileTime(const QString &text);

struct AiChatMessage {
    bool isUser = false;
    QString text;
    QStringList evaluatedCharts;
    std::shared_ptr<const KundliResult> chart;
    bool ours = false; // a text of the sheet itself (the greeting, a failure), in English: it follows the language
};

class AiAstrologerSheet : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString activeChartKey = QStringLiteral("D1");
        QString initialQuestion;
        std::optional<KundliInput> input;
        std::shared_ptr<const KundliResult> result;
        int savedListTimeoutMs = 8000; // the server's saved-chart list
    };
    enum class Face { Resolving, Form, Chat };

    AiAstrologerSheet(const AppServices &services, Options options, QWidget *parent = nullptr);
    ~AiAstrologerSheet() override;

    // Opens the sheet over the window of `anchor` and returns at once.
    static AiAstrologerSheet *open(QWidget *anchor, const AppServices &services, Options options);

    // Sends a question (the field's text when none is given).
    void send(const QString &text = QString());
    void setChartKey(const QString &key);
    void showForm();
    // The form's values, and its submission.
    struct FormValues {
        QString name;
        QString place = QStringLiteral("Howrah, West Bengal, India");
        QDate date = QDate(1995, 1, 1);
        QTime time = QTime(12, 0);
        double latitude = 22.5958;
        double longitude = 88.2636;
        double timezone = 5.5;
        QString timezoneName = QStringLiteral("UTC+05:30 (IST)");
        QString gender; // as the profile stored it; empty when none was given
        bool placeConfirmed = true; // the coordinates belong to the place text
    };
    FormValues formValues() const { return m_form; }
    void submitForm();
    void selectQuickCity(int index);
    // The form's date and time boxes.
    void pickBirthDate();
    void pickBirthTime();
    // Saved profiles: the account's server list (with its own time-out) and
    // the active birth data in a sheet, or the saved-charts picker at once
    // when there is neither.
    QCoro::Task<void> selectFromSavedProfiles();
    void pickFromAllCharts();
    // Fills the form from a saved-chart record (or the active birth data) and submits it.
    void applySelectedProfile(const QJsonObject &record);
    void openProfileChoice();
    void openChartChoice();

    Face face() const { return m_face; }
    bool thinking() const { return m_thinking; }
    const QList<AiChatMessage> &messages() const { return m_messages; }
    QString chartKey() const { return m_chartKey; }
    QString profileLabel() const { return m_profileLabel; }
    std::shared_ptr<const KundliResult> chart() const { return m_chart; }
    std::optional<KundliInput> birthInput() const { return m_input; }
    QLineEdit *questionField() const { return m_question; }
    QLineEdit *placeField() const { return m_placeEdit; }
    AiMessageList *messageList() const { return m_list; }
    QString formError() const;

signals:
    void answered();
    void chartReady();

private:
    QWidget *buildHeader();
    QWidget *buildChat();
    QWidget *buildForm();
    QWidget *buildSpinner();
    void setFace(Face f);
    void appendMessage(AiChatMessage m);
    void welcome();
    void refreshPills();
    // The texts the sheet set itself, in the language now chosen.
    void retext();
    void refreshLmt();
    void setThinking(bool on);
    void showSavedProfiles(const std::optional<QJsonObject> &active, const QList<QJsonObject> &server);
    void onPlaceEdited(const QString &text);
    void showSuggestions(const QList<QJsonObject> &places);
    void useChart(KundliInput input, KundliResult result, bool storeAsActive);
    void scrollToBottom();
    QWidget *buildRow(const AiChatMessage &m);
    static int estimateHeight(const AiChatMessage &m, int width);
    QCoro::Task<void> ask(QString question);
    QCoro::Task<void> resolveUserChart();
    QCoro::Task<void> submit();
    QCoro::Task<std::optional<KundliResult>> chartFor(KundliInput in);
    QCoro::Task<void> searchPlace(QString query);

    const AppServices &m_services;
    Options m_options;
    // Shared with pending questions, which outlive a closed sheet.
    std::shared_ptr<AiAstrologerService> m_ai;
    QList<AiChatMessage> m_messages;
    bool m_thinking = false;
    Face m_face = Face::Chat;
    QString m_chartKey;
    QString m_profileLabel = QStringLiteral("My Profile");
    std::shared_ptr<const KundliResult> m_chart;
    std::optional<KundliInput> m_input;
    FormValues m_form;
    QList<QJsonObject> m_suggestions;
    int m_searchGeneration = 0;

    QStackedWidget *m_body = nullptr;
    QLineEdit *m_question = nullptr;
    QPushButton *m_send = nullptr;
    QList<QPushButton *> m_prompts;
    QPushButton *m_profilePill = nullptr;
    QPushButton *m_chartPill = nullptr;
    AiMessageList *m_list = nullptr;
    QWidget *m_thinkingLine = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_placeEdit = nullptr;
    QPushButton *m_dateBox = nullptr;
    QPushButton *m_timeBox = nullptr;
    QVBoxLayout *m_suggestionBox = nullptr;
    QLabel *m_lmtChip = nullptr;
    QLabel *m_lmtLine = nullptr;
    QLabel *m_lmtNote = nullptr;
    QLabel *m_formError = nullptr;
    QLabel *m_searching = nullptr;
    QTimer *m_searchTimer = nullptr;
    QList<QPushButton *> m_cityChips;
};

// The charts an answer rests on, one at a time, in a choice of three styles.
class AiEvaluatedChartsViewer : public QWidget {
    Q_OBJECT
public:
    AiEvaluatedChartsViewer(QStringList keys, std::shared_ptr<const KundliResult> chart, QWidget *parent = nullptr);
    QString selectedKey() const { return m_selected; }
    QString style() const { return m_style; }
    void select(const QString &key);
    void setStyle(const QString &style);
    // Houses 1..12 (all present) of a division for an ascendant sign.
    static QMap<int, QList<Planet>> houseMap(const KundliResult &chart, int division, int ascendantSign);
    static int division(const QString &key);
    // The D60 deity of the chart's ascendant degree, with its nature.
    static std::pair<QString, bool> d60AscendantDeity(const KundliResult &chart);
    QString lagnaText() const;
    QString deityText() const;

private:
    void rebuild();
    QStringList m_keys;
    std::shared_ptr<const KundliResult> m_chart;
    QString m_selected;
    QString m_style = QStringLiteral("North");
    QVBoxLayout *m_box = nullptr;
    QList<QPushButton *> m_chips;
    QComboBox *m_styleBox = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_lagna = nullptr;
    QLabel *m_deity = nullptr;
    QWidget *m_chartHolder = nullptr;
};

} // namespace vt

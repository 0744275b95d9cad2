#pragma once
#include "models/kundli_model.h"
#include "services/chart_import_parser.h"
#include "services/chart_workspace_service.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The import dialog: a chart file of another program, or pasted chart text,
// read into editable birth data, then saved to the vault and, on request,
// made the active chart and opened.
namespace vt {

struct AppServices;
class Chip;
class FileSelector;
class NoticeBox;

// --- What the dialog keeps and shows --------------------------------------

struct ImportDialogState {
    QString pasteText, name, date, time, place, latitude, longitude, zone;
    ChartImportFormat format = ChartImportFormat::Auto;
    std::optional<ImportedChartData> parsed;
    std::optional<QString> fileName;
    std::optional<QString> error;
    bool busy = false;
    bool saveToVault = true;
    QString ayanamsa = QStringLiteral("1");
    QString gender = QStringLiteral("Male");
};

// Parses the paste text (the "Parse Chart Data" button, a format chip, the samples).
void parseImportText(ImportDialogState &s, const std::optional<QString> &fileName, const ImportPlaceLookup &lookup);
// A format chip: selects the format and parses again when there is text.
void chooseImportFormat(ImportDialogState &s, ChartImportFormat format, const ImportPlaceLookup &lookup);
void loadJhoraSample(ImportDialogState &s, const ImportPlaceLookup &lookup);
void loadParasharaSample(ImportDialogState &s, const ImportPlaceLookup &lookup);
// A picked file's bytes: decoded into the paste text and parsed.
void loadImportFile(ImportDialogState &s, const QString &fileName, const QByteArray &bytes,
                    const ImportPlaceLookup &lookup);

// The birth data of the preview fields, or the message that refuses them.
struct ValidatedImport {
    std::optional<KundliInput> input;
    QString error;
};
ValidatedImport validateImport(const ImportDialogState &s);
// "UTC+05:30" for 5.5.
QString importZoneLabel(double offset);
// The vault record's form data of a submit.
QJsonObject importFormData(const KundliInput &input, const std::optional<ImportedChartData> &parsed);
QString importVaultTag(const std::optional<ImportedChartData> &parsed);

struct ImportDialogView {
    struct FormatChip {
        QString label;
        ChartImportFormat format;
        bool selected;
    };
    QList<FormatChip> chips;
    std::optional<QString> fileName;
    std::optional<QString> error;
    bool showsPreview = false;
    QString detected;     // "Detected: " + the source label
    QString zone;         // "Time zone: Europe/London, BST, UTC+01:00" for the checked fields
    QStringList warnings; // each "• " + a warning
    QString openLabel;    // "Open & Calculate Chart", "Calculating..." while busy
    QString openIcon;
    bool controlsEnabled = true; // close, upload, samples, parse, check box, both submits
};
ImportDialogView importDialogView(const ImportDialogState &s);

// --- The dialog -----------------------------------------------------------

class ImportChartDialog : public QWidget {
    Q_OBJECT
public:
    // What the dialog reaches outside itself; tests give their own.
    struct Environment {
        FileSelector *files = nullptr; // null: the platform's
        ImportPlaceLookup lookup;      // coordinates of a place name; empty: the services' city atlas
        // Computes the chart of an input (the server's, else the offline one).
        std::function<QCoro::Task<KundliResultPtr>(KundliInputPtr)> calculate;
        // Shows the opened chart above the dialog's page.
        std::function<void(QWidget *anchor, KundliInputPtr, KundliResultPtr)> showResult;
        std::function<void()> onChartSaved;
    };

    ImportChartDialog(const AppServices &services, Environment env, QWidget *parent = nullptr);

    // Shows the dialog over `anchor`'s window: true after a save or an open,
    // false from the close button, nothing when dismissed.
    static QCoro::Task<std::optional<bool>> show(QWidget *anchor, const AppServices &services, Environment env);

    const ImportDialogState &state() const { return m_state; }
    ImportDialogView view() const { return importDialogView(m_state); }

    QCoro::Task<void> pickFile();
    QCoro::Task<void> submit(bool open);
    void parse();
    void chooseFormat(ChartImportFormat format);
    void loadSample(bool jhora);

    // The children, for tests.
    QPlainTextEdit *pasteField() const { return m_paste; }
    QLineEdit *field(const QString &objectName) const;
    QPushButton *button(const QString &objectName) const;
    QSize sizeHint() const override;

signals:
    // The dialog wants to close with this answer.
    void finished(bool result);

private:
    void build();
    // The parts of the card, top to bottom.
    void buildHeader(QVBoxLayout *cardCol);
    void buildSources(QVBoxLayout *col);
    void buildPreview(QVBoxLayout *col);
    void buildFooter(QVBoxLayout *cardCol);
    void render();
    // The fixed texts in the interface language: once built and after each change of it.
    void applyTexts();
    void readFields();
    QWidget *fieldRow(QLineEdit *&edit, const QString &label, const QString &name);

    const AppServices &m_services;
    Environment m_env;
    ImportDialogState m_state;
    QToolButton *m_close = nullptr;
    QWidget *m_scroll = nullptr, *m_body = nullptr;
    QList<Chip *> m_chips;
    QPushButton *m_upload = nullptr, *m_sampleJhd = nullptr, *m_samplePl = nullptr, *m_parse = nullptr;
    Chip *m_fileChip = nullptr;
    QPlainTextEdit *m_paste = nullptr;
    NoticeBox *m_error = nullptr;
    QWidget *m_preview = nullptr;
    QLabel *m_detected = nullptr;
    QVBoxLayout *m_warnings = nullptr;
    QLineEdit *m_name = nullptr, *m_date = nullptr, *m_time = nullptr, *m_place = nullptr, *m_lat = nullptr,
              *m_lon = nullptr, *m_zone = nullptr;
    QComboBox *m_ayanamsa = nullptr, *m_gender = nullptr;
    QCheckBox *m_save = nullptr;
    QWidget *m_footer = nullptr;
    QPushButton *m_saveOnly = nullptr, *m_open = nullptr;
    bool m_rendering = false;
};

} // namespace vt

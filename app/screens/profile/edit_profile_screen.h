#pragma once
#include "services/app_services.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTime>
#include <QWidget>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

// The logged-in user's server profile in four tabs (personal data, birth
// details, address, security), read when the screen opens and sent back with
// "Save Changes". Saving is possible only once the profile has loaded, so a
// failed read can never overwrite the server's profile with blanks.
namespace vt {

class NoticeBox;

class BusyButton;

struct ProfileForm {
    QString fullName, phone, gender, dob, tob, birthPlace, address, city, state, pincode;
    QString country = QStringLiteral("India");
    QString newPassword;
};

namespace profile {

// The fields as a profile map fills them (missing values give "", the
// country "India"; numbers are taken in their text form).
ProfileForm formFromProfile(const QJsonObject &data);
// The update, in the order it is sent; the new password only when given.
QList<std::pair<QString, QString>> saveFields(const ProfileForm &form);

struct Header {
    QString initial; // of the profile's full_name, "U" without one
    QString name;    // the full-name field's text, "Welcome" when empty
    QString email;
    QString plan;    // "👤 Member · FREE PLAN"
};
Header headerOf(const QJsonObject &profile, const QString &fullNameText);
QString memberSince(const QJsonObject &profile);
// The drop-down entry for a gender: 0 male, 1 female, 2 other, -1 the hint.
int genderIndex(const QString &gender);
QString dateText(QDate d); // 1987-03-09
QString timeText(QTime t); // 07:05:00

} // namespace profile

class EditProfileScreen : public QWidget {
    Q_OBJECT
public:
    explicit EditProfileScreen(const AppServices &services, QWidget *parent = nullptr);

    QCoro::Task<void> loadProfile();
    QCoro::Task<void> saveProfile();
    void pickDate();
    void pickTime();

    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }
    bool isLoaded() const { return m_loaded; }
    QString errorMessage() const { return m_error; }
    QString successMessage() const { return m_success; }
    const QJsonObject &profileData() const { return m_profile; }
    ProfileForm form() const;
    profile::Header header() const;

    // Editors by the profile key they hold ("full_name", "dob", "new_password" ...).
    QLineEdit *field(const QString &key) const;
    QPlainTextEdit *addressField() const { return m_address; }
    QComboBox *genderBox() const { return m_gender; }
    QPushButton *saveButton() const;
    QPushButton *retryButton() const { return m_retry; }
    QTabWidget *tabs() const { return m_tabs; }

private:
    void buildPage();
    QWidget *buildField(const QString &label, QWidget *editor, bool disabled = false);
    QWidget *buildPersonalTab();
    QWidget *buildBirthTab();
    QWidget *buildAddressTab();
    QWidget *buildSecurityTab();
    QLineEdit *lineEdit(const QString &key, const QString &hint = {});
    void fill(const ProfileForm &f);
    void refresh();

    AppServices m_services;
    bool m_loading = true;
    bool m_saving = false;
    bool m_loaded = false;
    QString m_error, m_success;
    QString m_gender_value;
    QJsonObject m_profile;

    QStackedWidget *m_stack = nullptr;
    QTabWidget *m_tabs = nullptr;
    QHash<QString, QLineEdit *> m_fields;
    QPlainTextEdit *m_address = nullptr;
    QComboBox *m_gender = nullptr;
    QLabel *m_initial = nullptr, *m_name = nullptr, *m_email = nullptr, *m_plan = nullptr, *m_since = nullptr;
    NoticeBox *m_successBox = nullptr, *m_errorBox = nullptr;
    BusyButton *m_save = nullptr;
    QPushButton *m_retry = nullptr;
};

} // namespace vt

#pragma once
#include <QCoroTask>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Where secrets (the session tokens) live: the operating system's credential
// store, never the preference file. Calls are asynchronous because the
// credential stores answer asynchronously; none of them raises.
namespace vt {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The stored secret, or nothing when none is stored (or the store cannot be read).
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // False when the secret could not be kept.
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    // Removing a missing key is not a failure.
    virtual QCoro::Task<bool> remove(QString key) = 0;
    // Whether what is written now is still there at the next start: false
    // where the secrets live in memory only (no credential store answered).
    virtual bool keepsAfterExit() const = 0;
};

// Kept in memory for this run only: tests, and the stand-in when no
// credential store answers.
class MemorySecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    bool keepsAfterExit() const override { return false; }

    // Synchronous view for tests.
    std::optional<QString> peek(const QString &key) const;
    int size() const { return static_cast<int>(m_values.size()); }

private:
    QHash<QString, QString> m_values;
};

// The OS credential store through QtKeychain (Secret Service or KWallet on
// Linux, the Keychain on macOS, the Credential Manager on Windows). When the
// store does not answer (no backend, access refused, any other failure), it
// says so once in the debug log and keeps the secrets in memory for the rest
// of the run.
class KeychainSecretStore final : public SecretStore {
public:
    // `service` names this program's entries in the credential store.
    explicit KeychainSecretStore(QString service = QStringLiteral("Veltrana"));
    ~KeychainSecretStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

    // True once the credential store failed and the memory stand-in is in use.
    bool usingFallback() const { return m_fallbackActive; }
    bool keepsAfterExit() const override { return !m_fallbackActive; }
    // False when the program was built without QtKeychain.
    static bool compiledIn();

private:
    void switchToFallback(const QString &reason);

    QString m_service;
    bool m_fallbackActive = false;
    MemorySecretStore m_fallback;
};

} // namespace vt

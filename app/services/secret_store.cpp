#include "services/secret_store.h"

#include <QLoggingCategory>

#ifdef VT_HAVE_QTKEYCHAIN
#include <QCoroSignal>
#include <qt6keychain/keychain.h>
#endif

Q_LOGGING_CATEGORY(lcSecrets, "vt.secrets")

namespace vt {

// The key is taken by value, so the coroutine frame owns it however long the caller's string
// lives.
QCoro::Task<std::optional<QString>> MemorySecretStore::read(QString key) {
    co_return peek(key);
}

QCoro::Task<bool> MemorySecretStore::write(QString key, QString value) {
    m_values.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemorySecretStore::remove(QString key) {
    m_values.remove(key);
    co_return true;
}

std::optional<QString> MemorySecretStore::peek(const QString &key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) return std::nullopt;
    return *it;
}

// Without QtKeychain the flag is set here, before any call can be made.
KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {
#ifndef VT_HAVE_QTKEYCHAIN
    switchToFallback(QStringLiteral("built without QtKeychain"));
#endif
}

KeychainSecretStore::~KeychainSecretStore() = default;

bool KeychainSecretStore::compiledIn() {
#ifdef VT_HAVE_QTKEYCHAIN
    return true;
#else
    return false;
#endif
}

void KeychainSecretStore::switchToFallback(const QString &reason) {
    // Later failures return here, so the message is logged once per store object.
    if (m_fallbackActive) return;
    m_fallbackActive = true;
    // The reason comes from the credential store and never holds a secret.
    qCDebug(lcSecrets).noquote() << "No credential store available (" + reason
                                        + "); session tokens are kept in memory for this run only";
}

#ifdef VT_HAVE_QTKEYCHAIN
namespace {
// Runs one job to its end. The job is never deleted while the coroutine waits.
// A job without a backend finishes inside start(), so that case is caught first.
QCoro::Task<void> runJob(QKeychain::Job *job) {
    // The caller still reads error and text after the job has finished, and then deletes it.
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never the plain-text settings file
    bool done = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [&done] { done = true; });
    job->start();
    if (!done) co_await qCoro(job, &QKeychain::Job::finished);
}

// Errors not listed here concern one entry, and leave the credential store in use.
bool storeUnavailable(QKeychain::Error e) {
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented
           || e == QKeychain::AccessDenied || e == QKeychain::AccessDeniedByUser
           || e == QKeychain::OtherError;
}
} // namespace
#endif

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
#ifdef VT_HAVE_QTKEYCHAIN
    if (!m_fallbackActive) {
        auto *job = new QKeychain::ReadPasswordJob(m_service);
        job->setKey(key);
        co_await runJob(job);
        const QKeychain::Error e = job->error();
        // The results are copied out before deleteLater gives the job up.
        const QString text = job->textData();
        const QString err = job->errorString();
        job->deleteLater();
        if (e == QKeychain::NoError) co_return text;
        if (e == QKeychain::EntryNotFound) co_return std::nullopt;
        if (storeUnavailable(e)) switchToFallback(err);
        else co_return std::nullopt;
    }
#endif
    co_return co_await m_fallback.read(key);
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value) {
#ifdef VT_HAVE_QTKEYCHAIN
    if (!m_fallbackActive) {
        auto *job = new QKeychain::WritePasswordJob(m_service);
        job->setKey(key);
        job->setTextData(value);
        co_await runJob(job);
        const QKeychain::Error e = job->error();
        const QString err = job->errorString();
        job->deleteLater();
        if (e == QKeychain::NoError) co_return true;
        // Unlike read, any error switches, so the value is kept in memory and a later read finds
        // it there.
        switchToFallback(err);
    }
#endif
    co_return co_await m_fallback.write(key, value);
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key) {
    // The memory stand-in may hold the key from earlier in this run.
    co_await m_fallback.remove(key);
#ifdef VT_HAVE_QTKEYCHAIN
    if (!m_fallbackActive) {
        auto *job = new QKeychain::DeletePasswordJob(m_service);
        job->setKey(key);
        co_await runJob(job);
        const QKeychain::Error e = job->error();
        const QString err = job->errorString();
        job->deleteLater();
        // A missing entry counts as removed.
        if (e == QKeychain::NoError || e == QKeychain::EntryNotFound) co_return true;
        if (storeUnavailable(e)) switchToFallback(err);
        co_return m_fallbackActive;
    }
#endif
    co_return true;
}

} // namespace vt

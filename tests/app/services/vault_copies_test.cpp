// Two running copies of the program on one preference file: each copy is a
// real process (this test executable run again as VaultCopy.DISABLED_Run),
// told step by step what to do, so the steps interleave exactly as written.
#include "services/api_service.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/saved_charts_service.h"
#include "services/secret_store.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

using namespace vt;

namespace {

constexpr const char *kFileVar = "VT_VAULT_COPY_FILE";
constexpr const char *kAnswer = "@@";
const QString kVaultKey = QStringLiteral("local_saved_charts_guest");

QString titlesOf(const QList<QJsonObject> &list) {
    QStringList out;
    for (const QJsonObject &e : list) {
        const char *src[] = {"Active", "Device", "Cloud"};
        out << e.value("title").toString() + "|" + src[int(SavedChartsService::sourceOf(e))];
    }
    return out.join(',');
}

// One copy of the program, driven from outside.
class Copy {
public:
    explicit Copy(const QString &file) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFileVar), file);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=VaultCopy.DISABLED_Run", "--gtest_also_run_disabled_tests"});
        m_started = m_process.waitForStarted(10000) && ask("ready") == "ready";
    }
    ~Copy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(10000)) m_process.kill();
        }
    }
    bool started() const { return m_started; }

    // Sends one command and gives the copy's answer.
    QString ask(const QString &command) {
        if (command != "ready") m_process.write((command + "\n").toUtf8());
        while (true) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String(kAnswer))) return line.mid(int(qstrlen(kAnswer))).trimmed();
            }
            if (!m_process.waitForReadyRead(20000)) return QStringLiteral("no answer");
        }
    }

private:
    QProcess m_process;
    bool m_started = false;
};

struct TwoCopies : ::testing::Test {
    QTemporaryDir dir;
    QString file = dir.filePath("prefs/preferences.json");

    // The vault as the file holds it, "title" of each record.
    QStringList vaultOnDisk() {
        JsonFilePreferences p(file);
        const QJsonArray a = QJsonDocument::fromJson(p.getString(kVaultKey).value_or("[]").toUtf8()).array();
        QStringList out;
        for (const QJsonValue &v : a) out << v["title"].toString();
        return out;
    }
    QByteArray bytes() {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

// The copy itself: reads commands from its input, answers each on one line.
TEST(VaultCopy, DISABLED_Run) {
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty()) GTEST_SKIP() << "run by the two-copy tests only";
    JsonFilePreferences prefs(file);
    NetworkHttp http;
    MemorySecretStore secrets;
    ApiService api(http, prefs, SystemClock::instance(), secrets, ApiConfig{});
    QCoro::waitFor(api.init());
    const SavedChartsContext context{&api, &prefs, &http, &SystemClock::instance(), {}};
    const auto answer = [](const QString &text) { std::cout << kAnswer << ' ' << text.toStdString() << std::endl; };
    answer("ready");
    std::string raw;
    while (std::getline(std::cin, raw)) {
        const QStringList words = QString::fromStdString(raw).split(' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        if (verb == "quit") break;
        if (verb == "save") {
            const QJsonObject form{{"name", words.value(1)}, {"dob", words.value(2)}, {"tob", "06:30"}};
            const VaultSaveResult r = QCoro::waitFor(api.saveChartToVault(form, words.value(1)));
            answer(r.savedLocally ? "saved" : "failed " + r.localError);
        } else if (verb == "load") {
            answer(titlesOf(QCoro::waitFor(SavedChartsService::load(context))));
        } else if (verb == "delete") {
            const QList<QJsonObject> list = QCoro::waitFor(SavedChartsService::load(context));
            const auto it = std::find_if(list.cbegin(), list.cend(),
                                         [&](const QJsonObject &e) { return e.value("title").toString() == words.value(1); });
            if (it == list.cend()) {
                answer("not listed");
                continue;
            }
            const VaultSaveResult r = QCoro::waitFor(SavedChartsService::deleteChart(context, *it));
            answer(r.savedLocally ? "deleted" : "failed " + r.localError);
        } else {
            answer("unknown " + verb);
        }
    }
}

TEST_F(TwoCopies, BothSavesStay) {
    Copy a(file), b(file);
    ASSERT_TRUE(a.started() && b.started());
    // Each copy read the (empty) file at its start; B saves first, then A.
    EXPECT_EQ(b.ask("save Bravo 1991-02-02"), "saved");
    EXPECT_EQ(a.ask("save Alpha 1990-01-01"), "saved");
    EXPECT_EQ(b.ask("save Charlie 1992-03-03"), "saved");
    EXPECT_EQ(vaultOnDisk(), (QStringList{"Charlie", "Alpha", "Bravo"}));
    EXPECT_EQ(a.ask("load"), "Charlie|Device,Alpha|Device,Bravo|Device");
}

TEST_F(TwoCopies, ADeletionInOneCopyHoldsInTheOther) {
    {
        Copy seed(file);
        ASSERT_TRUE(seed.started());
        seed.ask("save Xavier 1980-08-08");
        seed.ask("save Yamini 1981-09-09");
    }
    Copy a(file), b(file);
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(b.ask("load"), "Yamini|Device,Xavier|Device");
    EXPECT_EQ(a.ask("delete Xavier"), "deleted");
    // B still listed Xavier before; its save and its refresh must not bring it back.
    EXPECT_EQ(b.ask("save Zoya 1982-10-10"), "saved");
    EXPECT_EQ(b.ask("load"), "Zoya|Device,Yamini|Device");
    EXPECT_EQ(a.ask("load"), "Zoya|Device,Yamini|Device");
    EXPECT_EQ(vaultOnDisk(), (QStringList{"Zoya", "Yamini"}));
    // Deleting the chart B saved, from B, leaves A's view of the rest.
    EXPECT_EQ(b.ask("delete Zoya"), "deleted");
    EXPECT_EQ(a.ask("load"), "Yamini|Device");
}

TEST_F(TwoCopies, OpeningTheListWritesNothing) {
    Copy a(file), b(file);
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(a.ask("load"), "");
    EXPECT_EQ(b.ask("save Bravo 1991-02-02"), "saved");
    const QByteArray before = bytes();
    // A opens the saved-charts screen with its old picture of the file.
    EXPECT_EQ(a.ask("load"), "Bravo|Device");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(a.ask("save Alpha 1990-01-01"), "saved");
    EXPECT_EQ(vaultOnDisk(), (QStringList{"Alpha", "Bravo"}));
}

// The Kundli tab: form or result screen as the stored birth data and the
// workspace say, the road from a filled form to the open chart, refused entries
// that store and send nothing, profile switches, and a relocation that leaves
// the stored birth data alone.
#include "screens/kundli/kundli_form_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "services/api_service.h"
#include "services/local_kundli_calculator.h"
#include "services/place_search.h"
#include "shell_fixture.h"
#include "support/view_shot.h"
#include "widgets/kundli_form_widget.h"
#include "widgets/snackbar.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

QJsonObject place(const QString &city, const QString &state, const QString &country, double lat, double lon,
                  QJsonValue zone = 5.5, const QString &zoneName = QStringLiteral("UTC+05:30 (IST)"))
{
    return {{QStringLiteral("city"), city},
            {QStringLiteral("state"), state},
            {QStringLiteral("country"), country},
            {QStringLiteral("display_name"), city + QStringLiteral(", ") + state + QStringLiteral(", ") + country},
            {QStringLiteral("lat"), lat},
            {QStringLiteral("lon"), lon},
            {QStringLiteral("timezone"), zone},
            {QStringLiteral("timezone_name"), zoneName}};
}

// A few places, searched by the start of their name.
struct FakePlaces final : PlaceSearch {
    QList<QJsonObject> places = {
        place(QStringLiteral("Pune"), QStringLiteral("Maharashtra"), QStringLiteral("India"), 18.5204, 73.8567),
        place(QStringLiteral("Punalur"), QStringLiteral("Kerala"), QStringLiteral("India"), 9.017, 76.926),
        place(QStringLiteral("Kolkata"), QStringLiteral("West Bengal"), QStringLiteral("India"), 22.5726, 88.3639),
        place(QStringLiteral("Farpoint"), QStringLiteral("North"), QStringLiteral("Nowhere"), 95.0, 10.0),
        place(QStringLiteral("Skewzone"), QStringLiteral("South"), QStringLiteral("Nowhere"), 10.0, 10.0, 15.0,
              QStringLiteral("UTC+15:00")),
    };
    int searches = 0;
    QList<QJsonObject> search(const QString &q, int limit) override
    {
        ++searches;
        QList<QJsonObject> out;
        for (const QJsonObject &p : places)
            if (p.value(QStringLiteral("city")).toString().startsWith(q.trimmed(), Qt::CaseInsensitive) && out.size() < limit)
                out << p;
        return out;
    }
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString q, int limit) override { co_return search(q, limit); }
    std::optional<QJsonObject> findBestMatch(const QString &text) override
    {
        const QList<QJsonObject> hits = search(text, 1);
        return hits.isEmpty() ? std::nullopt : std::optional<QJsonObject>(hits.first());
    }
};

KundliInput asha()
{
    KundliInput in;
    in.name = QStringLiteral("Asha");
    in.dob = QStringLiteral("1990-04-02");
    in.tob = QStringLiteral("06:10");
    in.place = QStringLiteral("Pune, Maharashtra, India");
    in.latitude = 18.5204;
    in.longitude = 73.8567;
    in.gender = QStringLiteral("Female");
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    return in;
}

QJsonObject storedRecord(const KundliInput &in)
{
    return {{QStringLiteral("dob"), in.dob},         {QStringLiteral("tob"), in.tob},
            {QStringLiteral("place"), in.place},     {QStringLiteral("lat"), in.latitude},
            {QStringLiteral("lon"), in.longitude},   {QStringLiteral("name"), in.name},
            {QStringLiteral("timezone"), in.timezone}, {QStringLiteral("timezone_name"), in.timezoneName},
            {QStringLiteral("gender"), in.gender}};
}

struct KundliTabTest : ::testing::Test {
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services = testServices(prefs);
    Window win;
    FakePlaces places;
    std::optional<QJsonObject> picked;
    std::optional<RelocatedChartBundle> relocation;
    KundliInputPtr relocationInputSeen;

    KundliFormScreen *open(int initialTab = 0, bool newProfile = false)
    {
        KundliFormHooks hooks;
        hooks.places = &places;
        hooks.pickSavedChart = [this](QWidget *) -> QCoro::Task<std::optional<QJsonObject>> { co_return picked; };
        hooks.resultDialogs.relocate = [this](QWidget *, KundliInputPtr in, KundliResultPtr)
            -> QCoro::Task<std::optional<RelocatedChartBundle>> {
            relocationInputSeen = in;
            co_return relocation;
        };
        auto *s = new KundliFormScreen(services, initialTab, newProfile, hooks);
        win.nav.push(s);
        return s;
    }
    static void wait(const std::function<bool()> &done)
    {
        for (int i = 0; i < 600 && !done(); ++i)
            QTest::qWait(5);
    }
    OfflineHttp &http() { return static_cast<OfflineHttp &>(*services.http); }
    int vaultSize() const
    {
        ApiService *api = services.api;
        const std::optional<QString> text = prefs->getString(api->savedChartsPrefsKey());
        return text ? int(QJsonDocument::fromJson(text->toUtf8()).array().size()) : 0;
    }
    // Fills the form as a user does: typing, choosing and one suggestion.
    void fill(KundliFormWidget *f, const QString &name, const QString &day, int month, const QString &year, int hour,
              int minute, bool pm, const QString &typed, int suggestion)
    {
        QTest::keyClicks(f->nameField(), name);
        f->dayField()->clear();
        QTest::keyClicks(f->dayField(), day);
        f->monthBox()->setCurrentIndex(month - 1);
        f->yearField()->clear();
        QTest::keyClicks(f->yearField(), year);
        f->hourBox()->setCurrentIndex(hour - 1);
        f->minuteBox()->setCurrentIndex(minute);
        QTest::mouseClick(f->findChild<QPushButton *>(pm ? QStringLiteral("pmButton") : QStringLiteral("amButton")),
                          Qt::LeftButton);
        f->placeField()->clear();
        QTest::keyClicks(f->placeField(), typed);
        wait([&] { return !f->suggestions().isEmpty(); });
        QListWidget *list = f->suggestionList();
        ASSERT_GT(list->count(), suggestion);
        const QRect row = list->visualItemRect(list->item(suggestion));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    }
};

} // namespace

TEST_F(KundliTabTest, FilledFormGeneratesAndTheChartOpensInTheWorkspacesResultScreen)
{
    KundliFormScreen *tab = open(0);
    KundliFormWidget *form = tab->form();
    QTest::qWait(10);
    EXPECT_FALSE(tab->showsResult());
    EXPECT_EQ(tab->calculations(), 0); // nothing stored, nothing computed

    fill(form, QStringLiteral("Meera Joshi"), QStringLiteral("07"), 11, QStringLiteral("1988"), 12, 5, false,
         QStringLiteral("Pu"), 0);
    EXPECT_EQ(form->placeField()->text(), QStringLiteral("Pune, Maharashtra, India"));
    EXPECT_EQ(form->timeBadgeText(), QStringLiteral("12:05 AM (00:05)"));
    EXPECT_EQ(form->dateBadgeText(), QStringLiteral("07 Nov 1988"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("genderFemale")), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("generateButton")), Qt::LeftButton);
    wait([&] { return tab->resultScreen() != nullptr; });

    ASSERT_NE(tab->resultScreen(), nullptr);
    const OpenChartTabPtr active = services.workspace->activeTab();
    ASSERT_TRUE(active);
    EXPECT_EQ(services.workspace->tabs().size(), 1);
    EXPECT_EQ(active->input->name, QStringLiteral("Meera Joshi"));
    EXPECT_EQ(active->input->dob, QStringLiteral("1988-11-07"));
    EXPECT_EQ(active->input->tob, QStringLiteral("00:05"));
    EXPECT_DOUBLE_EQ(active->input->latitude, 18.5204);
    EXPECT_EQ(active->input->gender, QStringLiteral("Female"));
    EXPECT_EQ(tab->resultScreen()->activeInput(), active->input);
    EXPECT_EQ(tab->resultScreen()->activeResult(), active->result);
    EXPECT_FALSE(active->result->planets.isEmpty());
    EXPECT_EQ(tab->calculations(), 1); // one calculation for one submit
    // The local clock reading went out with the place's zone.
    const KundliResult direct = LocalKundliCalculator::calculateOfflineKundli(
        QStringLiteral("1988-11-07"), 18.5204, 73.8567, QStringLiteral("00:05"), 5.5);
    EXPECT_EQ(active->result->ascendantSign, direct.ascendantSign);
    EXPECT_NEAR(active->result->ascendantDegree, direct.ascendantDegree, 0.01);
    // The birth data is the active profile.
    const QJsonObject stored = QJsonDocument::fromJson(prefs->getString(QStringLiteral("birth_data"))->toUtf8()).object();
    EXPECT_EQ(stored.value(QStringLiteral("name")).toString(), QStringLiteral("Meera Joshi"));
    EXPECT_EQ(stored.value(QStringLiteral("tob")).toString(), QStringLiteral("00:05"));
}

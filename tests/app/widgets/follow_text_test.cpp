#include "services/assets.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/fake_server.h"
#include "support/offline_translations.h"
#include "widgets/chip.h"
#include "widgets/follow_text.h"
#include "widgets/ui_text.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vt {
namespace {

using test::FakeReply;
using test::FakeServer;

// Buttons given their English text show it in the new language, and back;
// a chip's leading emoji stays its picture, never its text, and a lone "&"
// stays a character instead of a shortcut mark. Other buttons are left be.
TEST(FollowText, EnglishTextsOfButtonsFollowTheLanguage)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        const QString pill = QStringLiteral("⚡ Karma Alignment & Seva");
        QWidget root;
        auto *chip = new Chip(ui::tr(pill), QStringLiteral("psychology"), &root);
        followEnglish(chip, pill);
        auto *button = new QPushButton(&root);
        followEnglish(button, QStringLiteral("Karma Alignment & Seva"));
        auto *plain = new QPushButton(QStringLiteral("Kept"), &root);
        EXPECT_EQ(chip->text(), QStringLiteral("Karma Alignment && Seva"));
        EXPECT_EQ(button->text(), QStringLiteral("Karma Alignment && Seva"));

        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        EXPECT_EQ(chip->text(), QStringLiteral("कर्म संरेखण एवं सेवा"));
        EXPECT_EQ(button->text(), QStringLiteral("कर्म संरेखण एवं सेवा"));
        EXPECT_EQ(plain->text(), QStringLiteral("Kept"));

        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        EXPECT_EQ(chip->text(), QStringLiteral("Karma Alignment && Seva"));
    }
    TranslationService::configure(TranslationService::Seams{});
}

class NoAssets : public Assets {
public:
    std::optional<QByteArray> read(const QString &) const override { return std::nullopt; }
};

// Composed texts of a label, a button, a chip and a field's hint are said
// again on a change of language and when an online answer comes in later;
// a widget gone meanwhile is left out.
TEST(FollowText, ComposedTextsFollowSwitchesAndLateAnswers)
{
    FakeServer server;
    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = std::make_shared<NoAssets>();
    seams.http = std::make_shared<NetworkHttp>();
    seams.translateBaseUrl = server.base();
    TranslationService svc(seams);
    TranslationService &before = viewTranslation();
    useTranslation(svc);
    {
        const auto lagna = [] { return ui::tr(QStringLiteral("Temple Timings")) + QStringLiteral(": ") + ui::tr(QStringLiteral("Retrograde")); };
        auto *label = followText(new QLabel, lagna);
        auto *button = followText(new QPushButton, [] { return ui::tr(QStringLiteral("Retrograde")) + QStringLiteral(" & 1"); });
        auto *chip = followText(new Chip(QString()), [] { return QStringLiteral("☉ ") + ui::tr(QStringLiteral("Retrograde")); });
        auto *field = followHint(new QLineEdit, [] { return ui::tr(QStringLiteral("Retrograde")) + QStringLiteral("…"); });
        QPointer<QLabel> gone = followText(new QLabel, lagna);
        EXPECT_EQ(label->text(), QStringLiteral("Temple Timings: Retrograde"));
        EXPECT_EQ(button->text(), QStringLiteral("Retrograde && 1"));
        EXPECT_EQ(chip->text(), QStringLiteral("☉ Retrograde"));
        EXPECT_EQ(field->placeholderText(), QStringLiteral("Retrograde…"));
        delete gone;

        server.enqueue("POST", "/translate_a/single", FakeReply::raw("no", 404)); // prefetch
        QCoro::waitFor(svc.setLanguage(QStringLiteral("hi")));
        // "Temple Timings" is not known offline: English until its answer comes in.
        EXPECT_EQ(label->text(), QStringLiteral("Temple Timings: वक्री"));
        EXPECT_EQ(button->text(), QStringLiteral("वक्री && 1"));
        EXPECT_EQ(chip->text(), QStringLiteral("☉ वक्री"));
        EXPECT_EQ(field->placeholderText(), QStringLiteral("वक्री…"));

        const QJsonArray seg{QStringLiteral("मंदिर समय"), QStringLiteral("Temple Timings")};
        server.on("POST", "/translate_a/single",
                  FakeReply::raw(QJsonDocument(QJsonArray{QJsonArray{seg}}).toJson(QJsonDocument::Compact)));
        QSignalSpy spy(&svc, &TranslationService::changed);
        ASSERT_TRUE(spy.wait(3000));
        EXPECT_EQ(label->text(), QStringLiteral("मंदिर समय: वक्री"));

        QCoro::waitFor(svc.setLanguage(QStringLiteral("en")));
        EXPECT_EQ(label->text(), QStringLiteral("Temple Timings: Retrograde"));
        EXPECT_EQ(button->text(), QStringLiteral("Retrograde && 1"));
        for (QWidget *w : std::initializer_list<QWidget *>{label, button, chip, field})
            delete w;
    }
    useTranslation(before);
}

} // namespace
} // namespace vt

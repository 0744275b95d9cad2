#include "services/translation_service.h"
#include "support/offline_translations.h"
#include "widgets/chip.h"
#include "widgets/page_retext.h"
#include "widgets/ui_text.h"

#include <QCoroTask>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vt {
namespace {

// Marked buttons are given their texts again in the new language, and back;
// a chip's leading emoji stays its picture, never its text, and a lone "&"
// stays a character instead of a shortcut mark. Unmarked buttons are left be.
TEST(PageRetext, MarkedButtonsFollowTheLanguage)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        const QString pill = QStringLiteral("⚡ Karma Alignment & Seva");
        QWidget root;
        auto *chip = new Chip(ui::tr(pill), QStringLiteral("psychology"), &root);
        setEnglishText(chip, pill);
        auto *button = new QPushButton(&root);
        setEnglishText(button, QStringLiteral("Karma Alignment & Seva"));
        auto *plain = new QPushButton(QStringLiteral("Kept"), &root);
        EXPECT_EQ(chip->text(), QStringLiteral("Karma Alignment && Seva"));
        EXPECT_EQ(button->text(), QStringLiteral("Karma Alignment && Seva"));

        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        retextButtons(&root);
        EXPECT_EQ(chip->text(), QStringLiteral("कर्म संरेखण एवं सेवा"));
        EXPECT_EQ(button->text(), QStringLiteral("कर्म संरेखण एवं सेवा"));
        EXPECT_EQ(plain->text(), QStringLiteral("Kept"));

        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        retextButtons(&root);
        EXPECT_EQ(chip->text(), QStringLiteral("Karma Alignment && Seva"));
    }
    TranslationService::configure(TranslationService::Seams{});
}

} // namespace
} // namespace vt

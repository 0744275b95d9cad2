#include "reports/report_file.h"
#include "services/preferences.h"
#include "support/chart_fixtures.h"
#include "widgets/bottom_sheet.h"
#include "widgets/print_studio_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(AstrologerProfile, MissingKeysReadAsDefaultsAndSavedTextsComeBack)
{
    MemoryPreferences prefs;
    const report::AstrologerProfile d = report::AstrologerProfile::defaults();
    EXPECT_EQ(loadAstrologerProfile(&prefs).center, d.center);
    prefs.setString("vt_astrologer_name", "");
    const report::AstrologerProfile loaded = loadAstrologerProfile(&prefs);
    EXPECT_EQ(loaded.name, "");
    EXPECT_EQ(loaded.regNo, d.regNo);
    report::AstrologerProfile mine{"A", "B", "C", "D", "E", "F", "G"};
    saveAstrologerProfile(&prefs, mine);
    const report::AstrologerProfile back = loadAstrologerProfile(&prefs);
    EXPECT_EQ(QStringList({back.name, back.center, back.phone, back.whatsapp, back.email, back.address, back.regNo}),
              QStringList({"A", "B", "C", "D", "E", "F", "G"}));
}

class RecordingOpener final : public report::ReportOpener {
public:
    QList<QUrl> launched;
    QCoro::Task<PlatformResult<bool>> launch(QUrl url) override
    {
        launched << url;
        co_return PlatformResult<bool>{true, std::nullopt};
    }
    QCoro::Task<QString> runFallback(QString) override { co_return QString(); }
};

TEST(PrintStudio, GeneratesTheChosenEditionAndKeepsTheProfile)
{
    QWidget window;
    window.resize(900, 800);
    window.show();
    auto prefs = std::make_shared<MemoryPreferences>();
    RecordingOpener opener;
    KundliInput input;
    input.name = "Studio Test";
    input.dob = "1990-04-12";
    ModalOverlay *overlay = PrintStudio::show(&window, test::normalChart(), input, prefs, "master", &opener);
    ASSERT_NE(overlay, nullptr);
    auto *edition = overlay->findChild<QComboBox *>("edition");
    ASSERT_NE(edition, nullptr);
    // A switch changed by hand makes the edition custom.
    overlay->findChildren<QCheckBox *>().first()->setChecked(false);
    EXPECT_EQ(edition->currentData().toString(), "custom");
    edition->setCurrentIndex(edition->findData("lalkitab"));
    overlay->findChild<QLineEdit *>("vt_astrologer_center")->setText("My <Centre>");
    overlay->findChild<QPushButton *>("generateDossier")->click();
    QTRY_COMPARE(opener.launched.size(), 1);
    EXPECT_TRUE(opener.launched.first().toLocalFile().endsWith("/veltrana-reports/Veltrana_Dossier_Studio_Test_lalkitab.html"));
    EXPECT_EQ(prefs->getString("vt_astrologer_center").value_or(""), "My <Centre>");
}

} // namespace
} // namespace vt

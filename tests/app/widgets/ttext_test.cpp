/*
 * Runs translated labels against a real translation service whose preferences are in memory, whose
 * assets are absent and whose HTTP requests go to a local fake server. A label shows its English
 * source at once, asks the service, and is updated when the service announces a change. Replies
 * must be set up on the server before the language switch or label that triggers the request. The
 * later tests cover the service used when none is passed, cutting text to a number of lines, and
 * size hints that must equal those of a plain QLabel.
 */
#include "services/assets.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/fake_server.h"
#include "widgets/ttext.h"

#include <QCoroTask>
#include <QFontMetrics>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

namespace {

// Every read misses, so a translation seen in these tests cannot have come from an asset file.
class NoAssets : public Assets {
public:
    std::optional<QByteArray> read(const QString &) const override { return std::nullopt; }
};

// Members are destroyed in reverse order, so the service goes before the server it talks to.
struct TTextTest : ::testing::Test {
    FakeServer server;
    std::unique_ptr<TranslationService> svc;
    void SetUp() override {
        TranslationService::Seams s;
        s.preferences = std::make_shared<MemoryPreferences>();
        s.assets = std::make_shared<NoAssets>();
        s.http = std::make_shared<NetworkHttp>();
        s.translateBaseUrl = server.base();
        svc = std::make_unique<TranslationService>(s);
    }
};

TEST_F(TTextTest, EnglishShowsTheTextWithItsOptionsAsPlainText) {
    QFont f;
    f.setPointSize(17);
    TTextOptions o;
    o.font = f;
    o.color = QColor::fromRgba(0xFF112233);
    o.alignment = Qt::AlignRight;
    TText label(QStringLiteral("<b>Daily Panchang</b>"), o, nullptr, svc.get());
    // The tags stay visible because the label is plain text; markup in a source or a translation
    // is not interpreted.
    EXPECT_EQ(label.text(), "<b>Daily Panchang</b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.font().pointSize(), 17);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor::fromRgba(0xFF112233));
    EXPECT_TRUE(label.alignment() & Qt::AlignRight);
    EXPECT_TRUE(label.wordWrap());
}

TEST_F(TTextTest, ShowsEnglishFirstAndTheTranslationAfterTheNextNotification) {
    // Switching the language sends a request of its own. The queued 404 answers it with nothing
    // useful, so the text below is still untranslated when its label is built.
    server.enqueue("POST", "/translate_a/single", FakeReply::raw("no", 404)); // prefetch
    QCoro::waitFor(svc->setLanguage(QStringLiteral("hi")));
    // Each segment pairs the translation with its source, and the body nests it as [[[translation,
    // source]]].
    const QJsonArray seg{QStringLiteral("ग्राहक तिजोरी"), QStringLiteral("Temple Timings")};
    server.on("POST", "/translate_a/single",
              FakeReply::raw(QJsonDocument(QJsonArray{QJsonArray{seg}}).toJson(QJsonDocument::Compact)));
    TText label(QStringLiteral("Temple Timings"), {}, nullptr, svc.get());
    TText known(QStringLiteral("Retrograde"), {}, nullptr, svc.get());
    // The reply can only arrive once the event loop runs, so the label still has its English text
    // here. The other word is known without any server answer and is translated from the start.
    EXPECT_EQ(label.text(), "Temple Timings");
    EXPECT_EQ(known.text(), "वक्री");
    // The spy is attached before the loop runs, so the notification cannot slip past it.
    QSignalSpy spy(svc.get(), &TranslationService::changed);
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(label.text(), "ग्राहक तिजोरी");
    // The source survives the translation, which is what lets the label return to English below.
    EXPECT_EQ(label.sourceText(), "Temple Timings");
    // A language change reaches every text on screen.
    QCoro::waitFor(svc->setLanguage(QStringLiteral("en")));
    EXPECT_EQ(label.text(), "Temple Timings");
    EXPECT_EQ(known.text(), "Retrograde");
}

TEST_F(TTextTest, TrTextAndTheChangeHook) {
    // Blank text, and text without letters such as a time, comes back unchanged.
    EXPECT_EQ(trText(QStringLiteral("   "), *svc), "   ");
    server.enqueue("POST", "/translate_a/single", FakeReply::raw("no", 404));
    QCoro::waitFor(svc->setLanguage(QStringLiteral("de")));
    EXPECT_EQ(trText(QStringLiteral("12:30"), *svc), "12:30");
    QObject context;
    QStringList seen;
    onTranslationsChanged(&context, [&] { seen << trText(QStringLiteral("Retrograde"), *svc); }, svc.get());
    server.enqueue("POST", "/translate_a/single", FakeReply::raw("no", 404));
    QCoro::waitFor(svc->setLanguage(QStringLiteral("hi")));
    // The first entry comes from registering the hook, which runs it at once in German; the second
    // comes from the switch to Hindi.
    EXPECT_EQ(seen, (QStringList{"Rückläufig", "वक्री"}));
}

// Texts given no service follow the one handed over, and fall back to English
// (never to a dangling service) once it is gone.
TEST_F(TTextTest, TextsGivenNoServiceFollowTheOneHandedOver) {
    // The current service is kept so that the last line can hand it back. The checks in between
    // are all EXPECT, so a failed one does not skip that step.
    TranslationService &before = viewTranslation();
    useTranslation(*svc);
    EXPECT_EQ(&viewTranslation(), svc.get());
    server.enqueue("POST", "/translate_a/single", FakeReply::raw("no", 404)); // prefetch
    QCoro::waitFor(svc->setLanguage(QStringLiteral("hi")));
    TText label(QStringLiteral("Retrograde"));
    EXPECT_EQ(label.text(), "वक्री");
    EXPECT_EQ(trText(QStringLiteral("Retrograde")), "वक्री");
    QObject context;
    QStringList seen;
    onTranslationsChanged(&context, [&] { seen << trText(QStringLiteral("Retrograde")); });
    QCoro::waitFor(svc->setLanguage(QStringLiteral("en")));
    EXPECT_EQ(label.text(), "Retrograde");
    EXPECT_EQ(seen, (QStringList{"वक्री", "Retrograde"}));
    // The label and the hook are still alive when their service is destroyed, so neither may touch
    // it afterwards.
    svc.reset();
    EXPECT_EQ(trText(QStringLiteral("Retrograde")), "Retrograde");
    EXPECT_NE(&viewTranslation(), &before); // the English fallback, not the earlier handover
    useTranslation(before);
}

TEST_F(TTextTest, SingleLineEllipsisAndLineLimit) {
    TTextOptions o;
    o.maxLines = 1;
    o.overflow = TextOverflow::Ellipsis;
    TText label(QStringLiteral("Vimshottari & Moola Dashas with a long explanation"), o, nullptr, svc.get());
    label.show();
    // The label is shown first because Qt holds back resize events for hidden widgets, and the
    // text is cut to the new width.
    label.resize(80, 30);
    EXPECT_FALSE(label.wordWrap());
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    // Only the displayed text is shortened; the full translation remains available.
    EXPECT_EQ(label.translatedText(), "Vimshottari & Moola Dashas with a long explanation");

    QFont f;
    const QString two = elideToLines(QStringLiteral("one two three four five six seven eight nine ten"), f, 60, 2);
    // Two lines mean a single line break, with the ellipsis closing the second line.
    EXPECT_EQ(two.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(two.endsWith(QChar(0x2026)));
    EXPECT_EQ(elideToLines(QStringLiteral("short"), f, 500, 2), "short");
}

// The hints are measured once for all labels alike; a label whose text, font
// or frame changes must still get what a plain label in its state gets.
TEST_F(TTextTest, HintsFollowTheTextFontAndFrameAsAPlainLabelsDo) {
    TText label(QStringLiteral("Vimshottari Dasha periods of the Moon and Mars"), {}, nullptr, svc.get());
    QLabel plain;
    // Copies the label's present state to a plain QLabel and compares the hints, so each step
    // below changes one input that a stored measurement must not ignore.
    const auto sameAsPlain = [&](const char *step) {
        plain.setText(label.text());
        plain.setFont(label.font());
        plain.setWordWrap(label.wordWrap());
        plain.setContentsMargins(label.contentsMargins());
        plain.setIndent(label.indent());
        plain.setMargin(label.margin());
        SCOPED_TRACE(step);
        EXPECT_EQ(label.sizeHint(), plain.sizeHint());
        EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint());
        for (int w : {60, 140, 400}) EXPECT_EQ(label.heightForWidth(w), plain.heightForWidth(w)) << w;
    };
    sameAsPlain("as built");
    QFont big = label.font();
    big.setPixelSize(30);
    label.setFont(big);
    sameAsPlain("larger font");
    label.setSourceText(QStringLiteral("Moon"));
    sameAsPlain("another text");
    // This is the first text again, now with a larger font and other margins, so a measurement
    // remembered by text alone would be wrong.
    label.setSourceText(QStringLiteral("Vimshottari Dasha periods of the Moon and Mars"));
    label.setContentsMargins(14, 6, 14, 6);
    sameAsPlain("wider frame");
    label.setIndent(20);
    label.setMargin(3);
    sameAsPlain("indent and margin");
    // Another label of the same text that must be at least 90 high.
    TText tall(label.sourceText(), {}, nullptr, svc.get());
    QLabel plainTall(tall.text());
    // The cast gives both list entries the same pointer type, without which the loop's list could
    // not be deduced.
    for (QLabel *l : {static_cast<QLabel *>(&tall), &plainTall}) {
        l->setFont(big);
        l->setWordWrap(false);
        l->setContentsMargins(label.contentsMargins());
        l->setIndent(label.indent());
        l->setMargin(label.margin());
        l->setMinimumHeight(90);
    }
    // QLabel's hints take the minimum height into account. This label is measured before the first
    // one goes to a single line, after which the two differ only in that height, so a shared
    // measurement must tell them apart.
    EXPECT_EQ(tall.sizeHint(), plainTall.sizeHint());
    EXPECT_EQ(tall.minimumSizeHint(), plainTall.minimumSizeHint());
    label.setWordWrap(false);
    sameAsPlain("one line");
    EXPECT_EQ(elideToLines(QStringLiteral("one two three four"), big, 90, 1),
              QFontMetrics(big).elidedText(QStringLiteral("one two three four"), Qt::ElideRight, 90));
    // The same words and width are cut differently in the default font, so the result has to
    // depend on the font passed in.
    EXPECT_NE(elideToLines(QStringLiteral("one two three four"), big, 90, 1),
              elideToLines(QStringLiteral("one two three four"), QFont(), 90, 1));
}

} // namespace

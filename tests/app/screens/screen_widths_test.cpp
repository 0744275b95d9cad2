// Every view a user can reach is laid out at 800 × 600, 1280 × 720 and
// 1920 × 1080: no content is wider than its window unless it scrolls
// sideways, no label shows less than its text needs, and every text is
// readable (readable_texts.h): it stands out from the pixels behind it, shows
// whole, needs no sideways scrolling to reach, and holds no English in a
// language of another script. Each size runs in some of English, Hindi, Tamil
// and German, so every language meets every kind of window and the whole tour
// stays within a few minutes (see kRuns). With VT_SHOT_DIR set the pictures
// are written; VT_TOUR_SIZES (e.g. 800x600,1024x768) and VT_TOUR_LANGS (e.g.
// en,hi,ta) run every size in every language given instead, VT_TOUR_ONLY (a
// pattern of view names, e.g. module1.|home0) narrows it, VT_TOUR_DEBUG names
// the parts that hold a page or the window wider than it may be.
#include "readable_texts.h"
#include "screen_tour.h"
#include "support/source_dir.h"
#include "support/waits.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

using namespace vt;

namespace {

QString where(const QWidget *w) {
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QLatin1Char('#') + w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w)) s += QStringLiteral(" \"") + l->text().left(40) + u'"';
    return s;
}

bool shownIn(const QWidget *w, const QWidget *root) {
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        if (p->isHidden()) return false;
    return true;
}

// A child laid out past the right edge of a parent that cannot scroll it into
// view, a scroll area whose content is wider than it with no sideways bar,
// a label narrower or lower than its text: what a user sees as cut off.
QStringList cutOff(QWidget *root) {
    QStringList faults;
    const auto scrolledBy = [](const QWidget *p) -> const QAbstractScrollArea * {
        return p && p->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) : nullptr;
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!shownIn(w, root) || w->isWindow() || test::readable::behindScrim(w, root)) continue;
        QWidget *p = w->parentWidget();
        const QAbstractScrollArea *area = scrolledBy(p);
        const bool inViewport = area && area->viewport() == p;
        // A page that fits its content to the width (tab strips scrolled by
        // arrows are not) and shows no sideways bar hides what is wider.
        if (auto *sa = qobject_cast<QScrollArea *>(w);
            sa && sa->widgetResizable() && sa->widget() && !sa->widget()->isHidden() &&
            sa->widget()->width() > sa->viewport()->width() + 1 && !sa->horizontalScrollBar()->isVisible())
            faults << where(sa->widget()) + QStringLiteral(" is %1 wide in a %2 wide %3 that does not "
                                                           "scroll sideways")
                                                .arg(sa->widget()->width())
                                                .arg(sa->viewport()->width())
                                                .arg(where(sa));
        // Reached only by turning the wheel sideways, or a page that scrolls
        // sideways as a whole; strips of chips (no vertical scrolling) and
        // tables may scroll sideways with their bar showing.
        if (auto *sa = qobject_cast<QAbstractScrollArea *>(w);
            sa && sa->horizontalScrollBar()->maximum() > 0 && !sa->property("scrolledByArrows").toBool()) {
            const bool barShown = sa->horizontalScrollBar()->isVisible();
            const bool page = qobject_cast<QScrollArea *>(sa) && sa->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            if (!barShown || page) {
                faults << where(sa) + QStringLiteral(" scrolls %1 px sideways%2")
                                          .arg(sa->horizontalScrollBar()->maximum())
                                          .arg(barShown ? QString() : QStringLiteral(" with no bar"));
                // To find what holds it wide: the innermost parts wider than the page.
                if (qEnvironmentVariableIsSet("VT_TOUR_DEBUG"))
                    for (QWidget *c : sa->viewport()->findChildren<QWidget *>()) {
                        const int need = c->minimumSizeHint().expandedTo(c->minimumSize()).width();
                        if (!c->isVisibleTo(sa) || need <= sa->viewport()->width() - 40) continue;
                        bool inner = true;
                        for (QWidget *k : c->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                            if (k->isVisibleTo(sa) && k->minimumSizeHint().expandedTo(k->minimumSize()).width() >= need - 30)
                                inner = false;
                        if (!inner) continue;
                        faults << QStringLiteral("    held by ") + where(c) + QStringLiteral(" min %1").arg(need);
                        for (QWidget *k : c->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                            if (k->isVisibleTo(sa))
                                faults << QStringLiteral("      ") + where(k) +
                                              QStringLiteral(" min %1").arg(k->minimumSizeHint().expandedTo(k->minimumSize()).width());
                    }
            }
        }
        if (p && !inViewport && w->width() > 2 && w->geometry().right() > p->width() + 1)
            faults << where(w) + QStringLiteral(" reaches x=%1 in a %2 wide %3")
                                     .arg(w->geometry().right())
                                     .arg(p->width())
                                     .arg(where(p));
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().trimmed().isEmpty() && l->pixmap().isNull()) {
            const QSize need = l->minimumSizeHint();
            const bool narrow = !l->wordWrap() && l->width() + 1 < need.width();
            const bool low = l->wordWrap() && l->height() + 1 < l->heightForWidth(l->width());
            if (narrow || low)
                faults << where(l) + QStringLiteral(" is %1x%2 and needs %3x%4")
                                         .arg(l->width())
                                         .arg(l->height())
                                         .arg(l->wordWrap() ? l->width() : need.width())
                                         .arg(l->wordWrap() ? l->heightForWidth(l->width()) : need.height());
        }
    }
    faults.removeDuplicates();
    return faults;
}

struct TourRun {
    QSize size;
    QString lang;
};

// Every size in every language of the tour (English, Hindi, Tamil, German);
// VT_TOUR_SIZES=800x600,… and VT_TOUR_LANGS=ta,… pick fewer.
QList<TourRun> runs() {
    QList<QSize> sizes;
    for (const QString &s : qEnvironmentVariable("VT_TOUR_SIZES").split(u',', Qt::SkipEmptyParts)) {
        const QStringList wh = s.split(u'x');
        if (wh.size() == 2) sizes << QSize(wh[0].toInt(), wh[1].toInt());
    }
    QStringList langs = qEnvironmentVariable("VT_TOUR_LANGS").split(u',', Qt::SkipEmptyParts);
    if (langs.isEmpty()) langs = {QStringLiteral("en"), QStringLiteral("hi"), QStringLiteral("ta"), QStringLiteral("de")};
    QList<TourRun> out;
    for (const QSize &size : sizes.isEmpty() ? QList<QSize>{{800, 600}, {1280, 720}, {1920, 1080}} : sizes)
        for (const QString &lang : langs) out.append({size, lang});
    return out;
}

// Faults the tour finds that lie in code another change is mending now (the
// layout of the form, the Transit tab, the Strengths bar, the tables, the
// Sarvatobhadra page, the divisional browser, the result header and the Arudha
// chart). Each is matched by its view, its window width (0: any), its
// language (empty: any) and a part of the fault's text; it leaves the list
// once it is mended there (the test prints when an entry matched nothing).
struct Known {
    const char *view; // a pattern of view names
    int width;
    const char *lang;
    const char *fault; // a pattern of the fault's text
};
// Found and not yet mended. An entry names a fault another change is mending,
// so the tour stays green meanwhile; the update's release notes are the
// server's, worded by the translation service when it answers and shown as
// the server wrote them offline.
const std::vector<Known> kKnown = {
    {"^dialog_update_available$", 0, "", "#changelogLine .* is English: "},
};

bool known(const QString &view, const TourRun &run, const QString &fault, QSet<int> *used) {
    // VT_TOUR_NO_KNOWN=1 shows every fault, the known ones too.
    static const bool none = qEnvironmentVariableIsSet("VT_TOUR_NO_KNOWN");
    if (none) return false;
    for (int i = 0; i < int(std::size(kKnown)); ++i) {
        const Known &k = kKnown[i];
        if ((k.width && k.width != run.size.width()) || (*k.lang && run.lang != QLatin1String(k.lang))) continue;
        if (!QRegularExpression(QString::fromUtf8(k.view)).match(view).hasMatch()) continue;
        if (!QRegularExpression(QString::fromUtf8(k.fault)).match(fault).hasMatch()) continue;
        used->insert(i);
        return true;
    }
    return false;
}

// Languages of another script: a Latin word there is English left over.
bool otherScript(const QString &lang) {
    static const QStringList latin = {"en", "de", "es", "fr", "it", "vi"};
    return !latin.contains(lang);
}

} // namespace

// The checker itself: a row too wide for its window and a clipped label are
// found, the same row in a page that scrolls sideways is not.
TEST(ScreenWidthsChecker, FindsCutOffContent) {
    QWidget root;
    root.resize(300, 200);
    auto *row = new QWidget(&root);
    row->setGeometry(0, 0, 500, 40);
    auto *label = new QLabel(QStringLiteral("A label with a long line of text"), &root);
    label->setGeometry(0, 50, 40, 20);
    root.show();
    const QStringList faults = cutOff(&root);
    ASSERT_EQ(faults.size(), 2) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].contains(QStringLiteral("reaches x=499")) ||
                faults[1].contains(QStringLiteral("reaches x=499")));

    // A strip of chips may scroll sideways with its bar showing; a page that
    // scrolls up and down may not, and nothing may scroll with its bar hidden.
    QWidget ok;
    ok.resize(300, 200);
    auto *area = new QScrollArea(&ok);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(ok.rect());
    auto *wide = new QWidget;
    wide->setMinimumSize(500, 40);
    area->setWidget(wide);
    ok.show();
    test::drainEvents();
    EXPECT_TRUE(cutOff(&ok).isEmpty()) << cutOff(&ok).join(u'\n').toStdString();
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    test::drainEvents();
    ASSERT_EQ(cutOff(&ok).size(), 1) << cutOff(&ok).join(u'\n').toStdString();
    EXPECT_TRUE(cutOff(&ok)[0].contains(QStringLiteral("px sideways"))) << cutOff(&ok)[0].toStdString();
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    test::drainEvents();
    EXPECT_EQ(cutOff(&ok).size(), 2) << cutOff(&ok).join(u'\n').toStdString();
    EXPECT_TRUE(cutOff(&ok).join(u'\n').contains(QStringLiteral("sideways with no bar")));
}

// The English check: Latin words are English unless kept by design (codes,
// names, a name cut by an ellipsis, folder paths); accented names are whole words.
TEST(ScreenWidthsChecker, FindsEnglishLeftInAnotherScript) {
    const QStringList kept = {QStringLiteral("Asha")};
    const struct {
        const char *text, *english;
    } cases[] = {
        {"शुक्रवार (Shukravara)", "Shukravara"},
        {"मध्यम (Balanced…", "Balanced"},
        {"Warning Level: बढ़ा हुआ", "Warning Level"},
        {"D9 नवांश • KP • 05:30 PM", ""},
        {"Español", ""},
        {"Français", ""},
        {"जातक आयात करें (.jhd / Parash…", ""},
        {"data/assets/data फ़ोल्डर में रखें", ""},
        {"Asha, Kolkata", ""},
        {"Ashaa", "Ashaa"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(test::readable::englishIn(QString::fromUtf8(c.text), kept).join(u' '), QString::fromUtf8(c.english)) << c.text;
}

// A drop-down's items are read too, though they show only once it opens, and
// an empty field's hint; tooltips stay as written.
TEST(ScreenWidthsChecker, FindsEnglishInDropDownItemsAndHints) {
    QWidget root;
    root.resize(300, 200);
    auto *box = new QComboBox(&root);
    box->setObjectName(QStringLiteral("planets"));
    box->addItems({QString::fromUtf8("सूर्य"), QStringLiteral("Moon Chart"), QStringLiteral("D9")});
    auto *button = new QPushButton(QString::fromUtf8("खोलें"), &root);
    button->move(0, 60);
    button->setToolTip(QStringLiteral("Open the chart"));
    auto *field = new QLineEdit(&root);
    field->setObjectName(QStringLiteral("search"));
    field->setPlaceholderText(QStringLiteral("Search manual..."));
    field->move(0, 110);
    auto *typed = new QLineEdit(&root); // what a user typed is theirs, its hint is not shown
    typed->setPlaceholderText(QStringLiteral("Type city name"));
    typed->setText(QStringLiteral("Pune"));
    typed->move(0, 150);
    root.show();
    test::drainEvents();
    const QImage img = root.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList f = test::readable::faults(&root, img, {.otherScript = true}).filter(QStringLiteral(" is English: "));
    ASSERT_EQ(f.size(), 2) << f.join(u'\n').toStdString();
    EXPECT_EQ(f[0].toStdString(), "QComboBox#planets item \"Moon Chart\" is English: Moon Chart");
    EXPECT_EQ(f[1].toStdString(), "QLineEdit#search hint \"Search manual...\" is English: Search manual");
    EXPECT_TRUE(test::readable::faults(&root, img, {}).filter(QStringLiteral(" is English: ")).isEmpty());
}

// The reach check: a strip of buttons wider than its window is reached by its
// sideways bar while the bar shows; with the bar hidden only the wheel reaches
// the last button, which is a fault.
TEST(ScreenWidthsChecker, StripIsReachedByItsVisibleBar) {
    QWidget root;
    root.resize(300, 120);
    auto *holder = new QWidget(&root);
    holder->setGeometry(0, 0, 300, 100);
    auto *strip = new QScrollArea(holder);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setGeometry(0, 0, 300, 80);
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    for (int i = 0; i < 6; ++i) h->addWidget(new QPushButton(QStringLiteral("Card %1").arg(i)));
    row->setMinimumWidth(700);
    strip->setWidget(row);
    root.show();
    test::drainEvents();
    const auto reach = [&] {
        return test::readable::faults(&root, root.grab().toImage(), {}).filter(QStringLiteral("scrolls sideways to reach"));
    };
    EXPECT_TRUE(reach().isEmpty()) << reach().join(u'\n').toStdString();
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    test::drainEvents();
    EXPECT_EQ(reach().size(), 1);
    // A bar cut off by the part that holds the strip does not count either.
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    strip->setGeometry(0, 40, 300, 80);
    test::drainEvents();
    EXPECT_EQ(reach().size(), 1);
}

// The cut check measures the texts of buttons and one-line labels: a button
// narrower than its text is found, the same button wide enough is not.
TEST(ScreenWidthsChecker, FindsButtonTextCut) {
    QWidget root;
    root.resize(400, 100);
    auto *b = new QPushButton(QStringLiteral("D1 to D60 Comparative Karma"), &root);
    b->setGeometry(10, 10, 90, 36);
    root.show();
    test::drainEvents();
    const auto cut = [&] {
        return test::readable::faults(&root, root.grab().toImage(), {}).filter(QStringLiteral(" and shows in "));
    };
    EXPECT_EQ(cut().size(), 1) << cut().join(u'\n').toStdString();
    b->setGeometry(10, 10, b->sizeHint().width(), 36);
    test::drainEvents();
    EXPECT_TRUE(cut().isEmpty()) << cut().join(u'\n').toStdString();
}

// The icon check: a glyph in one colour on the button's white ground; a pale
// one is found, a deep one is not, and an icon with no glyph at all is found.
// A button cut by the window's bottom edge to a sliver shows no glyph to read.
TEST(ScreenWidthsChecker, FindsAnIconThatDoesNotStandOut) {
    const struct {
        QRgb glyph;
        const char *fault; // empty: none
        int top = 10;
    } cases[] = {{0xFF3A0A0A, ""},
                 {0xFFEDE4D6, "its icon has contrast"},
                 {0x00000000, "its icon has no glyph"},
                 {0xFFEDE4D6, "its icon has contrast", 30}, // the icon's rows still in view
                 {0xFFEDE4D6, "", 52}};
    for (const auto &c : cases) {
        QPixmap pm(20, 20);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(QRect(4, 4, 12, 12), QColor::fromRgba(c.glyph));
        }
        QWidget root;
        root.resize(200, 60);
        auto *b = new QToolButton(&root);
        b->setObjectName(QStringLiteral("star"));
        b->setIcon(QIcon(pm));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        b->setGeometry(10, c.top, 40, 40);
        QPalette pal = root.palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::Button, Qt::white);
        root.setPalette(pal);
        root.setAutoFillBackground(true);
        root.show();
        test::drainEvents();
        const QStringList f = test::readable::faults(&root, root.grab().toImage().convertToFormat(QImage::Format_RGB32), {})
                                  .filter(QStringLiteral("its icon"));
        if (!*c.fault) EXPECT_TRUE(f.isEmpty()) << f.join(u'\n').toStdString();
        else EXPECT_TRUE(f.size() == 1 && f[0].contains(QLatin1String(c.fault))) << c.fault << ": " << f.join(u'\n').toStdString();
    }
}

// A button whose style sets its text to one side is read where the glyphs
// stand: a dark value on white passes (the centred box alone held only white
// and read as white on white), a pale one is found, unless the button is
// switched off (greyed by design).
TEST(ScreenWidthsChecker, ReadsAButtonTextSetToOneSide) {
    const struct {
        const char *ink;
        bool enabled, faded;
    } cases[] = {{"#3a0a0a", true, false}, {"#e8dcc8", true, true}, {"#e8dcc8", false, false}};
    for (const auto &c : cases) {
        QWidget root;
        root.resize(420, 80);
        auto *b = new QPushButton(QStringLiteral("01-Jan-1995"), &root);
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 12px; background: white; "
                                        "border: none; color: %1; }")
                             .arg(QLatin1String(c.ink)));
        b->setEnabled(c.enabled);
        b->setGeometry(10, 10, 400, 40);
        root.show();
        test::drainEvents();
        const QStringList f = test::readable::faults(&root, root.grab().toImage().convertToFormat(QImage::Format_RGB32), {})
                                  .filter(QStringLiteral(" has contrast "));
        EXPECT_EQ(!f.isEmpty(), c.faded) << c.ink << (c.enabled ? "" : " off") << ": " << f.join(u'\n').toStdString();
    }
}

// A label of pictographs alone (a globe, a flag) is a picture in its own
// colours: its label's ink is not read. A word beside it is.
TEST(ScreenWidthsChecker, PicturesAloneAreNotReadAsInk) {
    const struct {
        const char *text;
        bool fault;
    } cases[] = {{"\U0001F310", false}, {"\U0001F1EE\U0001F1F3 ", false}, {"\u2728\uFE0F", false}, {"Go \U0001F310", true}};
    for (const auto &c : cases) {
        QWidget root;
        root.resize(200, 60);
        root.setStyleSheet(QStringLiteral("QWidget { background: #401526; } QLabel { color: black; }"));
        auto *l = new QLabel(QString::fromUtf8(c.text), &root);
        l->setGeometry(10, 10, 150, 30);
        root.show();
        test::drainEvents();
        const QStringList f = test::readable::faults(&root, root.grab().toImage().convertToFormat(QImage::Format_RGB32), {})
                                  .filter(QStringLiteral(" has contrast "));
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.text << ": " << f.join(u'\n').toStdString();
    }
}

// The contrast check reads the pixels behind a painted text: a pale scene text
// on its white ground is found, the same text in a deep ink is not. The cut
// check goes by where the glyphs stand: digits whose line box reaches above
// the scene (the room above capitals is empty) show whole; moved up by half
// their height they are cut.
TEST(ScreenWidthsChecker, ReadsAndPlacesAScenesTexts) {
    struct Case {
        QRgb ink;
        double top; // the text's line box, from the scene's top
        bool faded, cut;
        int window = 240;
    };
    const Case cases[] = {
        {0xFF1F2937, 20, false, false},
        {0xFFFFD54F, 20, true, false},
        {0xFF1F2937, -3, false, false},
        {0xFF1F2937, -10, false, true},
        // Cut by the window's lower edge, it is read once scrolled into view,
        // not from the rows left (around a planet's initial: its dot's rim).
        {0xFFFFD54F, 80, false, false, 107},
    };
    for (const Case &c : cases) {
        QWidget root;
        root.resize(240, c.window);
        auto *w = new SceneWidget(
            [c](double side) {
                scene::Scene sc;
                sc.size = QSizeF(side, side);
                sc.background = 0xFFFFFFFF;
                sc.add(scene::Text{.text = QStringLiteral("4710"), .pos = {40, c.top}, .anchor = scene::Anchor::TopLeft,
                                   .pixelSize = 16, .weight = 700, .color = c.ink});
                return sc;
            },
            200, &root);
        w->setGeometry(20, 20, 200, 200);
        root.show();
        test::drainEvents();
        const QStringList f = test::readable::faults(&root, root.grab().toImage().convertToFormat(QImage::Format_RGB32), {});
        const std::string why = "top " + std::to_string(c.top) + ": " + f.join(u'\n').toStdString();
        EXPECT_EQ(!f.filter(QStringLiteral(" has contrast ")).isEmpty(), c.faded) << why;
        EXPECT_EQ(!f.filter(QStringLiteral(" and shows in ")).isEmpty(), c.cut) << why;
    }
}

// A one-line text the view ends with "…" is cut; one with room is not.
TEST(ScreenWidthsChecker, FindsAOneLineTextCutShort) {
    for (const auto &[width, cut] : {std::pair{60, true}, std::pair{260, false}}) {
        QWidget root;
        root.resize(300, 100);
        auto *t = new TText(QStringLiteral("Vimshottari Periods"), {.overflow = TextOverflow::Ellipsis, .maxLines = 1}, &root);
        t->setGeometry(10, 10, width, 24);
        root.show();
        test::drainEvents();
        const QStringList f = test::readable::faults(&root, root.grab().toImage().convertToFormat(QImage::Format_RGB32), {});
        EXPECT_EQ(!f.filter(QStringLiteral(" is cut to ")).isEmpty(), cut) << width << ": " << f.join(u'\n').toStdString();
    }
}

// Under an open sheet only the sheet is read: the page behind lies under its
// scrim and is checked on its own. A cut text in the sheet is found, the one
// behind it is not.
TEST(ScreenWidthsChecker, ReadsOnlyTheTopmostSheet) {
    QWidget root;
    root.resize(400, 300);
    (new QLabel(QStringLiteral("Behind the sheet"), &root))->setGeometry(10, 10, 40, 24);
    auto *panel = new QWidget;
    panel->setAutoFillBackground(true);
    (new QLabel(QStringLiteral("In the sheet"), panel))->setGeometry(10, 10, 40, 24);
    root.show();
    ModalOverlay::open(&root, panel, ModalOverlay::Placement::Bottom,
                       [](QSize win, QSize) { return QRect(0, win.height() - 120, win.width(), 120); });
    ASSERT_TRUE(test::settled(&root)); // the sheet slides in
    const QStringList f =
        test::readable::faults(&root, root.grab().toImage().convertToFormat(QImage::Format_RGB32), {}).filter(QStringLiteral(" and shows in "));
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].startsWith(QStringLiteral("\"In the sheet\""))) << f[0].toStdString();
}

// One window size and language a test, so they run side by side.
class ScreenWidths : public ::testing::TestWithParam<TourRun> {};

TEST_P(ScreenWidths, EveryViewFitsAndReads) {
    const TourRun run = GetParam();
    const QSize size = run.size;
    // The program's phrase files, as the application reads them; no network.
    const auto configure = [](std::shared_ptr<const Assets> assets) {
        TranslationService::configure({.assets = std::move(assets), .http = std::make_shared<test::OfflineHttp>()});
    };
    configure(std::make_shared<FileAssets>(test::sourceDir() + QStringLiteral("/assets")));
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(run.lang));
    QSet<int> used;
    {
        test::ScreenTour tour;
        test::readable::Options options;
        options.otherScript = otherScript(run.lang);
        options.keptWords = tour.keptWords();
        const QRegularExpression only(qEnvironmentVariable("VT_TOUR_ONLY"));
        for (const test::TourView &v : tour.views() + tour.sheets()) {
            if (!only.match(v.name).hasMatch()) continue;
            test::Window win;
            v.open(win);
            win.nav.resize(size);
            const QString name = QStringLiteral("%1_%2_%3").arg(v.name, run.lang).arg(size.width());
            // Pages load and build in stages (the next turn, the offline replies, a fade): a fault
            // must outlast them to count.
            EXPECT_TRUE(test::settled(&win.nav)) << name.toStdString();
            const auto check = [&] {
                QStringList f = cutOff(&win.nav);
                if (win.nav.width() > size.width()) {
                    f.prepend(QStringLiteral("the window cannot be narrower than %1").arg(win.nav.width()));
                    if (qEnvironmentVariableIsSet("VT_TOUR_DEBUG"))
                        for (QWidget *c : win.nav.findChildren<QWidget *>())
                            if (c->isVisibleTo(&win.nav) && c->minimumSizeHint().width() > 300)
                                std::cout << where(c).toStdString() << " min " << c->minimumSizeHint().width() << " w " << c->width() << "\n";
                }
                QImage img = test::renderShot(&win.nav, QString());
                img = img.scaled(win.nav.size()).convertToFormat(QImage::Format_RGB32);
                // Every fault fails: a text that does not stand out or shows
                // cut, an icon without a glyph or one that does not stand out,
                // a control reached only sideways, English left in another script.
                f << test::readable::faults(&win.nav, img, options);
                QStringList open;
                for (const QString &fault : f)
                    if (!known(v.name, run, fault, &used)) open << fault;
                return open;
            };
            QStringList faults = check();
            // As a user goes on dragging once a view has made room; a few passes at most.
            for (int pass = 0; pass < 4 && !faults.isEmpty(); ++pass) {
                win.nav.resize(size);
                EXPECT_TRUE(test::settled(&win.nav)) << name.toStdString();
                faults = check();
            }
            test::renderShot(&win.nav, name);
            EXPECT_TRUE(faults.isEmpty())
                << name.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
        }
    }
    for (int i = 0; i < int(std::size(kKnown)); ++i)
        if (!used.contains(i) && kKnown[i].width == size.width() &&
            (!*kKnown[i].lang || run.lang == QLatin1String(kKnown[i].lang)))
            // Not a failure: some of these faults come and go with the machine's load.
            std::cout << kKnown[i].view << " at " << size.width() << " (" << kKnown[i].fault
                      << ") was not found: take it off the known list once it is mended\n";
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    // Views closed above are deleted and their pending texts answered here,
    // not in whatever test runs next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoro::waitFor(tr.flushPending());
    TranslationService::configure(TranslationService::Seams{});
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenWidths, ::testing::ValuesIn(runs()), [](const auto &info) {
    return QStringLiteral("%1x%2_%3").arg(info.param.size.width()).arg(info.param.size.height()).arg(info.param.lang).toStdString();
});

// Finds what the screens show in English in a language: every screen, the
// home tabs, the drawer, the dialogs and all result modules are rendered
// offscreen over a computed chart, with no network, while the translation
// service records the texts no local source translates.
//
//   VT_UNTRANSLATED=ta,de|all VT_UNTRANSLATED_OUT=/tmp/u
//     build/bin/app_screens_tests --gtest_filter='UntranslatedTexts.*'
//   (one command line)
//
// writes untranslated_<code>.txt (one text a line, tabs and line breaks as
// \t and \n as in i18n/*.tsv) and prints the count per language.
#include "screen_tour.h"
#include "services/offline_astrology_dictionary.h"
#include "widgets/card.h"
#include "widgets/ttext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

using namespace vt;

namespace {

constexpr QSize kWindow(1280, 4000); // tall, so long pages are painted whole

struct Finder {
    test::ScreenTour screens;
    AppServices &services = screens.services;

    Finder() { configure(); }
    ~Finder() {
        TranslationService::instance().recordFallThroughs(false);
        configure();
    }
    void configure() {
        TranslationService::configure({.preferences = screens.prefs,
                                       .assets = services.assets,
                                       .http = std::make_shared<test::OfflineHttp>(),
                                       .requestTimeoutMs = 200,
                                       .debounceMs = 1});
    }

    // In a language of another script, the labels on screen that still hold
    // an English word: a text translated only in part ("सूत्र: Moon conjunct
    // Mars"). Names and places show up here by design.
    QStringList partial;
    QString lang; // the language of the tour
    void shot(test::Window &win) {
        TranslationService &tr = TranslationService::instance();
        // The language page's own buttons switch the language: back to the tour's.
        if (!lang.isEmpty() && tr.currentLang() != lang) QCoro::waitFor(tr.setLanguage(lang));
        test::renderShot(&win.nav, {});
        // The texts asked for meanwhile are answered (offline: none) before the labels are read.
        QCoro::waitFor(tr.flushPending());
        test::drainEvents();
        static const QSet<QString> latinScript{"en", "de", "es", "fr", "it", "vi"};
        if (latinScript.contains(TranslationService::instance().currentLang())) return;
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        for (QLabel *l : win.nav.findChildren<QLabel *>()) {
            const QString t = l->text();
            if (l->isVisible() && !t.contains(QLatin1Char('<')) && word.match(t).hasMatch() && !partial.contains(t)) partial << t;
        }
    }

    // Paints the window, then each state its checkable buttons and tab bars
    // select (sections, filters, segments), found again after every click
    // because a click may rebuild the page.
    void visit(test::Window &win) {
        win.nav.resize(kWindow);
        shot(win);
        QWidget *page = win.nav.currentWidget();
        if (!page) return;
        int n = 0;
        for (const QPointer<QAbstractButton> &b : [&] {
                 QList<QPointer<QAbstractButton>> out;
                 for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
                     if (b->isCheckable() && !b->isChecked() && b->isVisible()) out << b;
                 return out;
             }()) {
            if (!b || !b->isVisible() || ++n > 60) continue;
            b->click();
            shot(win);
        }
        for (QTabBar *bar : page->findChildren<QTabBar *>())
            for (int i = 0; i < bar->count(); ++i) {
                bar->setCurrentIndex(i);
                shot(win);
            }
        // Then what a tap opens: a card's details, the sheet of a list row. A
        // tap that opens a dialog or menu of its own is answered by closing it
        // once it has shown its texts.
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activePopupWidget()) w->close();
            else if (QWidget *m = QApplication::activeModalWidget()) m->close();
        });
        closer.start();
        int taps = 0;
        for (const QPointer<Card> &c : [&] {
                 QList<QPointer<Card>> out;
                 if (QWidget *p = win.nav.currentWidget())
                     for (Card *c : p->findChildren<Card *>())
                         if (c->isClickable() && c->isVisible()) out << c;
                 return out;
             }()) {
            if (!c || !c->isVisible() || ++taps > 40) continue;
            emit c->clicked();
            shot(win);
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
        }
    }

    // One page on a window whose shell records what the page asks of it.
    void visitPage(QWidget *page) {
        test::Window win;
        test::ScreenTour::pushPage(win, page);
        visit(win);
        for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
    }

    // Everything a user can reach, with `extra` pages of a caller.
    void tour(const std::function<void()> &extra = {}) {
        for (const test::TourView &v : screens.views()) {
            test::Window win;
            v.open(win);
            visit(win);
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
        }
        if (extra) extra();
        QCoro::waitFor(TranslationService::instance().flushPending());
    }

    // The texts left in English in `lang` over the whole tour.
    QStringList untranslated(const QString &lang, const std::function<void()> &extra = {}) {
        TranslationService &tr = TranslationService::instance();
        QCoro::waitFor(tr.setLanguage(lang));
        this->lang = lang;
        tr.recordFallThroughs(true);
        tour(extra);
        tr.recordFallThroughs(false);
        QStringList out = tr.fallThroughs();
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        return out;
    }
};

QString escaped(QString s) {
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

} // namespace

// The recorder keeps what no source translates, once, and nothing that is
// translated, shared with English, skipped (times, numbers) or asked in English.
TEST(UntranslatedTexts, RecorderKeepsOnlyFallThroughs) {
    Finder f;
    TranslationService &tr = TranslationService::instance();
    const QString unknown = QStringLiteral("Chart of the twelve silent houses");
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    tr.recordFallThroughs(true);
    tr.s(unknown);
    EXPECT_TRUE(tr.fallThroughs().isEmpty());

    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    tr.recordFallThroughs(true);
    for (const char *t : {"Retrograde", "10:45", "12.5°", "Chart of the twelve silent houses"}) tr.s(QString::fromUtf8(t));
    tr.s(unknown);
    QCoro::waitFor(tr.flushPending()); // the offline network answers nothing
    tr.s(unknown);                     // asked before: still English, still one entry
    EXPECT_EQ(tr.fallThroughs().join(u'|').toStdString(), unknown.toStdString());
    EXPECT_EQ(QCoro::waitFor(tr.batch({QStringLiteral("Retrograde"), QStringLiteral("A second unknown text")})).value(1),
              QStringLiteral("A second unknown text"));
    EXPECT_EQ(tr.fallThroughs().join(u'|').toStdString(), (unknown + QStringLiteral("|A second unknown text")).toStdString());

    // A page that switches the language for a moment adds nothing to the recording.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    tr.s(QStringLiteral("Asked while the language was another"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    EXPECT_EQ(tr.fallThroughs().size(), 2);

    tr.recordFallThroughs(false);
    tr.s(QStringLiteral("Not kept while off"));
    EXPECT_EQ(tr.fallThroughs().size(), 2);
    tr.recordFallThroughs(true); // a new recording starts empty
    EXPECT_TRUE(tr.fallThroughs().isEmpty());

    // French writes "Nakshatra" as English does: a shared word, not a gap.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("fr")));
    tr.recordFallThroughs(true);
    tr.s(QStringLiteral("Nakshatra"));
    tr.s(unknown);
    EXPECT_EQ(tr.fallThroughs().join(u'|').toStdString(), unknown.toStdString());
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

// The whole tour in one language: a label of a page of our own that no table
// holds is found among the screens' texts, and everything listed really is
// untranslated offline. With VT_UNTRANSLATED set, the lists are written.
TEST(UntranslatedTexts, TourFindsWhatScreensShowInEnglish) {
    const QString sentinel = QStringLiteral("Sentinel label no table holds");
    QStringList langs = qEnvironmentVariable("VT_UNTRANSLATED").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (langs == QStringList{QStringLiteral("all")}) langs = OfflineAstrologyDictionary::languageCodes().mid(1);
    const bool writing = !langs.isEmpty();
    if (!writing) langs = {QStringLiteral("hi")};
    const QString outDir = qEnvironmentVariable("VT_UNTRANSLATED_OUT", QDir::currentPath());
    for (const QString &lang : langs) {
        Finder f;
        const QStringList list = f.untranslated(lang, [&] {
            auto *page = new QWidget;
            (new QVBoxLayout(page))->addWidget(new TText(sentinel));
            f.visitPage(page);
        });
        EXPECT_TRUE(list.contains(sentinel)) << lang.toStdString();
        for (const QString &t : list) {
            const auto a = OfflineAstrologyDictionary::translate(t, lang);
            EXPECT_TRUE(!a || *a == t) << lang.toStdString() << " | " << t.toStdString();
        }
        if (!writing) continue;
        QFile file(outDir + QStringLiteral("/untranslated_") + lang + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
        int count = 0;
        for (const QString &t : list)
            if (t != sentinel) {
                file.write(escaped(t).toUtf8() + '\n');
                ++count;
            }
        std::cout << lang.toStdString() << ": " << count << " untranslated -> " << file.fileName().toStdString() << '\n';
        QFile part(outDir + QStringLiteral("/partial_") + lang + QStringLiteral(".txt"));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate)) << part.fileName().toStdString();
        for (const QString &t : f.partial) part.write(escaped(t).toUtf8() + '\n');
    }
}

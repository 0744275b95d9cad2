// Views take their colours from the theme and their translation service from
// the application root: a scan of every view file for colour literals (ARGB
// numbers, Qt's global colours, hex, rgb() and colour words in style rules)
// and for the process-wide translation instance; and for style sheets set on
// single widgets instead of the view's one sheet.
#include "support/source_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Tables whose colours are their content (a planet glyph's painted body, a
// notice's own colours; the planets' inks are the theme's): literals stand
// from the line holding the anchor to the line that closes the table ("};").
// Named by file name, so a file that moves between the view folders keeps its
// table.
struct DataTable {
    const char *file;
    const char *anchor;
};
constexpr DataTable kDataTables[] = {
    {"planet_glyph_scene.cpp", "static const std::map<QString, Plain> table{"},
    {"notifications_screen.cpp", "QList<NotificationItem> NotificationsModel::items("},
};

// Looks come from the theme, the application sheet (rules picked by a
// widget's "role" property) and one sheet per view root (a call on the view
// itself): no view sets a style sheet on a single widget.
constexpr int kStyleSheetCeiling = 0;

// The calls to setStyleSheet on a widget other than the view itself in
// `text`, comments left out.
int styleSheetCalls(const QString &text) {
    static const QRegularExpression call(QStringLiteral(R"((\w*)\s*(->|\.)\s*setStyleSheet\()"));
    int n = 0;
    for (const QString &l : text.split(QLatin1Char('\n'))) {
        if (l.trimmed().startsWith(QLatin1String("//"))) continue;
        for (auto it = call.globalMatch(l); it.hasNext();)
            n += it.next().captured(1) != QLatin1String("this");
    }
    return n;
}

// The application root makes the services record and may own the real instance.
constexpr const char *kRoot = "app/screens/veltrana_app.cpp";

const QRegularExpression &argbLiteral() {
    static const QRegularExpression re(QStringLiteral(R"(\b0[xX](?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6})[uU]?\b)"));
    return re;
}
const QRegularExpression &qtColour() {
    static const QRegularExpression re(QStringLiteral(
        R"(\bQt::(?:white|black|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|darkRed|darkGreen|darkBlue|darkCyan|darkMagenta|darkYellow)\b|\bQColor\(\s*\d)"));
    return re;
}
const QRegularExpression &stringLiteral() {
    static const QRegularExpression re(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    return re;
}
// A declaration of a style rule whose value names a colour by itself.
const QRegularExpression &cssColour() {
    static const QRegularExpression re(QStringLiteral(
        R"re((?:color|background|background-color|border(?:-[a-z]+)*|outline|stop:\s*[\d.%]+)\s*:?\s*[^;{}"]*?)re"
        R"re((#[0-9A-Fa-f]{3,8}\b|\brgba?\(\s*\d|\b(?:white|black|red|green|blue|yellow|orange|purple|pink|brown|gray|grey|silver|gold|maroon|navy|teal|olive|lime|aqua|fuchsia|cyan|magenta)\b))re"));
    return re;
}

// Lines of `text` (1-based) inside the data tables anchored in it.
QList<int> tableLines(const QStringList &lines, const QString &anchor) {
    QList<int> out;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(anchor)) continue;
        for (int j = i; j < lines.size(); ++j) {
            out << j + 1;
            if (j > i && lines[j].trimmed().endsWith(QLatin1String("};"))) break;
        }
    }
    return out;
}

// What the scan finds in one view file: "line: kind: text".
QStringList scan(const QString &text, const QStringList &anchors = {}, bool root = false) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<int> allowed;
    for (const QString &a : anchors) allowed += tableLines(lines, a);
    QStringList found;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        const QString where = QString::number(i + 1) + QStringLiteral(": ");
        if (l.trimmed().startsWith(QLatin1String("//"))) continue;
        if (!allowed.contains(i + 1)) {
            if (const auto m = argbLiteral().match(l); m.hasMatch())
                found << where + QStringLiteral("colour number ") + m.captured(0);
        }
        if (const auto m = qtColour().match(l); m.hasMatch()) found << where + QStringLiteral("literal colour ") + m.captured(0);
        for (auto it = stringLiteral().globalMatch(l); it.hasNext();) {
            const QString s = it.next().captured(1);
            if (!s.contains(QLatin1Char(':'))) continue;
            if (const auto m = cssColour().match(s); m.hasMatch())
                found << where + QStringLiteral("style colour ") + m.captured(1);
        }
        if (!root && l.contains(QLatin1String("TranslationService::instance()")))
            found << where + QStringLiteral("process-wide translation instance");
    }
    return found;
}

TEST(ViewThemeScan, FindsWhatAViewMustNotHold) {
    const struct {
        const char *code;
        int findings;
    } cases[] = {
        {"auto *c = lk::card(0xFFFFFFFF, AppTheme::tileBorder);", 1},
        {"constexpr QRgb kLine = 0xFF7C2D12u;", 1},
        {"s.add(Circle{c, r, withAlpha(0xFDE68A, 80)});", 1},
        {"card->fill(Qt::white).radius(14);", 1},
        {"p.fillPath(path, QColor(0, 0, 0, 28));", 1},
        {R"(l->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; }"));)", 1},
        {R"(bar->setStyleSheet(QStringLiteral("#bar { background: #280105; }"));)", 1},
        {R"(b->setStyleSheet(QStringLiteral("QPushButton{background:rgba(255,255,255,16);}"));)", 1},
        {R"(t->setStyleSheet(QStringLiteral("background: qlineargradient(stop:0 %1, stop:1 white);"));)", 1},
        {"m_service(service ? service : &TranslationService::instance())", 1},
        // What a view may hold.
        {"auto *c = lk::card(AppTheme::white, AppTheme::tileBorder);", 0},
        {"QRgb withAlpha(QRgb c, int a);  const int kFlags = 0x0F;", 0},
        {"fill(Qt::transparent);", 0},
        {R"(l->setStyleSheet(QStringLiteral("QLabel { background: %1; border: none; }").arg(css(fill)));)", 0},
        {R"(ui::tlabel(QStringLiteral("Offer white flowers: gold and silver bring calm."));)", 0},
        {"// 0xFF000000 in a comment says which colour a table meant", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scan(QString::fromUtf8(c.code)).size(), c.findings) << c.code;

    const QString table = QStringLiteral("QRgb planetColour(const QString &n) {\n"
                                         "    static const QHash<QString, QRgb> colours = {\n"
                                         "        {\"Sun\", 0xFFF44336},\n"
                                         "    };\n"
                                         "    return colours.value(n, 0xFF000000);\n"
                                         "}\n");
    const QStringList inTable = scan(table, {QStringLiteral("static const QHash<QString, QRgb> colours = {")});
    ASSERT_EQ(inTable.size(), 1) << inTable.join(u'\n').toStdString(); // the table's own entry passes; the fallback does not
    EXPECT_TRUE(inTable[0].startsWith(QLatin1String("5: "))) << inTable[0].toStdString();
    EXPECT_TRUE(scan(QStringLiteral("s.translation = &TranslationService::instance();"), {}, true).isEmpty());

    EXPECT_EQ(styleSheetCalls(QStringLiteral("a->setStyleSheet(x); b->setStyleSheet(y);\n"
                                             "// c->setStyleSheet(z) in a comment\n"
                                             "setStyleSheet(sheet()); this->setStyleSheet(s); ui.row().setStyleSheet(t);")),
              3); // the view's own sheets are not counted
}

TEST(ViewThemeScan, ViewsHoldNoColourLiteralAndReachNoProcessWideTranslation) {
    const QDir root(vt::test::sourceDir());
    int files = 0;
    int sheets = 0;
    QStringList found;
    for (const char *dir : {"app/widgets", "app/screens", "app/scenes"}) {
        QDirIterator it(root.filePath(QString::fromLatin1(dir)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = root.relativeFilePath(path);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
            const QString text = QString::fromUtf8(f.readAll());
            sheets += styleSheetCalls(text);
            QStringList anchors;
            for (const DataTable &t : kDataTables)
                if (QFileInfo(rel).fileName() == QLatin1String(t.file)) anchors << QString::fromUtf8(t.anchor);
            for (const QString &hit : scan(text, anchors, rel == QLatin1String(kRoot)))
                found << rel + QLatin1Char(':') + hit;
            ++files;
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    EXPECT_LE(sheets, kStyleSheetCeiling) << "views set a style sheet on single widgets " << sheets << " times; take the look from the theme, a \"role\" rule of the application sheet or the view's root sheet";
}

// A count the program never made ("32-Page", "100+ Yogas") is a claim about
// the report or the engine; the views and reports state none.
TEST(ViewThemeScan, ViewsAndReportsClaimNoCountTheyDoNotMake) {
    static const QRegularExpression claim(QStringLiteral(R"(\b\d+\+\s*(?:Classical|Parashari|Yogas?)\b|\b\d+[- ]Pages?\b)"));
    for (const char *text : {"Print Lal Kitab Report (32-Page)", "100+ Classical Parashari Yogas", "~36 Pages"})
        EXPECT_TRUE(claim.match(QString::fromUtf8(text)).hasMatch()) << text;
    EXPECT_FALSE(claim.match(QStringLiteral("sub-period up to 100+ years")).hasMatch());
    const QDir root(vt::test::sourceDir());
    QStringList found;
    for (const char *dir : {"app/widgets", "app/screens", "app/reports"}) {
        QDirIterator it(root.filePath(QString::fromLatin1(dir)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
            for (int i = 0; i < lines.size(); ++i)
                if (claim.match(lines[i]).hasMatch())
                    found << root.relativeFilePath(path) + QLatin1Char(':') + QString::number(i + 1) + QLatin1String(": ") +
                                 lines[i].trimmed();
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

} // namespace

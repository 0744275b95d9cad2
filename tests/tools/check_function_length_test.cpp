// The function-length scan on a small tree of its own: it counts a function
// from its signature to its closing brace, lambdas inside it included, and is
// not misled by braces in strings, raw strings, comments or initializers.
#include "support/source_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// `n` statement lines.
QByteArray statements(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += "    x += " + QByteArray::number(i) + ";\n";
    return out;
}

struct Tree {
    QTemporaryDir dir;
    const QString source = vt::test::sourceDir() + QStringLiteral("/scripts/check_function_length.py");
    QString script = source;

    Tree()
    {
        for (const char *folder : {"widgets", "screens", "reports", "utils"})
            QDir(dir.path()).mkpath(QStringLiteral("app/") + QLatin1String(folder));
    }
    void write(const QString &path, const QByteArray &text)
    {
        QFile f(dir.filePath(QStringLiteral("app/") + path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A copy of the scan whose list of functions still waiting to be split is `list`.
    void listing(const QByteArray &list)
    {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        const QByteArray empty = "\nSTILL_LONG = set()\n";
        ASSERT_TRUE(text.contains(empty)) << "the scan's list is no longer empty";
        text.replace(empty, "\nSTILL_LONG = " + list + "\n");
        script = dir.filePath(QStringLiteral("check_function_length.py"));
        QFile out(script);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    std::pair<int, QString> scan(const QStringList &options) const
    {
        QProcess p;
        p.start(QStringLiteral("python3"), QStringList{script} << options << dir.filePath(QStringLiteral("app")));
        if (!p.waitForFinished(20000))
            return {-1, {}};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }
};

TEST(CheckFunctionLength, CountsFromSignatureToClosingBraceWhateverTheBracesInside)
{
    Tree t;
    // 1 signature + 1 brace + 3 + 116 statements + 1 brace = 122 lines, with a lambda and stray braces.
    t.write("widgets/long_view.cpp",
            "#include \"x.h\"\n"
            "#define OPEN {\n"
            "namespace vt {\n"
            "namespace {\n"
            "const char *kCss = R\"CSS(\n"
            "a{b:c}}}}\n"
            ")CSS\";\n"
            "const int kTable[] = {1, 2, 3};\n"
            "} // namespace\n"
            "\n"
            "QWidget *LongView::build(int x)\n"
            "{\n"
            "    auto f = [&](int y) { return y + 1; }; // a lambda { counts with its function\n"
            "    const QString s = QStringLiteral(\"}}} {\");\n"
            "    /* { */ const char c = '{';\n" +
                statements(116) +
                "}\n"
                "\n"
                "int Short::ok() const { return 1; }\n"
                "\n"
                "struct Inside {\n"
                "    void method()\n"
                "    {\n" +
                statements(120) +
                "    }\n"
                "};\n"
                "Ctor::Ctor() : m_a{1}, m_b(2)\n"
                "{\n" +
                statements(10) + "}\n} // namespace vt\n");
    // Exactly at the limit: not listed.
    t.write("screens/edge.cpp", "void edge()\n{\n" + statements(117) + "}\n");
    // Outside the scanned folders: never listed.
    t.write("utils/engine.cpp", "void engine()\n{\n" + statements(300) + "}\n");

    const auto [code, out] = t.scan({QStringLiteral("--all")});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "widgets/long_view.cpp:137: Inside::method (123 lines)\n"
                   "widgets/long_view.cpp:11: LongView::build (122 lines)\n"
                   "2 functions over 120 lines\n");
}

TEST(CheckFunctionLength, FailsOnANewLongFunctionAndOnAListedOneNoLongerLong)
{
    Tree t;
    t.write("reports/report.cpp", "QString report()\n{\n" + statements(130) + "}\n");
    const auto [code, out] = t.scan({QStringLiteral("--none-known")});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.contains("new long function: reports/report.cpp: report (133 lines)")) << out.toStdString();

    // The project's own list is empty: the long function is new.
    const auto [own, ownOut] = t.scan({});
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(ownOut.contains("new long function: reports/report.cpp")) << ownOut.toStdString();

    // A listed function is let pass while it is long, and reported once it is short.
    t.listing(R"({("reports/report.cpp", "report"), ("widgets/gone.cpp", "Gone::build")})");
    const auto [listed, listedOut] = t.scan({});
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(listedOut.contains("new long function")) << listedOut.toStdString();
    EXPECT_TRUE(listedOut.contains("no longer long: widgets/gone.cpp: Gone::build")) << listedOut.toStdString();
    t.listing(R"({("reports/report.cpp", "report")})");
    EXPECT_EQ(t.scan({}).first, 0);

    t.write("reports/report.cpp", "QString report()\n{\n" + statements(20) + "}\n");
    const auto [clean, cleanOut] = t.scan({QStringLiteral("--none-known")});
    EXPECT_EQ(clean, 0) << cleanOut.toStdString();
    EXPECT_EQ(cleanOut, "0 functions over 120 lines\n");
}

} // namespace

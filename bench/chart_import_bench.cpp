// Chart import (budgets: a 1 MB PDF report to text under 30 ms; a labelled
// text report to a record under 200 µs).
#include "services/chart_import_parser.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// Compresses into a zlib stream, the form a /FlateDecode stream holds. `n` goes in as the buffer's
// capacity, sized by compressBound() for the worst case, and comes back as the length written, to
// which the buffer is then cut.
QByteArray flate(const QByteArray &data) {
    uLongf n = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(n), '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &n, reinterpret_cast<const Bytef *>(data.constData()),
             uLong(data.size()));
    out.resize(qsizetype(n));
    return out;
}

// A report of many pages, each a Flate content stream of positioned text
// lines, half of them shown through a ToUnicode map; about 1 MB in all.
QByteArray reportPdf() {
    QByteArray pdf = "%PDF-1.4\n";
    pdf += "1 0 obj\n<< /Type /Font /ToUnicode 2 0 R >>\nendobj\n";
    // The range maps codes 0020 to 007E onto themselves, so a code in the hex strings below is
    // simply the character's ASCII value.
    QByteArray cmap = "/CIDInit begincmap\n1 beginbfrange\n<0020> <007E> <0020>\nendbfrange\nendcmap";
    pdf += "2 0 obj\n<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap + "\nendstream\nendobj\n";
    // Objects 1 and 2 are the font and its map. From 3 on each page takes two numbers: the odd one
    // is the page, the even one after it its content stream.
    int obj = 3;
    // The size is tested before a page is added, so the result ends a little over 1 MiB.
    // Compressed pages add fewer bytes, and the page count depends on how well they shrink.
    while (pdf.size() < 1024 * 1024) {
        QByteArray content = "BT /F1 10 Tf 72 780 Td\n";
        for (int line = 0; line < 50; ++line) {
            const QByteArray text = "Planet " + QByteArray::number(line) + " in house " + QByteArray::number(line % 12 + 1) +
                                    " at 12:34:56, Latitude 28N40'00 Longitude 77E13'00";
            // Odd lines are written as hex strings with four digits per character, 'P' (0x50)
            // becoming "0050"; even lines are plain literal strings. The uchar cast keeps a char
            // from turning negative before the conversion.
            if (line % 2) {
                content += '<';
                for (char c : text) content += QByteArray::number(0x0000 + uchar(c), 16).rightJustified(4, '0');
                // Each line moves the next one 14 units down, so the fiftieth stands at 780 - 49 *
                // 14 = 94, still above the page's bottom edge.
                content += "> Tj 0 -14 Td\n";
            } else {
                content += "(" + text + ") Tj 0 -14 Td\n";
            }
        }
        content += "ET";
        // Stored without compression for half the pages, as many exporters do.
        const bool compressIt = obj % 4 == 1;
        const QByteArray body = compressIt ? flate(content) : content;
        pdf += QByteArray::number(obj) + " 0 obj\n<< /Type /Page /Resources << /Font << /F1 1 0 R >> >> /Contents " +
               QByteArray::number(obj + 1) + " 0 R >>\nendobj\n";
        // /Length must count the bytes actually stored, hence the size of `body` and not of
        // `content`.
        pdf += QByteArray::number(obj + 1) + " 0 obj\n<< /Length " + QByteArray::number(body.size()) +
               (compressIt ? " /Filter /FlateDecode" : "") + " >>\nstream\n" + body + "\nendstream\nendobj\n";
        obj += 2;
    }
    return pdf;
}

// The fields mix notations: a month by name, a 12-hour clock, degrees split by N or E, and an
// offset in words. The sunrise, sunset and Lagna lines add more colon-separated values besides the
// time of birth.
const QString kReport = QStringLiteral(
    "Parashara's Light 9.0  Birth Details\n"
    "Name: Kiran Sample\n"
    "Sex: Female\n"
    "Date of Birth: 18 December 1984\n"
    "Time of Birth: 7:05 pm\n"
    "Place of Birth: Pune, India\n"
    "Latitude: 18N31'00\n"
    "Longitude: 73E51'00\n"
    "Time Zone: 5:30 (East of GMT)\n"
    "Ayanamsha : -23:38:10 Lahiri\n"
    "Sunrise: 06:58:12   Sunset: 17:59:40\n"
    "Lagna: Gemini 12:41:07\n");

} // namespace

static void BM_PdfReportToText(benchmark::State &state) {
    const QByteArray pdf = reportPdf();
    for (auto _ : state) benchmark::DoNotOptimize(vt::ChartImportParser::decodeBytesToText(pdf, QStringLiteral("r.pdf")));
    // Adds a throughput figure based on the PDF's stored size, not on the text that comes out of
    // it.
    state.SetBytesProcessed(int64_t(state.iterations()) * pdf.size());
    state.counters["budget_ms"] = 30;
}
BENCHMARK(BM_PdfReportToText)->Unit(benchmark::kMillisecond);

static void BM_TextReportToRecord(benchmark::State &state) {
    // The file name is empty and the format is Auto, so the text is all there is to tell the
    // format by.
    for (auto _ : state)
        benchmark::DoNotOptimize(vt::ChartImportParser::parse(kReport, QString(), vt::ChartImportFormat::Auto));
    state.counters["budget_us"] = 200;
}
BENCHMARK(BM_TextReportToRecord)->Unit(benchmark::kMicrosecond);

static void BM_JhdLinesToRecord(benchmark::State &state) {
    // One value per line and no labels, so only a line's position tells the fields apart. Here a
    // file name with its extension is passed along with Auto.
    const QString jhd = QStringLiteral("12\n18\n1984\n5.150000\n-5.300000\n-88.200000\n22.350000\n0.000000\n0.000000\n"
                                       "0.000000\n0.000000\n0\nHowrah\nIndia");
    for (auto _ : state)
        benchmark::DoNotOptimize(vt::ChartImportParser::parse(jhd, QStringLiteral("a.jhd"), vt::ChartImportFormat::Auto));
}
BENCHMARK(BM_JhdLinesToRecord)->Unit(benchmark::kMicrosecond);

// Chart import over arbitrary bytes: decoding to text and parsing in every
// format must end in text, a record or a ChartImportException, never a crash
// or a hang.
#include "fuzz_check.h"
#include "services/chart_import_parser.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>

using namespace vt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the file name the bytes arrive under.
    static const char *const names[] = {"chart.pdf", "chart.jhd", "chart.txt", "chart.pld", "export.xml", ""};
    const QString fileName = QString::fromLatin1(names[data[0] % 6]);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QString text;
    try {
        text = ChartImportParser::decodeBytesToText(bytes, fileName);
    } catch (const ChartImportException &e) {
        FUZZ_CHECK(!e.message.isEmpty());
        // The text box can still hold the bytes as pasted text.
        text = QString::fromLatin1(bytes);
    }
    const ImportPlaceLookup lookup = [](const QString &place) -> std::optional<ImportPlaceCoordinates> {
        if (place.size() % 2) return ImportPlaceCoordinates{22.57, 88.36};
        return std::nullopt;
    };
    for (auto format : {ChartImportFormat::Auto, ChartImportFormat::Jhora, ChartImportFormat::ParasharaLight9}) {
        try {
            const ImportedChartData d = ChartImportParser::parse(text, fileName, format, lookup);
            FUZZ_CHECK(d.format != ChartImportFormat::Auto);
            FUZZ_CHECK(d.dob.size() == 10 && d.dob[4] == QLatin1Char('-') && d.dob[7] == QLatin1Char('-'));
            FUZZ_CHECK(d.tob.size() == 8 && d.tob[2] == QLatin1Char(':') && d.tob[5] == QLatin1Char(':'));
            FUZZ_CHECK(d.tob.left(2).toInt() <= 23 && d.tob.mid(3, 2).toInt() <= 59 && d.tob.mid(6, 2).toInt() <= 59);
            FUZZ_CHECK(std::isfinite(d.latitude) && std::isfinite(d.longitude) && std::isfinite(d.timezone));
            FUZZ_CHECK(!d.name.isEmpty() && !d.place.isEmpty() && !d.sourceLabel.isEmpty());
            FUZZ_CHECK(d.ayanamsa == QLatin1String("1") || d.ayanamsa == QLatin1String("2") ||
                       d.ayanamsa == QLatin1String("3"));
        } catch (const ChartImportException &e) {
            FUZZ_CHECK(!e.message.isEmpty());
        }
    }
    return 0;
}

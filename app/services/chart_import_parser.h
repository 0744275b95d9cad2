#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

// Chart import: the bytes of a file exported by another astrology program (or
// pasted text) to the birth data of one chart. Reads untrusted input, so every
// reader below is bounded: no recursion, no backtracking regex on whole files,
// and fixed caps on sizes and counts (a file that hits one reads as unreadable).
namespace vt {

// The failure of an import; `message` is shown to the user as it stands.
class ChartImportException : public std::exception {
public:
    explicit ChartImportException(QString message) : message(std::move(message)), m_utf8(this->message.toUtf8()) {}
    const char *what() const noexcept override { return m_utf8.constData(); }
    QString message;

private:
    QByteArray m_utf8;
};

enum class ChartImportFormat { Auto, Jhora, ParasharaLight9 };

struct ImportedChartData {
    ChartImportFormat format = ChartImportFormat::ParasharaLight9; // never Auto
    QString sourceLabel;
    QString name;
    QString dob; // YYYY-MM-DD
    QString tob; // HH:MM:SS, 24-hour clock
    QString place;
    double latitude = 0;  // north positive, 4 decimals
    double longitude = 0; // east positive, 4 decimals
    double timezone = 0;  // hours east of UTC, 2 decimals
    // The file stated the zone; otherwise it is the place's legal offset at the birth moment.
    bool timezoneStated = false;
    QString ayanamsa = QStringLiteral("1");
    QString gender = QStringLiteral("Male");
    QStringList warnings;
};

// Coordinates of a place name from the city atlas, or nothing.
struct ImportPlaceCoordinates {
    double latitude = 0;
    double longitude = 0;
};
using ImportPlaceLookup = std::function<std::optional<ImportPlaceCoordinates>(const QString &place)>;

namespace chart_import {
// Limits of the safe reading of outside files.
inline constexpr qint64 kMaxFileBytes = 32ll * 1024 * 1024;
inline constexpr qint64 kMaxInflatedTotal = 64ll * 1024 * 1024;
inline constexpr qint64 kMaxInflatedStream = 16ll * 1024 * 1024;
inline constexpr int kMaxRangeCodes = 65536;
// All ranges of one file together; past this the file is not read.
inline constexpr qint64 kMaxMappedCodes = 4ll * 1024 * 1024;
inline constexpr int kMaxObjects = 100000;
inline constexpr int kMaxStreams = 100000;
// Bytes of page resources and contents scanned for one file (a page tree can
// name the same large stream many times).
inline constexpr qint64 kMaxScannedBytes = 256ll * 1024 * 1024;
inline constexpr qint64 kMaxTextChars = 16ll * 1024 * 1024;

QString emptyFileMessage();
QString pdfMessage();
QString pldMessage();
QString binaryMessage();
QString tooLargeMessage();

// The text of a PDF's pages, each followed by a line feed; empty when nothing
// readable is found or a limit is hit.
QString extractTextFromPdf(const QByteArray &bytes);
// One Flate (zlib) stream, at most `limit` bytes out.
enum class InflateOutcome { Ok, Damaged, TooLarge };
InflateOutcome inflateInto(const QByteArray &data, qint64 limit, QByteArray &out);
// The same, nothing on damage or when the limit would be passed.
std::optional<QByteArray> inflate(const QByteArray &data, qint64 limit);

bool looksLikeUtf16Le(const QByteArray &bytes);
bool looksLikeUtf16Be(const QByteArray &bytes);
QString decodeUtf16(const QByteArray &bytes, bool littleEndian);
bool isValidUtf8(const QByteArray &bytes);

// A decimal number as the import formats write one: sign, digits, a fraction
// and an exponent; nothing for any other text or a value that is not finite.
std::optional<double> readDecimal(const QString &text);
} // namespace chart_import

class ChartImportParser {
public:
    // The file's text; throws ChartImportException for an empty, oversized,
    // unreadable PDF, ".pld" binary or other binary file.
    static QString decodeBytesToText(const QByteArray &bytes, const QString &fileName);
    // One chart's birth data; throws ChartImportException when no chart is found.
    // `lookup` finds coordinates for a place the report names without them.
    static ImportedChartData parse(const QString &text, const QString &fileName, ChartImportFormat format,
                                   const ImportPlaceLookup &lookup = {});

    // Field readers of labelled text reports (also used by the tests).
    struct ParsedDate {
        int year = 0, month = 0, day = 0;
        int lineIndex = 0;
        bool operator==(const ParsedDate &) const = default;
    };
    struct Hms {
        int hour = 0, minute = 0, second = 0;
        bool operator==(const Hms &) const = default;
    };
    static QStringList splitLines(const QString &text);
    static QString extractName(const QStringList &lines, const QString &fileName);
    static std::optional<ParsedDate> extractDate(const QStringList &lines);
    static std::optional<Hms> extractTime(const QStringList &lines, int dateLineIndex);
    static QString extractPlace(const QStringList &lines);
    static std::optional<double> extractLatitude(const QStringList &lines, const QString &text);
    static std::optional<double> extractLongitude(const QStringList &lines, const QString &text);
    static std::optional<double> parseDmsCoordinate(const QString &text, bool isLongitude);
    // The zone a "Time Zone:" line states, with its sign read from the line or
    // the longitude; nothing when no line states one.
    static std::optional<double> extractTimezone(const QStringList &lines, double longitude);
    static QString extractAyanamsha(const QString &text);
    static QString extractGender(const QString &text);
    static std::optional<QString> nameFromFileName(const QString &fileName);

    // Pieces of the numeric and XML readings.
    static bool looksLikeJhdNumeric(const QStringList &lines);
    static double parseJhdSignedSexagesimal(const QString &text);
    static Hms parseJhdTimeLine(const QString &text);
    struct LocalDateTime {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        bool operator==(const LocalDateTime &) const = default;
    };
    static LocalDateTime julianDayToLocalDateTime(double jd);
    static QString decodeXmlEntities(const QString &text);
    static std::optional<QString> guessNearestPlace(double latitude, double longitude);
};

QString chartImportFormatName(ChartImportFormat format); // "auto", "jhora", "parasharaLight9"

} // namespace vt

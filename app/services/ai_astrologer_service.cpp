/*
 * Answers one question about one chart by trying sources in turn and keeping the first text that
 * isn't blank. askAstrologer drives the flow: it builds the chart context, looks in the cache,
 * then asks the predictive server, the generative model and the offline answers, translates the
 * result and stores it. The cache has two levels, a process-wide hash shared by all instances and
 * the preferences store, both holding the same small JSON text under the same key. A source that
 * fails leaves the answer empty, and that emptiness is what lets the next source run. Caching
 * comes after translation, so the language is part of the key.
 */
#include "services/ai_astrologer_service.h"

#include "build_config.h"
#include "services/http_client.h"
#include "services/ordered_json.h"
#include "services/preferences.h"
#include "services/secret_store.h"
#include "services/translation_service.h"
#include "utils/clock.h"
#include "utils/numeric.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

namespace vt {

namespace {
// Every service instance works on this one hash, which lives until the process ends. No lock
// guards it, so calls that reach it belong on one thread.
QHash<QString, QString> &memoryCache() {
    static QHash<QString, QString> cache; // key → stored entry text
    return cache;
}

// Keeps trailing zeros, so 77.5 with two decimals reads "77.50".
QString fixed(double v, int decimals) { return QString::number(roundTo(v, decimals), 'f', decimals); }

// "### …" blocks are English until translated; errors and notices are too.
QString emptyQuestionNotice() {
    return QStringLiteral("Please type a question about your chart, for example \"When will I get married?\"\n");
}

// The lord of house n counted from ascendant sign a, with the default when none.
// "Sun in H10 (Leo" of a placement; without the division's ascendant no house: "Sun (Leo".
QString placed(const ai::PlanetPlacement &p) {
    // The bracket stays open: callers append a dignity or deity where they have one, then close
    // it.
    return p.name + (p.house >= 1 ? QStringLiteral(" in H") + QString::number(p.house) : QString()) +
           QStringLiteral(" (") + p.vargaSign;
}

// Signs run from 1 to 12, so the sum is shifted to zero base, wrapped and shifted back. With
// ascendant 5 and house 10: 5 + 10 - 2 = 13, wrapped to 1, plus 1 gives sign 2. House 1 gives the
// ascendant sign itself. The title and fallback are read as Latin-1, so other characters would
// come out garbled.
QString houseLordLine(int a, int n, const char *title, const char *fallback) {
    const int s = posMod(a + n - 2, 12) + 1;
    QString lord = ai::signLord(s);
    if (lord.isEmpty()) lord = QString::fromLatin1(fallback);
    return QString::fromLatin1(title) + signNameOfNumber(s) + QStringLiteral(" (ruled by ") + lord +
           QStringLiteral(")");
}

// Rounds to whole minutes first, then splits, so the minutes part can't reach 60. The sign comes
// from the total, not from the hours, which keeps it for offsets under an hour: 5.5 gives
// "UTC+05:30" and -0.5 gives "UTC-00:30".
QString zoneOffsetText(double hours) {
    const int minutes = static_cast<int>(std::lround(hours * 60));
    const int a = std::abs(minutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 60, 2, 10, QLatin1Char('0'))
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

// The seams are moved into the member first, so the check has to read m_seams. An empty
// productBaseUrl is left empty, which turns the predictive server off.
AiAstrologerService::AiAstrologerService(Seams seams) : m_seams(std::move(seams)) {
    if (m_seams.modelBaseUrl.isEmpty()) m_seams.modelBaseUrl = QString::fromLatin1(build::kGenAiBaseUrl);
}

// The calendar date of this value decides how long a cached answer lasts; askAstrologer converts
// it to UTC for the chart context.
QDateTime AiAstrologerService::now() const {
    return m_seams.clock ? m_seams.clock->now() : QDateTime::currentDateTime();
}

// Entries in the preferences store stay, so the next readCache can load them back into memory.
void AiAstrologerService::clearMemoryCache() { memoryCache().clear(); }

// A key of up to eight characters shows bullets alone, since four visible characters would give
// away half of it or more. From nine characters on, the last four follow the bullets.
QString AiAstrologerService::maskedKey(const QString &key) {
    const QString k = key.trimmed();
    if (k.isEmpty()) return QString();
    return QStringLiteral("••••") + (k.size() > 8 ? k.right(4) : QString());
}

// Birth date and time, ascendant, question and language tell entries apart; name and place don't.
// Without input the first two fields are empty but keep their separators. Changing the order or
// format of any field makes entries already stored unreachable.
QString AiAstrologerService::cacheKey(const QString &question, const KundliResult &result,
                                      const std::optional<KundliInput> &input, const QString &language) {
    // The question's own words (case and spacing aside) pick the entry; long
    // questions are kept short in the key by their digest.
    const QString words = question.left(ai::kMaxQuestionLength).toLower().simplified();
    // Sixteen hex characters are 64 bits of the hash, used just to tell questions apart.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(words.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    // Rounds to a tenth of a degree: 12.34 becomes 12.3 and 12.36 becomes 12.4, so tiny
    // differences in the calculation mostly land on the same key.
    const double deg = std::floor(result.ascendantDegree * 10 + 0.5) / 10;
    return QString::fromLatin1(kCachePrefix) + QStringList{input ? input->dob : QString(), input ? input->tob : QString(),
                                                           QString::number(result.ascendantSignNo),
                                                           QString::number(deg, 'f', 1), digest, language}
                                                   .join(QLatin1Char('_'));
}

// Memory is asked first, then preferences. Text that isn't valid JSON parses to an empty object,
// so its answer is blank and it counts as a miss, not as an error.
std::optional<QString> AiAstrologerService::readCache(const QString &key) const {
    QString entry = memoryCache().value(key);
    if (entry.isEmpty() && m_seams.preferences) entry = m_seams.preferences->getString(key).value_or(QString());
    if (entry.isEmpty()) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(entry.toUtf8()).object();
    const QString answer = o.value(QStringLiteral("answer")).toString();
    const QString validOn = o.value(QStringLiteral("valid_on")).toString();
    if (answer.trimmed().isEmpty()) return std::nullopt;
    // A dated entry holds only on its own day. An expired one isn't removed here; the next
    // writeCache under the same key replaces it.
    if (!validOn.isEmpty() && validOn != now().date().toString(Qt::ISODate)) return std::nullopt;
    // Runs after the checks, so only an entry that is still valid moves up from preferences to
    // memory.
    memoryCache().insert(key, entry);
    return answer;
}

// Blank answers are not stored, as readCache would treat them as a miss anyway. The date is added
// only when usesToday is set; an entry without it never expires.
void AiAstrologerService::writeCache(const QString &key, const QString &answer, bool usesToday) {
    if (answer.trimmed().isEmpty()) return;
    json::Fields f{{QStringLiteral("answer"), answer}};
    if (usesToday) f.append({QStringLiteral("valid_on"), now().date().toString(Qt::ISODate)});
    const QString entry = QString::fromUtf8(json::writeFields(f));
    memoryCache().insert(key, entry);
    if (m_seams.preferences) m_seams.preferences->setString(key, entry);
}

// Collects the prompt as lines: fixed instructions, then birth data, chart placements and
// transits, with the question last. It expects a question already trimmed and cut to length, as
// askAstrologer does.
QString AiAstrologerService::modelPrompt(const QString &question, const KundliResult &result,
                                         const std::optional<KundliInput> &input, const ai::ChartContext &c) {
    const QString R = c.charts.related;
    const ai::VargaRow *row = ai::vargaRow(R);
    // A chart key without a table row stands in for its own name.
    const QString N = row ? row->name : R;
    QStringList l;
    l << QStringLiteral("You are a revered classical Vedic Astrologer (Jyotish Guru) trained in BPHS (Brihat Parashara Hora Shastra).")
      << QStringLiteral("CRITICAL PARASHARA METHODOLOGY & OUTPUT INSTRUCTION:")
      << QStringLiteral("1. CALCULATE & EXPLICITLY STATE PLANETARY POSTINGS FIRST:")
      << QStringLiteral("   - In Brihat Parashara Hora Shastra (BPHS), D9 (Navamsha) and D60 (Shashtiamsa) are the two most vital charts alongside D1 and the related divisional chart (") + R + QStringLiteral("):")
      << QStringLiteral("     • D9 confirms true inner dignity, stamina, and dharma (Vargottama, Exalted, Debilitated, Own Sign).")
      << QStringLiteral("     • D60 carries the highest vimsopaka weightage in BPHS, revealing the root karmic sanction and whether a planet is governed by a Saumya (benefic) or Krura (malefic) Shashtiamsa deity.")
      << QStringLiteral("   - Start your response with a prominent markdown section:")
      << QStringLiteral("     ### 🪐 Planetary Postings Calculated (as per Parashara)")
      << QStringLiteral("     1. D1 Birth Chart: Lagna, relevant House (10th for profession, 7th for marriage, 2nd/11th for wealth), its sign, its Lord, and WHERE that Lord is posted (House number and Sign), plus house occupants.")
      << QStringLiteral("     2. D9 Navamsha: D9 Lagna, where the primary Lord is posted in D9 with its Dignity, and key Kendra/Trikona postings.")
      << QStringLiteral("     3. ") + R + QStringLiteral(" (") + N + QStringLiteral("): Lagna sign, where the primary Lord is posted in ") + R + QStringLiteral(", and key Kendra/Trikona postings.")
      << QStringLiteral("     4. D60 Shashtiamsa: D60 Lagna Deity & nature, and exact D60 house, sign, and Shashtiamsa Deity (with Saumya/Krura nature) for the primary Lord and key planets.")
      << QStringLiteral("2. WRITE THE PARASHARI PREDICTION DIRECTLY DERIVED FROM THIS 4-CHART SYNTHESIS:")
      << QStringLiteral("   - For example, if asked for \"Top 3 Professional area for me\", list and detail 3 distinct career domains. For EACH domain, explain the prediction citing the calculated postings in D1, D9, D10, and D60 deities.")
      << QStringLiteral("   - For marriage or other questions, explain the prediction directly citing D1, D9, and D60 placements.")
      << QStringLiteral("3. TIMING & TRANSITS (GOCHAR):")
      << QStringLiteral("   - Provide a realistic timing window referencing current Jupiter and Saturn transits.")
      << QStringLiteral("4. PARASHARI VEDIC REMEDIES:")
      << QStringLiteral("   - Provide 2 to 3 targeted practical remedies for the primary house lord, Sun, and D60 karmic mitigation.")
      << QStringLiteral("Tone: Revered Jyotish Guru, authoritative, inspiring, well-structured with clear markdown headings.")
      << QString() << QStringLiteral("--- NATIVE CHART DATA ---");
    // Without input the birth lines are left out and the chart data follows directly.
    if (input) {
        l << QStringLiteral("Native: ") + input->name + QStringLiteral(", DOB: ") + input->dob + QStringLiteral(", Time: ") +
                 input->tob;
        l << QStringLiteral("Place: ") + input->place + QStringLiteral(" (Lat: ") + fixed(input->latitude, 2) +
                 QStringLiteral("°, Lon: ") + fixed(input->longitude, 2) + QStringLiteral("°)");
        // A longitude of exactly 0 yields no correction line.
        if (input->longitude != 0) {
            // Against the meridian of the chart's own zone.
            const double meridian = input->timezone * 15.0;
            // The earth turns one degree in 240 seconds. For longitude 77.125 and zone 5.5 the
            // meridian is 82.5, the difference -5.375 degrees and the correction -1290 seconds,
            // printed as "-21m 30s".
            const double corr = (input->longitude - meridian) * 240.0;
            const double a = std::fabs(corr);
            // Minutes and seconds come from the absolute value, because flooring a negative number
            // would round away from zero; the sign is written separately.
            l << QStringLiteral("Vedic Local Time Correction (LMT): ") + (corr >= 0 ? QStringLiteral("+") : QStringLiteral("-")) +
                     QString::number(static_cast<int>(std::floor(a / 60))) + QStringLiteral("m ") +
                     QString::number(static_cast<int>(std::floor(std::fmod(a, 60)))) +
                     QStringLiteral("s from the standard meridian of ") + zoneOffsetText(input->timezone) +
                     QStringLiteral(" (") + numText(meridian).remove(QRegularExpression(QStringLiteral("\\.0$"))) +
                     QStringLiteral("°E)");
        }
    }
    const int A = result.ascendantSignNo;
    l << QStringLiteral("D1 Lagna: ") + result.ascendantSign + QStringLiteral(" (H1)");
    l << houseLordLine(A, 10, "10th House (Karma): ", "Sun");
    l << houseLordLine(A, 7, "7th House (Marriage): ", "Venus");
    l << houseLordLine(A, 2, "2nd House (Dhana): ", "Venus") + QStringLiteral(" | ") +
             houseLordLine(A, 11, "11th House (Labha): ", "Jupiter");
    QStringList d1, d9, rel, d60;
    for (const ai::PlanetPlacement &p : c.d1.planets)
        d1 << placed(p) + QStringLiteral(")");
    for (const ai::PlanetPlacement &p : c.d9.planets)
        d9 << placed(p) +
                  (p.d9Dignity.isEmpty() ? QString() : QStringLiteral(" - ") + p.d9Dignity) + QStringLiteral(")");
    // Filters the related chart's line only, by exact name; the D1, D9 and D60 lines list every
    // placement they are given.
    static const QStringList key{"Sun", "Saturn", "Jupiter", "Mercury", "Mars", "Venus", "Moon", "Rahu", "Ketu"};
    for (const ai::PlanetPlacement &p : c.related.planets)
        if (key.contains(p.name))
            rel << placed(p) + QStringLiteral(")");
    // A missing deity or nature prints a dash, so each entry keeps the same shape.
    for (const ai::PlanetPlacement &p : c.d60.planets)
        d60 << placed(p) + QStringLiteral(", Deity: ") + (p.d60Deity.isEmpty() ? QStringLiteral("—") : p.d60Deity) +
                   QStringLiteral(" [") + (p.d60Nature.isEmpty() ? QStringLiteral("—") : p.d60Nature) + QStringLiteral("])");
    // The literal word fills in for a missing ascendant, D60 detail or transit, so no line loses
    // its structure.
    const QString null = QStringLiteral("null");
    const auto lagnaOf = [&](const ai::Placements &p) { return p.ascendantSign.isEmpty() ? null : p.ascendantSign; };
    l << QStringLiteral("D1 Planetary Postings: ") + d1.join(QStringLiteral(", "));
    l << QStringLiteral("D9 Navamsha (Inner Dignity & Dharma): Lagna ") + lagnaOf(c.d9) + QStringLiteral(", Placements: ") +
             d9.join(QStringLiteral(", "));
    l << QStringLiteral("Evaluated Related Divisional Chart (") + R + QLatin1Char(' ') + N + QStringLiteral("): Lagna ") +
             lagnaOf(c.related);
    l << R + QStringLiteral(" key placements: ") + rel.join(QStringLiteral(", "));
    l << QStringLiteral("D60 Shashtiamsa (Root Karma & Seed Destiny - Highest BPHS Weightage): Lagna ") + lagnaOf(c.d60) +
             QStringLiteral(", Lagna Deity: ") + (c.d60.d60Info ? c.d60.d60Info->ascendantDeity : null) + QStringLiteral(" (") +
             (c.d60.d60Info ? c.d60.d60Info->nature : null) + QStringLiteral("), Planetary Deities: ") + d60.join(QStringLiteral(", "));
    // Either lookup can come back null, hence the tests before the signs are read.
    const ai::TransitPlanet *j = c.transits.planet(QStringLiteral("Jupiter"));
    const ai::TransitPlanet *s = c.transits.planet(QStringLiteral("Saturn"));
    l << QStringLiteral("Live Transits: Jupiter is in ") + (j ? j->sign : null) + QStringLiteral(", Saturn is in ") +
             (s ? s->sign : null);
    l << QString() << QStringLiteral("USER INQUIRY: \"") + question + QStringLiteral("\"");
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The parameters are taken by value because the coroutine can suspend: its frame then owns the
// copies, while references could outlive the caller's objects.
QCoro::Task<AiChartAnswer> AiAstrologerService::askAstrologer(QString activeChartKey, std::optional<KundliInput> input,
                                                              QString question, KundliResult result) {
    // Trimming comes first so that leading blanks don't use up the length limit.
    question = question.trimmed().left(ai::kMaxQuestionLength);
    const QDateTime nowUtc = now().toUTC();
    // Built before the early returns, since even a notice carries the chart keys in its result.
    const ai::ChartContext ctx = ai::buildChartContext(question, activeChartKey, result, nowUtc);
    AiChartAnswer out{QString(), ctx.charts.active, ctx.charts.related, ctx.charts.consulted, ctx.charts.evaluated};
    // Both notices return before the cache and the network, so they are never stored or sent.
    if (question.isEmpty()) {
        out.answer = emptyQuestionNotice();
        co_return out;
    }
    if (const auto notice = ai::unreadableChartNotice(result)) {
        out.answer = *notice;
        co_return out;
    }
    // Read once, so the cache key and the translation agree even if the language changes while a
    // request is pending.
    const QString lang = m_seams.translation ? m_seams.translation->currentLang() : QStringLiteral("en");
    const QString key = cacheKey(question, result, input, lang);
    // A hit is already in the right language, as entries are written after translation.
    if (const auto hit = readCache(key)) {
        out.answer = *hit;
        co_return out;
    }

    QString answer;
    // Remote answers draw on the current transits, so they count as valid for today only. The
    // offline answer alone can change this.
    bool usesToday = true;
    if (m_seams.http && !m_seams.productBaseUrl.isEmpty()) {
        const QByteArray body = ai::predictivePayload(ctx.d60, ctx.d9, question, result, ctx.transits);
        const HttpResponse r = co_await m_seams.http->postJson(
            QUrl(m_seams.productBaseUrl + QStringLiteral("/api/vedic_predictive_ai.php")), body,
            m_seams.predictiveTimeoutMs);
        if (r.error == HttpResponse::Error::None && r.status == 200) {
            const QJsonObject o = QJsonDocument::fromJson(r.body).object();
            const QJsonValue a = o.value(QStringLiteral("answer"));
            // The flag must be a real JSON true; 1 or "true" fails the comparison and leaves the
            // answer empty, which moves on to the next source.
            if (o.value(QStringLiteral("success")) == QJsonValue(true) && a.isString()) answer = a.toString().trimmed();
        }
    }
    if (answer.isEmpty() && m_seams.http && m_seams.secrets) {
        const QString apiKey = (co_await m_seams.secrets->read(QString::fromLatin1(kModelKeySecret))).value_or(QString()).trimmed();
        // A missing or blank key skips the model without a request.
        if (!apiKey.isEmpty()) {
            json::Fields part{{QStringLiteral("text"), modelPrompt(question, result, input, ctx)}};
            // Only the prompt goes through writeFields, which supplies the inner object's braces;
            // the rest is fixed text, so its brackets must be kept balanced by hand.
            const QByteArray body = "{\"contents\":[{\"parts\":[" + json::writeFields(part) +
                                    "]}],\"generationConfig\":{\"temperature\":0.3,\"maxOutputTokens\":750}}";
            // The key travels in its header, never in the address, so no log of addresses holds it.
            HeaderList headers;
            headers.append({QByteArrayLiteral("x-goog-api-key"), apiKey.toUtf8()});
            const HttpResponse r = co_await m_seams.http->postJson(
                QUrl(m_seams.modelBaseUrl + QStringLiteral("/v1beta/models/gemini-1.5-flash:generateContent")), body,
                m_seams.modelTimeoutMs, headers);
            if (r.error == HttpResponse::Error::None && r.status == 200) {
                // Indexing a missing level yields an undefined value instead of failing, so one
                // isString test covers every malformed reply. Only the first part of the first
                // candidate is used.
                const QJsonValue t = QJsonDocument::fromJson(r.body)
                                         .object()
                                         .value(QStringLiteral("candidates"))[0][QStringLiteral("content")]
                                                                                [QStringLiteral("parts")][0][QStringLiteral("text")];
                if (t.isString()) answer = t.toString().trimmed();
            }
        }
    }
    // The last source needs no network; it also reports through usesToday whether its text depends
    // on the date.
    if (answer.isEmpty()) answer = ai::offlineAnswer(ctx.offline(question, result), &usesToday);

    // Applies to whichever source answered. A blank translation keeps the untranslated text.
    if (m_seams.translation && lang != QLatin1String("en") && !answer.isEmpty()) {
        const QString translated = co_await m_seams.translation->t(answer, lang);
        if (!translated.trimmed().isEmpty()) answer = translated;
    }
    writeCache(key, answer, usesToday);
    out.answer = answer;
    co_return out;
}

} // namespace vt

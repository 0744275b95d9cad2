// The chart readers: whatever a chart file holds, fromJson reads it without
// failing, and what toJson writes reads back as the same record. Birth data
// has no reader of its own: its writers must give JSON with the same keys.
#include "fuzz_check.h"
#include "models/kundli_model.h"
#include "utils/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                                              static_cast<qsizetype>(size)));
    const QJsonValue value = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());

    const KundliResult result = KundliResult::fromJson(value);
    FUZZ_CHECK(KundliResult::fromJson(result.toJson()) == result);
    FUZZ_CHECK(!QJsonDocument::fromJson(result.toJsonText()).isNull());

    const QJsonObject o = doc.object();
    KundliInput input;
    input.name = json::text(o, {"name"});
    input.dob = json::text(o, {"dob"});
    input.tob = json::text(o, {"tob"});
    input.place = json::text(o, {"place"});
    input.latitude = json::real(o, {"lat"});
    input.longitude = json::real(o, {"lon"});
    input.gender = json::text(o, {"gender"});
    input.timezone = json::real(o, {"timezone"});
    if (o.contains(QStringLiteral("birth_dob")))
        input = input.relocateTo(json::text(o, {"birth_dob"}), json::text(o, {"birth_place"}),
                                 json::text(o, {"birth_timezone_name"}), json::text(o, {"birth_tob"}),
                                 json::real(o, {"birth_lat"}), json::real(o, {"birth_lon"}),
                                 json::real(o, {"birth_timezone"}));
    const QJsonDocument text = QJsonDocument::fromJson(input.toJsonText());
    FUZZ_CHECK(text.isObject());
    FUZZ_CHECK(text.object().keys() == input.toJson().keys());
    return 0;
}

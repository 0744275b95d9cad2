#include "screens/home_navigation.h"

#include <QStringList>

namespace vt::nav {

const QHash<QString, int> &resultTabKeys() {
    static const QHash<QString, int> keys = {
        {QStringLiteral("chart"), 0},
        {QStringLiteral("houses"), 0},
        {QStringLiteral("person_details"), 1},
        {QStringLiteral("transit"), 2},
        {QStringLiteral("gochar"), 2},
        {QStringLiteral("planets"), 3},
        {QStringLiteral("nakshatras"), 3},
        {QStringLiteral("moon_sign"), 4},
        {QStringLiteral("sun_chart"), 5},
        {QStringLiteral("sudarshan_chakra"), 6},
        {QStringLiteral("special_lagnas"), 7},
        {QStringLiteral("dashas"), 8},
        {QStringLiteral("dasha"), 8},
        {QStringLiteral("moola_dashas"), 9},
        {QStringLiteral("arudha_lagna"), 10},
        {QStringLiteral("kp_chart"), 12},
        {QStringLiteral("kp"), 12},
        {QStringLiteral("lal_kitab"), 13},
        {QStringLiteral("lalkitab"), 13},
        {QStringLiteral("varshphal"), 14},
        {QStringLiteral("tajika"), 14},
        {QStringLiteral("medical"), 15},
        {QStringLiteral("medical_astrology"), 15},
        {QStringLiteral("yogas"), 16},
        {QStringLiteral("dosh"), 17},
        {QStringLiteral("doshas"), 17},
        {QStringLiteral("predictions"), 18},
        {QStringLiteral("remedies"), 19},
        {QStringLiteral("karma_alignment"), 19},
        {QStringLiteral("karma_remedies"), 19},
        {QStringLiteral("strengths"), 20},
        {QStringLiteral("ashtakavarga"), 21},
        {QStringLiteral("sade_sati"), 22},
        {QStringLiteral("deities"), 23},
    };
    return keys;
}

RouteStream &RouteStream::instance() {
    static RouteStream *s = new RouteStream; // process-wide, never released
    return *s;
}

} // namespace vt::nav

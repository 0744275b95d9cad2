/*
 * Turns an icon name into the one-character string that shows it in the Material Icons font, and
 * supplies that font. Both glyph() and has() go through find(), which drops a style suffix and
 * searches a fixed, sorted name table, so neither depends on the font being loaded. font() calls
 * ensureFont() first and then names the family. Text from glyph() has to be drawn in that font,
 * since its code points lie in the Unicode private use area and carry no meaning of their own.
 */
#include "scenes/icon_glyphs.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>

namespace vt::icons {

namespace {
// Generated from the Material Icons font code points (fonts-material-design-icons-iconfont).
struct IconCode { const char *name; char16_t code; };
// find() runs a binary search here, so entries must stay in strcmp order, each name once. The
// underscore sorts before lowercase letters and a name before its own extensions: light_mode
// stands ahead of lightbulb, and star, star_half, stars follow in that order. A misplaced entry
// can become impossible to find. Names go in without a style suffix, since baseName() removes one
// before the search.
constexpr IconCode kIconCodes[] = {
    {"access_time", 0xe192},
    {"account_balance", 0xe84f},
    {"account_balance_wallet", 0xe850},
    {"account_circle", 0xe853},
    {"account_tree", 0xe97a},
    {"add", 0xe145},
    {"adjust", 0xe39e},
    {"all_inclusive", 0xeb3d},
    {"analytics", 0xef3e},
    {"apps", 0xe5c3},
    {"arrow_back", 0xe5c4},
    {"arrow_drop_down", 0xe5c5},
    {"arrow_forward", 0xe5c8},
    {"arrow_forward_ios", 0xe5e1},
    {"arrow_upward", 0xe5d8},
    {"auto_awesome", 0xe65f},
    {"auto_fix_high", 0xe663},
    {"auto_graph", 0xe4fb},
    {"auto_stories", 0xe666},
    {"badge", 0xea67},
    {"balance", 0xeaf6},
    {"bedtime", 0xef44},
    {"blur_circular", 0xe3a2},
    {"bolt", 0xea0b},
    {"bookmark_border", 0xe867},
    {"border_all", 0xe228},
    {"brightness_3", 0xe3a8},
    {"cached", 0xe86a},
    {"cake", 0xe7e9},
    {"calculate", 0xea5f},
    {"calendar_month", 0xebcc},
    {"calendar_today", 0xe935},
    {"campaign", 0xef49},
    {"cancel", 0xe5c9},
    {"change_circle", 0xe2e7},
    {"change_history", 0xe86b},
    {"check", 0xe5ca},
    {"check_circle", 0xe86c},
    {"chevron_left", 0xe5cb},
    {"chevron_right", 0xe5cc},
    {"child_care", 0xeb41},
    {"circle", 0xef4a},
    {"clear", 0xe14c},
    {"close", 0xe5cd},
    {"close_fullscreen", 0xf1cf},
    {"cloud", 0xe2bd},
    {"compare_arrows", 0xe915},
    {"content_copy", 0xe14d},
    {"dark_mode", 0xe51c},
    {"dashboard", 0xe871},
    {"delete_outline", 0xe92e},
    {"description", 0xe873},
    {"desktop_windows", 0xe30c},
    {"devices", 0xe1b1},
    {"diamond", 0xead5},
    {"directions_car", 0xe531},
    {"donut_large", 0xe917},
    {"download", 0xf090},
    {"eco", 0xea35},
    {"edit", 0xe3c9},
    {"emoji_events", 0xea23},
    {"error_outline", 0xe001},
    {"event_repeat", 0xeb7b},
    {"expand_less", 0xe5ce},
    {"expand_more", 0xe5cf},
    {"explore", 0xe87a},
    {"family_restroom", 0xf1a2},
    {"favorite", 0xe87d},
    {"favorite_border", 0xe87e},
    {"female", 0xe590},
    {"file_upload", 0xe2c6},
    {"filter_center_focus", 0xe3dc},
    {"fitness_center", 0xeb43},
    {"folder_open", 0xe2c8},
    {"folder_shared", 0xe2c9},
    {"format_quote", 0xe244},
    {"gavel", 0xe90e},
    {"grain", 0xe3ea},
    {"grid_on", 0xe3ec},
    {"grid_view", 0xe9b0},
    {"handshake", 0xebcb},
    {"headset_mic", 0xe311},
    {"healing", 0xe3f3},
    {"health_and_safety", 0xe1d5},
    {"help_outline", 0xe8fd},
    {"highlight", 0xe25f},
    {"highlight_off", 0xe888},
    {"history", 0xe889},
    {"history_edu", 0xea3e},
    {"home", 0xe88a},
    {"home_filled", 0xe9b2},
    {"hourglass_bottom", 0xea5c},
    {"hourglass_top", 0xea5b},
    {"house", 0xea44},
    {"hub", 0xe9f4},
    {"info", 0xe88e},
    {"info_outline", 0xe88f},
    {"insights", 0xf092},
    {"keyboard_arrow_down", 0xe313},
    {"language", 0xe894},
    {"laptop_mac", 0xe320},
    {"light_mode", 0xe518},
    {"lightbulb", 0xe0f0},
    {"link", 0xe157},
    {"local_fire_department", 0xef55},
    {"location_city", 0xe7f1},
    {"location_on", 0xe0c8},
    {"lock", 0xe897},
    {"login", 0xea77},
    {"logout", 0xe9ba},
    {"mail", 0xe158},
    {"male", 0xe58e},
    {"medical_services", 0xf109},
    {"menu", 0xe5d2},
    {"menu_book", 0xea19},
    {"military_tech", 0xea3f},
    {"more_vert", 0xe5d4},
    {"music_note", 0xe405},
    {"my_location", 0xe55c},
    {"navigation", 0xe55d},
    {"nightlight", 0xf03d},
    {"nightlight_round", 0xef5e},
    {"nights_stay", 0xea46},
    {"notifications", 0xe7f4},
    {"notifications_active", 0xe7f7},
    {"offline_bolt", 0xe932},
    {"open_in_full", 0xf1ce},
    {"open_in_new", 0xe89e},
    {"park", 0xea63},
    {"pause", 0xe034},
    {"payments", 0xef63},
    {"person", 0xe7fd},
    {"person_add", 0xe7fe},
    {"person_outline", 0xe7ff},
    {"person_pin", 0xe55a},
    {"person_search", 0xf106},
    {"phone_android", 0xe324},
    {"pie_chart", 0xe6c4},
    {"play_arrow", 0xe037},
    {"play_circle_filled", 0xe038},
    {"print", 0xe8ad},
    {"privacy_tip", 0xf0dc},
    {"psychology", 0xea4a},
    {"psychology_alt", 0xf8ea},
    {"public", 0xe80b},
    {"public_off", 0xf1ca},
    {"radar", 0xf04e},
    {"radio_button_checked", 0xe837},
    {"refresh", 0xe5d5},
    {"remove", 0xe15b},
    {"report", 0xe160},
    {"restart_alt", 0xf053},
    {"save", 0xe161},
    {"schedule", 0xe8b5},
    {"school", 0xe80c},
    {"search", 0xe8b6},
    {"search_off", 0xea76},
    {"self_improvement", 0xea78},
    {"send", 0xe163},
    {"share", 0xe80d},
    {"shield", 0xe9e0},
    {"shield_moon", 0xeaa9},
    {"show_chart", 0xe6e1},
    {"smart_toy", 0xf06c},
    {"spa", 0xeb4c},
    {"star", 0xe838},
    {"star_half", 0xe839},
    {"stars", 0xe8d0},
    {"stop", 0xe047},
    {"swap_horiz", 0xe8d4},
    {"sync", 0xe627},
    {"system_update", 0xe62a},
    {"table_chart", 0xe265},
    {"temple_hindu", 0xeaaf},
    {"timelapse", 0xe422},
    {"timeline", 0xe922},
    {"timer", 0xe425},
    {"touch_app", 0xe913},
    {"track_changes", 0xe8e1},
    {"translate", 0xe8e2},
    {"tune", 0xe429},
    {"upload", 0xf09b},
    {"upload_file", 0xe9fc},
    {"verified", 0xef76},
    {"view_module", 0xe8f0},
    {"visibility", 0xe8f4},
    {"visibility_off", 0xe8f5},
    {"volume_up", 0xe050},
    {"volunteer_activism", 0xea70},
    {"vpn_key", 0xe0da},
    {"warning", 0xe002},
    {"wb_cloudy", 0xe42d},
    {"wb_sunny", 0xe430},
    {"wb_twilight", 0xe1c6},
    {"work", 0xe8f9},
    {"workspaces", 0xe1a0},
};

// At most one suffix comes off, and only at the end: star_half_rounded becomes star_half. The
// table's delete_outline keeps its ending, because _outline is not _outlined. A name that is
// nothing but a suffix becomes empty, which matches no entry.
QString baseName(QStringView name) {
    for (const auto suffix : {u"_rounded", u"_outlined", u"_sharp"}) {
        const QStringView s(suffix);
        if (name.endsWith(s)) return name.chopped(s.size()).toString();
    }
    return name.toString();
}

// The result points into the static table, so it stays valid for the whole run and is not to be
// freed; null means the name is unknown.
const IconCode *find(QStringView name) {
    const QByteArray key = baseName(name).toLatin1();
    const auto *end = std::end(kIconCodes);
    const auto *it = std::lower_bound(std::begin(kIconCodes), end, key, [](const IconCode &c, const QByteArray &k) {
        return std::strcmp(c.name, k.constData()) < 0;
    });
    // For an absent name the search stops at a neighbour: star_b lands on star_half, and only the
    // equality test rejects it. The end check has to come first, because a key that sorts after
    // workspaces leaves no entry to read.
    if (it != end && key == it->name) return it;
    return nullptr;
}
} // namespace

void ensureFont() {
    static bool done = false;
    if (done) return;
    // Set before the search, so a machine without the font pays for one failed lookup and not for
    // one at each font() call. This function does not look again until the program restarts.
    done = true;
    // QFontDatabase needs a QGuiApplication, so the first call has to come after that object
    // exists.
    if (QFontDatabase::families().contains(QStringLiteral("Material Icons"))) return;
    // The system's icon font package, wherever the platform keeps shared data.
    for (const char *path : {"fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
                             "fonts/woff/material-design-icons-iconfont/MaterialIcons-Regular.woff2"}) {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(path));
        // locate() gives an empty string when no shared data directory holds the file, and
        // addApplicationFont() gives -1 when it cannot load it; either way the loop moves on to
        // the next path. If both paths fail, font() still returns a QFont with this family name
        // and Qt substitutes another font.
        if (!file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0) return;
    }
}

QString glyph(QStringView name) {
    const IconCode *c = find(name);
    // A code is a single UTF-16 unit, so the string for a known icon has length one.
    return c ? QString(QChar(c->code)) : QString();
}

// Answers from the name table alone: true does not mean that the font was found on this machine.
bool has(QStringView name) { return find(name) != nullptr; }

// pixelSize must be above zero; Qt ignores other values with a warning.
QFont font(int pixelSize) {
    ensureFont();
    QFont f(QStringLiteral("Material Icons"));
    f.setPixelSize(pixelSize);
    // Without this, Qt would take a glyph missing from the chosen font out of some other font, and
    // at a private use code point that could be an unrelated picture.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace vt::icons

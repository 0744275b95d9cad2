// What the profile tab shows: its model and entry tables, computed from the account state.
#include "screens/tabs/profile_tab.h"

#include "screens/settings/language_settings_screen.h"
#include "utils/app_theme.h"
#include "utils/json_read.h"

namespace vt {

namespace profile_tab {

namespace {
// The fallback comes back both when there is no birth data and when the value under the key has no
// text form, so callers pick what absence looks like: a dash for the signs, an empty string for
// date and place.
QString textOr(const std::optional<QJsonObject> &o, const char *key, const QString &fallback) {
    if (!o) return fallback;
    return json::textForm(o->value(QLatin1String(key))).value_or(fallback);
}
} // namespace

// Works from the account view and the language table alone and writes its fixed texts in English,
// leaving translation to the widgets. Later fields build on earlier ones, so displayName comes
// before initial, and date and place before the chip.
Model model(const AccountView &a) {
    Model m;
    m.loggedIn = a.loggedIn;
    m.displayName = a.loggedIn ? a.username : QStringLiteral("Guest User");
    m.initial = m.displayName.left(1).toUpper();
    // Guest is tested first, so an e-mail still held in the account view is not shown to a guest.
    m.accountLine = !a.loggedIn                ? QStringLiteral("Guest Astrologer (Unregistered)")
                    : a.email.isEmpty()        ? QStringLiteral("Synchronized Astrologer")
                                               : a.email;
    // Without a chart the signs stay open: fixed signs would read as the user's own.
    static const QString unknown = QStringLiteral("\u2014");
    m.sun = textOr(a.birthData, "sun_sign", unknown);
    m.moon = textOr(a.birthData, "moon_sign", unknown);
    m.ascendant = textOr(a.birthData, "ascendant_sign", unknown);
    // Empty rather than a dash, because the chip below is decided by emptiness.
    m.dob = textOr(a.birthData, "dob", QString());
    m.place = textOr(a.birthData, "place", QString());
    m.placeChip = !m.dob.isEmpty() || !m.place.isEmpty();
    // With place Pune and no date the text is "Pune"; with a date alone it is "India • " and the
    // date. With neither it would be "India", but placeChip is false then and the desktop card
    // leaves the chip out.
    m.placeChipText = (m.place.isEmpty() ? QStringLiteral("India") : m.place) +
                      (m.dob.isEmpty() ? QString() : QStringLiteral(" • ") + m.dob);
    m.signsLine = m.moon + QStringLiteral(" Moon • ") + m.sun + QStringLiteral(" Sun");
    m.ascendantLine = m.ascendant + QStringLiteral(" Ascendant");
    // A language code without a native name in the table falls back to English. The desktop card
    // cuts the first eight characters off this text, so it must go on starting with "Language".
    m.languageCard = QStringLiteral("Language (") +
                     LanguageTable::nativeName(a.languageCode).value_or(QStringLiteral("English")) + QLatin1Char(')');
    m.languageChip = a.languageName;
    return m;
}

// Subtitle of the dedication entry in both support lists, which keeps the wording the same on the
// desktop and the narrow page.
QString dedicationLine() { return QStringLiteral("Dedicated to Lord Hanuman Ji & our two respected mentors"); }

// The grid is filled in this order, row by row. The model is needed for one entry: the language
// card's title carries the current language's native name.
QList<Entry> vaultEntries(const Model &m) {
    return {
        {QStringLiteral("folder_open"), QStringLiteral("Saved Kundlis Vault"), QStringLiteral("Manage charts & family horoscopes"), Action::SavedCharts, AppTheme::primary},
        {QStringLiteral("psychology_alt"), QStringLiteral("Horary & Prashna (KP)"), QStringLiteral("1-249 KP Prashna divine query engine"), Action::Horary, AppTheme::violet},
        {QStringLiteral("public"), QStringLiteral("Transit & Gochara Tool"), QStringLiteral("Real-time planetary transits & Sade Sati"), Action::Transit, AppTheme::skyBright},
        {QStringLiteral("favorite"), QStringLiteral("Kundli Match Making"), QStringLiteral("36-Gun Ashta-Koota Milan analysis"), Action::MatchMaking, AppTheme::pink},
        {QStringLiteral("calendar_month"), QStringLiteral("Panchang & Muhurat"), QStringLiteral("Daily Tithi, Nakshatra, Yoga & Choghadiya"), Action::Panchang, AppTheme::amber},
        {QStringLiteral("translate"), m.languageCard, QStringLiteral("18+ Indian & global languages supported"), Action::Language, AppTheme::success},
    };
}

QList<Entry> supportEntries() {
    return {
        {QStringLiteral("help_outline"), QStringLiteral("Help & Astrological FAQ"), QStringLiteral("Calculations, dasha & rules guide"), Action::HelpFaq, AppTheme::skyBright},
        {QStringLiteral("volunteer_activism"), QStringLiteral("Dedication & Mentors Tribute"), dedicationLine(), Action::Dedication, AppTheme::amber},
        {QStringLiteral("info_outline"), QStringLiteral("About Veltrana"), QStringLiteral("100% Free Seva Mission & Vision"), Action::About, AppTheme::primary},
        {QStringLiteral("privacy_tip"), QStringLiteral("Strict Privacy Policy"), QStringLiteral("Strict privacy of personal birth data"), Action::Privacy, AppTheme::success},
        {QStringLiteral("gavel"), QStringLiteral("Terms of Service"), QStringLiteral("Vedic Shastra & usage agreement"), Action::Terms, AppTheme::maroonText},
    };
}

// No tint is given, so Entry's default applies; the menu rows draw their icons in the primary
// colour without reading it. The language title is the bare word, as its row shows the current
// language in a chip.
QList<Entry> mobileAccountEntries() {
    return {
        {QStringLiteral("edit"), QStringLiteral("Edit Profile"), QStringLiteral("Update your personal details"), Action::Edit},
        {QStringLiteral("folder_open"), QStringLiteral("Saved Kundlis"), QStringLiteral("View and manage your saved charts"), Action::SavedCharts},
        {QStringLiteral("favorite"), QStringLiteral("Match Making (Milan)"), QStringLiteral("36-Gun Vedic Ashta-Koota matching"), Action::MatchMaking},
        {QStringLiteral("public"), QStringLiteral("Transit & Gochara"), QStringLiteral("Real-time planetary transits"), Action::Transit},
        {QStringLiteral("translate"), QStringLiteral("Language"), QStringLiteral("Choose your preferred language"), Action::Language},
    };
}

// The same five actions as supportEntries(), in another order and with partly different titles, so
// a title taken from the desktop page may not match here.
QList<Entry> mobileSupportEntries() {
    return {
        {QStringLiteral("help_outline"), QStringLiteral("Help & FAQ"), QStringLiteral("Find answers to common questions"), Action::HelpFaq},
        {QStringLiteral("privacy_tip"), QStringLiteral("Privacy Policy"), QStringLiteral("How we protect your information"), Action::Privacy},
        {QStringLiteral("gavel"), QStringLiteral("Terms of Service"), QStringLiteral("Read our terms and conditions"), Action::Terms},
        {QStringLiteral("volunteer_activism"), QStringLiteral("Dedication & Divine Blessings"), dedicationLine(), Action::Dedication},
        {QStringLiteral("info_outline"), QStringLiteral("About Veltrana"), QStringLiteral("Our mission, vision and free astrology seva"), Action::About},
    };
}

} // namespace profile_tab

} // namespace vt

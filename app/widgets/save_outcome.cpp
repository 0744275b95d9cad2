/*
 * Puts the result of a save into one line of text and a colour. The local outcome comes first, the
 * server's follows only if a server copy was requested, and the colour weighs both.
 */
#include "widgets/save_outcome.h"

#include "services/api_service.h"
#include "utils/app_theme.h"

namespace vt {

SaveOutcomeView saveOutcomeView(const VaultSaveResult &r, const std::function<QString(const QString &)> &tr) {
    const auto phrase = [&tr](const char *english) {
        const QString e = QString::fromUtf8(english);
        return tr ? tr(e) : e;
    };
    SaveOutcomeView v;
    v.savedLocally = r.savedLocally;
    v.text = r.savedLocally ? phrase("Saved on this computer")
                            : phrase("Could not save on this computer:") + QLatin1Char(' ') + r.localError;
    bool serverKept = false;
    if (r.serverRequested) {
        // An absent error means success, so the error is read only where it exists.
        serverKept = !r.serverError;
        v.text += QStringLiteral(" · ")
                  + (serverKept ? phrase("Server copy saved")
                                : phrase("Server copy failed:") + QLatin1Char(' ') + *r.serverError);
    }
    // Amber means just one of two wanted copies was kept; danger means none was. A server copy
    // nobody requested does not count against a local save.
    if (r.savedLocally) v.colour = !r.serverRequested || serverKept ? AppTheme::success : AppTheme::amberText;
    else v.colour = serverKept ? AppTheme::amberText : AppTheme::danger;
    return v;
}

} // namespace vt

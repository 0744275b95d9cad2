#pragma once
#include "models/kundli_model.h"
#include "services/local_kundli_calculator.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The relocation dialog's rules: the selected place, the custom coordinates,
// the quick-select places, the preview of the moved chart, and what applying
// answers. The birth instant and the natal chart stay the base of every move.
namespace vt::relocation {

struct Selection {
    QString place;
    double latitude = 0, longitude = 0;
    double zone = 5.5;
    QString zoneName;
    bool zoneGiven = false; // typed in the custom fields; otherwise the place's offset at the birth instant
    bool operator==(const Selection &) const = default;
};

struct QuickPlace {
    QString city, state, country;
    double latitude, longitude, zone;
    QString zoneName;
    QString displayName() const;
    Selection selection() const;
};
const QList<QuickPlace> &quickPlaces();
// A chip is lit when the selection lies within 0.02° of its place in both coordinates.
bool chipLit(const Selection &selection, const QuickPlace &place);

// The selection of a place map of the atlas ("display_name", "lat", "lon", "timezone", "timezone_name").
Selection selectionOfPlace(const QJsonObject &place);
// The selection the dialog starts from: the input's current place.
Selection selectionOfInput(const KundliInput &input);

// The custom panel's four texts: nothing when a value does not read or lies out of
// range (latitude ±90, longitude ±180, zone ±14 hours, bounds included).
std::optional<Selection> customSelection(const QString &name, const QString &latitude, const QString &longitude,
                                         const QString &zoneHours);
// The custom fields as filled from a selection: name, latitude, longitude, zone hours.
struct CustomTexts {
    QString name, latitude, longitude, zone;
    bool operator==(const CustomTexts &) const = default;
};
CustomTexts customTextsOf(const Selection &selection);

// What committing the custom panel (Enter, leaving a field, Apply) gives: the
// new selection, or the message naming the field that does not read. The
// place name as it was filled names no other coordinates: moved by hand, the
// place becomes "Custom (…)".
struct CustomCommit {
    std::optional<Selection> selection;
    QString error;
};
CustomCommit commitCustom(const Selection &current, const CustomTexts &texts);

RelocatedChartBundle previewOf(const KundliResult &natal, const KundliInput &input, const Selection &selection);
// What "Apply Current Location" answers: the birth data and the natal chart
// when the selection is the birth place, else the preview.
RelocatedChartBundle applied(const KundliResult &natal, const KundliInput &input, const Selection &selection);
// What "Reset" and "Birth Place" answer.
RelocatedChartBundle reset(const KundliResult &natal, const KundliInput &input);

struct PreviewView {
    QString coordinates; // "19.08°, 72.88°"
    QString place;
    QString d1, d9, d10, d60; // "Leo (12.34°)", "Aries", ...
    bool lagnaMoved = false;  // the D1 sign differs from the natal one
    QString clock;            // "<date> · <time> (<zone label>)"
};
PreviewView previewView(const RelocatedChartBundle &preview, const KundliResult &natal, const Selection &selection);

struct BirthCard {
    QString place; // after "Birth Place: "
    QString when;  // "<date> · <time> (<zone>)"
    QString lagna; // "<sign> <degree, 1 decimal>°", after " · Birth Lagna: "
    bool relocated = false;
};
BirthCard birthCard(const KundliInput &input, const KundliResult &natal);

} // namespace vt::relocation

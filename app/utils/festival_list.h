#pragma once
#include "models/hindu_festival_model.h"

#include <QJsonArray>

// The festival list dated by the festivals' rules (utils/festival_calendar).
namespace vt::festivals {

// Years the built-in calendar has dates for.
bool yearCovered(int year);
// The 20 built-in records in table order, dated by their rules for that year
// (invalid dates for a year the calendar does not cover).
QList<HinduFestival> calculateLocalFestivals(int year);
// The same festivals with the days they fall on in another year, in date
// order; those without a day there are left out.
QList<HinduFestival> datedFor(const QList<HinduFestival> &list, int year);
// The records a server reply's list yields for a year, in reply order: the
// server's texts over the built-in ones, the day reckoned from the rule over
// the server's (whose date serves only a year the calendar does not cover).
QList<HinduFestival> mergeRemote(const QJsonArray &items, int year);
// The festivals a filter shows, in list order. "Upcoming" shows those from
// `today` on; when the list holds none, the same festivals as they fall in
// today's year or, failing that, the next (late December shows the coming
// year's), and the whole list only when no year has them ahead.
QList<HinduFestival> filtered(const QList<HinduFestival> &list, const QString &filter, QDate today);

} // namespace vt::festivals

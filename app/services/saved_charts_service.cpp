/*
 * Builds the list of saved birth charts a user sees and deletes charts from it. Loading merges the
 * vault (a list in the preference store), the active birth data and the server's charts, then
 * copies new server charts into the vault. Deleting takes a chart out of the vault and leaves a
 * mark holding its ids, title and birth date. Later loads check server charts against those marks,
 * so a deletion the server missed stays hidden and is sent again. Store changes go through
 * Preferences::update as small edits of the current value, because another running copy may have
 * changed it meanwhile.
 */
#include "services/saved_charts_service.h"

#include "services/api_service.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "services/ordered_json.h"
#include "services/preferences.h"
#include "utils/astro_calc.h"
#include "utils/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcSavedCharts, "vt.charts")

namespace vt {

namespace {

const QString kBirthDataKey = QStringLiteral("birth_data");
// The id of the entry load() builds from the active birth data when no vault record matches it. It
// exists on this device only, so deleteChart() keeps it out of the ids sent to the server.
const QString kActiveId = QStringLiteral("active_profile");

// The key order handed to json::writeArray for the vault, with a nested order for form_data.
// load() and deleteChart() both write with it, so the stored text keeps one layout whichever of
// them wrote last.
const json::KeyOrder kListOrder{
    {QStringLiteral("id"), QStringLiteral("chart_id"), QStringLiteral("title"), QStringLiteral("form_data"),
     QStringLiteral("created_at"), QStringLiteral("tag"), QStringLiteral("is_local"), QStringLiteral("is_active")},
    {{QStringLiteral("form_data"),
      {QStringLiteral("dob"), QStringLiteral("tob"), QStringLiteral("place"), QStringLiteral("lat"),
       QStringLiteral("lon"), QStringLiteral("name"), QStringLiteral("timezone"), QStringLiteral("timezone_name"),
       QStringLiteral("gender")}}}};
const json::KeyOrder kMarkOrder{{QStringLiteral("ids"), QStringLiteral("title"), QStringLiteral("dob")}, {}};

QString text(const QJsonObject &o, const QString &key) { return json::textForm(o.value(key)).value_or(QString()); }
QString formText(const QJsonObject &entry, const QString &key) {
    // toObject() gives an empty object when form_data is still JSON text, so such a record reads
    // as having no date or place. parseFormData() has to run on it first, as load() does for the
    // records it lists.
    return text(entry.value(QStringLiteral("form_data")).toObject(), key);
}
// The title of the duplicate test: "title", else the customer list's "name".
QString matchTitle(const QJsonObject &o) {
    // "name" is used only when "title" has no text form.
    if (const auto t = json::textForm(o.value(QStringLiteral("title")))) return *t;
    return text(o, QStringLiteral("name"));
}
QString dobOf(const QJsonObject &entry) { return formText(entry, QStringLiteral("dob")); }
// Strict on purpose of type: a number 1 or the text "true" does not count as true.
bool isTrue(const QJsonValue &v) { return v.isBool() && v.toBool(); }

// A stored list: an array, or the JSON text of one.
bool decodeList(const QJsonValue &stored, QJsonArray &out, QString &error) {
    // `out` is set only on success and `error` only on failure. A value that is neither an array
    // nor text turns into empty text here, which fails to parse and so is reported as an error
    // too.
    if (stored.isArray()) {
        out = stored.toArray();
        return true;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toString().toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) {
        error = err.errorString();
        return false;
    }
    if (!doc.isArray()) {
        error = QStringLiteral("the stored charts are not a list");
        return false;
    }
    out = doc.array();
    return true;
}

// The memory of one deletion. The ids find the very record that was deleted; title and birth date
// find copies of it that the server keeps under another id.
struct Mark {
    QStringList ids;
    QString title;
    QString dob;

    // Compares ids (in order), title and date. deleteChart() relies on it to drop an identical
    // older mark before adding the new one.
    bool operator==(const Mark &) const = default;

    bool hasId(const QJsonObject &o) const {
        // Either field of the record may hold a remembered id: a mark with ids ["88"] matches a
        // record whose chart_id is 88 even if its id is "local_5". Empty ids are passed over, so
        // records without an id do not match each other.
        for (const char *k : {"id", "chart_id"}) {
            const auto t = json::textForm(o.value(QLatin1String(k)));
            if (t && !t->isEmpty() && ids.contains(*t)) return true;
        }
        return false;
    }
    bool sameChart(const QJsonObject &o) const { return matchTitle(o) == title && dobOf(o) == dob; }
};

QList<Mark> decodeMarks(const std::optional<QJsonValue> &stored) {
    QList<Mark> marks;
    QJsonArray a;
    QString ignored;
    // A missing or unreadable value counts as no marks, without a warning; the next edit that
    // changes something then replaces it.
    if (!stored || !decodeList(*stored, a, ignored)) return marks;
    for (const QJsonValue &v : a) {
        const QJsonObject o = v.toObject();
        Mark m;
        for (const QJsonValue &id : o.value(QStringLiteral("ids")).toArray()) m.ids << id.toString();
        m.title = o.value(QStringLiteral("title")).toString();
        m.dob = o.value(QStringLiteral("dob")).toString();
        marks << m;
    }
    return marks;
}

QList<Mark> readMarks(const Preferences &prefs, const QString &key) { return decodeMarks(prefs.value(key)); }

std::optional<QJsonValue> encodeMarks(const QList<Mark> &marks) {
    // Nothing instead of an empty list makes Preferences::update remove the key.
    if (marks.isEmpty()) return std::nullopt;
    QJsonArray a;
    for (const Mark &m : marks)
        a.append(QJsonObject{{QStringLiteral("ids"), QJsonArray::fromStringList(m.ids)},
                             {QStringLiteral("title"), m.title},
                             {QStringLiteral("dob"), m.dob}});
    // Stored as JSON text rather than as an array; decodeList() reads both forms.
    return QString::fromUtf8(json::writeArray(a, kMarkOrder));
}

// The marks as the file holds them now, changed by `edit`; untouched when
// `edit` changes nothing.
bool updateMarks(Preferences &prefs, const QString &key, const std::function<bool(QList<Mark> &)> &edit) {
    // `edit` is captured by value because the store may run this again after the caller has
    // returned. For the same reason an `edit` must own whatever it uses and must give the same
    // result when repeated on the same list.
    return prefs.update(key, [edit](const std::optional<QJsonValue> &current) {
        QList<Mark> marks = decodeMarks(current);
        return edit(marks) ? encodeMarks(marks) : current;
    });
}

// The active birth data is this entry's chart: the same birth date, and its
// name as the entry's title or form-data name.
bool isBirthDataOf(const QJsonObject &birth, const QJsonObject &entry) {
    // A birth date is required: without that check, birth data lacking one would match entries
    // that lack one too.
    const QString dob = text(birth, QStringLiteral("dob")), name = text(birth, QStringLiteral("name"));
    return !birth.isEmpty() && !dob.isEmpty() && dobOf(entry) == dob
           && (text(entry, QStringLiteral("title")) == name || formText(entry, QStringLiteral("name")) == name);
}

bool sameId(const QJsonObject &o, const QString &id) {
    // An empty id matches nothing; otherwise it would equal the missing id of every record that
    // has none.
    return !id.isEmpty() && (text(o, QStringLiteral("id")) == id || text(o, QStringLiteral("chart_id")) == id);
}

bool isDuplicate(const QList<QJsonObject> &list, const QJsonObject &copy) {
    // Only title and birth date count, compared exactly. Two charts titled "A" and dated
    // 1990-01-02 are duplicates even if their places or birth times differ.
    const QString title = matchTitle(copy), dob = dobOf(copy);
    for (const QJsonObject &e : list)
        if (matchTitle(e) == title && dobOf(e) == dob) return true;
    return false;
}

// The context and id are taken by value, so they live in the coroutine itself and outlast a caller
// that does not wait. A failure is only logged; the mark left by deleteChart() is what leads a
// later load() to try again.
QCoro::Task<void> sendDelete(SavedChartsContext c, QString id) {
    TextFields fields = c.api->savedChartsIdentityParams();
    fields.append({QStringLiteral("chart_id"), id});
    fields.append({QStringLiteral("form_data"), QStringLiteral("{}")});
    fields.append({QStringLiteral("title"), QString()});
    const QUrl url = c.api->buildSavedChartsUri({{QStringLiteral("action"), QStringLiteral("delete")}});
    const HttpResponse r = co_await c.http->postForm(url, fields, c.config.deleteTimeoutMs, c.api->savedChartsHeaders());
    if (r.error != HttpResponse::Error::None) qCWarning(lcSavedCharts).noquote() << "Delete error:" << r.errorText;
}

bool canReachServer(const ApiService &api) { return api.isLoggedIn() && !api.savedChartsIdentityParams().isEmpty(); }

} // namespace

// Callers pass the account's storage key as scope, so each account has its own marks and a
// deletion in one does not hide charts in another.
QString SavedChartsService::marksKey(const QString &scope) { return QStringLiteral("deleted_saved_charts_") + scope; }

QJsonObject SavedChartsService::parseFormData(const QJsonValue &value) {
    // Accepts an object or the JSON text of one. Anything else, including text that does not
    // parse, gives an empty object, so callers need no error path.
    if (value.isObject()) return value.toObject();
    if (!value.isString()) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

QString SavedChartsService::personName(const QJsonObject &entry) {
    // Blank names are skipped, but the chosen name is returned untrimmed.
    for (const QString &name : {formText(entry, QStringLiteral("name")), text(entry, QStringLiteral("title"))})
        if (!name.trimmed().isEmpty()) return name;
    return QStringLiteral("Profile");
}

QString SavedChartsService::idOf(const QJsonObject &entry) {
    if (const auto id = json::textForm(entry.value(QStringLiteral("id")))) return *id;
    return text(entry, QStringLiteral("chart_id"));
}

SavedChartsService::Source SavedChartsService::sourceOf(const QJsonObject &e) {
    // is_active counts only on a local entry; a server record carrying that flag is still Cloud.
    if (!isTrue(e.value(QStringLiteral("is_local")))) return Source::Cloud;
    return isTrue(e.value(QStringLiteral("is_active"))) ? Source::Active : Source::Device;
}

QList<QJsonObject> SavedChartsService::filter(const QList<QJsonObject> &charts, const QString &search) {
    // The search matches anywhere inside a field, ignoring case and outer spaces: " Ram " finds
    // "Sriram". A blank search gives the whole list.
    const QString q = search.trimmed().toLower();
    if (q.isEmpty()) return charts;
    QList<QJsonObject> out;
    for (const QJsonObject &e : charts) {
        const QStringList hay{text(e, QStringLiteral("title")), formText(e, QStringLiteral("dob")),
                              formText(e, QStringLiteral("place")), formText(e, QStringLiteral("imported_from"))};
        for (const QString &h : hay) {
            if (h.toLower().contains(q)) {
                out << e;
                break;
            }
        }
    }
    return out;
}

std::optional<KundliInput> SavedChartsService::inputFor(const QJsonObject &entry) {
    const QJsonObject form = entry.value(QStringLiteral("form_data")).toObject();
    bool latOk = false, lonOk = false;
    const double lat = json::textForm(form.value(QStringLiteral("lat"))).value_or(QString()).toDouble(&latOk);
    const double lon = json::textForm(form.value(QStringLiteral("lon"))).value_or(QString()).toDouble(&lonOk);
    KundliInput in;
    in.dob = text(form, QStringLiteral("dob")).trimmed();
    in.tob = text(form, QStringLiteral("tob")).trimmed();
    // The limits themselves are allowed: latitude 90 passes and 90.5 gives nothing. No partly
    // filled input is ever returned.
    if (!latOk || !lonOk || in.dob.isEmpty() || in.tob.isEmpty() || qAbs(lat) > 90 || qAbs(lon) > 180)
        return std::nullopt;
    in.place = text(form, QStringLiteral("place"));
    in.latitude = lat;
    in.longitude = lon;
    const PlaceTimezoneInfo guess = guessPlaceTimezone(in.place, lat, lon);
    bool zoneOk = false;
    const double zone = json::textForm(form.value(QStringLiteral("timezone"))).value_or(QString()).toDouble(&zoneOk);
    // The flag decides, not the value, so a stored offset of 0 is kept and only a missing or
    // unreadable one falls back to the guess from the place.
    in.timezone = zoneOk ? zone : guess.offset;
    in.timezoneName = json::textForm(form.value(QStringLiteral("timezone_name"))).value_or(guess.label);
    in.timezoneGiven = form.value(QStringLiteral("timezone_given")).toBool();
    in.name = personName(entry);
    in.gender = json::textForm(form.value(QStringLiteral("gender"))).value_or(QStringLiteral("Male"));
    in.ayanamsa = QStringLiteral("1");
    return in;
}

QCoro::Task<QList<QJsonObject>> SavedChartsService::load(SavedChartsContext c) {
    // The steps below depend on their order: local records come first, so that isDuplicate() makes
    // a local chart win over the server's copy of it.
    ApiService &api = *c.api;
    Preferences &prefs = *c.prefs;
    // What other running copies saved or deleted counts too.
    prefs.refresh();
    const QString key = api.savedChartsPrefsKey();
    const QString marksKey = SavedChartsService::marksKey(api.accountStorageKey());
    QList<Mark> marks = readMarks(prefs, marksKey);
    // `marks` is captured by reference, so the later re-read of the marks changes what this test
    // answers. Local records are tested by id only, since a chart saved anew may share a deleted
    // one's title and date; server records are tested by both.
    const auto marked = [&marks](const QJsonObject &o, bool bySameChart) {
        for (const Mark &m : marks)
            if (m.hasId(o) || (bySameChart && m.sameChart(o))) return true;
        return false;
    };

    QList<QJsonObject> list;
    bool vaultRead = true;
    if (const auto stored = prefs.value(key)) {
        QJsonArray a;
        QString error;
        if (!decodeList(*stored, a, error)) {
            qCWarning(lcSavedCharts).noquote() << "Error reading local charts:" << error;
            // With an unreadable vault the active birth data is not added either, but the server's
            // charts are still fetched.
            vaultRead = false;
        } else {
            for (const QJsonValue &v : a) {
                if (!v.isObject()) continue;
                QJsonObject o = v.toObject();
                // Title and date comparisons below need form_data as an object, whichever form was
                // stored.
                o.insert(QStringLiteral("form_data"), parseFormData(o.value(QStringLiteral("form_data"))));
                o.insert(QStringLiteral("is_local"), true);
                o.remove(QStringLiteral("is_active")); // older versions stored it; only today's birth data is active
                if (!marked(o, false)) list << o;
            }
        }
    }
    // A chart saved again under a deleted one's title and date is wanted again.
    const auto wantedAgain = [list](const Mark &m) {
        return std::any_of(list.cbegin(), list.cend(), [&m](const QJsonObject &e) { return m.sameChart(e); });
    };
    if (std::any_of(marks.cbegin(), marks.cend(), wantedAgain)) {
        // The test carries its own copy of the list, as the store may repeat this edit after
        // load() has ended. The marks in memory are trimmed as well, or the server's copy of the
        // rewanted chart would be dropped and deleted below.
        updateMarks(prefs, marksKey, [wantedAgain](QList<Mark> &stored) { return stored.removeIf(wantedAgain) > 0; });
        marks.removeIf(wantedAgain);
    }

    if (vaultRead) {
        if (const auto stored = prefs.value(kBirthDataKey)) {
            const QJsonObject birth = parseFormData(*stored);
            const QString dob = text(birth, QStringLiteral("dob")), name = text(birth, QStringLiteral("name"));
            const auto listed = std::find_if(list.begin(), list.end(), [&](const QJsonObject &e) { return isBirthDataOf(birth, e); });
            if (listed != list.end()) {
                listed->insert(QStringLiteral("is_active"), true);
            } else if (!birth.isEmpty() && !dob.isEmpty()) {
                // Shown at the top of the list but not written to the vault: it is marked local,
                // and only server entries are copied there.
                list.prepend(QJsonObject{{QStringLiteral("id"), kActiveId},
                                         {QStringLiteral("chart_id"), kActiveId},
                                         {QStringLiteral("title"), name.isEmpty() ? QStringLiteral("Active Profile") : name},
                                         {QStringLiteral("form_data"), birth},
                                         {QStringLiteral("is_local"), true},
                                         {QStringLiteral("is_active"), true},
                                         {QStringLiteral("created_at"),
                                          c.clock->now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"))}});
            }
        }
    }

    if (canReachServer(api)) {
        // Other code can run while this waits, which is why the marks are read again further down.
        // On failure the list simply stays with its local entries.
        const HttpResponse r = co_await c.http->get(api.buildSavedChartsUri(), c.config.listTimeoutMs, api.savedChartsHeaders());
        if (r.error != HttpResponse::Error::None) {
            qCWarning(lcSavedCharts).noquote() << "Error fetching server saved charts:" << r.errorText;
        } else {
            const QJsonObject body = json::parseObject(r.body);
            const QJsonValue data = body.value(QStringLiteral("data"));
            if (isTrue(body.value(QStringLiteral("success"))) && data.isArray()) {
                for (const QJsonValue &v : data.toArray()) {
                    if (!v.isObject()) {
                        qCWarning(lcSavedCharts).noquote()
                            << "Error fetching server saved charts: a record that is not an object";
                        // Ends the reading of this reply: records already added stay, later ones
                        // are not looked at.
                        break;
                    }
                    QJsonObject o = v.toObject();
                    o.insert(QStringLiteral("form_data"), parseFormData(o.value(QStringLiteral("form_data"))));
                    o.insert(QStringLiteral("is_local"), false);
                    if (marked(o, true)) {
                        // Its deletion did not reach the server before: send it again.
                        if (const QString id = idOf(o); !id.isEmpty()) sendDelete(c, id);
                        continue;
                    }
                    if (!isDuplicate(list, o)) list << o;
                }
            }
        }
    }

    if (api.isLoggedIn() && !api.isSaasClient()) {
        const ServerResult charts = co_await api.getCharts();
        const QJsonValue data = charts.value(QStringLiteral("data"));
        if (data.isArray()) {
            for (const QJsonValue &v : data.toArray()) {
                if (!v.isObject()) continue;
                QJsonObject o = v.toObject();
                const QJsonValue form = o.value(QStringLiteral("form_data"));
                // A record without form_data is taken as being the form itself. For {"name": "A",
                // "dob": "1990-01-02"} the whole record becomes form_data, so the date is found
                // where the duplicate test looks for it. A form_data that is null is not undefined
                // and gives an empty form.
                o.insert(QStringLiteral("form_data"), form.isUndefined() ? QJsonValue(v.toObject()) : parseFormData(form));
                o.insert(QStringLiteral("is_local"), false);
                if (!marked(o, true) && !isDuplicate(list, o)) list << o;
            }
        }
    }

    // Deletions made (here or in another copy) while the server answered must not come back.
    prefs.refresh();
    // Refreshing the store does not touch the `marks` copy, so it has to be read anew before the
    // filter below.
    marks = readMarks(prefs, marksKey);
    list.removeIf([&](const QJsonObject &e) { return marked(e, !isTrue(e.value(QStringLiteral("is_local")))); });

    // The server's charts are kept here too, added to the vault as the file
    // holds it now; the vault's own records are never written back, so a
    // load changes nothing that another copy saved or deleted meanwhile.
    QList<QJsonObject> fromServer;
    for (const QJsonObject &e : list) {
        if (isTrue(e.value(QStringLiteral("is_local")))) continue;
        QJsonObject kept = e;
        // Both flags are worked out afresh on each load, so they are not stored.
        kept.remove(QStringLiteral("is_local"));
        kept.remove(QStringLiteral("is_active"));
        fromServer << kept;
    }
    if (!fromServer.isEmpty()) {
        prefs.update(key, [fromServer, marks](const std::optional<QJsonValue> &current) {
            QJsonArray a;
            QString ignored;
            if (current && !decodeList(*current, a, ignored)) return current; // left for the next save to replace
            QList<QJsonObject> present;
            for (const QJsonValue &v : a)
                if (v.isObject()) present << v.toObject();
            bool added = false;
            for (const QJsonObject &e : fromServer) {
                const QString id = idOf(e);
                // The vault may already have the chart under the same id, or under a local id with
                // the same title and date. Either way it is not added a second time.
                const bool there = std::any_of(present.cbegin(), present.cend(),
                                               [&](const QJsonObject &p) { return sameId(p, id); })
                                   || isDuplicate(present, e);
                // Checked again here because this edit can run with a vault that has changed since
                // the list was built.
                const bool gone = std::any_of(marks.cbegin(), marks.cend(),
                                              [&](const Mark &m) { return m.hasId(e) || m.sameChart(e); });
                if (there || gone) continue;
                // Appending to the decoded array keeps the existing elements as they were, even
                // those that are not objects.
                a.append(e);
                // Lets the next server chart be compared with this one, so two equal ones in the
                // same batch are stored once.
                present << e;
                added = true;
            }
            // Handing back the current value tells the store to write nothing.
            if (!added) return current;
            return std::optional<QJsonValue>(QString::fromUtf8(json::writeArray(a, kListOrder)));
        });
    }
    co_return list;
}

QCoro::Task<VaultSaveResult> SavedChartsService::deleteChart(SavedChartsContext c, QJsonObject entry) {
    ApiService &api = *c.api;
    Preferences &prefs = *c.prefs;
    // Local failures are collected here and do not stop the later steps: the mark is still made
    // and the server still asked.
    VaultSaveResult outcome;
    const QString id = idOf(entry);
    const QString key = api.savedChartsPrefsKey();
    // Out of the list as the file holds it now: another copy's records stay.
    const bool kept = prefs.update(key, [id](const std::optional<QJsonValue> &current) {
        QJsonArray a, rest;
        QString ignored;
        if (!current || !decodeList(*current, a, ignored)) return current;
        // Removes by id only, so another chart with the same title and date stays. Elements that
        // are not objects are carried over unchanged.
        for (const QJsonValue &v : a)
            if (!(v.isObject() && sameId(v.toObject(), id))) rest.append(v);
        if (rest.size() == a.size()) return current;
        return std::optional<QJsonValue>(QString::fromUtf8(json::writeArray(rest, kListOrder)));
    });
    if (!kept) outcome.failLocally(prefs.lastError());

    // The active birth data goes with its own chart only, never with another profile's.
    prefs.refresh();
    if (const auto birth = prefs.value(kBirthDataKey); birth && isBirthDataOf(parseFormData(*birth), entry)) {
        api.clearBirthData();
        if (prefs.value(kBirthDataKey)) outcome.failLocally(prefs.lastError());
    }

    Mark mark;
    // Both ids are remembered when they differ: id "local_5" with chart_id "88" gives ["local_5",
    // "88"], so a server record known as 88 is recognised later.
    for (const QString &k : {id, text(entry, QStringLiteral("chart_id"))})
        if (!k.isEmpty() && !mark.ids.contains(k)) mark.ids << k;
    mark.title = matchTitle(entry);
    mark.dob = dobOf(entry);
    const QString marksKey = SavedChartsService::marksKey(api.accountStorageKey());
    const bool marked = updateMarks(prefs, marksKey, [mark](QList<Mark> &marks) {
        // Deleting the same chart again moves its mark to the front instead of storing it twice.
        // With the newest first, the resize below drops the oldest marks once there are more than
        // kMarkLimit.
        marks.removeAll(mark);
        marks.prepend(mark);
        if (marks.size() > kMarkLimit) marks.resize(kMarkLimit);
        return true;
    });
    if (!marked) outcome.failLocally(prefs.lastError());

    // Without a server to reach, the mark made above is what lets a later load() send the
    // deletion.
    if (!canReachServer(api)) co_return outcome;
    // Says that the server was asked, not that it deleted anything; sendDelete() reports no
    // result.
    outcome.serverRequested = true;
    // The server keeps its copy of an uploaded chart under an id of its own.
    QStringList serverIds;
    // An id starting with "local_" and the active entry's id are not sent. For a chart "local_12"
    // the server's id, say "88", has to be found through the list fetched next.
    if (!id.isEmpty() && !id.startsWith(QLatin1String("local_")) && id != kActiveId) serverIds << id;
    const HttpResponse r = co_await c.http->get(api.buildSavedChartsUri(), c.config.listTimeoutMs, api.savedChartsHeaders());
    if (r.error == HttpResponse::Error::None) {
        for (const QJsonValue &v : json::parseObject(r.body).value(QStringLiteral("data")).toArray()) {
            QJsonObject o = v.toObject();
            o.insert(QStringLiteral("form_data"), parseFormData(o.value(QStringLiteral("form_data"))));
            const QString sid = idOf(o);
            // A record that is not an object has an empty id here and is skipped. Several server
            // copies with the same title and date are all collected, each id once.
            if (!sid.isEmpty() && !serverIds.contains(sid) && (mark.hasId(o) || mark.sameChart(o))) serverIds << sid;
        }
    } else {
        // If the list cannot be fetched, the entry's own id, when it was accepted above, is still
        // sent for deletion.
        qCWarning(lcSavedCharts).noquote() << "Delete error:" << r.errorText;
    }
    // One request after another, each awaited, so the result comes back only when the last has
    // been answered or has failed.
    for (const QString &sid : serverIds) co_await sendDelete(c, sid);
    co_return outcome;
}

} // namespace vt

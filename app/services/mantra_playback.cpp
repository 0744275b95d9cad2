/*
 * Turns the loaded mantra list into what the page shows and runs one audio player for whichever
 * mantra is current. The list functions pick and order shared pointers from the list they are
 * given and leave that list unchanged. MantraPlayback remembers the current id, whether its audio
 * loaded, and the bead count. togglePlay sets all three, while close clears only the id, so the
 * next tap loads its mantra afresh with a count of 0.
 */
#include "services/mantra_playback.h"

#include <algorithm>

namespace vt {

namespace {

bool _contains(const QString &text, const QString &lowerNeedle)
{
    return text.toLower().contains(lowerNeedle);
}

} // namespace

QList<MantraPtr> displayMantras(const QList<MantraPtr> &mantras, const MantraFilter &f, const QStringList &favorites)
{
    QList<MantraPtr> out;
    const QString needle = f.search.trimmed().toLower();
    const QString category = f.category.toLower();
    for (const MantraPtr &m : mantras) {
        // A chosen planet bypasses category, favourites and search, though the sort below still
        // applies. A mantra with no planet cannot match here.
        if (f.planet) {
            if (m->planet && m->planet->toLower() == f.planet->toLower())
                out << m;
            continue;
        }
        bool inCategory = true;
        if (f.category == QLatin1String("Favorites"))
            inCategory = favorites.contains(m->id);
        else if (f.category != QLatin1String("All Mantras"))
            inCategory = std::any_of(m->category.begin(), m->category.end(),
                                     [&](const QString &c) { return c.toLower() == category; });
        // An empty needle accepts every mantra, so a search of blanks alone behaves like no
        // search.
        const bool found = needle.isEmpty() || _contains(m->title, needle) || _contains(m->sanskrit, needle) ||
                           _contains(m->deity, needle) || _contains(m->purpose, needle) ||
                           _contains(m->description, needle);
        if (inCategory && found)
            out << m;
    }
    // Character-code order (capitals first); equal keys keep the list order.
    if (f.sortBy == QLatin1String("Alphabetical"))
        std::stable_sort(out.begin(), out.end(), [](const MantraPtr &a, const MantraPtr &b) {
            return QString::compare(a->title, b->title, Qt::CaseSensitive) < 0;
        });
    else if (f.sortBy == QLatin1String("Deity"))
        std::stable_sort(out.begin(), out.end(), [](const MantraPtr &a, const MantraPtr &b) {
            return QString::compare(a->deity, b->deity, Qt::CaseSensitive) < 0;
        });
    return out;
}

QList<MantraPtr> popularMantras(const QList<MantraPtr> &mantras)
{
    QList<MantraPtr> out;
    for (const MantraPtr &m : mantras)
        if (m->category.contains(QStringLiteral("Popular")))
            out << m;
    return out;
}

QString formatDuration(std::chrono::milliseconds span)
{
    // Part seconds are cut, not rounded: 61,999 ms shows "01:01".
    const qint64 s = span.count() / 1000;
    return QStringLiteral("%1:%2").arg((s / 60) % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

double positionFraction(std::chrono::milliseconds position, std::optional<std::chrono::milliseconds> duration)
{
    const qint64 d = duration.value_or(std::chrono::seconds(180)).count();
    // Guards the division against a zero length. With no duration at all, 45 s gives 45 / 180 =
    // 0.25.
    if (d < 1)
        return 0;
    return std::clamp(double(position.count()) / double(d), 0.0, 1.0);
}

MantraPlayback::MantraPlayback(AudioPlayer &player, QString productBase)
    : m_player(player), m_productBase(std::move(productBase))
{
}

QCoro::Task<bool> MantraPlayback::togglePlay(MantraPtr mantra)
{
    if (!mantra)
        co_return true;
    // A second tap on the current mantra keeps its bead count, whether it pauses, resumes or loads
    // again.
    if (m_playingId == mantra->id) {
        if (m_player.isPlaying()) {
            co_await m_player.pause();
            co_return true;
        }
        if (m_loaded)
            co_return co_await m_player.play();
    } else {
        // The id is set before loading, so a failed load leaves this mantra current and the next
        // tap tries the load again.
        m_playingId = mantra->id;
        m_count = 0;
    }
    // A new mantra, or the current one whose audio did not load: load it (again).
    const QString address = MantraLibrary::audioAddress(mantra->audioUrl, m_productBase);
    // An empty address stops here without asking the player.
    m_loaded = !address.isEmpty() && co_await m_player.load(address);
    if (!m_loaded)
        co_return false;
    co_return co_await m_player.play();
}

QCoro::Task<void> MantraPlayback::close()
{
    co_await m_player.stop();
    m_playingId.reset();
}

bool MantraPlayback::incrementChant()
{
    // With a target of 108 the 108th bead gives true, and so does each bead after it.
    return ++m_count >= m_target;
}

MantraPtr MantraPlayback::currentMantra(const QList<MantraPtr> &mantras) const
{
    if (!m_playingId)
        return nullptr;
    for (const MantraPtr &m : mantras)
        if (m->id == *m_playingId)
            return m;
    return MantraLibrary::curatedMantras().first();
}

} // namespace vt

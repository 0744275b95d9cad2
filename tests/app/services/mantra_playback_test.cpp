/*
 * Checks which mantras a filter shows and in what order, how the position line is computed, and
 * how playback reacts to its buttons. The playback tests drive MantraPlayback against a fake
 * player that logs the calls it gets and keeps a playing flag, so a test can compare what was
 * asked of the audio with the current mantra and the chant count. Each step builds on the state
 * left by the one before, so the order of statements within a playback test matters.
 */
#include "services/mantra_playback.h"

#include <QCoroTask>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace vt;
using namespace std::chrono_literals;

namespace {

QStringList _titles(const QList<MantraPtr> &list)
{
    QStringList out;
    for (const MantraPtr &m : list)
        out << m->title;
    return out;
}

// Gives null for an unknown id, so a renamed built-in mantra must be renamed in the tests below
// too.
MantraPtr _byId(const QString &id)
{
    for (const MantraPtr &m : MantraLibrary::curatedMantras())
        if (m->id == id)
            return m;
    return nullptr;
}

// Records what the library asks of it; a load can be made to fail.
class FakePlayer : public AudioPlayer {
public:
    // Calls are logged in order and before the outcome is known, so a failed load is in the list
    // as well.
    QStringList calls;
    bool loadFails = false;
    bool playing = false;
    // The address is taken by value, so the coroutine owns its copy. The flag is read at each
    // call, which lets a test make a later load succeed.
    QCoro::Task<bool> load(QString address) override
    {
        calls << QStringLiteral("load ") + address;
        co_return !loadFails;
    }
    QCoro::Task<bool> play() override
    {
        calls << QStringLiteral("play");
        playing = true;
        co_return true;
    }
    QCoro::Task<bool> pause() override
    {
        calls << QStringLiteral("pause");
        playing = false;
        co_return true;
    }
    QCoro::Task<bool> stop() override
    {
        calls << QStringLiteral("stop");
        playing = false;
        co_return true;
    }
    bool isPlaying() const override { return playing; }
    std::optional<std::chrono::milliseconds> duration() const override { return std::nullopt; }
};

} // namespace

TEST(MantraFilters, PlanetCategorySearchAndOrder)
{
    // One server mantra without category or planet is merged in, so the filters run over 14 + 1 =
    // 15 entries.
    const QList<MantraPtr> all = MantraLibrary::mergeServerReply(QJsonObject{
        {"success", true}, {"data", QJsonObject{{"mantras", QJsonArray{QJsonObject{{"id", 1}, {"title", "Shanti Path"}}}}}}});
    // Fields left out of the filter keep their defaults; those named must follow their declaration
    // order, as designated initializers require.
    const auto show = [&](MantraFilter f, const QStringList &favs = {}) { return _titles(displayMantras(all, f, favs)); };

    // A planet alone decides, whatever the category and the search.
    EXPECT_EQ(show({.category = "Favorites", .planet = "Saturn", .search = "zzz"}),
              (QStringList{"Om Hanumate Namah", "Shani Beej Mantra"}));
    EXPECT_EQ(show({.planet = "ketu"}), (QStringList{"Ketu Beej Mantra", "Om Gan Ganapataye Namah"}));
    EXPECT_EQ(show({.planet = "Sun"}), QStringList{"Om Suryaya Namah"});

    EXPECT_EQ(show({.category = "Planetary"}).size(), 9);
    EXPECT_EQ(show({.category = "Deity"}), (QStringList{"Om Namo Venkatesaya", "Om Hanumate Namah", "Mahamrityunjaya Mantra",
                                                        "Om Gan Ganapataye Namah", "Maha Lakshmi Mantra", "Shanti Path"}));
    // That is the whole merged list: the server mantra counts under Purpose too, though its JSON
    // names no category.
    EXPECT_EQ(show({.category = "Purpose"}).size(), 15);
    EXPECT_EQ(show({.category = "Popular"}).size(), 3);
    // The result follows the list, not the favorites: planet_shani is at 9 and lakshmi_1 at 13, so
    // Shani comes first. The unknown id "gone" is skipped.
    EXPECT_EQ(show({.category = "Favorites"}, {"lakshmi_1", "planet_shani", "gone"}),
              (QStringList{"Shani Beej Mantra", "Maha Lakshmi Mantra"}));
    EXPECT_TRUE(show({.category = "Favorites"}).isEmpty());

    // Case is ignored, and the phrase is not in the title found, so the search looks beyond
    // titles.
    EXPECT_EQ(show({.search = "SADE SATI"}), QStringList{"Shani Beej Mantra"});
    EXPECT_EQ(show({.search = "courage"}), (QStringList{"Om Hanumate Namah", "Mangal Beej Mantra"}));
    EXPECT_EQ(show({.search = "wealth"}), (QStringList{"Guru Beej Mantra", "Maha Lakshmi Mantra"}));

    const QList<MantraPtr> builtIn = MantraLibrary::curatedMantras();
    EXPECT_EQ(_titles(displayMantras(builtIn, {.sortBy = "Alphabetical"}, {})),
              (QStringList{"Budh Beej Mantra", "Chandra Beej Mantra", "Guru Beej Mantra", "Ketu Beej Mantra",
                           "Maha Lakshmi Mantra", "Mahamrityunjaya Mantra", "Mangal Beej Mantra", "Om Gan Ganapataye Namah",
                           "Om Hanumate Namah", "Om Namo Venkatesaya", "Om Suryaya Namah", "Rahu Beej Mantra",
                           "Shani Beej Mantra", "Shukra Beej Mantra"}));
    // Only the neighbours are checked: the server mantra must sort directly between
    // Mahamrityunjaya and Venkatesaya.
    const QStringList byDeity = show({.sortBy = "Deity"});
    EXPECT_EQ(byDeity.indexOf("Shanti Path"), byDeity.indexOf("Mahamrityunjaya Mantra") + 1);
    EXPECT_EQ(byDeity.indexOf("Om Namo Venkatesaya"), byDeity.indexOf("Shanti Path") + 1);

    EXPECT_EQ(_titles(popularMantras(all)), (QStringList{"Om Namo Venkatesaya", "Om Hanumate Namah", "Mahamrityunjaya Mantra"}));
    // The popular strip shows for an untouched filter and goes away once a planet or another
    // category is chosen; the planetary strip stays for a category but not for a search.
    EXPECT_TRUE(showsPopularStrip({}));
    EXPECT_FALSE(showsPopularStrip({.planet = "Sun"}));
    EXPECT_FALSE(showsPopularStrip({.category = "Daily"}));
    EXPECT_TRUE(showsPlanetaryStrip({.category = "Daily"}));
    EXPECT_FALSE(showsPlanetaryStrip({.search = "om"}));
}

TEST(MantraFilters, PositionLine)
{
    // Minutes wrap at the hour, 75 - 60 = 15. Parts of a second are cut off, not rounded, so 999
    // ms still shows 00:00.
    EXPECT_EQ(formatDuration(75min), "15:00");
    EXPECT_EQ(formatDuration(59min + 59s), "59:59");
    EXPECT_EQ(formatDuration(5s), "00:05");
    EXPECT_EQ(formatDuration(999ms), "00:00");
    EXPECT_DOUBLE_EQ(positionFraction(90s, std::nullopt), 0.5); // 180 s while none is reported
    // 30 / 20 would be 1.5 and is capped at 1. A reported length of zero gives 0 instead of a
    // division by zero.
    EXPECT_DOUBLE_EQ(positionFraction(30s, 20s), 1.0);
    EXPECT_DOUBLE_EQ(positionFraction(30s, 0ms), 0.0);
}

TEST(MantraPlaybackToggle, StartPauseResumeAndOtherMantras)
{
    FakePlayer player;
    // The player is declared first and so destroyed last, which keeps it alive for as long as the
    // playback calls it.
    MantraPlayback pb(player, QStringLiteral("https://host.example"));
    const MantraPtr venkateswara = _byId("venkateswara_1"), hanuman = _byId("hanuman_1");
    QCoro::waitFor(pb.togglePlay(venkateswara));
    ASSERT_EQ(player.calls.size(), 2);
    EXPECT_TRUE(player.calls[0].startsWith("load https://host.example/uploads/media/audio/"));
    EXPECT_EQ(player.calls[1], "play");
    pb.incrementChant();
    pb.incrementChant();

    // The same mantra pauses and resumes; the count stays.
    QCoro::waitFor(pb.togglePlay(venkateswara));
    EXPECT_FALSE(player.playing);
    QCoro::waitFor(pb.togglePlay(venkateswara));
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(pb.chantCount(), 2);

    // A mantra without audio becomes current, the other audio plays on.
    player.calls.clear();
    QCoro::waitFor(pb.togglePlay(hanuman));
    EXPECT_EQ(pb.playingId(), QStringLiteral("hanuman_1"));
    // Switching mantras resets the two beads counted so far, even though no audio was loaded for
    // the new one.
    EXPECT_EQ(pb.chantCount(), 0);
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_TRUE(player.playing);
    QCoro::waitFor(pb.togglePlay(hanuman)); // its button pauses that audio
    EXPECT_FALSE(player.playing);

    // Closing keeps the count but leaves no current mantra.
    pb.incrementChant();
    // The bead added just before makes the kept count 1, which tells it apart from a reset to 0.
    QCoro::waitFor(pb.close());
    EXPECT_FALSE(pb.playingId().has_value());
    EXPECT_EQ(pb.chantCount(), 1);
    EXPECT_EQ(player.calls.last(), "stop");
}

TEST(MantraPlaybackToggle, ALoadFailureKeepsTheMantraCurrent)
{
    FakePlayer player;
    player.loadFails = true;
    MantraPlayback pb(player, QStringLiteral("https://host.example"));
    EXPECT_FALSE(QCoro::waitFor(pb.togglePlay(_byId("venkateswara_1"))));
    EXPECT_EQ(pb.playingId(), QStringLiteral("venkateswara_1"));
    EXPECT_EQ(pb.chantCount(), 0);
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(pb.chantsLine(), "0 / 108");
    EXPECT_FALSE(player.calls.contains("play"));
    // A refresh that dropped the current mantra: the floating player shows the first built-in one.
    EXPECT_EQ(pb.currentMantra({})->id, "venkateswara_1");

    // Its button again tries the audio again, not a play of nothing; the count stays.
    pb.incrementChant();
    EXPECT_FALSE(QCoro::waitFor(pb.togglePlay(_byId("venkateswara_1"))));
    // One load from the first toggle and one from this retry; had the failed mantra been treated
    // as merely paused, there would be a play instead.
    EXPECT_EQ(player.calls.filter(QStringLiteral("load ")).size(), 2);
    EXPECT_FALSE(player.calls.contains("play"));
    player.loadFails = false;
    EXPECT_TRUE(QCoro::waitFor(pb.togglePlay(_byId("venkateswara_1"))));
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(pb.chantCount(), 1);
}

TEST(MantraPlaybackToggle, BeadsToTheTarget)
{
    FakePlayer player;
    MantraPlayback pb(player, {});
    QCoro::waitFor(pb.togglePlay(_byId("hanuman_1")));
    // firstAt stays 0 until the first message, then keeps that bead's number.
    int messages = 0, firstAt = 0;
    for (int i = 1; i <= 109; ++i)
        if (pb.incrementChant()) {
            ++messages;
            firstAt = firstAt ? firstAt : i;
        }
    EXPECT_EQ(firstAt, 108);
    EXPECT_EQ(messages, 2); // the 108th and the 109th
    // A lower target takes effect at the next bead.
    MantraPlayback low(player, {});
    QCoro::waitFor(low.togglePlay(_byId("surya_1")));
    // These 50 beads stay below the starting target of 108. After the target drops to 21 the count
    // is not cut back: the next bead makes 51, which is past 21, so it reports the target as
    // reached.
    for (int i = 0; i < 50; ++i)
        low.incrementChant();
    low.setTargetChants(21);
    EXPECT_TRUE(low.incrementChant());
    EXPECT_EQ(low.chantsLine(), "51 / 21");
}

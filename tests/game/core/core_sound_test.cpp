/*
 * Drives the game's sound functions and checks them against a sound object that records each
 * request as text, so a test can see what was asked for and in which order. The tests call free
 * functions such as playSound and playMusic, then read the outcome from sound() or from the shared
 * globals music and MusicId. Where requests are counted or compared, the record is cleared first
 * so that the setup calls don't count.
 */
#include <algorithm>
#include <set>

#include "core/sound.h"
#include "core/store.h"
#include "core/ui_keys.h"
#include "engine/file_utils.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;

class SoundTest : public CoreVisTest {
protected:
    void writeFile(const std::string& name) {
        engine::FileUtils::getInstance()->writeStringToFile("x", writablePath() + name);
    }
    std::vector<std::string> requests() { return sound().requests(); }
};

// Both short files are written to disk first, so b.mp is refused for its length and not for a
// missing file. The name nothere.mp3 is long enough but has no file. A refused name gives id 0 and
// sends no request.
TEST_F(SoundTest, ShortOrMissingNamesPlayNothing) {
    writeFile("b.mp");   // 4 characters
    writeFile("b.mp3");  // 5 characters
    struct Case {
        const char* name;
        bool plays;
    };
    for (const Case c : {Case{"b.mp", false}, Case{"b.mp3", true}, Case{"nothere.mp3", false},
                         Case{"ui tap.mp3", true}}) {
        SCOPED_TRACE(c.name);
        sound().clearRequests();
        const int id = playSound(c.name, false);
        EXPECT_EQ(id != 0, c.plays);
        EXPECT_EQ(requests().size(), c.plays ? 1u : 0u);
    }
}

TEST_F(SoundTest, VolumesAreClampedNeverZero) {
    struct Case {
        float set, got;
    };
    for (const Case c : {Case{0, kSilentVolume}, Case{-3, kSilentVolume}, Case{2.5f, 1},
                         Case{0.4f, 0.4f}, Case{1, 1}}) {
        SCOPED_TRACE(c.set);
        setEffectVolume(c.set);
        setMusicVolume(c.set);
        EXPECT_FLOAT_EQ(getEffectVolume(), c.got);
        EXPECT_FLOAT_EQ(getMusicVolume(), c.got);
    }
}

TEST_F(SoundTest, EffectVolumeAppliesToLaterEffectsOnly) {
    // An effect takes its volume when it starts: this one stays at 1.0 after the change, and the
    // next one gets 0.5.
    const int before = playSound("ui tap.mp3", false);
    setEffectVolume(0.5f);
    const int after = playSound("ui tap.mp3", false);
    EXPECT_FLOAT_EQ(sound().effectVolume(before), 1.0f);
    EXPECT_FLOAT_EQ(sound().effectVolume(after), 0.5f);
}

TEST_F(SoundTest, NewTrackStartsAtThePlayersChoice) {
    music = 1.0f;
    const int first = playMusic("stage_selectionmusic.mp3", false);
    ASSERT_NE(first, 0);
    EXPECT_TRUE(sound().isEffectLooping(first));
    // This silences the running track to a real 0 but leaves the stored choice alone, so
    // getMusicVolume still answers 1.0.
    setMusicVolumeZero();
    EXPECT_FLOAT_EQ(sound().effectVolume(first), 0.0f);
    EXPECT_FLOAT_EQ(getMusicVolume(), 1.0f);

    music = 0.0f;  // the player switched music off
    const int second = playMusic("stage_selectionmusic.mp3", false);
    EXPECT_FALSE(sound().isEffectPlaying(first));
    EXPECT_FLOAT_EQ(sound().effectVolume(second), kSilentVolume);

    // A refused name keeps the track.
    EXPECT_EQ(playMusic("nope.mp3", false), 0);
    EXPECT_TRUE(sound().isEffectPlaying(second));
    EXPECT_EQ(MusicId, second);
}

TEST_F(SoundTest, PauseKeepsTheMusicAndRunsOnce) {
    const int track = playMusic("stage_selectionmusic.mp3", false);
    const int effect = playSound("food burn.mp3", true);
    sound().clearRequests();
    pauseAllEffectss();
    // The whole list is compared, so an extra, missing or reordered request fails. The track is
    // resumed by its id after the last pause, since that pause stops the music along with the
    // effects.
    const std::vector<std::string> order = {"pauseAllEffects", "resumeAllEffects",
                                            "pauseAllEffects",
                                            "resumeEffect " + std::to_string(track)};
    EXPECT_EQ(requests(), order);
    EXPECT_TRUE(store::getBool(keys::kGamePauseOnAds));
    EXPECT_TRUE(sound().isEffectPaused(effect));
    EXPECT_FALSE(sound().isEffectPaused(track));

    sound().clearRequests();
    pauseAllEffectss();  // already paused
    EXPECT_TRUE(requests().empty());

    resumeAllEffectss();
    EXPECT_FALSE(store::getBool(keys::kGamePauseOnAds));
    EXPECT_FALSE(sound().isEffectPaused(effect));
    resumeAllEffectss();  // always clears and resumes
    EXPECT_EQ(requests().back(), "resumeAllEffects");
}

TEST_F(SoundTest, StopEndsALoopingEffect) {
    const int id = playSound("food burn.mp3", true);
    ASSERT_TRUE(sound().isEffectPlaying(id));
    stopEffect(id);
    EXPECT_FALSE(sound().isEffectPlaying(id));
}

TEST_F(SoundTest, CommonSoundsAreAllPlayable) {
    const auto names = getUICommonSoundList();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const auto& name : names) EXPECT_NE(playSound(name, false), 0) << name;
}

}  // namespace

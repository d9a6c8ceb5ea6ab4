/*
 * Sends calls through the shared Sound object to a backend that writes every request down as a
 * line of text and plays effects on a simulated clock, which advance moves on. Tests look at both
 * ends: the ids and values that Sound returns, and the request list and effect states of the
 * backend. Sound outlives each test, so the fixture gives it a new backend and full volumes before
 * a test and takes the backend away afterwards.
 */
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/wav_writer.h"

namespace {

using engine::RecordingSoundBackend;
using engine::Sound;

class SoundTest : public ::testing::Test {
protected:
    // The order matters: setting a volume can itself be recorded as a request, so the list is
    // cleared last. Otherwise tests that compare the whole list would find extra lines at its
    // front.
    void SetUp() override {
        backend = std::make_shared<RecordingSoundBackend>();
        Sound::get().setBackend(backend);
        Sound::get().setEffectsVolume(1);
        Sound::get().setBackgroundMusicVolume(1);
        backend->clearRequests();
    }
    void TearDown() override { Sound::get().setBackend(nullptr); }

    // Held by the test as well, so it can inspect the same backend that Sound plays through.
    std::shared_ptr<RecordingSoundBackend> backend;
};

// An id of 0 stands for an effect that did not play, so a real id must differ from 0 and from
// other ids. The loop flag and the id are part of the recorded line.
TEST_F(SoundTest, RecordsEffectRequestsInOrderWithIds) {
    Sound& s = Sound::get();
    const int a = s.playEffect("a.mp3");
    const int b = s.playEffect("b.mp3", true);
    s.pauseAllEffects();
    s.resumeAllEffects();
    s.stopEffect(b);
    s.stopAllEffects();
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    const std::vector<std::string> expected = {
        "playEffect a.mp3 loop=0 id=" + std::to_string(a),
        "playEffect b.mp3 loop=1 id=" + std::to_string(b),
        "pauseAllEffects",
        "resumeAllEffects",
        "stopEffect " + std::to_string(b),
        "stopAllEffects",
    };
    EXPECT_EQ(backend->requests(), expected);
}

// Pausing must neither end an effect nor lose its loop flag; only the stop takes it off the
// playing ones.
TEST_F(SoundTest, PauseAllKeepsEffectsUntilResumedAndStopEndsALoop) {
    Sound& s = Sound::get();
    const int loop = s.playEffect("loop.mp3", true);
    s.pauseAllEffects();
    EXPECT_TRUE(backend->isEffectPaused(loop));
    s.resumeAllEffects();
    EXPECT_FALSE(backend->isEffectPaused(loop));
    EXPECT_TRUE(backend->isEffectLooping(loop));
    s.stopEffect(loop);
    EXPECT_FALSE(backend->isEffectPlaying(loop));
}

// An effect takes its volume when it starts, so the first keeps 1.0 after the change. A volume
// given in the call replaces the general one: the result is 0.5 and not 0.5 × 0.25.
TEST_F(SoundTest, EffectsVolumeAppliesToEffectsStartedAfterwards) {
    Sound& s = Sound::get();
    const int before = s.playEffect("a.mp3");
    s.setEffectsVolume(0.25f);
    const int after = s.playEffect("a.mp3");
    const int own = s.playEffect("a.mp3", false, 0.5f);
    EXPECT_FLOAT_EQ(backend->effectVolume(before), 1.0f);
    EXPECT_FLOAT_EQ(backend->effectVolume(after), 0.25f);
    EXPECT_FLOAT_EQ(backend->effectVolume(own), 0.5f);
}

// Volumes are kept within 0 to 1, and the getter returns the limited value and not the one passed
// in.
TEST_F(SoundTest, VolumesAreClamped) {
    Sound& s = Sound::get();
    s.setEffectsVolume(2.5f);
    EXPECT_FLOAT_EQ(s.getEffectsVolume(), 1.0f);
    s.setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(s.getEffectsVolume(), 0.0f);
    s.setBackgroundMusicVolume(3);
    EXPECT_FLOAT_EQ(s.getBackgroundMusicVolume(), 1.0f);
}

// By default the backend accepts names without a file, so tests need no sound files. Once told to
// refuse them it returns 0, yet the request is still written down, with id=0.
TEST_F(SoundTest, MissingFileIsRecordedButARealBackendRefusesIt) {
    Sound& s = Sound::get();
    EXPECT_NE(s.playEffect("no such file.mp3"), 0);
    backend->setPlaysMissingFiles(false);
    EXPECT_EQ(s.playEffect("no such file.mp3"), 0);
    ASSERT_EQ(backend->requests().size(), 2u);
    EXPECT_EQ(backend->requests()[1], "playEffect no such file.mp3 loop=0 id=0");
    s.playBackgroundMusic("no such music.mp3");
    EXPECT_FALSE(s.isBackgroundMusicPlaying());
}

// Paused music counts as not playing. The recorded loop=1 shows that music loops when the caller
// says nothing about it.
TEST_F(SoundTest, BackgroundMusicPlaysPausesAndStops) {
    Sound& s = Sound::get();
    s.playBackgroundMusic("theme.mp3");
    EXPECT_TRUE(s.isBackgroundMusicPlaying());
    s.pauseBackgroundMusic();
    EXPECT_FALSE(s.isBackgroundMusicPlaying());
    s.resumeBackgroundMusic();
    EXPECT_TRUE(s.isBackgroundMusicPlaying());
    s.setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(backend->musicVolume(), 0.5f);
    s.stopBackgroundMusic();
    EXPECT_FALSE(s.isBackgroundMusicPlaying());
    const std::vector<std::string> expected = {"playMusic theme.mp3 loop=1", "pauseMusic",
                                               "resumeMusic", "setMusicVolume 0.5", "stopMusic"};
    EXPECT_EQ(backend->requests(), expected);
}

// Zero means that the length is not known, so callers must not take it for a very short sound.
TEST_F(SoundTest, DurationIsZeroWhenUnknown) {
    backend->setDuration("bell.mp3", 1.5f);
    EXPECT_FLOAT_EQ(Sound::get().getDuration("bell.mp3"), 1.5f);
    EXPECT_FLOAT_EQ(Sound::get().getDuration("other.mp3"), 0.0f);
}

// A one-shot's length: the one set for its name, else its WAVE file's,
// else the default. The effect plays until then and ends; a loop started with
// it plays on.
TEST_F(SoundTest, AOneShotEndsAfterItsLengthALoopPlaysOn) {
    test_support::TempDir dir;
    test_support::writeWav(dir.file("short.wav"), 0.3f);
    // A WAVE file under an .mp3 name: its length has to be found from the content and not from the
    // extension.
    test_support::writeWav(dir.file("tagged.mp3"), 0.6f, 33);  // a LIST chunk before the data
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is played.
    std::ofstream(dir.file("not a wave.mp3")) << "ID3 compressed frames";
    backend->setDuration("bell.mp3", 0.5f);
    struct Case {
        std::string file;
        float seconds;
    };
    for (const Case& c :
         {Case{"bell.mp3", 0.5f}, Case{dir.file("short.wav"), 0.3f},
          Case{dir.file("tagged.mp3"), 0.6f},
          Case{dir.file("not a wave.mp3"), RecordingSoundBackend::kDefaultEffectSeconds},
          Case{"missing.mp3", RecordingSoundBackend::kDefaultEffectSeconds}}) {
        SCOPED_TRACE(c.file);
        Sound& s = Sound::get();
        const int loop = s.playEffect(c.file, true);
        const int once = s.playEffect(c.file);
        ASSERT_NE(once, 0);
        EXPECT_EQ(backend->playingEffectCount(), 2u);
        // Checks 0.02 s before the end and then 0.02 s after it, which pins the length down
        // without relying on exact float sums.
        backend->advance(c.seconds - 0.02f);
        EXPECT_TRUE(backend->isEffectPlaying(once));
        backend->advance(0.04f);
        EXPECT_FALSE(backend->isEffectPlaying(once));
        // An effect that has ended is forgotten, so its id no longer gives a name.
        EXPECT_EQ(backend->effectName(once), "");
        EXPECT_EQ(backend->playingEffectCount(), 1u);
        backend->advance(60);
        EXPECT_TRUE(backend->isEffectPlaying(loop));
        // Ends the loop that is still playing; without this the next case would count three
        // effects instead of two.
        s.stopAllEffects();
    }
    EXPECT_NEAR(Sound::get().getDuration(dir.file("tagged.mp3")), 0.6f, 0.001f);
}

TEST_F(SoundTest, PausedTimeDoesNotCountAndStoppingStillEnds) {
    Sound& s = Sound::get();
    backend->setDuration("bell.mp3", 1);
    const int paused = s.playEffect("bell.mp3");
    const int allPaused = s.playEffect("bell.mp3");
    const int stopped = s.playEffect("bell.mp3");
    s.pauseEffect(paused);
    backend->advance(0.5f);
    s.pauseAllEffects();
    backend->advance(5);
    s.resumeAllEffects();
    s.stopEffect(stopped);
    EXPECT_FALSE(backend->isEffectPlaying(stopped));
    backend->advance(0.6f);  // 1.1 s played by the one paused with all, 0.6 s by the other
    EXPECT_FALSE(backend->isEffectPlaying(allPaused));
    EXPECT_TRUE(backend->isEffectPlaying(paused));
    backend->advance(0.3f);
    EXPECT_TRUE(backend->isEffectPlaying(paused));
    s.stopAllEffects();
    EXPECT_EQ(backend->playingEffectCount(), 0u);
    // Stopping an effect that has ended is recorded and changes nothing.
    s.stopEffect(allPaused);
    EXPECT_EQ(backend->requests().back(), "stopEffect " + std::to_string(allPaused));
}

// The list may grow to twice its limit before old lines go, hence the range of 100 to 200. What is
// kept must be an unbroken run up to the newest: with 150 lines kept, the first would be 1000 -
// 150 + 1 = 851.
TEST_F(SoundTest, ALongRunKeepsTheNewestRequests) {
    Sound& s = Sound::get();
    backend->setRequestLimit(100);
    for (int i = 0; i < 1000; ++i) s.stopEffect(i + 1);
    const auto& kept = backend->requests();
    ASSERT_GE(kept.size(), 100u);
    EXPECT_LE(kept.size(), 200u);
    EXPECT_EQ(kept.back(), "stopEffect 1000");
    EXPECT_EQ(kept.front(), "stopEffect " + std::to_string(1000 - kept.size() + 1));

    // A limit of 0 turns the trimming off, so all 1000 requests stay.
    backend->setRequestLimit(0);
    backend->clearRequests();
    for (int i = 0; i < 1000; ++i) s.stopEffect(i + 1);
    EXPECT_EQ(backend->requests().size(), 1000u);
}

// Without a backend, playing returns 0 just as a refused file does, so callers can treat both
// alike.
TEST(SoundWithoutBackend, PlaysNothing) {
    Sound::get().setBackend(nullptr);
    EXPECT_EQ(Sound::get().playEffect("a.mp3"), 0);
    EXPECT_FALSE(Sound::get().isBackgroundMusicPlaying());
}

}  // namespace

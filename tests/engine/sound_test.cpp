#include "engine/sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::RecordingSoundBackend;
using engine::Sound;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_shared<RecordingSoundBackend>();
        Sound::get().setBackend(backend);
        Sound::get().setEffectsVolume(1);
        Sound::get().setBackgroundMusicVolume(1);
        backend->clearRequests();
    }
    void TearDown() override { Sound::get().setBackend(nullptr); }

    std::shared_ptr<RecordingSoundBackend> backend;
};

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

TEST_F(SoundTest, VolumesAreClamped) {
    Sound& s = Sound::get();
    s.setEffectsVolume(2.5f);
    EXPECT_FLOAT_EQ(s.getEffectsVolume(), 1.0f);
    s.setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(s.getEffectsVolume(), 0.0f);
    s.setBackgroundMusicVolume(3);
    EXPECT_FLOAT_EQ(s.getBackgroundMusicVolume(), 1.0f);
}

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

TEST_F(SoundTest, DurationIsZeroWhenUnknown) {
    backend->setDuration("bell.mp3", 1.5f);
    EXPECT_FLOAT_EQ(Sound::get().getDuration("bell.mp3"), 1.5f);
    EXPECT_FLOAT_EQ(Sound::get().getDuration("other.mp3"), 0.0f);
}

TEST(SoundWithoutBackend, PlaysNothing) {
    Sound::get().setBackend(nullptr);
    EXPECT_EQ(Sound::get().playEffect("a.mp3"), 0);
    EXPECT_FALSE(Sound::get().isBackgroundMusicPlaying());
}

}  // namespace

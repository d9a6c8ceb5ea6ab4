// The desktop sound backend on SDL's dummy audio driver: real files play
// whatever their name says, missing or broken ones stay silent.
#include "sdl_sound_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/temp_dir.h"
#include "support/wav_writer.h"

namespace {

TEST(SdlSoundBackend, PlaysRealFilesAndIgnoresMissingOnes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test_support::TempDir dir;
    const std::string named = dir.file("CIRCLE SOUND.mp3");  // a WAV under a sound's name
    test_support::writeWav(named, 0.5f);
    std::ofstream(dir.file("broken.mp3")) << "not a sound";
    host::SdlSoundBackend sound;
    ASSERT_TRUE(sound.open());

    const int id = sound.playEffect("CIRCLE SOUND.mp3", named, true, 0.5f);
    EXPECT_NE(id, 0);
    EXPECT_EQ(sound.playEffect("gone.mp3", "", false, 1), 0);
    EXPECT_EQ(sound.playEffect("broken.mp3", dir.file("broken.mp3"), false, 1), 0);
    EXPECT_NEAR(sound.duration("CIRCLE SOUND.mp3", named), 0.5f, 0.01f);
    EXPECT_EQ(sound.duration("gone.mp3", ""), 0);

    EXPECT_TRUE(sound.playMusic("CIRCLE SOUND.mp3", named, true, 1));
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.pauseMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
    EXPECT_FALSE(sound.playMusic("gone.mp3", "", true, 1));
    EXPECT_FALSE(sound.playMusic("broken.mp3", dir.file("broken.mp3"), true, 1));
    sound.stopEffect(id);
    sound.stopEffect(id);  // twice, and an id never given: harmless
    sound.stopEffect(12345);
}

}  // namespace

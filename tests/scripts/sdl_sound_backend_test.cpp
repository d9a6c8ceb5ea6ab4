// The desktop sound backend on SDL's dummy audio driver: real files play
// whatever their name says, missing or broken ones stay silent.
#include "sdl_sound_backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "support/temp_dir.h"

namespace {

void put(std::vector<char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char(v >> (8 * i)));
}

// Half a second of 16-bit mono silence at 22050 Hz.
void writeWav(const std::string& path) {
    const uint32_t rate = 22050, samples = rate / 2, dataBytes = samples * 2;
    std::vector<char> w;
    for (char c : std::string("RIFF")) w.push_back(c);
    put(w, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) w.push_back(c);
    put(w, 16, 4);
    put(w, 1, 2);  // PCM
    put(w, 1, 2);  // mono
    put(w, rate, 4);
    put(w, rate * 2, 4);
    put(w, 2, 2);
    put(w, 16, 2);
    for (char c : std::string("data")) w.push_back(c);
    put(w, dataBytes, 4);
    w.resize(w.size() + dataBytes, 0);
    std::ofstream(path, std::ios::binary).write(w.data(), std::streamsize(w.size()));
}

TEST(SdlSoundBackend, PlaysRealFilesAndIgnoresMissingOnes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test_support::TempDir dir;
    const std::string named = dir.file("CIRCLE SOUND.mp3");  // a WAV under a sound's name
    writeWav(named);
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

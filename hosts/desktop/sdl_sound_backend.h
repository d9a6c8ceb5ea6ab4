#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/sound.h"
#include "mixer_library.h"

namespace host {

// Plays the game's sounds with SDL_mixer (loaded when the audio opens: see
// mixer_library.h). Files that do not exist (path "") or do not decode stay
// silent. The format is found from the file's bytes, not its name, since the
// placeholder sounds are WAV files named ".mp3".
class SdlSoundBackend : public engine::SoundBackend {
public:
    // Opens the audio device; false (and silence) when there is none.
    bool open();
    ~SdlSoundBackend() override;

    int playEffect(const std::string& name, const std::string& path, bool loop,
                   float volume) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void setEffectVolume(int id, float volume) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop,
                   float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& name, const std::string& path) override;
    void unloadEffect(const std::string& name, const std::string& path) override;
    void preloadMusic(const std::string& name, const std::string& path) override;
    float duration(const std::string& name, const std::string& path) const override;

private:
    Mix_Chunk* chunk(const std::string& path) const;
    // The channel still playing this id's chunk, or -1.
    int channelOf(int id) const;

    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    const MixerLibrary* mix_ = nullptr;
    bool open_ = false;
    int nextId_ = 1;
    mutable std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Playing> playing_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

}  // namespace host

#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What actually makes the noise. The desktop host installs one that plays real
// files; tests install a RecordingSoundBackend. `path` is the file resolved
// through FileUtils, or "" when no such file was found: a backend that plays
// real files answers 0 (nothing started) then.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Returns the new sound's id (non-zero), or 0 when nothing was started.
    virtual int playEffect(const std::string& name, const std::string& path, bool loop,
                           float volume) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void setEffectVolume(int id, float volume) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // One music track at a time; starting one replaces the last. Returns
    // whether it started.
    virtual bool playMusic(const std::string& name, const std::string& path, bool loop,
                           float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
    virtual void unloadEffect(const std::string& name, const std::string& path) = 0;
    virtual void preloadMusic(const std::string& name, const std::string& path) = 0;
    // Length in seconds, 0 when unknown.
    virtual float duration(const std::string& name, const std::string& path) const = 0;
};

// Keeps the requests, in order, as lines such as "playEffect a.mp3 loop=0 id=1",
// and the state a caller could observe (what plays, paused, at what volume).
// Missing files are played like any other unless told otherwise, so game tests
// need no sound files.
//
// Time passes only through advance() (the test harness calls it every frame):
// an effect that does not loop ends, as on a device, once its length has
// played, paused time not counted. Its length is duration(), or
// kDefaultEffectSeconds when that is unknown. So that a long run (the level
// bot plays whole trucks in one harness) does not grow without end, only the
// newest requests are kept: at least requestLimit() lines, older ones dropped
// in batches.
class RecordingSoundBackend : public SoundBackend {
public:
    static constexpr float kDefaultEffectSeconds = 1.0f;
    static constexpr std::size_t kDefaultRequestLimit = 5000;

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
    // The length setDuration gave the name, else the file's own when it is a
    // WAVE file (as the generated placeholder sounds are), else 0.
    float duration(const std::string& name, const std::string& path) const override;

    // Plays `seconds` more of every effect that is not paused; those that
    // do not loop and have played their length end.
    void advance(float seconds);

    // When false, a file FileUtils cannot find is refused (id 0) like a real
    // backend would; the request is still recorded.
    void setPlaysMissingFiles(bool on) { playsMissing_ = on; }
    void setDuration(const std::string& name, float seconds) { durations_[name] = seconds; }

    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // 0 keeps every request. Lines already dropped stay dropped.
    void setRequestLimit(std::size_t lines) { requestLimit_ = lines; }
    std::size_t requestLimit() const { return requestLimit_; }
    // Effects started and neither stopped nor played out (paused ones included).
    bool isEffectPlaying(int id) const { return effects_.count(id) != 0; }
    bool isEffectPaused(int id) const;
    bool isEffectLooping(int id) const;
    float effectVolume(int id) const;  // 0 for an unknown id
    std::string effectName(int id) const;
    std::size_t playingEffectCount() const { return effects_.size(); }
    const std::string& musicName() const { return musicName_; }
    float musicVolume() const { return musicVolume_; }

private:
    struct Effect {
        std::string name;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        float secondsLeft = 0;  // of a one-shot's length
    };
    void record(std::string line);

    std::vector<std::string> requests_;
    std::size_t requestLimit_ = kDefaultRequestLimit;
    std::map<int, Effect> effects_;
    std::map<std::string, float> durations_;
    mutable std::map<std::string, float> fileSeconds_;  // by path, read once
    int nextId_ = 1;
    bool playsMissing_ = true;
    std::string musicName_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
};

// The game's one sound service. File names resolve through FileUtils; volumes
// are clamped to [0, 1]. Without an installed backend nothing plays and every
// play answers 0. Game thread only.
class Sound {
public:
    static Sound& get();
    // Null removes the backend (silence).
    void setBackend(std::shared_ptr<SoundBackend> backend);
    SoundBackend* getBackend() const { return backend_.get(); }

    // Effects. `volume` < 0 means the effects volume.
    int playEffect(const std::string& file, bool loop = false, float volume = -1);
    void stopEffect(int id);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void setEffectVolume(int id, float volume);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // The volume effects start with from now on; playing ones keep theirs.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // Background music.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void preloadBackgroundMusic(const std::string& file);
    // Seconds, 0 when unknown.
    float getDuration(const std::string& file) const;

private:
    Sound() = default;
    std::shared_ptr<SoundBackend> backend_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine

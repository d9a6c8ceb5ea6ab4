/*
 * Keeps the state of sound playback without making a sound, and writes each play, stop, pause,
 * resume, volume and load request down as a line of text. Effects live in a map by id until they
 * are stopped or advance() uses up their time. Music is a single track with a playing and a paused
 * flag, and advance() leaves it alone.
 */
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <utility>

#include "engine/sound.h"
#include "wav_length.h"

namespace engine {
namespace {

// Gives the shortest usual form, "0.5" or "1", where std::to_string would pad with zeros.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// A limit of 0 keeps everything. With a limit of 100, the request that finds 200 lines drops the
// oldest 101 and adds its own, so the list then holds the latest 100.
void RecordingSoundBackend::record(std::string line) {
    // Dropping a batch at a time keeps the cost per request constant.
    if (requestLimit_ > 0 && requests_.size() >= 2 * requestLimit_)
        requests_.erase(requests_.begin(),
                        requests_.begin() + std::ptrdiff_t(requests_.size() - requestLimit_ + 1));
    requests_.push_back(std::move(line));
}

// Looping effects never run out and paused ones keep their remaining time. A finished effect is
// erased without a recorded line, and queries about its id then give the defaults for an unknown
// one.
void RecordingSoundBackend::advance(float seconds) {
    if (seconds <= 0) return;
    for (auto it = effects_.begin(); it != effects_.end();) {
        Effect& e = it->second;
        if (!e.loop && !e.paused) e.secondsLeft -= seconds;
        it = !e.loop && e.secondsLeft <= 0 ? effects_.erase(it) : std::next(it);
    }
}

// An empty path means the sound was not found: the request is still recorded, but with id 0 and no
// effect, unless playsMissing_ is set.
int RecordingSoundBackend::playEffect(const std::string& name, const std::string& path, bool loop,
                                      float volume) {
    int id = 0;
    if (playsMissing_ || !path.empty()) {
        id = nextId_++;
        const float length = duration(name, path);
        // An unknown length falls back to the default, since an effect with no time left would
        // vanish at the next advance().
        effects_[id] =
            Effect{name, loop, false, volume, length > 0 ? length : kDefaultEffectSeconds};
    }
    record("playEffect " + name + " loop=" + (loop ? "1" : "0") + " id=" + std::to_string(id));
    return id;
}

// The request is recorded even if the id is unknown or its effect has ended; the state then stays
// as it was. The other calls that take an id do the same.
void RecordingSoundBackend::stopEffect(int id) {
    record("stopEffect " + std::to_string(id));
    effects_.erase(id);
}

void RecordingSoundBackend::pauseEffect(int id) {
    record("pauseEffect " + std::to_string(id));
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void RecordingSoundBackend::resumeEffect(int id) {
    record("resumeEffect " + std::to_string(id));
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

void RecordingSoundBackend::setEffectVolume(int id, float volume) {
    record("setEffectVolume " + std::to_string(id) + " " + number(volume));
    if (auto it = effects_.find(id); it != effects_.end()) it->second.volume = volume;
}

void RecordingSoundBackend::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

// Reaches only the effects present now; one played afterwards starts unpaused.
void RecordingSoundBackend::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, e] : effects_) e.paused = true;
}

void RecordingSoundBackend::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, e] : effects_) e.paused = false;
}

bool RecordingSoundBackend::playMusic(const std::string& name, const std::string& path, bool loop,
                                      float volume) {
    record("playMusic " + name + " loop=" + (loop ? "1" : "0"));
    // A failed start returns before touching the state, so a track that was already playing goes
    // on.
    if (!playsMissing_ && path.empty()) return false;
    musicName_ = name;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicVolume_ = volume;
    return true;
}

void RecordingSoundBackend::stopMusic() {
    record("stopMusic");
    musicName_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingSoundBackend::pauseMusic() {
    record("pauseMusic");
    // Without a track there is nothing to pause, so the flag stays clear.
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingSoundBackend::resumeMusic() {
    record("resumeMusic");
    musicPaused_ = false;
}

bool RecordingSoundBackend::isMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

// The volume is stored even when no track plays, but the next playMusic() replaces it with its
// own.
void RecordingSoundBackend::setMusicVolume(float volume) {
    record("setMusicVolume " + number(volume));
    musicVolume_ = volume;
}

// Loading requests are only recorded; playEffect() does not need them to have come first.
void RecordingSoundBackend::preloadEffect(const std::string& name, const std::string&) {
    record("preloadEffect " + name);
}

void RecordingSoundBackend::unloadEffect(const std::string& name, const std::string&) {
    record("unloadEffect " + name);
}

void RecordingSoundBackend::preloadMusic(const std::string& name, const std::string&) {
    record("preloadMusic " + name);
}

// A length set for the name wins over the file's own. Without a path the answer is 0.
float RecordingSoundBackend::duration(const std::string& name, const std::string& path) const {
    if (auto it = durations_.find(name); it != durations_.end()) return it->second;
    if (path.empty()) return 0;
    // Each path is measured once: try_emplace reports whether the entry is new, and a result of 0
    // is remembered as well.
    auto [it, fresh] = fileSeconds_.try_emplace(path, 0.0f);
    if (fresh) it->second = wavSeconds(path);
    return it->second;
}

bool RecordingSoundBackend::isEffectPaused(int id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

bool RecordingSoundBackend::isEffectLooping(int id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.loop;
}

// An unknown id gives 0, the same as a silent effect.
float RecordingSoundBackend::effectVolume(int id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? 0 : it->second.volume;
}

std::string RecordingSoundBackend::effectName(int id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? std::string() : it->second.name;
}

}  // namespace engine

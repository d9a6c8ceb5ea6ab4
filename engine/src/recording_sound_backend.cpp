#include <cstdio>

#include "engine/sound.h"

namespace engine {
namespace {

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

int RecordingSoundBackend::playEffect(const std::string& name, const std::string& path, bool loop,
                                      float volume) {
    int id = 0;
    if (playsMissing_ || !path.empty()) {
        id = nextId_++;
        effects_[id] = Effect{name, loop, false, volume};
    }
    requests_.push_back("playEffect " + name + " loop=" + (loop ? "1" : "0") +
                        " id=" + std::to_string(id));
    return id;
}

void RecordingSoundBackend::stopEffect(int id) {
    requests_.push_back("stopEffect " + std::to_string(id));
    effects_.erase(id);
}

void RecordingSoundBackend::pauseEffect(int id) {
    requests_.push_back("pauseEffect " + std::to_string(id));
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void RecordingSoundBackend::resumeEffect(int id) {
    requests_.push_back("resumeEffect " + std::to_string(id));
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

void RecordingSoundBackend::setEffectVolume(int id, float volume) {
    requests_.push_back("setEffectVolume " + std::to_string(id) + " " + number(volume));
    if (auto it = effects_.find(id); it != effects_.end()) it->second.volume = volume;
}

void RecordingSoundBackend::stopAllEffects() {
    requests_.push_back("stopAllEffects");
    effects_.clear();
}

void RecordingSoundBackend::pauseAllEffects() {
    requests_.push_back("pauseAllEffects");
    for (auto& [id, e] : effects_) e.paused = true;
}

void RecordingSoundBackend::resumeAllEffects() {
    requests_.push_back("resumeAllEffects");
    for (auto& [id, e] : effects_) e.paused = false;
}

bool RecordingSoundBackend::playMusic(const std::string& name, const std::string& path, bool loop,
                                      float volume) {
    requests_.push_back("playMusic " + name + " loop=" + (loop ? "1" : "0"));
    if (!playsMissing_ && path.empty()) return false;
    musicName_ = name;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicVolume_ = volume;
    return true;
}

void RecordingSoundBackend::stopMusic() {
    requests_.push_back("stopMusic");
    musicName_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingSoundBackend::pauseMusic() {
    requests_.push_back("pauseMusic");
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingSoundBackend::resumeMusic() {
    requests_.push_back("resumeMusic");
    musicPaused_ = false;
}

bool RecordingSoundBackend::isMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void RecordingSoundBackend::setMusicVolume(float volume) {
    requests_.push_back("setMusicVolume " + number(volume));
    musicVolume_ = volume;
}

void RecordingSoundBackend::preloadEffect(const std::string& name, const std::string&) {
    requests_.push_back("preloadEffect " + name);
}

void RecordingSoundBackend::unloadEffect(const std::string& name, const std::string&) {
    requests_.push_back("unloadEffect " + name);
}

void RecordingSoundBackend::preloadMusic(const std::string& name, const std::string&) {
    requests_.push_back("preloadMusic " + name);
}

float RecordingSoundBackend::duration(const std::string& name, const std::string&) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? 0 : it->second;
}

bool RecordingSoundBackend::isEffectPaused(int id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

bool RecordingSoundBackend::isEffectLooping(int id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.loop;
}

float RecordingSoundBackend::effectVolume(int id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? 0 : it->second.volume;
}

std::string RecordingSoundBackend::effectName(int id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? std::string() : it->second.name;
}

}  // namespace engine

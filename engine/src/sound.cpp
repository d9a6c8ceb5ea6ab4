/*
 * Passes sound requests on to a replaceable backend, after turning file names into full paths and
 * clamping volumes to 0..1. Without a backend requests do nothing and queries answer 0 or false,
 * so callers need no check of their own. The two general volumes are kept here, so they can be set
 * before a backend exists.
 */
#include "engine/sound.h"

#include <algorithm>

#include "engine/file_utils.h"

namespace engine {
namespace {

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::string resolve(const std::string& file) {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace

Sound& Sound::get() {
    static Sound s;
    return s;
}

void Sound::setBackend(std::shared_ptr<SoundBackend> backend) { backend_ = std::move(backend); }

int Sound::playEffect(const std::string& file, bool loop, float volume) {
    if (!backend_ || file.empty()) return 0;
    // A negative volume means the general effects volume; 0 is a real, silent volume, and 3 is cut
    // to 1.
    const float v = volume < 0 ? effectsVolume_ : clampVolume(volume);
    return backend_->playEffect(file, resolve(file), loop, v);
}

void Sound::stopEffect(int id) {
    // 0 is what playEffect returns when there is no backend or no file name, so its result can be
    // passed here unchecked.
    if (backend_ && id != 0) backend_->stopEffect(id);
}

void Sound::pauseEffect(int id) {
    if (backend_ && id != 0) backend_->pauseEffect(id);
}

void Sound::resumeEffect(int id) {
    if (backend_ && id != 0) backend_->resumeEffect(id);
}

void Sound::setEffectVolume(int id, float volume) {
    if (backend_ && id != 0) backend_->setEffectVolume(id, clampVolume(volume));
}

void Sound::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

void Sound::pauseAllEffects() {
    if (backend_) backend_->pauseAllEffects();
}

void Sound::resumeAllEffects() {
    if (backend_) backend_->resumeAllEffects();
}

// Nothing is sent to the backend: the new value serves effects started later with a negative
// volume, and those already playing keep theirs.
void Sound::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

void Sound::playBackgroundMusic(const std::string& file, bool loop) {
    if (!backend_ || file.empty()) return;
    backend_->playMusic(file, resolve(file), loop, musicVolume_);
}

void Sound::stopBackgroundMusic() {
    if (backend_) backend_->stopMusic();
}

void Sound::pauseBackgroundMusic() {
    if (backend_) backend_->pauseMusic();
}

void Sound::resumeBackgroundMusic() {
    if (backend_) backend_->resumeMusic();
}

bool Sound::isBackgroundMusicPlaying() const { return backend_ && backend_->isMusicPlaying(); }

void Sound::setBackgroundMusicVolume(float volume) {
    // Stored even without a backend, since playBackgroundMusic hands it over with each new track;
    // music already playing is told at once.
    musicVolume_ = clampVolume(volume);
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

void Sound::preloadEffect(const std::string& file) {
    if (backend_ && !file.empty()) backend_->preloadEffect(file, resolve(file));
}

void Sound::unloadEffect(const std::string& file) {
    if (backend_ && !file.empty()) backend_->unloadEffect(file, resolve(file));
}

void Sound::preloadBackgroundMusic(const std::string& file) {
    if (backend_ && !file.empty()) backend_->preloadMusic(file, resolve(file));
}

float Sound::getDuration(const std::string& file) const {
    if (!backend_ || file.empty()) return 0;
    // A negative length from the backend is reported as 0.
    return std::max(0.0f, backend_->duration(file, resolve(file)));
}

}  // namespace engine

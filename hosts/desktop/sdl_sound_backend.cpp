/*
 * Plays effects on mixer channels and one piece of music beside them, through the function table
 * that open() fetches. Until open() succeeds, open_ stays false and no call reaches the mixer.
 * Effects are decoded once per path into chunks_, and playEffect hands out ids that playing_ maps
 * to a channel and chunk. Channels are reused, so calls that act on one id go through channelOf,
 * which turns a finished sound's id into -1.
 */
#include "sdl_sound_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace host {
namespace {

// Adding 0.5 before the cut to int rounds to the nearest step: 0.7 gives 89.6 + 0.5, so 90 of 128.
// The clamp also keeps out negative values, which the mixer takes as a question, not a setting.
int mixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Holds what is written to stderr (fd 2) while it lives in a temporary file:
// the sound library's own complaints come from a C library that writes there.
class StderrHeld {
public:
    StderrHeld() : file_(std::tmpfile()) {
        // Text still buffered belongs to the real stderr, so it goes out before the switch. If the
        // temporary file or the dup fails, saved_ stays -1 and stderr is left alone.
        std::fflush(stderr);
        saved_ = file_ ? ::dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrHeld() { release(); }
    StderrHeld(const StderrHeld&) = delete;
    StderrHeld& operator=(const StderrHeld&) = delete;

    // Gives stderr back and returns what was written meanwhile.
    std::string release() {
        // Runs again from the destructor after an explicit call; by then saved_ is -1 and file_
        // null, so it does nothing.
        std::string text;
        if (saved_ >= 0) {
            // Flushed while fd 2 still points at the file, so late text is caught too.
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
            std::rewind(file_);
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;)
                text.append(buf, n);
        }
        if (file_) std::fclose(file_);
        file_ = nullptr;
        return text;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
};

// A machine without a sound card: ALSA's library writes a line for each
// device it tried ("ALSA lib confmisc.c:...: cannot find card '0'"), which
// say no more than the host's own line after them.
bool isAlsaComplaint(const std::string& line) { return line.rfind("ALSA lib ", 0) == 0; }

}  // namespace

bool SdlSoundBackend::open() {
    mix_ = mixerLibrary();
    if (!mix_) return false;
    StderrHeld held;
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    // Gives stderr back first, so the lines printed below reach it instead of the file.
    std::istringstream said(held.release());
    for (std::string line; std::getline(said, line);)
        if (opened || !isAlsaComplaint(line)) std::fprintf(stderr, "%s\n", line.c_str());
    if (!opened) {
        engine::hostLog("host: no audio device (%s); the game runs silent", SDL_GetError());
        return false;
    }
    mix_->allocateChannels(32);
    open_ = true;
    return true;
}

SdlSoundBackend::~SdlSoundBackend() {
    if (!open_) return;
    // Playback stops before the chunks and music it reads from are freed, and the device closes
    // last.
    mix_->haltChannel(-1);
    mix_->haltMusic();
    if (music_) mix_->freeMusic(music_);
    for (auto& [path, c] : chunks_)
        if (c) mix_->freeChunk(c);
    mix_->closeAudio();
}

Mix_Chunk* SdlSoundBackend::chunk(const std::string& path) const {
    if (!open_ || path.empty()) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // Closed here rather than by the loader, which leaks it when the bytes
    // are not a sound it knows.
    // An effect is decoded whole into memory: its file size is checked first.
    Mix_Chunk* c = nullptr;
    SDL_RWops* file =
        engine::isFileReadableWhole(path, "host") ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
    if (file) {
        c = mix_->loadWavRw(file, 0);
        SDL_RWclose(file);
    }
    if (!c) engine::hostLog("host: cannot decode sound %s: %s", path.c_str(), Mix_GetError());
    // A failure is stored as null as well, so a bad file is read and logged once, until
    // unloadEffect drops its entry.
    chunks_[path] = c;
    return c;
}

int SdlSoundBackend::channelOf(int id) const {
    auto it = playing_.find(id);
    if (it == playing_.end()) return -1;
    const int ch = it->second.channel;
    // Both tests are needed: a channel remembers its last chunk after it ends, and may since have
    // been given another sound. A paused channel still counts as playing, so its id stays good.
    return mix_->playing(ch) && mix_->getChunk(ch) == it->second.chunk ? ch : -1;
}

int SdlSoundBackend::playEffect(const std::string&, const std::string& path, bool loop,
                                float volume) {
    Mix_Chunk* c = chunk(path);
    if (!c) return 0;
    const int ch = mix_->playChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return 0;
    // A channel keeps the volume of its previous sound, so it is set on each start. The sweep
    // below drops any older id on this channel even if it played the same chunk, which channelOf
    // could not tell apart.
    mix_->volume(ch, mixVolume(volume));
    // Forget ids whose channel has moved on, so the table stays small.
    for (auto it = playing_.begin(); it != playing_.end();)
        it = (it->second.channel == ch || channelOf(it->first) < 0) ? playing_.erase(it) : ++it;
    const int id = nextId_++;
    playing_[id] = Playing{ch, c};
    return id;
}

void SdlSoundBackend::stopEffect(int id) {
    if (int ch = channelOf(id); ch >= 0) mix_->haltChannel(ch);
    playing_.erase(id);
}

void SdlSoundBackend::pauseEffect(int id) {
    if (int ch = channelOf(id); ch >= 0) mix_->pause(ch);
}

void SdlSoundBackend::resumeEffect(int id) {
    if (int ch = channelOf(id); ch >= 0) mix_->resume(ch);
}

void SdlSoundBackend::setEffectVolume(int id, float volume) {
    if (int ch = channelOf(id); ch >= 0) mix_->volume(ch, mixVolume(volume));
}

void SdlSoundBackend::stopAllEffects() {
    if (open_) mix_->haltChannel(-1);
    playing_.clear();
}

void SdlSoundBackend::pauseAllEffects() {
    if (open_) mix_->pause(-1);
}

void SdlSoundBackend::resumeAllEffects() {
    if (open_) mix_->resume(-1);
}

bool SdlSoundBackend::playMusic(const std::string&, const std::string& path, bool loop,
                                float volume) {
    if (!open_ || path.empty()) return false;
    if (path != musicPath_ || !music_) {
        mix_->haltMusic();
        if (music_) mix_->freeMusic(music_);
        // The 1 hands the file to the mixer, which closes it.
        music_ = mix_->loadMusRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
        musicPath_ = path;
        if (!music_) {
            engine::hostLog("host: cannot decode music %s: %s", path.c_str(), Mix_GetError());
            return false;
        }
    }
    mix_->volumeMusic(mixVolume(volume));
    // Music counts plays, so 1 is once, where an effect's count is of extra repeats and 0 is once.
    return mix_->playMusic(music_, loop ? -1 : 1) == 0;
}

void SdlSoundBackend::stopMusic() {
    if (open_) mix_->haltMusic();
}

void SdlSoundBackend::pauseMusic() {
    if (open_) mix_->pauseMusic();
}

void SdlSoundBackend::resumeMusic() {
    if (open_) mix_->resumeMusic();
}

bool SdlSoundBackend::isMusicPlaying() const {
    // Paused music still counts as playing for the mixer, hence the second test.
    return open_ && mix_->playingMusic() && !mix_->pausedMusic();
}

void SdlSoundBackend::setMusicVolume(float volume) {
    if (open_) mix_->volumeMusic(mixVolume(volume));
}

void SdlSoundBackend::preloadEffect(const std::string&, const std::string& path) { chunk(path); }

void SdlSoundBackend::unloadEffect(const std::string&, const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    for (auto p = playing_.begin(); p != playing_.end();) {
        if (p->second.chunk == it->second) {
            // Halts the channel only if it still plays this chunk; the id goes either way, before
            // the chunk it points to is freed.
            if (channelOf(p->first) >= 0) mix_->haltChannel(p->second.channel);
            p = playing_.erase(p);
        } else {
            ++p;
        }
    }
    if (it->second) mix_->freeChunk(it->second);
    chunks_.erase(it);
}

void SdlSoundBackend::preloadMusic(const std::string&, const std::string&) {}

float SdlSoundBackend::duration(const std::string&, const std::string& path) const {
    Mix_Chunk* c = chunk(path);
    if (!c) return 0;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!mix_->querySpec(&freq, &format, &channels) || freq <= 0) return 0;
    // Chunks are held in the device's format, so its figures give the length: 16-bit stereo is 4
    // bytes a frame, and 352800 bytes at 44100 Hz last 2 seconds.
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return bytes > 0 ? float(c->alen) / float(bytes) / float(freq) : 0;
}

}  // namespace host

#pragma once

#include <SDL_mixer.h>

namespace host {

// Each row: the member and the library function it holds.
#define HOST_MIXER_FUNCTIONS(X)               \
    X(openAudio, Mix_OpenAudio)               \
    X(closeAudio, Mix_CloseAudio)             \
    X(querySpec, Mix_QuerySpec)               \
    X(allocateChannels, Mix_AllocateChannels) \
    X(loadWavRw, Mix_LoadWAV_RW)              \
    X(freeChunk, Mix_FreeChunk)               \
    X(playChannel, Mix_PlayChannel)           \
    X(playing, Mix_Playing)                   \
    X(getChunk, Mix_GetChunk)                 \
    X(haltChannel, Mix_HaltChannel)           \
    X(pause, Mix_Pause)                       \
    X(resume, Mix_Resume)                     \
    X(volume, Mix_Volume)                     \
    X(loadMusRw, Mix_LoadMUS_RW)              \
    X(freeMusic, Mix_FreeMusic)               \
    X(playMusic, Mix_PlayMusic)               \
    X(haltMusic, Mix_HaltMusic)               \
    X(pauseMusic, Mix_PauseMusic)             \
    X(resumeMusic, Mix_ResumeMusic)           \
    X(playingMusic, Mix_PlayingMusic)         \
    X(pausedMusic, Mix_PausedMusic)           \
    X(volumeMusic, Mix_VolumeMusic)

// SDL_mixer's functions the sound backend calls, loaded when a window first
// opens its audio. A headless run never plays sound, and the library with
// the decoders and audio servers it links (FluidSynth, PulseAudio, JACK,
// libsndfile, ...) holds some 2.6 MB of resident pages once loaded.
struct MixerLibrary {
#define HOST_MIXER_MEMBER(member, function) decltype(&function) member;
    HOST_MIXER_FUNCTIONS(HOST_MIXER_MEMBER)
#undef HOST_MIXER_MEMBER
};

// The library, loaded on the first call and kept to the end of the process;
// nullptr (logged once) when it or one of its functions cannot be found.
const MixerLibrary* mixerLibrary();

}  // namespace host

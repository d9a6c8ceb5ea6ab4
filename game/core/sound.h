#pragma once

#include <string>
#include <vector>

// Every sound of the game: effects by file name, one looping music track and
// the two volumes. A volume of 0 or below is kept as kSilentVolume, so "off"
// is near-silent rather than 0; above 1 is 1.
constexpr float kSilentVolume = 0.00001f;
float clampVolume(float volume);

// The player's id of the new effect, or 0 when the name is shorter than 5
// characters or no such file exists.
int playSound(const std::string& name, bool loop);
// Replaces the music track (always looping; the bool is not used) at the
// player's music choice. A refused name keeps the current track and gives 0.
int playMusic(const std::string& name, bool loop);

void setMusicVolume(float volume);
void setEffectVolume(float volume);  // for effects started from now on
// Mutes the track without touching MusicVolume, so the next setMusicVolume
// or playMusic brings it back.
void setMusicVolumeZero();
float getMusicVolume();
float getEffectVolume();

void stopEffect(int id);
void stopEffect();

// Accepted and ignored: the player loads files when they first play.
void preloadSound(const std::string& name);
void preloadSound(const std::vector<std::string>& names);
void unloadSound(const std::string& name);
void unloadSound(const std::vector<std::string>& names);

// Pauses every effect while the game is paused; the music plays on.
void pauseAllEffectss();
void resumeAllEffectss();

std::vector<std::string> getUICommonSoundList();

void ButtonSound();
void Sound_CommonTap();
void Sound_ItemPrepared();
void Sound_CoinAdd();
void Sound_CoinGo();
void Sound_FoodBurn();
void PopupIn_SFX();
void PopupExit_SFX();

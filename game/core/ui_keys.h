#pragma once

#include <string>

#include "core/store_keys.h"

// Settings-store keys of start-up, sound, text and the kitchen highlights.
// They live on players' devices: never rename one.
namespace keys {

// Volumes: the player's choices, 1.0 on or 0.0 off.
constexpr const char* kFirstTimeMusicVolume = "SetFirstTimeMusicVolume";
constexpr const char* kSettingMusic = "Setting_music";
constexpr const char* kSettingEffects = "Setting_effects";
// True while the effects are paused for an ad or a paused level.
constexpr const char* kGamePauseOnAds = "IsGamePauseonAds";

// The selected language, 0 English.
constexpr const char* kLanguageID = "HLanguageID";

// The key of the encrypted texture sheets, four hex words ("0123abcd-...").
constexpr const char* kTextureSheetKey = "TextureSheetKey";

// The one-time highlight of a newly unlocked kitchen item (truck, identity).
inline std::string hintForItems(int truck, int identity) {
    return format("HintForItems_%d_%d", truck, identity);
}

}  // namespace keys

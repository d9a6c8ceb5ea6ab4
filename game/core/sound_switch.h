#pragma once

#include "core/ms_sprite.h"
#include "engine/label.h"
#include "engine/node.h"

// The ON / OFF switch of the music or the sound effects, shown by the
// settings popup and the pause screen. A flip stores the choice ("Setting_music"
// or "Setting_effects", 1.0 on and 0.0 off), reads it back into the player's
// volume and hands it to the sound service at once.
enum class SoundChannel { Music, Effects };

class SoundSwitch {
public:
    // Builds the switch at pos on parent, showing the stored state.
    static SoundSwitch build(engine::Node* parent, const engine::Vec2& pos, SoundChannel channel);

    bool isOn() const;
    // Flips the choice; returns the new state.
    bool toggle();
    // Redraws the track, knob and caption for the current choice.
    void refresh();
    MSSprite* track() const { return track_; }

private:
    SoundChannel channel_ = SoundChannel::Music;
    MSSprite* track_ = nullptr;
    MSSprite* knob_ = nullptr;
    engine::Label* caption_ = nullptr;
};

bool isSoundChannelOn(SoundChannel channel);
// Stores on (1.0) or off (0.0) and applies it to the sound service.
void setSoundChannel(SoundChannel channel, bool on);

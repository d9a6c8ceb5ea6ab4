/*
 * Keeps the on/off choice of music and effects and draws the switch that flips it. The state lives
 * in the globals music and effects, so a SoundSwitch holds only its channel and its nodes. A flip
 * goes through setSoundChannel, which updates the setting, the global and the sound service, and
 * only then does refresh redraw from the global.
 */
#include "core/sound_switch.h"

#include "core/globals.h"
#include "core/labels.h"
#include "core/sound.h"
#include "core/ui_keys.h"
#include "engine/settings_store.h"

using namespace engine;

namespace {
constexpr const char* kOnTrack = "Qor_Pause_SoundProgress.png";
constexpr const char* kOffTrack = "Qor_Pause_SoundProgressBack.png";
constexpr const char* kKnob = "Qor_Pause_SoundProgressRound.png";
const Color4B kOnOutline{0, 124, 24, 255};
const Color4B kOffOutline{91, 0, 77, 255};
}  // namespace

bool isSoundChannelOn(SoundChannel channel) {
    // A level of 0.4 counts as on: one flip stores 0.0 and the next 1.0, so the 0.4 does not come
    // back.
    return (channel == SoundChannel::Music ? music : effects) > 0;
}

void setSoundChannel(SoundChannel channel, bool on) {
    SettingsStore* settings = SettingsStore::getInstance();
    const bool isMusic = channel == SoundChannel::Music;
    const char* key = isMusic ? keys::kSettingMusic : keys::kSettingEffects;
    settings->setFloatForKey(key, on ? 1.0f : 0.0f);
    if (isMusic) {
        // The global takes the unclamped value. kSilentVolume is above 0, so a clamped "off" would
        // read as on in isSoundChannelOn.
        music = settings->getFloatForKey(key);
        setMusicVolume(music);
    } else {
        effects = settings->getFloatForKey(key);
        setEffectVolume(effects);
    }
}

SoundSwitch SoundSwitch::build(Node* parent, const Vec2& pos, SoundChannel channel) {
    SoundSwitch s;
    s.channel_ = channel;
    s.track_ = createTPSprite(parent, kOnTrack, pos, 2);
    s.track_->setName(channel == SoundChannel::Music ? "MusicSwitch" : "SoundSwitch");
    // Knob and caption are children of the track, so their positions are in its coordinates; {0,
    // 0} only lasts until refresh places them.
    s.knob_ = createTPSprite(s.track_, kKnob, {0, 0}, 2);
    s.caption_ = createLabelTTF(s.track_, "ON", "Bernhardt CG Bold Regular.otf", 32, {60, 32},
                                {0, 0}, Color4B::WHITE, 0);
    s.refresh();
    return s;
}

bool SoundSwitch::isOn() const { return isSoundChannelOn(channel_); }

bool SoundSwitch::toggle() {
    setSoundChannel(channel_, !isOn());
    refresh();
    return isOn();
}

void SoundSwitch::refresh() {
    if (!track_) return;
    const bool on = isOn();
    track_->setTexture(on ? kOnTrack : kOffTrack);
    // Read after the texture change, so the positions follow the picture now shown. At a width of
    // 120 the knob sits at x 105 for on and 15 for off, the caption at 48 or 72, shifted away from
    // the knob.
    const Size size = track_->getContentSize();
    knob_->setPosition(on ? size.width - 15 : 15, size.height / 2);
    caption_->setString(on ? "ON" : "OFF");
    caption_->setPosition(on ? size.width / 2 - 12 : size.width / 2 + 12, size.height / 2);
    caption_->enableOutline(on ? kOnOutline : kOffOutline, 2);
}

#pragma once

// What the reward popups share beyond the popup kit (core/popup_frame.h): the
// reward flags of rewarded videos and the membership's double diamonds.

// Rewarded videos: the host sets the flag of the reward's name once the video
// was watched (and only for a video the game asked for). The flag stays set
// until a popup that polls it takes it, exactly once: a video watched after
// its popup closed pays in the next popup of that kind.
bool takeRewardFlag(const char* name);
// Clears a flag where a popup pays only the video it asks for itself (the
// event games clear it before their request).
void discardStaleRewardFlag(const char* name);

// The diamonds a reward pays: doubled while a membership runs, after the
// platform's message box says so. Coins never go through here.
int memberDiamonds(int diamonds);
// The same sum without the message, and the message alone (the mystery box
// credits as it opens and tells at its Collect).
int memberDiamondsUntold(int diamonds);
void tellMemberDiamonds(int diamonds);

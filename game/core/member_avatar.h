#pragma once

#include <string>

#include "core/record_maps.h"
#include "engine/geometry.h"
#include "engine/node.h"

class MSSprite;

// A player's avatar as the team and tournament lists show it: the picture
// and its frame, both centred at pos on parent.
struct MemberAvatar {
    MSSprite* picture = nullptr;
    MSSprite* frame = nullptr;
};

// The picture is "FB_AvtarPIC%d.png" of the record's "AvtarPic" when that is
// above 0; otherwise the member's saved photo ("<id>_Photo.png" in the
// writable path) when there is one, else "FB_AvtarPIC0.png". The frame is
// "FB_AV_FrmPIC%d.png" of "AvtarFrame" (0 without "AvtarPic"). A photo is
// 56 x 51 and 3 up in a 70 x 70 frame; a picture is 70 x 70 in a 77 x 77
// frame; size scales all of it from 70. record may be null (a member without
// a record).
// What a member's avatar shows, by the rule below: the picture (a saved
// photo's path when `photo`) and the frame number.
struct AvatarChoice {
    std::string picture;
    bool photo = false;
    int frame = 0;
};
AvatarChoice memberAvatarChoice(const std::string& memberId, const FieldRecord* record);

MemberAvatar addMemberAvatar(engine::Node* parent, const std::string& memberId,
                             const FieldRecord* record, const engine::Vec2& pos, int z,
                             float size = 70);

// The saved photo of that member, "" when there is none (or the id could
// not name a file of the writable folder).
std::string savedPhotoOf(const std::string& memberId);

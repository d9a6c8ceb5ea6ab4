#include "core/member_avatar.h"

#include <algorithm>

#include "core/globals.h"
#include "core/ms_sprite.h"
#include "core/record_text.h"
#include "engine/file_utils.h"

using namespace engine;

std::string savedPhotoOf(const std::string& memberId) {
    // The id comes from a remote record: it names a file only when it is a
    // plain record id with no folder in it.
    if (!bridge::isValidRecordId(memberId) || memberId.find_first_of("/\\") != std::string::npos)
        return "";
    FileUtils* files = FileUtils::getInstance();
    const std::string path = safeJoin(files->getWritablePath(), memberId + "_Photo.png");
    return !path.empty() && files->isFileExist(path) ? path : "";
}

AvatarChoice memberAvatarChoice(const std::string& memberId, const FieldRecord* record) {
    int avatar = 0;
    AvatarChoice c;
    if (record && record->count(enum_LBUserDetail[8])) {
        avatar = std::max(0, bridge::recordNumber(*record, enum_LBUserDetail[8], -1, 9999));
        c.frame = std::max(0, bridge::recordNumber(*record, enum_LBUserDetail[9], -1, 9999));
    }
    const std::string photo = avatar == 0 ? savedPhotoOf(memberId) : "";
    c.photo = !photo.empty();
    c.picture = c.photo ? photo : "FB_AvtarPIC" + std::to_string(avatar) + ".png";
    return c;
}

MemberAvatar addMemberAvatar(Node* parent, const std::string& memberId, const FieldRecord* record,
                             const Vec2& pos, int z, float size) {
    const float k = size / 70;
    const AvatarChoice choice = memberAvatarChoice(memberId, record);
    const std::string name = "FB_AV_FrmPIC" + std::to_string(choice.frame) + ".png";
    MemberAvatar a;
    if (choice.photo) {
        a.picture = createTPSprite(parent, choice.picture, pos + Vec2(0, 3 * k), z);
        a.frame = createTPSprite(parent, name, pos, z + 1);
        const Size ps = a.picture->getContentSize(), fs = a.frame->getContentSize();
        if (ps.width > 0 && ps.height > 0)
            a.picture->setScale(56 * k / ps.width, 51 * k / ps.height);
        if (fs.width > 0 && fs.height > 0) a.frame->setScale(size / fs.width, size / fs.height);
        return a;
    }
    a.picture = createTPSprite(parent, choice.picture, pos, z);
    a.frame = createTPSprite(parent, name, pos, z + 1);
    // The frame takes the picture's own scale: a frame picture is drawn a
    // tenth wider than an avatar picture, so it goes round it.
    const Size ps = a.picture->getContentSize();
    if (ps.width > 0 && ps.height > 0) {
        a.picture->setScale(size / ps.width, size / ps.height);
        a.frame->setScale(size / ps.width, size / ps.height);
    }
    return a;
}

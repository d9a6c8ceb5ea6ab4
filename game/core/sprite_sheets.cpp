/*
 * Looks for a sheet in the cache, then under the name as given, then in the writable folder,
 * stopping at the first success.
 */
#include "core/sprite_sheets.h"

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite_frame.h"

bool addSpriteFramesFromSheet(const std::string& plist) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (cache->isSpriteFramesWithFileLoaded(plist)) return true;
    if (cache->addSpriteFramesWithFile(plist)) return true;
    // Joined without a separator, so the writable path must end in one.
    const std::string downloaded = engine::FileUtils::getInstance()->getWritablePath() + plist;
    if (cache->addSpriteFramesWithFile(downloaded)) return true;
    engine::log("addSpriteFramesFromSheet: %s not found", plist.c_str());
    return false;
}

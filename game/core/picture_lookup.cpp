/*
 * Resolves a picture name to a cached frame or a file path, stopping at the first hit, so never
 * both are set.
 */
#include "core/picture_lookup.h"

#include "engine/file_utils.h"

PictureSource findPicture(const std::string& name) {
    PictureSource source;
    // An empty name would otherwise test the writable folder's own path below.
    if (name.empty()) return source;
    source.frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (source.frame) return source;
    auto* files = engine::FileUtils::getInstance();
    source.path = files->fullPathForFilename(name);
    if (!source.path.empty()) return source;
    const std::string downloaded = files->getWritablePath() + name;
    if (files->isFileExist(downloaded)) source.path = downloaded;
    return source;
}

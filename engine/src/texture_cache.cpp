/*
 * Maps full file paths to textures, so asking twice for one picture yields the same object.
 * addImage() resolves a name, reads the picture's size and stores a texture under the path. Lookup
 * and removal by name go through keyFor(), so they accept a stored key as well as a file name. The
 * pointers handed out are borrowed from the cache, so a caller that outlives an entry needs its
 * own reference.
 */
#include <utility>

#include "engine/file_utils.h"
#include "engine/image_info.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& key, int pixelsWide, int pixelsHigh) {
    return makeAutoreleased<Texture2D>(key, pixelsWide, pixelsHigh);
}

bool Texture2D::init(const std::string& key, int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    key_ = key;
    width_ = pixelsWide;
    height_ = pixelsHigh;
    return true;
}

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

std::string TextureCache::keyFor(const std::string& name) const {
    // A name that is already a key skips the file search.
    if (textures_.count(name)) return name;
    return FileUtils::getInstance()->fullPathForFilename(name);
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        log("TextureCache: no file '%s'", name.c_str());
        return nullptr;
    }
    // The first lookup only catches names that are full paths. This one catches a short name whose
    // file was already loaded, perhaps under another name.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    const auto info = readLoadablePicture(path, "TextureCache");
    if (!info) return nullptr;
    Texture2D* texture = Texture2D::create(path, info->width, info->height);
    if (!texture) return nullptr;
    // Stored only after every step has succeeded, so a failed load leaves no entry and is tried
    // again next time.
    textures_.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = textures_.find(keyFor(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The search is by object, not by key, so it has to walk the entries.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (name.empty()) return;
    textures_.erase(keyFor(name));
}

void TextureCache::removeAllTextures() {
    // Move out first: releasing may run destructors that look at the cache.
    auto old = std::move(textures_);
    // A moved-from map is valid but its contents are unspecified, hence the clear. The old entries
    // are released when `old` goes out of scope, after this line.
    textures_.clear();
}

void TextureCache::setEncryptionKeyPart(int index, uint32_t value) {
    if (index < 0 || index >= int(key_.size())) {
        log("TextureCache: key part %d out of range", index);
        return;
    }
    key_[std::size_t(index)] = value;
}

uint32_t TextureCache::getEncryptionKeyPart(int index) const {
    // An index out of range reads as 0, which a real part may hold too.
    if (index < 0 || index >= int(key_.size())) return 0;
    return key_[std::size_t(index)];
}

}  // namespace engine

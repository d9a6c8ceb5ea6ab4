#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

// A picture the host can draw, known to the engine by its key (the resolved
// file path) and its size. One design unit is one pixel.
class Texture2D : public Ref {
public:
    // A texture of the given pixel size; the key is what draw commands name.
    static Texture2D* create(const std::string& key, int pixelsWide, int pixelsHigh);
    bool init(const std::string& key, int pixelsWide, int pixelsHigh);

    const std::string& getPath() const { return key_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    Size getContentSizeInPixels() const { return getContentSize(); }

private:
    std::string key_;
    int width_ = 0;
    int height_ = 0;
};

// Loaded textures by key. The cache holds one reference to each.
class TextureCache {
public:
    static TextureCache* getInstance();

    // Resolves the name through FileUtils and loads it once. Null (with a log
    // line) when no such file exists or it is not a picture the engine reads.
    // A path already loaded is answered from memory, without a file check:
    // a screen that shows one picture a hundred times looks it up once.
    Texture2D* addImage(const std::string& name);
    // By the name given to addImage or by the resolved path; null when absent.
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

    // The key of encrypted texture sheets, handed over in four 32-bit parts at
    // start-up. Stored for the loader; the project's own sheets are plain.
    void setEncryptionKeyPart(int index, uint32_t value);
    uint32_t getEncryptionKeyPart(int index) const;
    const std::array<uint32_t, 4>& getEncryptionKey() const { return key_; }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& name) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::array<uint32_t, 4> key_{};
};

}  // namespace engine

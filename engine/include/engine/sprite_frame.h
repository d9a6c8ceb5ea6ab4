#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/value.h"

namespace engine {

// A part of a texture: the rect in texture pixels (its size is the picture's
// upright size even when the sheet stores it rotated by 90 degrees clockwise),
// the trim offset from the centre of the original picture and that original size.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2::ZERO,
                               const Size& originalSize = Size::ZERO);
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The name the frame is known by (its sheet key or the file it came from).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

// The texture pixel of the point (u from the left, v from the top) of an
// upright picture stored at `rect`, rotated clockwise in the sheet or not.
inline Vec2 framePixel(const Rect& rect, bool rotated, float u, float vFromTop) {
    if (rotated) return {rect.origin.x + rect.size.height - vFromTop, rect.origin.y + u};
    return {rect.origin.x + u, rect.origin.y + vFromTop};
}

// Named frames from texture-sheet plists.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Reads a sheet plist (frame formats 0 to 3) and its texture, named in the
    // metadata relative to the plist (or the plist's name with ".png"). False,
    // with a log line and nothing added, when the plist or texture is missing.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given by file name.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Forgets the sheet's frames (a name another sheet took over since stays
    // that sheet's) and, when no other sheet uses it, its texture in the
    // TextureCache. Sprites showing a frame keep it; only looks-up by name
    // miss until the sheet is added again.
    void removeSpriteFramesFromFile(const std::string& plist);

    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Stores (or replaces) a frame under a name; the frame takes the name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addFrames(const ValueMap& dict, Texture2D* texture, const std::string& plistPath);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    struct Sheet {
        std::vector<std::string> names;
        Texture2D* texture = nullptr;  // held by the frames and the TextureCache
    };
    // The frames' names and texture by the resolved path of the sheet they came from.
    std::unordered_map<std::string, Sheet> sheets_;
};

}  // namespace engine

/*
 * A sprite shows a rectangle of a texture, possibly stored rotated and trimmed of its empty
 * margins. The setters for files, textures, frames and rects all end in applyPicture, which
 * replaces the whole description of the picture at once and then updates the node's size. Drawing
 * derives the quad and its texture pixels afresh from that state and the flip flags, so nothing
 * computed has to be kept in step.
 */
#include "engine/sprite.h"

#include "create_with.h"
#include "engine/log.h"
#include "engine/motion_watch.h"
#include "engine/render.h"

namespace engine {

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture || !initWithTexture(texture)) return false;
    // initWithTexture has just recorded the texture's own path; the name the caller asked for
    // replaces it.
    pictureName_ = file;
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame '%s'", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // The texture is checked before init, and init runs before the picture is applied, so a null
    // texture fails without touching the node.
    if (!texture || !init()) return false;
    applyPicture(texture, rect, rotated, Vec2::ZERO, rect.size, texture->getPath());
    return true;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return;  // the cache has logged; keep the picture
    applyPicture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false, Vec2::ZERO,
                 texture->getContentSize(), file);
}

void Sprite::setTexture(Texture2D* texture) {
    // A null texture clears the sprite: no area, no size, no name, and draw then skips it. The
    // overload taking a file name differs and keeps the old picture when loading fails.
    if (!texture) {
        applyPicture(nullptr, Rect::ZERO, false, Vec2::ZERO, Size::ZERO, std::string());
        return;
    }
    applyPicture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false, Vec2::ZERO,
                 texture->getContentSize(), texture->getPath());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame '%s'", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current picture in place, unlike a null texture.
    if (!frame) return;
    applyPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                 frame->getOriginalSize(), frame->getName());
}

// Builds a new frame from the sprite's present state on each call instead of returning the one it
// was set from, so a later setTextureRect shows in the result and changing the result does not
// alter the sprite.
SpriteFrame* Sprite::getSpriteFrame() const {
    SpriteFrame* frame =
        SpriteFrame::create(texture_.get(), rect_, rotated_, frameOffset_, untrimmedSize_);
    if (frame) frame->setName(pictureName_);
    return frame;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // Texture and name stay, so applyPicture sees no change of name and reports no swap; any trim
    // offset is reset to zero.
    applyPicture(texture_.get(), rect, rotated, Vec2::ZERO, untrimmedSize, pictureName_);
}

void Sprite::applyPicture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                          const Size& untrimmedSize, const std::string& name) {
    // Must run before the fields change, because it reports the name being replaced. Setting a
    // picture of the same name again is not reported.
    if (name != pictureName_ && motion_watch::watching())
        motion_watch::pictureSwapped(this, pictureName_);
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    frameOffset_ = offset;
    untrimmedSize_ = untrimmedSize;
    pictureName_ = name;
    missingPicture_.clear();
    // Comes last, since the size is taken from the fields assigned above.
    onPictureChanged();
}

// The node takes the untrimmed size, so trimming does not disturb layout: a 60 by 40 cut from a
// 100 by 80 original still counts as 100 by 80.
void Sprite::onPictureChanged() { setContentSize(untrimmedSize_); }

// Only the flag is stored; getQuadRect and pixelOf read it when needed, so flipping works in any
// order with changing the picture.
void Sprite::setFlippedX(bool flipped) { flippedX_ = flipped; }
void Sprite::setFlippedY(bool flipped) { flippedY_ = flipped; }

Rect Sprite::getQuadRect() const {
    // A trimmed picture sits at its offset from the centre of the original;
    // flipping mirrors that offset too.
    float ox = flippedX_ ? -frameOffset_.x : frameOffset_.x;
    float oy = flippedY_ ? -frameOffset_.y : frameOffset_.y;
    // Half the trimmed margin centres the picture, and the offset then shifts it. For an original
    // of 100 by 80, a rect of 60 by 40 and offset (5,-10), the quad starts at (25,10); flipped in
    // x it starts at 15, leaving on the left the 15 that was free on the right.
    return Rect(ox + (untrimmedSize_.width - rect_.size.width) * 0.5f,
                oy + (untrimmedSize_.height - rect_.size.height) * 0.5f, rect_.size.width,
                rect_.size.height);
}

namespace {

// The texture pixel a point of `quad` (the sprite's quad rect) shows.
Vec2 pixelOf(const Rect& quad, const Rect& rect, bool rotated, bool flippedX, bool flippedY,
             const Vec2& local) {
    // `u` and `v` are distances from the picture's left and top edges. A flip mirrors them within
    // the rect, so in a picture 60 wide a `u` of 10 becomes 50; framePixel then places them in the
    // texture, taking `rotated` into account.
    float u = local.x - quad.origin.x;
    float v = quad.getMaxY() - local.y;  // texture rows run downwards
    if (flippedX) u = rect.size.width - u;
    if (flippedY) v = rect.size.height - v;
    return framePixel(rect, rotated, u, v);
}

}  // namespace

// Uses the same mapping as draw, so the answer matches what is on screen. The point is in the
// node's own coordinates and is not clamped to the quad.
Vec2 Sprite::texturePixelAt(const Vec2& local) const {
    return pixelOf(getQuadRect(), rect_, rotated_, flippedX_, flippedY_, local);
}

Color4B Sprite::getDrawColor() const { return Color4B(displayedColor_, displayedOpacity_); }

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const Rect q = getQuadRect();
    // The corners run bottom left, bottom right, top left, top right, and the loop keeps `corners`
    // and `uvs` paired by index. Flipping changes the pixels and the trim offset, not this order.
    const Vec2 local[4] = {{q.getMinX(), q.getMinY()},
                           {q.getMaxX(), q.getMinY()},
                           {q.getMinX(), q.getMaxY()},
                           {q.getMaxX(), q.getMaxY()}};
    Vec2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = nodeToWorld.apply(local[i]);
        uvs[i] = pixelOf(q, rect_, rotated_, flippedX_, flippedY_, local[i]);
    }
    renderer.addQuad(texture_->getPath(), corners, uvs, getDrawColor());
}

}  // namespace engine

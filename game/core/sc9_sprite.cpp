/*
 * Builds nine-slice sprites from picture names. findPicture turns a name into a loaded sprite
 * frame or else a file path, and both the first load and a later texture change branch on which
 * one came back. When the load fails, the named create still gives an empty sprite that remembers
 * the name.
 */
#include "core/sc9_sprite.h"

#include "core/picture_lookup.h"
#include "engine/log.h"

SC9Sprite* SC9Sprite::create() { return engine::makeAutoreleased<SC9Sprite>(); }

SC9Sprite* SC9Sprite::create(const std::string& name) {
    // Joins the autorelease pool only once its init has succeeded, so the failure path can delete
    // it directly.
    auto* sprite = new (std::nothrow) SC9Sprite();
    if (!sprite) return nullptr;
    if (sprite->initWithFile(name)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    engine::log("Missing Image: %s", name.c_str());
    SC9Sprite* empty = create();
    if (empty) empty->setMissingPicture(name);
    return empty;
}

bool SC9Sprite::init() {
    if (!engine::Scale9Sprite::init()) return false;
    setGameClassName("SC9Sprite");
    return true;
}

bool SC9Sprite::initWithFile(const std::string& name) {
    const PictureSource source = findPicture(name);
    if (source.frame) return initWithSpriteFrame(source.frame, engine::Rect::ZERO);
    if (source.path.empty()) return false;
    if (!engine::Scale9Sprite::initWithFile(source.path, engine::Rect::ZERO)) return false;
    pictureName_ = name;
    return true;
}

void SC9Sprite::setTexture(const std::string& name) {
    const PictureSource source = findPicture(name);
    if (source.frame) {
        setSpriteFrame(source.frame);
        return;
    }
    if (source.path.empty()) {
        setMissingPicture(name);
        return;
    }
    // A plain file has no frame to switch to, so a temporary sprite loads it and hands over its
    // frame under the requested name. Autoreleasing it first covers both the early return and the
    // normal end.
    auto* temp = new (std::nothrow) SC9Sprite();
    if (!temp) return;
    temp->autorelease();
    if (!temp->initWithFile(source.path)) return;
    if (engine::SpriteFrame* frame = temp->getSpriteFrame()) {
        frame->setName(name);
        setSpriteFrame(frame);
    }
}

void SC9Sprite::setScale9PrefSize(const engine::Size& size, float top, float right, float bottom,
                                  float left) {
    setPreferredSize(size);
    if (top > 0) setInsetTop(top);
    if (right > 0) setInsetRight(right);
    if (bottom > 0) setInsetBottom(bottom);
    if (left > 0) setInsetLeft(left);
}

SC9Sprite* createSC9Sprite(engine::Node* parent, const std::string& name, const engine::Vec2& pos,
                           int z) {
    SC9Sprite* sprite = SC9Sprite::create(name);
    if (!sprite) return nullptr;
    sprite->setPosition(pos);
    if (parent) parent->addChild(sprite, z);
    // Keeps z on the sprite even when parent is null and addChild was skipped.
    sprite->setLocalZOrder(z);
    return sprite;
}

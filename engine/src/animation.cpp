/*
 * Holds lists of sprite frames with their delays, a cache of them by name, and the action that
 * plays one on a sprite. Animate turns the delays into split times once, in init(). While it runs,
 * update() finds the current loop and sets the frames that have come due, with nextFrame_ and
 * executedLoops_ remembering how far it got. stop() can put back the frame the sprite had before.
 */
#include "engine/animation.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/motion_watch.h"
#include "engine/sprite.h"

namespace engine {

Animation* Animation::create() { return makeAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

// The frame list is copied but the sprite frames in it are shared, so reordering the copy leaves
// this one unchanged.
Animation* Animation::clone() const {
    Animation* copy = create();
    if (!copy) return nullptr;
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    frames_.push_back(Frame{frame, delayUnits});
}

void Animation::addSpriteFrameWithFile(const std::string& name) {
    // A cached sprite frame of this name wins over an image file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        addSpriteFrame(frame);
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) {
        log("Animation: no frame or file '%s'", name.c_str());
        return;
    }
    // The frame covers the whole image.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    frame->setName(name);
    addSpriteFrame(frame);
}

// Each delay moves together with its frame.
Animation* Animation::reversed() const {
    Animation* copy = clone();
    if (copy) std::reverse(copy->frames_.begin(), copy->frames_.end());
    return copy;
}

float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const Frame& f : frames_) total += f.delayUnits;
    return total;
}

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache cache;
    return &cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // A name already in use gets the new animation in place of the old one.
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

Animate* Animate::create(Animation* animation) { return makeAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    if (!initWithDuration(animation->getDuration() * float(animation->getLoops()))) return false;
    animation_ = animation;
    const float total = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (const Animation::Frame& f : animation->getFrames()) {
        // The start of each frame as a fraction of one loop: delays 1, 2 and 1 give 0, 0.25 and
        // 0.75. There is one entry per frame, since update() uses the same index for both lists.
        // If all delays are 0, every frame is due at once and the last one stays.
        splitTimes_.push_back(total > 0 ? accumulated / total : 0);
        accumulated += f.delayUnits;
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // On any other kind of node the action still runs its time, but update() and stop() change no
    // frame.
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_)
        log("Animate started on a %s, not a sprite", target ? target->getClassName() : "null node");
    originalFrame_.reset(
        sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr);
    // Both counters must be reset, or a second run would begin with its frames already counted as
    // shown.
    nextFrame_ = 0;
    executedLoops_ = 0;
    if (motion_watch::watching())
        motion_watch::started({MotionStart::Kind::Frames, target, animation_.get(), {}});
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const motion_watch::FramesPlaying playing;
    const unsigned loops = animation_->getLoops();
    // With 3 loops and t 0.5, scaled is 1.5: loop 1, halfway through. At t 1 this is skipped,
    // because the fraction would fall back to 0 and show the first frame instead of the last.
    if (t < 1 && loops > 1) {
        float scaled = t * float(loops);
        unsigned loop = unsigned(scaled);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        t = scaled - float(loop);
    }
    // Frame i shows from its split time on; at the very end the last one stays.
    for (std::size_t i = nextFrame_; i < frames.size(); ++i) {
        // After a long frame several frames may be due; they are set in turn and the latest stays.
        if (splitTimes_[i] > t && t < 1) break;
        sprite_->setSpriteFrame(frames[i].spriteFrame.get());
        nextFrame_ = i + 1;
    }
}

void Animate::stop() {
    const motion_watch::FramesPlaying playing;
    if (sprite_ && originalFrame_) sprite_->setSpriteFrame(originalFrame_.get());
    ActionInterval::stop();
}

// The copy gets an animation of its own, so later changes to this one's frame list do not reach
// it.
Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const { return create(animation_->reversed()); }

}  // namespace engine

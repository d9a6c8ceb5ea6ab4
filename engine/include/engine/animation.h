#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/action.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"

namespace engine {

class Sprite;

// A frame animation: frames, each lasting some units of `delayPerUnit`
// seconds, played `loops` times.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);
    Animation* clone() const;
    // A copy that plays the frames backwards.
    Animation* reversed() const;

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // By frame-cache name, else by file; logs and adds nothing when neither exists.
    void addSpriteFrameWithFile(const std::string& name);
    const std::vector<Frame>& getFrames() const { return frames_; }

    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite shows its original frame again when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Named animations shared by the scenes that use them.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    // A name stored again replaces the animation it named.
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;  // null when absent
    void removeAnimation(const std::string& name);
    void removeAll() { animations_.clear(); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

// Swaps a sprite's frames over the animation's duration times its loops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    bool changesTarget(TargetChange what) const override { return what == TargetChange::Look; }

private:
    RefPtr<Animation> animation_;
    std::vector<float> splitTimes_;  // start of each frame within one loop, 0 to 1
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    Sprite* sprite_ = nullptr;
};

}  // namespace engine

/*
 * Builds the waiting veil and its spinner animation in init, but leaves the backdrop clear and the
 * spinner still until PopupEnter. showOn does the whole sequence for callers: clear the tag,
 * create, add to the parent, start.
 */
#include "teams/fb_loading.h"

#include <cstdio>
#include <vector>

#include "core/globals.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/screen_metrics.h"
#include "core/style.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"

using namespace engine;

namespace {
constexpr const char* kAnimationName = "FB_Load";
constexpr int kFrames = 13;
constexpr float kFrameSeconds = 0.1f;
constexpr uint8_t kDimOpacity = 200;
}  // namespace

bool FB_Loading::init() {
    if (!PopupBase::init("FB_Loading")) return false;
    // The shade centres on the visible screen, the spinner on the design.
    MSSprite* bg =
        createTPSprite(this, "Complete_PopupBg.png", {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}, 0);
    bg->setOpacity(0);
    background = bg;
    spinner = createTPSprite(this, "FB_LB_RoundLoad0.png", {568, 320}, 1);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < kFrames; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "FB_LB_RoundLoad%d.png", i);
        // A frame that cannot be found is skipped, so the loop gets shorter instead of failing.
        // With all 13 a turn takes 1.3 seconds.
        if (SpriteFrame* f = getSpriteFrame(name)) frames.push_back(f);
    }
    if (Animation* a = Animation::createWithSpriteFrames(frames, kFrameSeconds))
        AnimationCache::getInstance()->addAnimation(a, kAnimationName);
    // The line sits 0.8 of the spinner's height above its centre: a spinner 100 high puts it at y
    // 400.
    const float above = spinner->getContentSize().height * 0.8f;
    description = createLabelTTF(this, "Wait until ad is being shown", style::kTitleFont, 65,
                                 {500, 63}, {568, 320 + above}, style::kWhite, 0);
    description->setVisible(false);
    return true;
}

void FB_Loading::PopupEnter(bool dim) {
    if (dim) background->setOpacity(kDimOpacity);
    // Without a cached animation the veil still shows, with a still spinner.
    if (Animation* a = AnimationCache::getInstance()->getAnimation(kAnimationName))
        spinner->runAction(RepeatForever::create(Animate::create(a)));
}

void FB_Loading::setLbldescText(const std::string& text) {
    if (!description) return;
    description->setVisible(true);
    description->setString(MultiLanguage(text));
}

FB_Loading* FB_Loading::showOn(Node* parent, int tag, bool dim) {
    if (!parent) return nullptr;
    // Clearing the tag first keeps veils from piling up, since callers take theirs down with a
    // single removeChildByTag.
    parent->removeChildByTag(tag);
    FB_Loading* veil = FB_Loading::create();
    if (!veil) return nullptr;
    parent->addChild(veil, kZ, tag);
    veil->PopupEnter(dim);
    return veil;
}

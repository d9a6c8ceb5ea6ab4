// The waiting popup before a rewarded video of the second ad network.
#include <cstdio>
#include <string>

#include "bridge/demo_class.h"
#include "bridge/host_call.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/popup_base.h"
#include "core/popup_effects.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

namespace {

constexpr const char* kSpinnerAnimation = "FB_Load";

// The teams' modal spinner as the wait needs it: a dimmed background that
// swallows every touch, the looping 13-frame loader and its line of text.
class AdWaitSpinner : public PopupBase {
public:
    ENGINE_CREATE_FUNC(AdWaitSpinner)

    bool init() override {
        if (!PopupBase::init("FB_Loading")) return false;
        background = createTPSprite(this, "Complete_PopupBg.png",
                                    engine::Vec2(IPAD_WIDTH / 2, IPAD_HEIGHT / 2), 0);
        background->setOpacity(0);
        // The design centre, not shifted for wider screens.
        spinner = createTPSprite(this, "FB_LB_RoundLoad0.png", engine::Vec2(568, 320), 0);

        // Stored again by every spinner, replacing the one before.
        auto* animation = engine::Animation::create();
        animation->setDelayPerUnit(0.1f);
        char name[32];
        for (int i = 0; i <= 12; ++i) {
            std::snprintf(name, sizeof name, "FB_LB_RoundLoad%d.png", i);
            animation->addSpriteFrame(getSpriteFrame(name));
        }
        engine::AnimationCache::getInstance()->addAnimation(animation, kSpinnerAnimation);

        const engine::Vec2 at(spinner->getPositionX(),
                              spinner->getPositionY() + 0.8f * spinner->getContentSize().height);
        description = createLabelTTF(this, "Wait until ad is being shown", style::kTitleFont, 65,
                                     engine::Vec2(500, 63), at, engine::Color4B::WHITE, 0);
        if (description) description->setVisible(false);
        return true;
    }

    using PopupBase::PopupEnter;
    void PopupEnter(bool dim) {
        if (dim) background->setOpacity(200);
        if (auto* animation =
                engine::AnimationCache::getInstance()->getAnimation(kSpinnerAnimation))
            spinner->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }

    void setLbldescText(const std::string& text) {
        if (!description) return;
        description->setVisible(true);
        description->setString(MultiLanguage(text));
    }

private:
    MSSprite* background = nullptr;
    MSSprite* spinner = nullptr;
    engine::Label* description = nullptr;
};

}  // namespace

void demoClass::showLoadingBeforeISReward() {
    using bridge::askHost;
    using bridge::kAppActivity;
    bool connected = askHost(kAppActivity, "isInternetConnected");
    engine::log("IsInternetConnected==========%u", connected ? 1u : 0u);
    if (!connected) return;
    if (askHost(kAppActivity, "isRewardVideoAvailable")) return;
    if (askHost(kAppActivity, "isRewardVideoLoading")) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    AdWaitSpinner* popup = AdWaitSpinner::create();
    if (!popup) return;
    scene->addChild(popup, 1000, bridge::kAdWaitPopupTag);
    popup->PopupEnter(true);
    popup->setLbldescText("Wait until ad is being shown");
    popup->setGlobalZOrder(2);
    applyGlobalZOrderToChildren(popup);

    // The poll and the time-out are actions of the scene; whichever ends the
    // wait stops the other. They hold the popup, so a scene change during the
    // wait lets it go with the scene's actions.
    engine::RefPtr<AdWaitSpinner> held(popup);
    auto finish = [scene, held](bool showVideo) {
        held->removeFromParent();
        scene->stopActionByTag(bridge::kAdWaitPollTag);
        scene->stopActionByTag(bridge::kAdWaitTimeoutTag);
        if (!showVideo) return;
        // The game asked for this video: its reward is paid like any other.
        bridge::expectRewardForTempItem();
        bridge::callHost(kAppActivity, "showISVideoAd", "()V");
    };
    engine::Action* poll = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([finish] {
            if (engine::SettingsStore::getInstance()->getBoolForKey(keys::kIronSourceRewardLoaded))
                finish(true);
        })));
    poll->setTag(bridge::kAdWaitPollTag);
    scene->runAction(poll);
    engine::Action* timeout = engine::Sequence::create(
        engine::DelayTime::create(10.0f), engine::CallFunc::create([finish] { finish(false); }));
    timeout->setTag(bridge::kAdWaitTimeoutTag);
    scene->runAction(timeout);
}

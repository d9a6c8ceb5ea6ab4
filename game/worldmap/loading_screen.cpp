/*
 * Puts up the overlay shown between scenes, or hands the way back from a level over to an
 * interstitial. init silences sound, may request an ad ahead of time, and then either leaves the
 * overlay empty because an ad is showing or calls build for the pictures, bar and tip. Both paths
 * run on shared globals: the navigation flag and ad counters steer the choice, while the level,
 * text step and progress time shape the content. The text step and progress time are put back to
 * their defaults once used, so a caller's values serve one overlay.
 */
#include "worldmap/loading_screen.h"

#include <cstdio>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/hub_keys.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/truck_worlds.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/transition.h"
#include "startup/default_configuration.h"
#include "worldmap/loading_tips.h"
#include "worldmap/world_redirect.h"

namespace {

constexpr float kAfterAdFade = 0.1f;

std::string truckPicture(int truck) {
    // Numbers outside 1 to kTruckCount fall back to picture 7, so truck 0 gives
    // "Loading_Truck7.png".
    if (truck < 1 || truck > kTruckCount) truck = 7;
    char name[32];
    std::snprintf(name, sizeof name, "Loading_Truck%d.png", truck);
    return name;
}

}  // namespace

bool interstitialAllowed() {
    // The stored counter is tested first, so below ten levels the connection is not even checked.
    if (store::getInt(keys::kFullAdCounter) < LoadingScreen::kInterstitialFromLevels) return false;
    if (!demoClass::CheckInternetConnection()) return false;
    if (demoClass::checkInAppiAdd() || demoClass::checkInAppFull()) return false;
    return !IsSubscriptionActive;
}

engine::Scene* LoadingScreen::createScene() { return createPopupScene<LoadingScreen>(); }

bool LoadingScreen::init() {
    if (!PopupBase::init("LoadingScreen")) return false;
    setName("LoadingScreen");
    stopEffect();
    setMusicVolumeZero();
    // Preloading starts one level before interstitials are allowed, at 9 against 10, which gives
    // the ad time to load.
    if (store::getInt(keys::kFullAdCounter) >= kPreloadFromLevels &&
        !store::getBool(keys::kAdLoadReqFirstTime))
        demoClass::loadInterstitialCPP();
    // The pacing counters change only on the way back from a level, because the flag is tested
    // before decideInterstitial runs.
    if (isNavigateToLevelScreen && decideInterstitial()) return true;
    build();
    return true;
}

bool LoadingScreen::decideInterstitial() {
    FullAdShowCount = 1;
    if (!interstitialAllowed()) {
        FullAdCount += 1;
        return false;
    }
    demoClass::ShowFullScreenAd();
    // The flag is read straight after the show call; if it is still false, the normal overlay is
    // built instead.
    if (!IsFullAdDisplayed) {
        IsFullAdDisplayed = false;
        FullAdCount += 1;
        return false;
    }
    // Copied now because the callback runs 0.1 s later, when RunningWorld may have changed.
    const int world = RunningWorld;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([world] {
                                     if (engine::Scene* map = createWorldMap(world))
                                         engine::Director::getInstance()->replaceScene(
                                             engine::TransitionFade::create(kAfterAdFade, map));
                                 })));
    IsFullAdDisplayed = false;
    FullAdCount = 1;
    isNavigateToLevelScreen = false;
    return true;
}

void LoadingScreen::build() {
    using namespace engine;
    runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([] { LoadCommonPlists(); })));
    contentLayer = Layer::create();
    addChild(contentLayer);

    SC9Sprite* back = createSC9Sprite(contentLayer, "Sc9Pop_Loading_BG.png", {568, 320}, 0);
    back->setScale9PrefSize({1436, 854}, 0, 0, 0, 0);
    background = back;

    MSSprite* ring = createTPSprite(contentLayer, "Loading_Back.png", {568, 350}, 0);
    ring->runAction(RepeatForever::create(RotateBy::create(1.0f, 5.0f)));

    MSSprite* truck = createTPSprite(contentLayer, truckPicture(RunningTruck), {554, 218}, 0);
    truck->setAnchorPoint({0.5f, 0});

    progressBack = createTPSprite(contentLayer, "Loading_ProgressBack.png", {568, 179}, 0);
    progress = ProgressTimer::create(MSSprite::create("Loading_ProgressFront.png"));
    progress->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left and change only along x, the bar grows from left to right.
    progress->setMidpoint({0, 0});
    progress->setBarChangeRate({1, 0});
    progress->setPercentage(0);
    const Size backSize = progressBack->getContentSize();
    progress->setPosition(backSize.width / 2, backSize.height / 2);
    progressBack->addChild(progress);
    // With the usual 2 s the bar is full 2.2 s after it starts, as the 0.2 s delay comes on top.
    progress->runAction(
        Sequence::create(DelayTime::create(0.2f), ProgressTo::create(LoadingProgressTime, 100.0f)));

    tips = loadingTips(WhichLevel, LoadingTextStep);
    LoadingTextStep = 1;
    // The cast keeps the index from going negative, and the modulo relies on loadingTips never
    // returning an empty list.
    const std::string& tip = tips[unsigned(Random::get().rand()) % tips.size()];
    // Made empty and then given its text: the factory would look the
    // already translated tip up once more.
    tipLabel = createLabelTTF(contentLayer, "", style::kTitleFont, 33, {1100, 80}, {568, 120},
                              style::kWhite, 0);
    tipLabel->setString(adviceText(tip));
    tipLabel->setAlignment(TextHAlign::Center, TextVAlign::Center);

    scheduleUpdate();
    playSound("loading screen.mp3", false);
    LoadingProgressTime = 2.0f;
}

std::string LoadingScreen::adviceText(const std::string& tip) const {
    return MultiLanguage("Advice") + " : " + MultiLanguage(tip);
}

bool LoadingScreen::onTouchesBegan(engine::Touch*, engine::Event*) {
    // The label is null on the interstitial path. Lists of one or two tips, such as a single
    // level's tip, stay as they are on a tap.
    if (!tipLabel || tips.size() < 3) return true;
    tipLabel->disableEffect();
    const int pick = engine::Random::get().uniformInt(0, int(tips.size()) - 1);
    tipLabel->setString(adviceText(tips[pick]));
    tipLabel->setDimensions(1100, 80);
    tipLabel->setOverflow(engine::LabelOverflow::SHRINK);
    tipLabel->enableOutline({0, 0, 0, 255}, 2);
    tipLabel->setAlignment(engine::TextHAlign::Center, engine::TextVAlign::Center);
    return true;
}

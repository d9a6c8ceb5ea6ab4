/*
 * Shows the rating question with an animated chef and three ways to answer. 5 Star stores its
 * flags, opens the store page and removes the popup; Complain opens the mail composer and leaves
 * the popup standing; the strip at the bottom toggles a stored choice. init() builds the nodes and
 * starts their staggered entry, and a scheduled IdleAnimation() keeps the chef's animation queue
 * filled. Taps are ignored while layer has an action running, which covers the entry and the short
 * waits after a button.
 */
#include "popups/rate_us.h"

#include <array>
#include <cstdio>

#include "bridge/demo_class.h"
#include "bridge/system_ui.h"
#include "core/custom_actions.h"
#include "core/hub_keys.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "popups/popup_links.h"

using namespace engine;

RateUS* openRateUs(engine::Node* parent, int z, int tag) {
    return addPopupTo<RateUS>(parent, z, tag);
}

namespace {
const std::array<const char*, 2> kIdleList{"Idle_EB", "Idle"};
constexpr std::array<Vec2, 3> kFoodSpots{Vec2{838, 412}, Vec2{893, 334}, Vec2{877, 232}};
}  // namespace

bool RateUS::init() {
    if (!PopupBase::init("RateUS")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void RateUS::createPopup() {
    const PopupFrame shell = createPopupFrame(this, {658, 422}, {.panelAt = {568, 330}});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    titleBack = createTitlePlate(layer, {568, 530}, {312, 85}, "Rate Us",
                                 plateTitle(style::kTextFont, 50, style::kDarkVioletOutline))
                    .back;
    closeButton = createTPSprite(layer, "UI_Com_Close.png", {880, 510}, 5);
    innerPanel = createTPSprite(layer, "RateUsPenal.png", {568, 373}, 1);
    const Size s = innerPanel->getContentSize();
    Label* question =
        createLabelTTF(innerPanel, "Do you like the game?", style::kTextFont, 36, {380, 40},
                       {s.width / 2 + 50, s.height - 24}, Color4B::WHITE, 0);
    question->enableOutline({0, 60, 120, 255}, 2);
    // Clear of the question above it, whose translations run taller.
    createLabelTTF(innerPanel, "Good rating will encourage us to give you more awesome content!",
                   style::kTextFont, 36, {380, 44}, {s.width / 2 + 50, s.height - 67},
                   style::kPopupMessage, 0);
    // Five stars, 67 apart, from x = 187 to 455. They are plain pictures: no tap is tested against
    // them.
    for (int i = 0; i < 5; ++i)
        createTPSprite(innerPanel, "RateUs_Star.png", {187.0f + 67 * i, 107}, 1);
    chef = SkeletonAnimation::createWithFile("Main Character.skel", "Main Character.atlas", 1);
    if (chef) {
        chef->setScale(0.76f);
        // The chef's place is its foot, as on the offer popup: drawn centred
        // there its lower half stood behind the Complain button, and its
        // skeleton, shared by five screens, has no look that fits them all.
        PlaceByFoot(chef, {64.5f, -2});
        innerPanel->addChild(chef, 2);
        HideSlot(chef, "Ch-back");
        HideSlot(chef, "Ch-back1");
        // Three animations play once each in this order; IdleAnimation() adds to the same track 1
        // when the queue runs out.
        chef->setAnimation(1, "Idle_EB", false);
        chef->addAnimation(1, "Random5", false);
        chef->addAnimation(1, "Idle", false);
        // Scheduled only when the skeleton loaded, because IdleAnimation() uses chef without
        // testing it.
        schedule([this](float dt) { IdleAnimation(dt); }, 0, "IdleAnimation");
    }
    for (int i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "RateUsFood%d.png", i);
        food[i] = createTPSprite(layer, name, kFoodSpots[i], 2);
    }
    complainButton = createCaptionButton(layer, {445, 220}, {212, 77}, "Complain",
                                         {kBlueButtonPicture, 40, {}, 0});
    starButton = createCaptionButton(layer, {687, 220}, {211, 73}, "5 Star",
                                     {kGreenButtonPicture, 40, {}, 0});
    checkStrip = createTPSprite(layer, "RateUsPopup_Dontaskback.png", {568, 157}, 1);
    const Size c = checkStrip->getContentSize();
    Label* dontAsk = createLabelTTF(checkStrip, "Don't ask again", style::kTextFont, 27,
                                    {c.width - 80, 30}, {20, c.height / 2}, {230, 60, 140, 255}, 0);
    dontAsk->setAnchorPoint({0, 0.5f});
    dontAsk->setHorizontalAlignment(TextHAlign::Left);
    MSSprite* box = createTPSprite(checkStrip, "RateUsBox.png", {c.width - 35, c.height / 2}, 1);
    tick = createTPSprite(box, "RateUsTick.png",
                          {box->getContentSize().width / 2, box->getContentSize().height / 2}, 1);
    // It opens unticked, whatever the stored choice.
    tick->setVisible(false);
}

void RateUS::IdleAnimation(float) {
    TrackEntry* current = chef->getCurrent(1);
    // While an entry still waits behind the current one there is nothing to do. Without this test
    // each frame would append two more and the queue would grow without end.
    if (current && current->hasNext()) return;
    // The size is cast to int so the remainder is taken between signed numbers; with two names
    // pick is 0 or 1. Ending on "Idle" gives the chef something to play while the next pair is
    // chosen.
    const int pick = Random::get().rand() % int(kIdleList.size());
    chef->addAnimation(1, kIdleList[pick], false);
    chef->addAnimation(1, "Idle", false);
}

void RateUS::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(innerPanel, 0.4f);
    PopupJellyEffect(complainButton, 0.5f);
    PopupJellyEffect(starButton, 0.6f);
    // The three dishes follow at 0.7, 0.8 and 0.9, just ahead of the strip at 1.0.
    for (int i = 0; i < 3; ++i) PopupJellyEffect(food[i], 0.7f + 0.1f * i);
    PopupJellyEffect(checkStrip, 1.0f);
    PopupJellyEffect(closeButton, 1.1f);
    // Matches the last entry above, so taps are dropped until the close button's turn has come.
    layer->runAction(DelayTime::create(1.1f));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

bool RateUS::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer)) return true;
    if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        closeWithExit(layer, this, dim, 0.2f, 1.0f);
    } else if (hits(this, complainButton, touchPoint_)) {
        TapEffect(complainButton);
        ButtonSound();
        // The flag read here is the one 5 Star writes, so a complaint turns auto share on only if
        // that flag was stored before.
        if (store::getBool(keys::kRateUsDontAsk)) store::setBool(keys::kValidForAutoShare, true);
        runThen(layer, 0.2f, [] { demoClass::OpenEmailComposer(); });
    } else if (hits(this, starButton, touchPoint_)) {
        TapEffect(starButton);
        ButtonSound();
        // Both flags are stored before the wait, so they are kept even if the popup goes away
        // before the store page opens. This key is a different one from the strip's.
        store::setBool(keys::kRateUsDontAsk, true);
        store::setBool(keys::kValidForAutoShare, true);
        // The popup goes at once, without the exit effect. removeNow() stands last because the
        // callback must not use the popup after it.
        runThen(layer, 0.3f, [this] {
            bridge::openLink(links::kStorePage);
            removeNow(this);
        });
    } else if (hits(this, checkStrip, touchPoint_)) {
        ButtonSound();
        // The tick's visibility is the choice itself: the first tap stores true, the next one
        // false. It is saved with each tap, so closing the popup has nothing left to write.
        tick->setVisible(!tick->isVisible());
        store::setBool(keys::kDontAskAgainRateus, tick->isVisible());
    }
    return true;
}

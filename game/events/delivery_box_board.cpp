/*
 * Draws the delivery board and carries a full bag from Collect to its reopening. A tap in
 * onTouchesEnded reaches collectBag, which draws and credits the gifts, empties the bag and slides
 * it to the open spot. There a DeliveryBox_Reward is added as a child of the board and plays the
 * opening with the same gift list. When it ends it calls deliveryBoxOpenEffect on its parent,
 * which drops the empty bag back into place. The per-bag arrays are indexed by bag - 1 throughout,
 * and delays run on container mark the time in which the board is busy.
 */
#include "events/delivery_box_board.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/common_cd_panel.h"
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "events/event_chef.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "hub/ui_top_panel.h"

using namespace engine;

namespace {

constexpr int kCollectIdentity = hint::kDeliveryCollect;
// The board slides the chosen bag here and the reward popup draws its own copy here, so the two
// must share the spot for the change from one to the other to look unbroken.
const Vec2 kOpenSpot{578, 120};

// The back position serves both the ticket counter and the Collect button, which take turns there.
// The reward popup sets its bag's scale by itself (0.65 for bag 1, 0.9 for the others), so a new
// scale here has to be matched there.
struct BagPlace {
    Vec2 bag;
    Vec2 back;
    float scale;
};
constexpr std::array<BagPlace, kDeliveryBags> kBags{{
    {{622, 313}, {625, 285}, 0.65f},
    {{830, 333}, {850, 285}, 0.9f},
    {{622, 85}, {630, 46}, 0.9f},
    {{849, 85}, {860, 46}, 0.9f},
}};

// clang-format off
const std::array<GiftList, kDeliveryBags> kBagGifts{{
    {{5, 1}, {2, 1}, {9, 1}},
    {{12, 200}, {4, 1}, {9, 1}},
    {{11, 5}, {4, 1}, {8, 1}},
    {{11, 10}, {7, 1}, {8, 1}, {12, 200}, {8, 1}, {6, 1}, {5, 2}},
}};
// clang-format on

std::string bagFile(int bag, const char* ext) {
    char name[32];
    std::snprintf(name, sizeof name, "Box%d.%s", bag, ext);
    return name;
}

std::string progressText(int bag) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", DeliveryBoxScoreGet(bag), deliveryBoxTarget(bag));
    return text;
}

UI_TopPanel* hubOf(Node* node) { return eventHubOf(node); }

}  // namespace

// Starts from a copy of the bag's fixed row and overwrites entries in place, so the length of the
// list never changes. Each row needs at least three entries, because the replacements write to the
// second and third. A bag outside 1 to 4 gives an empty list.
GiftList drawDeliveryBagGifts(int bag) {
    if (bag < 1 || bag > kDeliveryBags) return {};
    GiftList gifts = kBagGifts[bag - 1];
    Random& random = Random::get();
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish)) {
        const int n = random.rand() % 2 == 0 ? 1 : 2;
        // Ingredient codes run on from kGiftFirstIngredient: n = 1 gives that code itself and n =
        // 2 the next one.
        gifts[2] = {kGiftFirstIngredient - 1 + n, getSDEIngredientEarnable(n)};
    }
    // The draw stands behind the event test, so no random number is used up here while the event
    // is off.
    if (isEventActive(events::kDeliveryBox, false) && random.rand() % 4 == 1) {
        std::vector<int> others;
        for (int b = 1; b <= kDeliveryBags; ++b)
            if (b != bag) others.push_back(b);
        // Three bags remain once this one is left out, hence the modulo. For bag 2 the list is 1,
        // 3, 4, and a draw of 1 picks bag 3. The card then carries 2 to 4 tickets.
        const int other = others[random.rand() % 3];
        gifts[1] = {kGiftFirstTicketCard - 1 + other, random.rand() % 3 + 2};
    }
    return gifts;
}

bool DeliveryBox_MainPopup::init() {
    if (!PopupBase::init("DeliveryBox_MainPopup")) return false;
    // The frame has to come first: it supplies container, which createPopup fills, and dim, which
    // PopupEnter hands to the entry effect.
    container = addEventPopupFrame(this, &dim);
    createPopup();
    PopupEnter();
    return true;
}

// Depth keeps the two rows of bags apart: bags 1 and 2 use 0 for the bag and 1 for its counter and
// button, bags 3 and 4 use 2 and 3. That leaves 5 free for a bag on its way to the open spot and
// 10 for the sparkle, above all of them.
void DeliveryBox_MainPopup::createPopup() {
    MSSprite* board = createTPSprite(container, "DeliveryBE_PopupBack.png", {725, -107}, 0);
    board->setAnchorPoint({0.5f, 0});
    const Size b = board->getContentSize();
    Label* title = createLabelTTF(board, "Chef's Delivery", style::kTextFont, 50, {250, 50},
                                  {b.width / 2, b.height - 45}, Color4B::WHITE, 0);
    title->enableOutline(style::kDarkVioletOutline, 2);

    // The chef, its table, the close button and the plate keep the default
    // depth: each draws over what was added before it.
    chef = addEventChef(container, {210, 90}, 1.1f, 1.1f, 0);
    createTPSprite(container, "DeliveryBE_CharacterTable.png", {218, 8}, 0);
    close = createTPSprite(container, "UI_Com_CloseNew.png", {1022, 543}, 0);
    MSSprite* desc = createTPSprite(container, "DeliveryBE_Desc.png", {299, 485}, 0);
    desc->setAnchorPoint({0.8f, 0});
    createLabelTTF(desc, "Collect chef's tickets and open delivery bags,Repeat", style::kTextFont,
                   35, {245, 90},
                   {desc->getContentSize().width / 2, desc->getContentSize().height / 2 + 10},
                   style::kPopupText, 0);

    // The sparkle of an emptied bag: 22 frames kept for the board's life.
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= kSparkleFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "NSS_LSUpEffect%d.png", i);
        // A frame that is not found is skipped, which shortens the sparkle. With all 22 at 0.05 s
        // each it lasts 1.1 s.
        if (SpriteFrame* f = getSpriteFrame(name)) frames.push_back(f);
    }
    sparkleFrames = Animation::createWithSpriteFrames(frames, 0.05f);
    sparkle = createTPSprite(container, "NSS_LSUpEffect1.png", {0, 0}, 10);
    sparkle->setVisible(false);

    for (int bag = 1; bag <= kDeliveryBags; ++bag) {
        const BagPlace& place = kBags[bag - 1];
        const bool front = bag >= 3;
        SkeletonAnimation* skel =
            SkeletonAnimation::createWithFile(bagFile(bag, "skel"), bagFile(bag, "atlas"), 1);
        if (skel) {
            skel->setPosition(place.bag);
            skel->setScale(place.scale);
            container->addChild(skel, front ? 2 : 0);
        }
        // Stored even when null, so the later steps test the entry before they use it, and a bag
        // without its skeleton can still be collected.
        bags[bag - 1] = skel;
        MSSprite* back =
            createTPSprite(container, "DeliveryBE_CollectBack.png", place.back, front ? 3 : 1);
        const Size s = back->getContentSize();
        char card[32];
        std::snprintf(card, sizeof card, "DeliveryBE_Card%d.png", bag);
        createTPSprite(back, card, {-5, s.height / 2 + 5}, 1)->setScale(0.8f);
        labels[bag - 1] = createLabelTTF(back, progressText(bag), style::kTextFont, 25, {80, 25},
                                         {s.width / 2 + 10, s.height / 2}, style::kPopupText, 0);
        backs[bag - 1] = back;
        SC9Sprite* button =
            createCaptionButton(container, place.back, {170, 60}, "Collect",
                                {kGreenButtonPicture, 50, {20, 86, 0, 255}, 2, {190, 50}});
        container->reorderChild(button, front ? 3 : 1);
        button->setIdentity(kCollectIdentity);
        button->setVisible(false);
        collect[bag - 1] = button;
        // Counter and button share one place, so just one of them may show: Collect on a full bag,
        // the counter on the others.
        if (deliveryBoxFull(bag)) {
            button->setVisible(true);
            back->setVisible(false);
        }
    }
    if (isHintAvailable) {
        // The tour fills bag 1; its Collect waits for the tour's own step.
        DeliveryBoxScoreINC(1, deliveryBoxTarget(1));
        // The counter was written before the tickets were added, so its text is refreshed. The
        // next two lines undo the swap made in the loop if bag 1 was full already.
        labels[0]->setString(progressText(1));
        collect[0]->setVisible(false);
        backs[0]->setVisible(true);
    }
}

void DeliveryBox_MainPopup::PopupEnter() { NEW_popupEnter(container, dim); }

void DeliveryBox_MainPopup::showCollectBTNForHint() {
    collect[0]->setVisible(true);
    backs[0]->setVisible(false);
}

// The order of the tests matters: a busy board ignores the tap, then the tour may use it up, then
// the close button, and the bags come last. At most one bag is collected per tap.
void DeliveryBox_MainPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(container)) return;
    if (eventTourTapAnywhere(this)) return;
    if (eventCloseTapped(this, close, touchPoint_, container, dim)) return;
    for (int bag = 1; bag <= kDeliveryBags; ++bag) {
        SC9Sprite* button = collect[bag - 1];
        // A hidden button still has its area, so visibility is tested first. A button with an
        // action still running is passed over too, which keeps a second tap from collecting during
        // the tap effect.
        if (!button->isVisible() || button->getNumberOfRunningActions() > 0 ||
            !checkForHintTap(kCollectIdentity) || !isTapped(this, button, touchPoint_))
            continue;
        if (isHintAvailable && HintIdentity == kCollectIdentity)
            if (UI_TopPanel* hub = hubOf(this)) hub->HintCallback(kCollectIdentity);
        ButtonSound();
        TapEffect(button);
        collectBag(bag);
        return;
    }
}

// The list is drawn once and handed on to the reward popup, since a second draw could show other
// gifts than those credited. The counter's text stays as it was until showBag rewrites it.
void DeliveryBox_MainPopup::collectBag(int bag) {
    // The gifts and the emptied bag land in this frame's one commit.
    const GiftList gifts = drawDeliveryBagGifts(bag);
    for (const Gift& gift : gifts) creditGift(gift.code, gift.count);
    DeliveryBoxResetScore(bag);
    // Does nothing but last: it keeps an action running on container, the node that onTouchesEnded
    // tests with isBusy, while the bag moves and opens.
    container->runAction(DelayTime::create(5.0f));
    SkeletonAnimation* skel = bags[bag - 1];
    const BagPlace place = kBags[bag - 1];
    // Runs 0.2 s later, when collectBag has returned, so the gifts and the place are captured by
    // value.
    auto open = [this, bag, gifts, place] {
        if (chef) {
            chef->stopAllActions();
            chef->setAnimation(1, "Clap", false);
            chef->addAnimation(1, "Idle", true);
            // chefRandomAnim makes no choice while the chef has an action running. This delay
            // therefore protects the clap from the one-second timer, and stopping the old actions
            // first clears the delay of the previous pair.
            chef->runAction(DelayTime::create(GetAnimationDuration(chef, "Clap") +
                                              GetAnimationDuration(chef, "Idle")));
        }
        collect[bag - 1]->setVisible(false);
        if (SkeletonAnimation* s = bags[bag - 1]) {
            // The board's bag is hidden as the popup's copy takes over, and goes back to its own
            // depth and position now so that showBag only has to show it and let it fall.
            s->setVisible(false);
            s->setLocalZOrder(bag >= 3 ? 2 : 0);
            s->setPosition(place.bag);
        }
        if (DeliveryBox_Reward* reward = DeliveryBox_Reward::create()) {
            // The popup must be a direct child of the board, because it finds the board again
            // through getParent when it ends.
            addChild(reward, 10000);
            reward->createPopup(bag, gifts);
        }
    };
    if (skel) {
        skel->setLocalZOrder(5);
        skel->runAction(Sequence::create(MoveTo::create(0.2f, kOpenSpot), CallFunc::create(open)));
    } else {
        // Without a skeleton there is nothing to move, but the same 0.2 s passes before the reward
        // opens.
        container->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create(open)));
    }
}

// The sequence runs on container and has a second of delay on each side of the callback, so the
// board also counts as busy while the bag falls back.
void DeliveryBox_MainPopup::deliveryBoxOpenEffect(int bag) {
    if (bag < 1 || bag > kDeliveryBags) return;
    container->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this, bag] {
                                              playSound("LOCK ITEM OPEN IN UPGRADE POPUP.mp3",
                                                        false);
                                              playSparkle(bag);
                                              showBag(bag);
                                          }),
                                          DelayTime::create(1.0f)));
}

void DeliveryBox_MainPopup::playSparkle(int bag) {
    // Ends a sparkle still playing for another bag, as all bags share this one sprite.
    sparkle->stopAllActions();
    sparkle->setPosition(kBags[bag - 1].bag + Vec2{0, 80});
    if (!sparkleFrames) return;
    sparkle->runAction(
        Sequence::create(Show::create(), Animate::create(sparkleFrames.get()), Hide::create()));
}

// Called after the reset, so the counter now reads from the emptied score. It shows again half a
// second after the fall begins, in the place where Collect stood.
void DeliveryBox_MainPopup::showBag(int bag) {
    labels[bag - 1]->setString(progressText(bag));
    if (SkeletonAnimation* s = bags[bag - 1]) {
        s->setVisible(true);
        s->setAnimation(1, "Fall", false);
    }
    MSSprite* back = backs[bag - 1];
    back->runAction(Sequence::create(DelayTime::create(0.5f), Show::create()));
}

bool DeliveryBox_Reward::init() {
    if (!PopupBase::init("DeliveryBox_Reward")) return false;
    // The backdrop shows at once: the popup has no entry effect to fade it in.
    addPopupDim(this)->setOpacity(255);
    container = Layer::create();
    addChild(container, 1);
    addChild(CommonCDPanel::create(), 50, 1212);
    return true;
}

// The value of open times the whole popup: gifts appear at open + 0.1 s and the popup closes at
// open + 3 s. It stays at 1 s when the skeleton fails to load, so the gifts are still shown and
// the board still gets its bag back.
void DeliveryBox_Reward::createPopup(int bag, const GiftList& gifts) {
    SkeletonAnimation* skel =
        SkeletonAnimation::createWithFile(bagFile(bag, "skel"), bagFile(bag, "atlas"), 1);
    float open = 1.0f;
    if (skel) {
        skel->setPosition(kOpenSpot);
        skel->setScale(bag == 1 ? 0.65f : 0.9f);
        container->addChild(skel, 1);
        skel->setAnimation(1, "Idle", false);
        skel->addAnimation(1, "Box Open", false);
        open = GetAnimationDuration(skel, "Box Open");
        // The bag's parts sit about its root, the middle of its box.
        const Vec2 root{skel->getContentSize().width / 2, skel->getContentSize().height / 2};
        MSSprite* glow =
            createTPSprite(skel, "DeliveryBE_BagOpenGlow.png", root + Vec2{0, 120}, -1);
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(0.5f, 150), FadeTo::create(0.5f, 255))));
        // A RepeatForever never ends and so cannot be followed by another step in a sequence; the
        // hiding runs as a second action beside it.
        glow->runAction(Sequence::create(DelayTime::create(open), Hide::create()));
        // Stars round the bag until it opens; then a puff of smoke and the sparkle sound.
        if (ParticleSystem* stars = ParticleSystem::create("Prtcl_DBEventGiftBagStars.plist")) {
            stars->setPosition(root + Vec2{0, 120});
            skel->addChild(stars, -1);
            stars->runAction(Sequence::create(DelayTime::create(open), CallFunc::create([stars] {
                                                  stars->stopSystem();
                                                  stars->setPosition(100000, 100000);
                                              })));
        }
        if (ParticleSystem* smoke = ParticleSystem::create("Prtcl_DBEventGiftBagOpenSmoke.plist")) {
            smoke->setPosition(root + Vec2{0, 150});
            skel->addChild(smoke, 10);
            // Stopped at once so that no smoke comes out before resetSystem starts it at the
            // opening.
            smoke->stopSystem();
            smoke->runAction(Sequence::create(DelayTime::create(open), CallFunc::create([smoke] {
                                                  playSound("ALL CUSTOMER BOOSTER SPARKLE.mp3",
                                                            false);
                                                  smoke->resetSystem();
                                              })));
        }
    }
    // Lists of up to three gifts use the wide three-place fan, longer ones the seven places that
    // the row of bag 4 needs. A gift beyond the last place would get no picture, though it is
    // already credited.
    const std::vector<Vec2> fan =
        gifts.size() > 3 ? std::vector<Vec2>{{250, 367}, {390, 500}, {550, 520}, {710, 500},
                                             {800, 380}, {627, 328}, {431, 332}}
                         : std::vector<Vec2>{{300, 347}, {561, 456}, {800, 347}};
    const Vec2 start{578, 340};
    for (std::size_t i = 0; i < gifts.size() && i < fan.size(); ++i) {
        MSSprite* sprite =
            createTPSprite(container, DBGetGiftImage(gifts[i].code), kOpenSpot + Vec2{0, 220}, 2);
        sprite->setVisible(false);
        sprite->setScale(1.4f);
        MSSprite* plate = createTPSprite(sprite, "DeliveryBE_GiftCounter.png",
                                         {sprite->getContentSize().width / 2, 5}, 1);
        createLabelTTF(plate, std::to_string(gifts[i].count), style::kTextFont, 20, {38, 20},
                       {plate->getContentSize().width / 2, plate->getContentSize().height / 2},
                       {95, 88, 27, 255}, 0);
        // Copied out because the callback runs long after the gifts reference may have ended.
        const int code = gifts[i].code;
        const Vec2 end = fan[i];
        // The distances are absolute, so both control points lie above the start even when the end
        // is lower. For the end (250, 367), dx is 328, dy is 27 and sign is -1, which puts the
        // control points at (414, 353.5) and about (304.7, 397).
        const float dx = float(int(std::abs(end.x - start.x)));
        const float dy = float(int(std::abs(end.y - start.y)));
        const float sign = end.x > start.x ? 1.0f : -1.0f;
        const BezierConfig curve{{start.x + sign * dx / 2, start.y + dy / 2},
                                 {start.x + sign * dx / 1.2f, start.y + dy + 30},
                                 end};
        // The picture waits hidden until the bag is open, takes 1 s along the curve and rests for
        // 0.5 s. Its flight to the counter thus starts at open + 1.6 s, which leaves 1.4 s before
        // the popup is removed.
        sprite->runAction(Sequence::create(
            DelayTime::create(open + 0.1f), Show::create(), MoveTo::create(0, start),
            EaseBackInOut::create(BezierTo::create(1.0f, curve)), DelayTime::create(0.5f),
            CallFunc::create([this, code, sprite] { flyGift(code, sprite, this); })));
    }
    container->runAction(
        Sequence::create(DelayTime::create(open + 3.0f), CallFunc::create([this, bag] {
                             // The board is told before removeNow, while getParent still leads to
                             // it. Under any other parent the cast gives null and the popup just
                             // closes.
                             if (auto* board = dynamic_cast<DeliveryBox_MainPopup*>(getParent()))
                                 board->deliveryBoxOpenEffect(bag);
                             removeNow(this);
                         })));
}

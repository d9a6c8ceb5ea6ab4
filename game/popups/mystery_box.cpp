/*
 * Draws the gift while the popup is built, shows it as an offer, and credits it once the rewarded
 * video's flag appears. init() builds both faces up front: the offer, and a reward layer kept at
 * scale 0, whose scale is also the record of whether the box is open. A tap on Claim only requests
 * the video; update() polls for the flag, credits coins and diamonds and calls openBox().
 * collect() plays the flights and closes, crediting nothing itself. Bare delays run on layer serve
 * as an input lock, since onTouchesBegan() drops taps while layer is busy.
 */
#include "popups/mystery_box.h"

#include <array>

#include "bridge/demo_class.h"
#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {
// clang-format off
constexpr std::array<MysteryBox::Contents, 5> kDraws = {{
    {5, 250}, {10, 150}, {5, 150}, {10, 200}, {10, 200},
}};
// clang-format on
const Color4B kYellow{255, 242, 64, 255};
const Color4B kRedOutline{194, 56, 20, 255};
}  // namespace

// The double modulo folds any r into 0..4: r = 7 gives row 2 (5 diamonds, 150 coins) and r = -1
// gives (-1 + 5) % 5 = 4, the last row. A plain r % 5 would stay negative for a negative r and
// become a huge index in the cast.
MysteryBox::Contents MysteryBox::contentsFor(int r) {
    return kDraws[static_cast<std::size_t>(((r % 5) + 5) % 5)];
}

// Rows 3 and 4 of kDraws hold the same 10 diamonds and 200 coins, so that gift fills two of the
// five slots.
MysteryBox::Contents MysteryBox::drawContents() { return contentsFor(Random::get().rand() % 5); }

bool MysteryBox::init() {
    if (!PopupBase::init("MysteryBox")) return false;
    // Drawn before anything is built: both faces print these amounts and update() credits them, so
    // a later draw would make picture and payment differ. createCollectLayer() also needs the
    // layer that createPopup() sets.
    contents = drawContents();
    createPopup();
    PopupEnter();
    createCollectLayer();
    counters = CommonCDPanel::create();
    addChild(counters, 1);
    // Every frame: the frame that receives the video's report takes its flag
    // and credits the gift, so both reach the file in one commit.
    schedule([this](float dt) { update(dt); }, "MysteryVideo");
    return true;
}

void MysteryBox::createPopup() {
    const PopupFrame shell = createPopupFrame(this, {553, 611}, {.panelAt = {566, 313}});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    titleBack = createTitlePlate(layer, {568, 568}, {370, 99}, "mystery box",
                                 plateTitle(style::kTitleFont, 50, style::kDarkVioletOutline))
                    .back;
    message = createLabelTTF(layer, "You got a gift from customer, open it now!", style::kTextFont,
                             65, {350, 70}, {568, 480}, style::kPopupMessage, 0);
    boxPanel = createTPSprite(layer, "MysteryBackPenal.png", {568, 294}, 1);
    MSSprite* strip = createTPSprite(boxPanel, "Zul_MysteryBoxRewBack.png", {209, 21}, 1);
    gift = createTPSprite(boxPanel, "MysteryGiftBack.png", {209, 21}, 2);
    // Anchored at the middle of its lower edge, so the squash and stretch below leaves the foot of
    // the box standing still.
    gift->setAnchorPoint({0.5f, 0});
    // A child of the gift, so the lid follows its squashing without an action of its own.
    lid = createTPSprite(gift, "MysteryGiftTop.png",
                         {gift->getContentSize().width / 2, gift->getContentSize().height}, 1);
    lid->setName("GiftTop");
    // One round takes 0.85 s, and it goes on until openBox() stops it.
    gift->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 1.075f, 0.97f), ScaleTo::create(0.2f, 0.97f, 1.075f),
                         ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.25f))));
    const Size s = strip->getContentSize();
    MSSprite* d = createTPSprite(strip, getBoosterImage_UI(2627, false), {40, s.height / 2}, 1);
    d->setScale(0.9f);
    MSSprite* c =
        createTPSprite(strip, getBoosterImage_UI(2626, false), {s.width / 2 + 10, s.height / 2}, 1);
    c->setScale(0.5f);
    // Left-anchored at x, so a longer number grows away from its icon instead of over it.
    auto amount = [&](int value, float x) {
        Label* l = createLabelTTF(strip, countText(value), style::kTitleFont, 35, {100, 40},
                                  {x, s.height / 2}, kYellow, 0);
        l->enableOutline(kRedOutline, 3);
        l->setAnchorPoint({0, 0.5f});
        l->setHorizontalAlignment(TextHAlign::Left);
    };
    // The drawn amounts: a member's doubling enters only when update() credits the gift.
    amount(contents.diamonds, 70);
    amount(contents.coins, s.width / 2 + 40);
    claimButton = createCaptionButton(layer, {568, 94}, {286, 83}, "Claim",
                                      {kGreenButtonPicture, 50, style::kGreenButtonOutline});
    // The caption is narrowed and moved left to make room for the video picture at x = 223 on the
    // 286-wide button.
    Label* caption = buttonCaption(claimButton);
    caption->setDimensions(160, 60);
    caption->setPosition(110, 41);
    MSSprite* video = createTPSprite(claimButton, "MGS_VideoBtn_Ad.png", {223, 41}, 1);
    auto* wob =
        Sequence::create(Spawn::create(ScaleTo::create(0.1f, 1.1f), RotateTo::create(0.1f, -10)),
                         Spawn::create(ScaleTo::create(0.1f, 1.0f), RotateTo::create(0.1f, 0)));
    video->runAction(
        RepeatForever::create(Sequence::create(Repeat::create(wob, 2), DelayTime::create(0.5f))));
    closeButton = createTPSprite(layer, "NSS_CloseBTN.png", {799, 579}, 5);
}

void MysteryBox::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(message, 0.4f);
    PopupJellyEffect(boxPanel, 0.5f);
    PopupJellyEffect(claimButton, 0.6f);
    PopupJellyEffect(closeButton, 0.7f);
    // An empty wait as long as the largest delay above: it keeps layer busy, so taps are dropped
    // until the close button has begun to appear.
    layer->runAction(DelayTime::create(0.7f));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255),
                                    CallFunc::create([this] {
                                        LevelCompleteParticle(this, 100);
                                        playSound("OFFER POPUP SPARKLE.mp3", false);
                                    })));
}

void MysteryBox::createCollectLayer() {
    collectLayer = Layer::create();
    layer->addChild(collectLayer, 100);
    collectDim = addPopupDim(collectLayer);
    MSSprite* rays = createTPSprite(collectLayer, "Gift_IconRays.png", {568, 417}, 1);
    rays->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1, 1.15f), ScaleTo::create(1, 1.0f))));
    Label* title = createLabelTTF(collectLayer, "rewards!", style::kTitleFont, 70, {383, 73},
                                  {583, 570}, Color4B::WHITE, 0);
    title->enableOutline(style::kPopupMessage, 2);
    StringConvertToUpperCase(title);
    collectLayer->reorderChild(title, 3);
    collectTitle = title;
    // Both cards start on the same spot, turned 10 and -10 degrees like a small fan; openBox()
    // later slides them apart.
    auto card = [this](const std::string& picture, int amount, float turn) {
        MSSprite* c = createTPSprite(collectLayer, "MysteryGiftReward.png", {578, 396}, 2);
        c->setRotation(turn);
        const Size s = c->getContentSize();
        MSSprite* p = createTPSprite(c, picture, {s.width / 2, s.height / 2 + 20}, 1);
        p->setScale(0.45f);
        createLabelTTF(c, countText(amount), style::kTextFont, 30, {144, 34}, {s.width / 2, 80},
                       style::kPopupMessage, 0);
        return c;
    };
    burst = ParticleSystem::create("GiftOpenPart1.plist");
    // A particle file that gives no system leaves burst null, which openBox() checks too. Stopped
    // here, the burst waits for the resetSystem() in openBox().
    if (burst) {
        burst->setPosition(578, 396);
        burst->stopSystem();
        collectLayer->addChild(burst, 2);
    }
    diamondCard = card("NMysteryDiamondBig.png", contents.diamonds, 10);
    coinCard = card(getBoosterImage_UI(2626, true), contents.coins, -10);
    collectButton = createCaptionButton(collectLayer, {568, 153}, {216, 74}, "Collect",
                                        {kGreenButtonPicture, 40, style::kGreenButtonOutline});
    collectButton->setOpacity(254);
    collectLayer->setScale(0);
}

// The exact comparison holds because the layer's scale is set straight to 0 or 1. Animating it
// would report a closed box on the way up, and update() could then take a second flag.
bool MysteryBox::isOpened() const { return collectLayer->getScale() == 1; }

void MysteryBox::openBox() {
    // The loop has to end before the scale is reset, or its next step would overwrite the 1.
    gift->stopAllActions();
    gift->setScale(1);
    lid->setPosition(style::kOffScreen);
    collectLayer->setScale(1);
    collectDim->setOpacity(0);
    collectDim->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(1.0f, 255)));
    // The scale drops to 0 at once, not after the delay, so the node stays invisible until its
    // turn comes.
    auto pop = [](Node* n, float delay) {
        n->setScale(0);
        n->runAction(Sequence::create(DelayTime::create(delay),
                                      EaseBackOut::create(ScaleTo::create(0.2f, 1))));
    };
    if (burst)
        burst->runAction(Sequence::create(DelayTime::create(0.5f),
                                          CallFunc::create([this] { burst->resetSystem(); })));
    pop(collectTitle, 0.3f);
    pop(diamondCard, 0.5f);
    pop(coinCard, 0.5f);
    // Starts at 1.0 s, after the pop that began at 0.5 s and lasts 0.2 s, so the cards are seen
    // together before they part.
    diamondCard->runAction(Sequence::create(
        DelayTime::create(1.0f),
        Spawn::create(RotateTo::create(0.25f, -5), MoveTo::create(0.25f, Vec2{475, 396}))));
    coinCard->runAction(Sequence::create(
        DelayTime::create(1.0f),
        Spawn::create(RotateTo::create(0.25f, 12), MoveTo::create(0.25f, Vec2{664, 382}))));
    collectButton->setOpacity(255);
    pop(collectButton, 0.9f);
    // An endless loop can't be a timed step of a Sequence, so the CallFunc starts the throb as an
    // action of its own.
    collectButton->runAction(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                             collectButton->runAction(RepeatForever::create(Sequence::create(
                                 ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f))));
                         })));
}

void MysteryBox::update(float) {
    // The order matters: once the box is open the flag isn't even read, so a further one stays
    // stored for a later popup instead of being cleared unpaid.
    if (isOpened() || !takeRewardFlag(keys::kMysteryBoxVideo)) return;
    // The video's reward flag is gone: the gift lands in the same commit.
    INCCoin(contents.coins, true);
    // For a member, 10 drawn diamonds are credited as 20 while contents keeps the 10. collect()
    // compares the two, so the message follows what was really paid, even if the membership has
    // changed by then.
    paidDiamonds = memberDiamondsUntold(contents.diamonds);
    INCDiamond(paidDiamonds, true);
    openBox();
}

void MysteryBox::collect() {
    collected = true;
    TapEffect(collectButton);
    ButtonSound();
    // Only the flights: the gift was credited as the box opened.
    if (paidDiamonds != contents.diamonds) tellMemberDiamonds(contents.diamonds);
    CoinFlyEffect(coinCard, this, counters->getCoinEndPosi(), true);
    DiamondFlyEffect(diamondCard, this, counters->getDiamondEndPosi(), true);
    // Two seconds are left for the flights before the reward layer goes off-screen and the popup
    // exits. collected is never set back, so no tap counts in the meantime.
    runThen(
        layer, 2.0f,
        [this] {
            collectLayer->setPosition(style::kOffScreen);
            PopupExitEffectCommon(this, dim);
        },
        1.4f);
}

bool MysteryBox::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (collected || isBusy(layer)) return true;
    if (!isOpened()) {
        // Close is reachable only before the box opens; afterwards the way out is Collect.
        if (hits(this, closeButton, touchPoint_)) {
            TapEffect(closeButton);
            ButtonSound();
            closeWithExit(layer, this, dim, 0.2f, 1.0f);
        } else if (hits(this, claimButton, touchPoint_)) {
            // A second without taps, so a double tap doesn't ask for two videos.
            layer->runAction(DelayTime::create(1.0f));
            TapEffect(claimButton);
            ButtonSound();
            demoClass::showVideoAd(keys::kMysteryBoxVideo);
        }
        return true;
    }
    // Until its pop at 0.9 s the button has scale 0, and the scale test keeps a tap on its place
    // from collecting early. The throb between 1.0 and 1.1 stays well above the limit.
    if (hits(this, collectButton, touchPoint_) && collectButton->getScale() > 0.5f) collect();
    return true;
}

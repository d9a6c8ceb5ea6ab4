/*
 * Builds and runs three popups: a timed offer with a countdown to midnight, a lollipop factory
 * with a storage upgrade, and a question shown when only part of a finished batch fits. Each init
 * builds the nodes and starts the entrance, and onTouchesBegan then acts on taps unless the popup
 * is leaving or an action still runs on layer_, so a DelayTime on layer_ works as an input lock.
 * Purchases and video rewards are not handled where they are asked for: the tap only sends the
 * request, and scheduled callbacks pick up the result later. The factory's state lives in saved
 * keys and a timer slot, which refresh reads again on each tick. The question popup credits
 * nothing itself but calls TimerStart on its parent, the factory popup.
 */
#include "shop/offer_popups.h"

#include <cstdio>

#include "bridge/demo_class.h"
#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/hub_keys.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "hub/ui_top_panel.h"
#include "online/data_save.h"
#include "popups/popup_parts.h"
#include "shop/purchase_credit.h"
#include "shop/shop_keys.h"
#include "shop/shop_looks.h"

using namespace engine;

LollipopNowStore* openLollipopNowStore(engine::Node* parent, int z) {
    return addPopupTo<LollipopNowStore>(parent, z);
}

namespace {

// With hours, 5025 gives "01:23:45": 5025 / 3600 is 1, 83 % 60 is 23 and 5025 % 60 is 45. Without
// hours the minutes are not wrapped at 60, so 3700 gives "61:40".
std::string clockText(int seconds, bool hours) {
    char out[16];
    if (hours)
        std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60,
                      seconds % 60);
    else
        std::snprintf(out, sizeof out, "%02d:%02d", seconds / 60, seconds % 60);
    return out;
}

// The centre of n in its own coordinates, which is where a child has to be placed to sit in its
// middle.
Vec2 half(Node* n) { return {n->getContentSize().width / 2, n->getContentSize().height / 2}; }

}  // namespace

// --- OfferPopup --------------------------------------------------------------------------

int OfferPopup::secondsToMidnight(int64_t now) {
    const std::tm t = localTime(now);
    // At 23:59:59 this gives 1, and at exactly 00:00:00 it gives the full 86400, which the
    // countdown shows as "24:00:00".
    return 86400 - (3600 * t.tm_hour + 60 * t.tm_min + t.tm_sec);
}

namespace {

// The two packs' places on the offer's panel: boosters, diamonds, hearts.
struct OfferPlaces {
    // init pairs these with the product's boosters by index, so their order is the order of the
    // product's list.
    std::vector<Vec2> boosters;
    Vec2 diamonds;
    Vec2 hearts;
    // Measured in the heart's own units, so it shrinks with the icon: at scale 0.4 a gap of 95
    // covers 38 on the panel.
    float heartLabelGap;
};
// Indexed by pack_ - 1: the first row has places for three boosters, the second for six.
const OfferPlaces kOfferPlaces[2] = {
    {{{677, 380}, {551, 300}, {675, 300}}, {408.93f, 343.7f}, {551.67f, 381.32f}, 95},
    {{{563, 416}, {563, 354}, {563, 289}, {670, 416}, {670, 354}, {670, 289}},
     {411, 375},
     {395.59f, 276.72f},
     105},
};
// Only the label is made from this number. The hearts a purchase gives come from
// shop::creditNextPurchase, so changing it here alone changes the text and not the reward.
constexpr int kOfferHeartMinutes = 30;

// A label at the right of a scaled icon, drawn at its normal size.
Label* besideIcon(Sprite* icon, const std::string& s, const Vec2& box, float gap) {
    // The icon must have its final scale before this is called, because both the label's place and
    // its counter-scale are worked out from it once.
    const float k = icon->getScale();
    const Size is = icon->getContentSize();
    Label* l = shop::leftLabel(icon, s, style::kTextFont, 36, box,
                               {is.width * k + gap, is.height / 2}, style::kPopupMessage);
    // The label is a child of the icon and inherits its scale; 1 / k cancels that. A heart at 0.4
    // gives its label 2.5, and 0.4 * 2.5 is 1.
    l->setScale(1 / k);
    return l;
}

}  // namespace

bool OfferPopup::init() {
    if (!PopupBase::init("OfferPopup")) return false;
    // Only a counter of exactly 1 selects the first pack; any other value selects the second. The
    // choice is kept in pack_, so the pack shown and the pack bought stay the same even if the
    // counter changes while the popup is open.
    pack_ = store::getInt(keys::kOfferPopupCounter) == 1 ? 1 : 2;
    const shop::Product& p = *shop::findProduct(pack_ == 1 ? "specialoffer1" : "specialoffer2");
    const OfferPlaces& at = kOfferPlaces[pack_ - 1];
    dim_ = addPopupDim(this);
    layer_ = Layer::create();
    addChild(layer_, 1);
    MSSprite* panel = createTPSprite(layer_, "Offer_Popup.png", {576, 336}, 0);
    close_ = createTPSprite(layer_, "Offer_CloseBTN.png", {956, 567}, 2);
    Label* title = createLabelTTF(layer_, "redadivez offer", style::kTitleFont, 52, {430, 52},
                                  {593, 570}, style::kWhite, 0);
    title->enableOutline({0, 75, 123, 255}, 2);
    StringConvertToUpperCase(title);
    // The chef stands at the panel's left, idling between her moves.
    chef_ = SkeletonAnimation::createWithFile("Main Character.skel", "Main Character.atlas", 1.0f);
    // Without the skeleton the offer still opens, just without the figure. IdleAnimation is
    // scheduled only inside this branch, which is why it can use chef_ without testing it.
    if (chef_) {
        chef_->setScale(1.25f);
        PlaceByFoot(chef_, {142, 50.5f});
        for (const char* slot : {"Ch-back", "Ch-back1"})
            if (SkeletonSlot* s = chef_->findSlot(slot)) s->color.a = 0;
        panel->addChild(chef_, 1);
        // Neither animation loops, so the track would run out after the second one; IdleAnimation
        // keeps adding to this same track 1.
        chef_->setAnimation(1, "Idle_EB", false);
        chef_->addAnimation(1, "Random2", false);
        schedule([this](float) { IdleAnimation(); }, 0, "OfferPopup::IdleAnimation");
    }
    MSSprite* diamond = createTPSprite(panel, "Offer_Diamond.png", at.diamonds, 2);
    diamond->setName("Diamond");
    Label* amount = createLabelTTF(diamond, std::to_string(p.diamonds), style::kTitleFont, 47,
                                   {95, 47}, {121.27f, 38.3f}, {255, 255, 53, 255}, 0);
    amount->enableOutline({127, 33, 3, 255}, 3);
    MSSprite* heart = createTPSprite(panel, "HPInfinityHeart.png", at.hearts, 2);
    heart->setName("Infinity");
    heart->setScale(0.4f);
    besideIcon(heart, std::to_string(kOfferHeartMinutes) + MultiLanguage("m"), {70, 36},
               at.heartLabelGap);
    // Stops at the shorter of the two lists: a booster without a place gets no icon, and a place
    // without a booster stays empty.
    for (std::size_t j = 0; j < p.boosters.size() && j < at.boosters.size(); ++j) {
        MSSprite* icon =
            createTPSprite(panel, getBoosterImage_UI(p.boosters[j].id, false), at.boosters[j], 2);
        // The scaling has to come before besideIcon, which reads the icon's scale. The first
        // booster is fitted to a larger size than the rest.
        AdjustScale1(icon, j == 0 ? 75 : 65);
        besideIcon(icon, countText(p.boosters[j].count), {60, 36}, 26);
    }
    Label* limited = createLabelTTF(panel, "Limited time offer just for you!", style::kTextFont, 68,
                                    {312, 68}, {543.42f, 198.39f}, style::kPopupMessage, -4);
    limited->enableBold();
    MSSprite* bar = createTPSprite(panel, "Offer_Timerback.png", {543.42f, 132.39f}, 2);
    const Size bs = bar->getContentSize();
    createTPSprite(bar, "Offer_Timer.png", {0, bs.height / 2 + 3}, 1);
    countdown_ = createLabelTTF(bar, "01:01:01", style::kTextFont, 38, {115, 38},
                                {bs.width / 2 + 7, bs.height / 2}, style::kWhite, 0);
    countdown_->enableBold();
    buy_ = createCaptionButton(layer_, {578, 87}, {264, 86}, shop::priceText(p),
                               {kGreenButtonPicture, 50, style::kGreenButtonOutline});
    if (Label* price = buttonCaption(buy_)) {
        // The button is 264 by 86, so its centre is (132, 43). The price is moved 10 left and 3
        // down, away from the badge that sits on the right edge.
        price->setDimensions(155, 50);
        price->setPosition({132 - 10, 43 - 3});
    }
    MSSprite* badge = createTPSprite(buy_, "Offer_OfferLable.png", {264, 43}, 2);
    createLabelTTF(badge, "70% " + MultiLanguage("OFF"), style::kTitleFont, 38, {62, 54},
                   {badge->getContentSize().width / 2, badge->getContentSize().height / 2},
                   {255, 255, 53, 255}, 0);
    // The popup has counters of its own, and update uses their positions as the targets of the
    // flying rewards.
    counters_ = CommonCDPanel::create();
    addChild(counters_, 1);
    counters_->coinBar->setScale(0.75f);
    counters_->diamondBar->setScale(0.75f);
    counters_->coinBar->setPosition(counters_->coinBar->getPosition() + Vec2(-30, 5));
    counters_->diamondBar->setPosition(counters_->diamondBar->getPosition() + Vec2(-30, 20));
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(title, 0.3f);
    PopupJellyEffect(buy_, 0.4f);
    PopupJellyEffect(close_, 0.5f, 1.2f);
    // Keeps taps out for the first half second, until the last entrance effect, the close
    // button's, is due to start.
    layer_->runAction(DelayTime::create(0.5f));
    // The dimming runs from 0.1 s to 0.4 s, and the sparkle and its sound follow only when it is
    // complete.
    dim_->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255),
                                     CallFunc::create([this] {
                                         LevelCompleteParticle(this, 100);
                                         playSound("OFFER POPUP SPARKLE.mp3", false);
                                     })));
    // Replaces the placeholder text at once; otherwise "01:01:01" would stand there until the
    // first tick a quarter of a second later.
    countdown_->setString(clockText(secondsToMidnight(Clock::get().now()), true));
    schedule([this](float dt) { update(dt); }, 0.25f, "OfferPopup::update");
    return true;
}

void OfferPopup::IdleAnimation() {
    // A random idle, then back to the standing pose, whenever the queue runs dry.
    const TrackEntry* now = chef_->getCurrent(1);
    // The test is for a following entry, not for an empty track, so the refill comes while the
    // last animation still plays and the new pair follows it without a gap. An empty track is
    // filled as well.
    if (now && now->next) return;
    const char* const idles[] = {"Idle_EB", "Idle"};
    chef_->addAnimation(1, idles[Random::get().uniformInt(0, 1)], false);
    chef_->addAnimation(1, "Idle_EB", false);
}

void OfferPopup::update(float) {
    countdown_->setString(clockText(secondsToMidnight(Clock::get().now()), true));
    // While the popup leaves, the clock still runs but no purchase is taken here, since its flying
    // rewards would start from a popup on its way out.
    if (closing_) return;
    // Credited by the flag that was set, whichever pack is on screen.
    if (auto credit = shop::creditNextPurchase({shop::ProductGroup::Offer})) {
        // Holds taps back for two seconds while the rewards fly, so neither the close nor the buy
        // button reacts in the middle of it.
        layer_->runAction(DelayTime::create(2.0f));
        // The diamond always flies once a credit came back, the heart only if the credit contains
        // hearts. The heart flies to the coin counter's place.
        ItemAddEffect(buy_, this, "DR_diamond.png", 0, counters_->getDiamondEndPosi(), true);
        if (credit->hearts > 0)
            ItemAddEffect(buy_, this, "HPInfinityHeart.png", 0, counters_->getCoinEndPosi(), true);
    }
}

void OfferPopup::close() {
    // Set before anything else, so that later taps are ignored and update takes no further
    // purchase during the exit.
    closing_ = true;
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
}

bool OfferPopup::onTouchesBegan(Touch* touch, Event* event) {
    // The base class goes first: touchPoint_ is not set in this method, yet the hit tests below
    // depend on it.
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_)) {
        TapEffect(close_);
        ButtonSound();
        close();
    } else if (hits(this, buy_, touchPoint_)) {
        TapEffect(buy_);
        ButtonSound();
        // Blocks a quick second tap from sending the request twice. The call below only starts the
        // purchase; the reward is given when update finds the credit.
        layer_->runAction(DelayTime::create(0.5f));
        demoClass::getInApp(
            shop::findProduct(pack_ == 1 ? "specialoffer1" : "specialoffer2")->number);
    }
    return true;
}

// --- LollipopPopup -------------------------------------------------------------------------

namespace {

const Color4B kLollipopPurple{109, 0, 174, 255};
const Color4B kTabOnText{94, 0, 167, 255};
// Six marks enclose the five steps of one scale. The class declares marks_ with the same size, so
// the two must change together.
constexpr int kScaleMarks = 6;

Label* lollipopText(Node* parent, const std::string& s, int size, const Vec2& box,
                    const Vec2& pos) {
    return createLabelTTF(parent, s, style::kTextFont, size, box, pos, kLollipopPurple, 0);
}

// White words edged in black, which read on the pages' light panels.
Label* edgedText(Node* parent, const std::string& s, int size, const Vec2& box, const Vec2& pos) {
    Label* l = createLabelTTF(parent, s, style::kTextFont, size, box, pos, style::kWhite, 0);
    l->enableOutline({0, 0, 0, 255}, 2);
    return l;
}

// The count box: the lollipop, "You Own :" at its left and "count / capacity".
Label* addCountBox(Node* page, float iconY, float ownY) {
    // The box itself is not returned, only its count label, which starts empty and is filled by
    // refresh. init reaches the box through the label's getParent().
    MSSprite* box = createTPSprite(page, "LollipopYouHave.png", {578, 260}, 1);
    const Size bs = box->getContentSize();
    createTPSprite(box, "LollipopYouhaveLollipop.png", {8.5f, iconY}, 1);
    Label* own = lollipopText(box, MultiLanguage("You Own") + " :", 37, {131, 37}, {-21, ownY});
    // Anchored at its right edge, the label keeps its distance to the box, and a longer
    // translation grows to the left.
    own->setAnchorPoint({1, 0.5f});
    own->setAlignment(TextHAlign::Right, TextVAlign::Center);
    return lollipopText(box, "", 38, {102, 38}, {bs.width / 2 + 8, bs.height / 2});
}

ProgressTimer* addBar(Node* back, const char* picture, int z) {
    ProgressTimer* bar = ProgressTimer::create(MSSprite::create(picture));
    bar->setType(ProgressTimer::Type::BAR);
    // Together with the change rate {1, 0} this makes the bar grow from its left edge and in width
    // only.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
    back->addChild(bar, z);
    return bar;
}

}  // namespace

bool LollipopPopup::init() {
    if (!PopupBase::init("LollipopPopup")) return false;
    const PopupFrame shell = createPopupFrame(this, {622, 453}, {.panelAt = {568, 330}});
    dim_ = shell.dim;
    layer_ = shell.layer;
    // The panel's lower left corner: with the centre at (568, 330) and half of 622 by 453 taken
    // off, it is (257, 103.5). The first tab then stands at (441, 536.5). A new frame size needs
    // new halves here.
    const Vec2 origin = shell.panel->getPosition() - Vec2(311, 226.5f);
    const char* captions[2] = {"Free Lollipop", "Lollipop Storage"};
    const Vec2 tabAt[2] = {{184, 433}, {422, 433}};
    // A placeholder no look could fit: both tabs stand in front of the panel
    // (the chosen at z 4, the other at 2, not 1 and -1). Behind the panel, as
    // the design has the other tab, its name stands on the panel's top edge
    // and the placeholder "Sc9Pop_BG.png", every popup's panel, drawn opaque
    // to its edge, hides the name's lower half.
    for (int i = 0; i < 2; ++i) {
        tabs_[i] = createCaptionButton(layer_, origin + tabAt[i], {230, 66}, captions[i],
                                       {"LollipopBackBTN.png", 34, style::kDarkVioletOutline, 0});
        if (Label* l = buttonCaption(tabs_[i])) {
            l->setDimensions(200, 34);
            l->enableBold();
        }
        // Both pages are built now and stay alive; WhichPopup switches between them by position,
        // so refresh can update either one without asking which is shown.
        pages_[i] = Node::create();
        layer_->addChild(pages_[i], 1);
    }
    // The factory.
    Node* factory = pages_[0];
    MSSprite* panel = createTPSprite(factory, "LollipopFreePanel.png", {570, 408}, 1);
    const Size ps = panel->getContentSize();
    edgedText(panel, "Making time", 35, {182, 35}, {ps.width / 2, ps.height / 2 - 26});
    MSSprite* back = createTPSprite(panel, "LollipopFreeProgressBack.png", {ps.width / 2, 32}, 1);
    making_ = addBar(back, "LollipopFreeProgress.png", 1);
    making_->setPercentage(100);
    countdown_ = edgedText(back, "00:00:00", 41, {200, 41}, half(back));
    countdown_->setLocalZOrder(2);
    counts_[0] = addCountBox(factory, 30, 35);
    // This button and speedUp_ share one spot on the page; refresh shows one of them at a time,
    // depending on whether a batch is being made.
    collect_ = createCaptionButton(factory, {570, 183}, {307, 77},
                                   MultiLanguage("Collect") + " " + std::to_string(kBatch),
                                   {kGreenButtonPicture, 43, style::kGreenButtonOutline});
    buttonCaption(collect_)->setDimensions(210, 43);
    buttonCaption(collect_)->setPosition(Vec2(153.5f, 38.5f) + Vec2(-30, -2));
    createTPSprite(collect_, "LollipopYouhaveLollipop.png", {307 - 48, 38.5f}, 1)->setScale(0.85f);
    collect_->setIdentity(hint::kHubLollipopPopup);
    // The "2" is written out in the caption, while the time really taken off is kSpeedUpSeconds,
    // 7200 s. Change both together.
    speedUp_ = createCaptionButton(factory, {570, 183}, {299, 76},
                                   MultiLanguage("Speed up by") + " 2 " + MultiLanguage("hrs"),
                                   {kBlueButtonPicture, 32, {1, 81, 137, 255}});
    buttonCaption(speedUp_)->setDimensions(200, 62);
    buttonCaption(speedUp_)->setPosition(Vec2(149.5f, 38) + Vec2(40, 0));
    createTPSprite(speedUp_, "MGS_VideoBtn_Ad.png", {48, 38}, 1);
    // The storage: its scale of capacities, the marker at the current one.
    Node* storage = pages_[1];
    MSSprite* scale = createTPSprite(storage, "LollipopProgressBackPenal.png", {574, 406}, 1);
    const Size ss = scale->getContentSize();
    createLabelTTF(scale, "Upgrade Storage Limit", style::kTextFont, 38, {432, 38},
                   {ss.width / 2, ss.height - 24}, style::kWhite, 0)
        ->enableBold();
    MSSprite* barBack = createTPSprite(scale, "LollipopProgressBack.png", half(scale), 1);
    // Two bars lie on the same back. This one is filled one step, 20 percent, further and lies
    // underneath, so the part that sticks out previews the next upgrade.
    nextLevel_ = addBar(barBack, "LollipopProgress2.png", 1);
    currentLevel_ = addBar(barBack, "LollipopProgress.png", 2);
    createTPSprite(scale, "LollipopProgressPart.png", {ss.width / 2, ss.height / 2 - 13}, 2);
    marker_ = createTPSprite(scale, "LollipopProgressLollipop.png", {31, ss.height / 2 + 10}, 3);
    for (int j = 0; j < kScaleMarks; ++j)
        marks_[j] = lollipopText(scale, "", 40, {44, 40}, {90.0f * j + 31, 27.5f});
    counts_[1] = addCountBox(storage, 27, 30);
    upgrade_ = createCaptionButton(storage, {570, 183}, {307, 77}, "Upgrade",
                                   {kGreenButtonPicture, 43, {0, 70, 0, 255}});
    buttonCaption(upgrade_)->setDimensions(161, 43);
    buttonCaption(upgrade_)->setPosition(Vec2(153.5f, 38.5f) + Vec2(-50, -2));
    MSSprite* gem = createTPSprite(upgrade_, "Lollipopup_Diamond.png", {153.5f + 58, 38.5f}, 1);
    upgradePrice_ = shop::leftLabel(
        gem, "", style::kTitleFont, 38, {55, 38},
        {gem->getContentSize().width + 10, gem->getContentSize().height / 2 - 2}, style::kWhite);
    upgradePrice_->enableOutline({0, 70, 0, 255}, 2);
    close_ = createCloseButton(layer_, {866, 523}, 2);
    close_->setIdentity(hint::kCandyToLevelSelect);
    // A batch finished while the popup was closed starts without speed-up.
    if (!getTimerStatus(kSlotLollipopFactory)) store::setInt(keys::kLollipopDecrease, 0);
    // This and refresh need all the nodes above: refresh writes to the labels, bars, marker and
    // buttons of both pages without testing them for null.
    WhichPopup(0);
    refresh();
    PopupIn_SFX();
    if (!isHintAvailable) {
        const std::pair<Node*, float> jellies[] = {
            {shell.panel, 0.1f}, {panel, 0.3f},    {counts_[0]->getParent(), 0.4f},
            {collect_, 0.5f},    {speedUp_, 0.6f}, {close_, 0.7f}};
        for (const auto& [node, delay] : jellies) PopupJellyEffect(node, delay);
    }
    if (isHintAvailable) {
        // The tour goes on at once: no wait, a short fade.
        layer_->runAction(DelayTime::create(0));
        dim_->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 255)));
    } else {
        enterPopupFrame(layer_, dim_, 0.7f);
    }
    schedule([this](float dt) { update(dt); }, 0.5f, "LollipopPopup::update");
    // Every frame: the frame that receives the speed-up video's report takes
    // its flag and shortens the batch, so both reach the file in one commit.
    schedule([this](float) { takeSpeedUp(); }, "LollipopPopup::speedUp");
    return true;
}

void LollipopPopup::WhichPopup(int tab) {
    for (int i = 0; i < 2; ++i) {
        const bool on = i == tab;
        // The name is more than a label: onTouchesBegan reads it and lets only an "OFF" tab react.
        tabs_[i]->setName(on ? "ON" : "OFF");
        tabs_[i]->setTexture(on ? "LollipopTopBTN.png" : "LollipopBackBTN.png");
        // The size is set again after the picture changes and before the caption is placed from
        // it. At 230 by 66 the chosen name stands at (120, 43), the other at (120, 53).
        tabs_[i]->setScale9PrefSize({230, 66}, 0, 0, 0, 0);
        // In front of the panel for the placeholder panel (see init), not at
        // z 1 / -1; the names at h/2 + 10 and h/2 + 20.
        tabs_[i]->setLocalZOrder(on ? 4 : 2);
        if (Label* l = buttonCaption(tabs_[i])) {
            l->setTextColor(on ? kTabOnText : style::kWhite);
            const Size size = tabs_[i]->getContentSize();
            l->setPosition({size.width / 2 + 5, size.height / 2 + (on ? 10.0f : 20.0f)});
        }
        // The hidden page is moved away, not made invisible. onTouchesBegan compares the factory
        // page's position with kOffScreen to know whether it is shown.
        pages_[i]->setPosition(on ? Vec2(0, 0) : style::kOffScreen);
    }
}

void LollipopPopup::refresh(bool animate) {
    const std::string counts = std::to_string(getBoosterCount(kBoosterLollipop)) + " / " +
                               std::to_string(getCandyStorage());
    for (Label* l : counts_) l->setString(counts);
    // The scale shows five levels at a time, the marker at the current one.
    const int level = store::getInt(keys::kCandyStorage);
    // Integer division picks the block of five levels. Level 7 gives base 25, so the marks read 25
    // to 50, the bars fill to 40 and 60 percent, and the marker stands at x = 211, over the mark
    // 35.
    const int base = 25 * (level / 5);
    for (int j = 0; j < kScaleMarks; ++j) marks_[j]->setString(std::to_string(base + 5 * j));
    for (auto [bar, fill] : {std::pair{currentLevel_, float(level % 5) * 20},
                             std::pair{nextLevel_, float(level % 5) * 20 + 20}}) {
        // An upgrade lets the bars run for 0.25 s. A timed refresh that falls into that run must
        // not set the fill directly, so a busy bar is left alone.
        if (animate)
            bar->runAction(ProgressTo::create(0.25f, fill));
        else if (!isBusy(bar))
            bar->setPercentage(fill);
    }
    // Uses the same start of 31 and step of 90 as the marks in init, which keeps the marker above
    // its number.
    marker_->setPositionX(float(level % 5) * 90 + 31);
    upgradePrice_->setString(std::to_string(getCandyUpgradeDiamond()));
    const bool making = getTimerStatus(kSlotLollipopFactory);
    collect_->setVisible(!making);
    speedUp_->setVisible(making);
    // A slot that is not running counts as a finished batch, so Collect is offered here, also when
    // no batch was ever started.
    if (!making) {
        countdown_->setString("00:00:00");
        making_->setPercentage(100);
        return;
    }
    // The seconds passed since the batch began plus those gained by videos. One hour passed and
    // one video make 3600 + 7200 = 10800, which leaves "01:00:00" on the countdown.
    const double e =
        getSavedTimeCommon(kSlotLollipopFactory) + store::getInt(keys::kLollipopDecrease);
    if (e >= kBatchSeconds) {
        // The batch is ready and waits; nothing more is made until it is collected.
        setTimerStatus(kSlotLollipopFactory, false);
        countdown_->setString("00:00:00");
        making_->setPercentage(100);
        collect_->setVisible(true);
        speedUp_->setVisible(false);
        return;
    }
    countdown_->setString(clockText(static_cast<int>(kBatchSeconds - e), true));
    // 144 is a hundredth of kBatchSeconds, so this is a percentage: 10800 / 144 = 75. It has to
    // follow any change of the batch's length.
    making_->setPercentage(float(e / 144));
}

void LollipopPopup::update(float) {
    if (closing_) return;
    refresh();
}

void LollipopPopup::takeSpeedUp() {
    // closing_ is tested first so that a leaving popup does not take the flag; once taken, the
    // flag must be applied.
    if (closing_ || !takeRewardFlag(keys::kLollipopSpeedUpVideo)) return;
    // Added to what is already there, so videos add up: two of them make 14400 s, a whole batch.
    store::setInt(keys::kLollipopDecrease,
                  store::getInt(keys::kLollipopDecrease) + kSpeedUpSeconds);
    refresh();
}

void LollipopPopup::TimerStart() {
    const int room = getCandyStorage() - getBoosterCount(kBoosterLollipop);
    // With a capacity of 20 and 18 held, the room is 2 and only 2 of the 5 are added. A full
    // storage gives 0, and the next line returns with the batch still waiting.
    const int n = std::min(kBatch, room);
    if (n <= 0 || getTimerStatus(kSlotLollipopFactory)) return;
    addBooster(kBoosterLollipop, n);
    // The next batch starts with this one's credit, not 0.8 s later: a game
    // ended in between would otherwise find the batch still ready and give
    // it twice.
    store::setInt(keys::kLollipopDecrease, 0);
    SaveTimeCommon(kSlotLollipopFactory);
    // Only a picture flies here; addBooster has already raised the count.
    ItemAddEffect(collect_, this, "LollipopYouhaveLollipop.png", 0, {40, 600}, false);
    refresh();
}

void LollipopPopup::close() {
    closing_ = true;
    DataSave::SaveGlobalData();
    // The popup may have another parent than the hub, so the cast can give null and each use of it
    // is tested.
    auto* hub = dynamic_cast<UI_TopPanel*>(getParent());
    if (isHintAvailable) {
        if (hub) {
            hub->HintCallbackCandy(hint::kCandyToLevelSelect);
            hub->SetCandyZOrderLocal();
        }
        // The hub is told before the popup is removed, and the return follows at once, so no
        // member is touched after the removal.
        removeNow(this);
        return;
    }
    if (hub) hub->SetCandyZOrderLocal();
    closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
}

bool LollipopPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    // Visibility alone is not enough, because the button stays visible on a page that was moved
    // away. The hint check comes last, so it is asked only about taps that really hit the button.
    if (collect_->isVisible() && pages_[0]->getPosition() != style::kOffScreen &&
        hits(this, collect_, touchPoint_) && checkForHintTap(hint::kHubLollipopPopup)) {
        TapEffect(collect_);
        ButtonSound();
        layer_->runAction(DelayTime::create(0.5f));
        // With a capacity of 20: 15 held leaves room for all 5, which are collected at once; 18
        // held opens the question; 20 held shows the alert.
        const int room = getCandyStorage() - getBoosterCount(kBoosterLollipop);
        if (room >= kBatch) {
            TimerStart();
        } else if (room > 0) {
            openLollipopNowStore(this, 100);
        } else {
            // Its OK turns to the storage page (onAleartMsgOk).
            showAlert(this, "Your storage is full. Please upgrade your storage limit.", 100);
        }
        // The hub is told of the tap whichever of the three cases applied, so a hint step moves on
        // even if nothing was collected.
        if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
            hub->HintCallback(hint::kHubLollipopPopup);
        return true;
    }
    if (hits(this, close_, touchPoint_) && checkForHintTap(hint::kCandyToLevelSelect)) {
        TapEffect(close_);
        ButtonSound();
        close();
        return true;
    }
    // While a hint runs, only Collect and Close above can react; the tabs, the video and the
    // upgrade are out of reach.
    if (isHintAvailable) return true;
    for (int i = 0; i < 2; ++i) {
        if (tabs_[i]->getName() == "OFF" && hits(this, tabs_[i], touchPoint_)) {
            TapEffect(tabs_[i]);
            ButtonSound();
            WhichPopup(i);
            return true;
        }
    }
    if (speedUp_->isVisible() && hits(this, speedUp_, touchPoint_)) {
        TapEffect(speedUp_);
        ButtonSound();
        // The lock keeps a second tap from asking for another video. The reward comes back as the
        // flag named here, which takeSpeedUp picks up.
        layer_->runAction(DelayTime::create(1.0f));
        demoClass::showVideoAd(keys::kLollipopSpeedUpVideo);
    } else if (hits(this, upgrade_, touchPoint_)) {
        TapEffect(upgrade_);
        ButtonSound();
        // Read once before the upgrade, so the check and the deduction use the same number. Having
        // exactly the price is enough.
        const int price = getCandyUpgradeDiamond();
        if (getDiamond() < price) {
            if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent())) hub->SetCandyZOrderLocal();
            showAlert(this, "You do not have enough diamond.", 100, AlertOk::OpenShop);
            return true;
        }
        // Taken at once (and saved), flying from the hub's counter to the button.
        DiamondDeductEffect(upgrade_, this, price, {0, 0});
        INCCandyStorage(1);
        layer_->runAction(DelayTime::create(0.3f));
        // Must come after the storage was raised, as it reads the new level: from level 2 to 3 the
        // bars run from 40 to 60 and from 60 to 80 percent.
        refresh(true);
    }
    return true;
}

// --- LollipopNowStore --------------------------------------------------------------------

bool LollipopNowStore::init() {
    if (!PopupBase::init("LollipopNowStore")) return false;
    const PopupFrame shell = createPopupFrame(this, {468, 352}, {.panelAt = {568, 351}});
    dim_ = shell.dim;
    layer_ = shell.layer;
    TitleLook titleLook = plateTitle(style::kTextFont, 47, style::kDarkVioletOutline, {223, 47});
    titleLook.shift = {0, 0};  // at the ribbon's centre
    titleLook.outlineWidth = 3;
    Label* title = createTitlePlate(layer_, {568, 499}, {312, 85}, "now store", titleLook).label;
    const int cap = getCandyStorage();
    const int held = getBoosterCount(kBoosterLollipop);
    // Never below 0, even if more is held than the storage takes. The figures are fixed when the
    // popup opens; TimerStart works out the room again when it collects.
    const int room = std::max(0, cap - held);
    // How full the storage is, what it holds at most, what fits now.
    MSSprite* barBack = createTPSprite(layer_, "LollipopNowProgressBack.png", {568, 437}, 1);
    // Whole percent, rounded down: 7 of 15 gives 46. A capacity of 0 shows an empty bar and avoids
    // a division by zero.
    addBar(barBack, "LollipopNowProgress.png", 1)
        ->setPercentage(cap > 0 ? float(held * 100 / cap) : 0);
    edgedText(barBack, std::to_string(held) + " / " + std::to_string(cap), 35, {170, 35},
              half(barBack))
        ->setLocalZOrder(2);
    createTPSprite(barBack, "LollipopYouhaveLollipop.png", {-3.5f, 15}, 3);
    MSSprite* text = createTPSprite(layer_, "LollipopNowPanel.png", {565, 371}, 1);
    lollipopText(text, "You can store at a time.", 37, {173, 58}, {105.5f, 33.5f})
        ->setLineSpacing(-8);
    lollipopText(text, std::to_string(cap), 36, {60, 36}, {263.5f, 31.5f});
    createTPSprite(text, "LollipopYouhaveLollipop.png", {337.5f, 33}, 1)->setScale(0.65f);
    MSSprite* box = createTPSprite(layer_, "LollipopNowBox.png", {577, 310}, 1);
    const float mid = box->getContentSize().height / 2;
    Label* collectWord = lollipopText(box, "Collect", 36, {98, 36}, {-10, mid});
    collectWord->setAnchorPoint({1, 0.5f});
    collectWord->setAlignment(TextHAlign::Right, TextVAlign::Center);
    // The factory popup asks this question only when the room is 1 to 4, less than a batch, so the
    // room is also the number TimerStart will add.
    lollipopText(box, std::to_string(room), 36, {60, 36}, {41, mid});
    createTPSprite(box, "LollipopYouhaveLollipop.png", {82, mid}, 1)->setScale(0.65f);
    shop::leftLabel(box, "now", style::kTextFont, 36, {98, 36}, {110, mid}, kLollipopPurple);
    collect_ = createCaptionButton(layer_, {568, 249}, {187, 67}, "Collect",
                                   {kGreenButtonPicture, 40, {0, 70, 0, 255}});
    close_ = createCloseButton(layer_, {780, 483}, 2);
    PopupIn_SFX();
    const std::pair<Node*, float> jellies[] = {{shell.panel, 0.1f}, {title, 0.3f}, {barBack, 0.4f},
                                               {text, 0.5f},        {box, 0.6f},   {collect_, 0.7f},
                                               {close_, 0.8f}};
    for (const auto& [node, delay] : jellies)
        if (node) PopupJellyEffect(node, delay);
    // The 0.8 s match the delay of the last piece in the list above, the close button.
    enterPopupFrame(layer_, dim_, 0.8f);
    return true;
}

bool LollipopNowStore::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (leaving_ || isBusy(layer_)) return true;
    if (hits(this, collect_, touchPoint_)) {
        // Set at the first accepted tap, on either button, so the batch cannot be collected twice
        // or the exit started again.
        leaving_ = true;
        TapEffect(collect_);
        ButtonSound();
        runThen(
            layer_, 0.3f,
            [this] {
                // The parent is looked up when the delay is over and before the exit begins, while
                // the popup is still attached to it. Under another kind of parent nothing is
                // collected and the popup just closes.
                if (auto* factory = dynamic_cast<LollipopPopup*>(getParent()))
                    factory->TimerStart();
                PopupExitEffectCommon(this, dim_);
            },
            1.0f);
    } else if (hits(this, close_, touchPoint_)) {
        // Closing this way changes neither the count nor the timer, so the batch stays ready in
        // the factory.
        leaving_ = true;
        TapEffect(close_);
        ButtonSound();
        closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
    }
    return true;
}

/*
 * Lays out the popups that offer the membership, more energy, and free diamonds or coins for a
 * video, and answers their taps. A tap on a video or purchase button merely asks the host; the
 * reward follows when a scheduled update finds the flag or report and takes it. Bare delays run on
 * layer_ keep it busy, and the touch handlers ignore taps while isBusy(layer_) holds. Once a
 * popup's leaving_ or closing_ is set, its update takes nothing more and its taps are ignored.
 */
#include "shop/shop_popups.h"

#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "bridge/system_ui.h"
#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/popup_ids.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/clipping_node.h"
#include "engine/random.h"
#include "online/data_save.h"
#include "popups/diamond_reward_popup.h"
#include "popups/popup_links.h"
#include "popups/popup_parts.h"
#include "shop/membership_terms.h"
#include "shop/purchase_credit.h"
#include "shop/shop_keys.h"
#include "shop/shop_looks.h"

using namespace engine;

SubscriptionPopup* openSubscriptionPopup(engine::Node* shop, int z) {
    return addPopupTo<SubscriptionPopup>(shop, z);
}

// --- SubscriptionPopup ----------------------------------------------------------------

bool SubscriptionPopup::init() {
    if (!PopupBase::init("SubscriptionPopup")) return false;
    dim_ = addPopupDim(this);
    layer_ = Layer::create();
    addChild(layer_, 1);
    MSSprite* panel = createTPSprite(layer_, "SSSubPopup.png", {576, 302}, 0);
    const PopupTitle plate =
        createTitlePlate(layer_, {591, 541}, {372, 100}, "Diamond Membership",
                         plateTitle(style::kTextFont, 40, style::kDarkVioletOutline));
    SC9Sprite* ribbon = plate.back;
    Label* title = plate.label;
    if (title) {
        title->setDimensions(325, 40);
        title->setPosition({190.1f, 56.84f});
    }
    createTPSprite(panel, "SSSubChar.png", {66, 337}, 1);
    MSSprite* badge = createTPSprite(panel, "SSSubDia.png", {262, 371}, 1);
    Label* hundred = shop::leftLabel(badge, "100", style::kTitleFont, 35, {90, 35},
                                     {109.11f, 28.39f}, {255, 238, 60, 255});
    hundred->enableOutline({238, 0, 0, 255}, 2);
    Label* hours = shop::leftLabel(badge, shop::hoursText(2), style::kTitleFont, 30, {80, 40},
                                   {104.85f, 79.59f}, style::kWhite);
    hours->enableOutline({204, 26, 49, 255}, 2);
    hours->setRotation(-20);
    const char* benefits[] = {"Get 2h Energy per day", "Get 100 Diamond per day",
                              "Rewards for Diamond video ads x2", "Remove interstitial ads",
                              "Get 1 Autoserve Booster per day"};
    // The rows step down 27 units from 420, so the fifth (i = 4) stands at 312. The number is put
    // in front after translating, which keeps the bare sentence as the translation key.
    for (int i = 0; i < 5; ++i) {
        Label* l = shop::leftLabel(panel, std::to_string(i + 1) + ". " + MultiLanguage(benefits[i]),
                                   style::kTextFont, 30, {350, 30}, {370, 420 - 27.0f * i},
                                   {89, 0, 165, 255});
        if (LanguageID == 0) l->setLineSpacing(-6);
    }
    // The weekly plan's price as the page shows it (the store's where it reported one).
    const std::string week = shop::membershipPrice(0);
    // The sentence is joined from two separately translated pieces with the price between them, so
    // a translation has to read well in that order.
    Label* offer = createLabelTTF(panel,
                                  MultiLanguage("Start your 3 days free trial then") + " " + week +
                                      " " + MultiLanguage("per week"),
                                  style::kTextFont, 30, {290, 60}, {424.02f, 257.02f},
                                  {26, 113, 18, 255}, -10);
    (void)offer;
    // The plans are bought on the page behind; this button only closes.
    buy_ = createCaptionButton(panel, {434, 183}, {339, 82}, week + " " + MultiLanguage("Per Week"),
                               {kGreenButtonPicture, 42, {4, 89, 12, 255}});
    if (Label* caption = buttonCaption(buy_)) {
        caption->setDimensions(290, 42);
        caption->setPosition(Vec2(169.5f, 41) + Vec2(-2, 2));
        caption->enableOutline({4, 89, 12, 255}, 3);
    }
    MSSprite* terms = createTPSprite(panel, "SSSubBottomBox.png", {374, 92}, 1);
    shop::addMembershipTerms(terms, {3, 0.81f}, {710, 85}, 700, 690, {120, 103, 65, 255});
    // The underline is a child of its label, so it moves with the text, and order -1 puts it
    // behind the letters. lineX is the line's middle, about half the box width: 74 for a box of
    // 150, 85 for one of 170.
    auto link = [panel](const char* s, int size, const Vec2& box, const Vec2& at, float lineX) {
        Label* l = createLabelTTF(panel, s, style::kTextFont, size, box, at, {0, 0, 0, 255}, 0);
        l->setLocalZOrder(2);
        createTPSprite(l, "SSSubscriptionUnderLine.png", {lineX, 3}, -1)->setScale(0.6f, 1);
        return l;
    };
    privacy_ = link("Privacy Policy", 25, {150, 25}, {86.95f, 25.77f}, 74);
    terms_ = link("Terms of Use", 27, {170, 27}, {669.78f, 24.06f}, 85);
    close_ = createTPSprite(layer_, "UI_Com_Close.png", {945, 526}, 2);
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(ribbon, 0.3f);
    PopupJellyEffect(buy_, 0.4f);
    PopupJellyEffect(close_, 0.5f);
    // The 0.5 equals the latest jelly delay above, the close button's, just as the other popups
    // here pass their own latest delay of 0.8. Change the two together.
    enterPopupFrame(layer_, dim_, 0.5f);
    return true;
}

bool SubscriptionPopup::onTouchesBegan(Touch* touch, Event* event) {
    // The base call comes first because the hit tests below read touchPoint_, which this method
    // does not set itself.
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer_)) return true;
    // The cross and the price button share one path, since both just close. The casts give the two
    // different node types the single type that the braced list needs.
    for (Node* button : {static_cast<Node*>(close_), static_cast<Node*>(buy_)}) {
        if (!hits(this, button, touchPoint_)) continue;
        TapEffect(button);
        ButtonSound();
        closeWithExit(layer_, this, dim_, 0.2f, 1.0f);
        return true;
    }
    for (auto [label, url] :
         {std::pair{privacy_, links::kPrivacyPolicy}, std::pair{terms_, links::kTermsOfService}}) {
        if (!hits(this, label, touchPoint_)) continue;
        TapEffect(label);
        ButtonSound();
        // The link opens 0.2 seconds later, when the loop's variables are gone, so the lambda
        // keeps its own copy of the url.
        runThen(
            layer_, 0.2f, [url = url] { bridge::openLink(url); }, 0.4f);
        return true;
    }
    return true;
}

// --- ShortOnDiamond --------------------------------------------------------------------

namespace {

const Color4B kFreePackText{151, 49, 149, 255};

// The "Free Pack" frame both video offers share: panel, title, the item with
// its badge, the offer line and "No Thanks".
struct FreePack {
    // createFreePack fills shell, ribbon and noThanks. The popup adds badge and offer itself, and
    // item too in ShortOnDiamond, while ShortOnAutoWatchAd leaves item null and keeps its picture
    // in item_.
    PopupFrame shell;
    SC9Sprite* ribbon = nullptr;
    MSSprite* item = nullptr;
    MSSprite* badge = nullptr;
    Label* offer = nullptr;
    Label* noThanks = nullptr;
};

// The result is a local of the caller, so the nodes needed after the opening, such as the dim and
// the layer, have to be copied into the popup's members.
FreePack createFreePack(Node* popup, int titleSize, const Vec2& titleBox) {
    FreePack f;
    f.shell = createPopupFrame(popup, {535, 580}, {.panelAt = {566, 319}});
    TitleLook titleLook = plateTitle(style::kTitleFont, titleSize, {69, 5, 130, 255}, titleBox);
    titleLook.shift = {0, 2};
    const PopupTitle plate =
        createTitlePlate(f.shell.layer, {564, 580}, {312, 85}, "Free Pack", titleLook);
    f.ribbon = plate.back;
    f.noThanks = createLabelTTF(f.shell.layer, "No Thanks", style::kTextFont, 40, {390, 70},
                                {568, 91}, kFreePackText, 0);
    StringConvertToUpperCase(f.noThanks);
    return f;
}

// what is an English key that is translated here, so callers pass it untranslated. An amount of 2
// with "Diamond for FREE!" reads "Watch a recommended ad to get 2 Diamond for FREE!" in English.
Label* freePackOffer(Node* layer, int amount, const char* what) {
    return createLabelTTF(layer,
                          MultiLanguage("Watch a recommended ad to get") + " " +
                              std::to_string(amount) + " " + MultiLanguage(what),
                          style::kTextFont, 40, {390, 70}, {568, 257}, kFreePackText, 0);
}

}  // namespace

ShortOnDiamond* openShortOnDiamond(Node* parent, int z) {
    return addPopupTo<ShortOnDiamond>(parent, z);
}

bool ShortOnDiamond::init() {
    if (!PopupBase::init("ShortOnDiamond")) return false;
    // Drawn once for the popup's life: the count on the picture, the offer line and the reward
    // opened by update() all use this value, so they agree.
    amount_ = Random::get().uniformInt(2, 3);
    FreePack f = createFreePack(this, 45, {240, 45});
    dim_ = f.shell.dim;
    layer_ = f.shell.layer;
    MSSprite* box = createTPSprite(layer_, "Qor_SOD_Box.png", {568, 410}, 1);
    f.item = createTPSprite(layer_, "QorSOD_Diamond.png", {570, 390}, 2);
    Label* amount = createLabelTTF(f.item, countText(amount_), style::kTitleFont, 50, {150, 55},
                                   {f.item->getContentSize().width, 20}, {255, 242, 64, 255}, 0);
    amount->enableOutline({194, 56, 20, 255}, 3);
    f.badge = createTPSprite(layer_, "QorSOD_Free.png", {445, 485}, 2);
    f.offer = freePackOffer(layer_, amount_, "Diamond for FREE!");
    video_ = createCaptionButton(layer_, {565, 170}, {339, 98}, "Get Free Diamonds",
                                 {kGreenButtonPicture, 25, style::kGreenButtonOutline});
    if (Label* caption = buttonCaption(video_)) {
        caption->setDimensions(270, 56);
        caption->setPosition(Vec2(169.5f, 49) + Vec2(-25, 0));
        StringConvertToUpperCase(caption);
    }
    MSSprite* ad = createTPSprite(video_, "SOD_DiamondAds.png", {318, 51}, 2);
    addVideoButtonEffect(ad);
    noThanks_ = f.noThanks;
    close_ = createTPSprite(layer_, "NSS_CloseBTN.png", {797, 563}, 3);
    PopupIn_SFX();
    // The delays rise from the panel to the buttons, so the popup builds itself up in that order,
    // with the cross and "No Thanks" coming last together.
    const std::pair<Node*, float> jellies[] = {
        {f.shell.panel, 0.1f}, {f.ribbon, 0.3f}, {box, 0.3f},    {f.item, 0.4f},   {f.badge, 0.5f},
        {f.offer, 0.6f},       {video_, 0.7f},   {close_, 0.8f}, {noThanks_, 0.8f}};
    for (const auto& [node, delay] : jellies)
        if (node) PopupJellyEffect(node, delay);
    enterPopupFrame(layer_, dim_, 0.8f);
    // Looks for the video's flag four times a second, so the reward may start up to a quarter of a
    // second after the flag is set.
    schedule([this](float dt) { update(dt); }, 0.25f, "ShortOnDiamond::update");
    return true;
}

void ShortOnDiamond::update(float) {
    // leaving_ is tested first on purpose: once the popup is on its way out, the flag is not even
    // looked at and stays as it is. Swapping the tests would use up a flag without giving its
    // reward.
    if (leaving_ || !takeRewardFlag(keys::kShortOnDiamondVideo)) return;
    leaving_ = true;
    const int amount = amount_;
    runThen(layer_, 0.1f, [this, amount] {
        // The reward opens on the parent because this popup is removed right after. The parent is
        // looked up when the lambda runs, and nothing opens if the popup has been detached by
        // then. removeNow comes last, as the popup's members must not be used after it.
        if (Node* parent = getParent()) {
            openDiamondReward(parent, 100, true, amount);
        }
        removeNow(this);
    });
}

// Shared by both ways of declining. leaving_ is set before the exit starts, so neither a second
// tap nor a flag arriving during the exit has an effect.
void ShortOnDiamond::leave(Node* tapped) {
    leaving_ = true;
    TapEffect(tapped);
    ButtonSound();
    closeWithExit(layer_, this, dim_, 0.2f, 1.4f);
}

bool ShortOnDiamond::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (leaving_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_)) {
        leave(close_);
    } else if (hits(this, noThanks_, touchPoint_)) {
        leave(noThanks_);
    } else if (hits(this, video_, touchPoint_)) {
        TapEffect(video_);
        ButtonSound();
        // Holds taps back for 1.3 seconds so that a double tap cannot ask for two videos. leaving_
        // stays false, so a player who comes back without a reward can try again or close.
        layer_->runAction(DelayTime::create(1.3f));
        demoClass::showVideoAd(keys::kShortOnDiamondVideo);
    }
    return true;
}

// --- HeartShop ---------------------------------------------------------------------------

namespace {

const Color4B kHeartText{105, 20, 170, 255};
// The fill's height in the heart: its top edge just below the stencil
// (a heart just arrived) up to just above it (a full heart).
constexpr float kFillEmpty = -154;
constexpr float kFillFull = 8;
// From kFillEmpty to kFillFull is 162 units, which 0.09 a second covers in 1800 seconds, the 30
// minutes the popup's text names. A different wait needs a different rate, or the heart will look
// full too early or too late.
constexpr float kFillRate = 0.09f;  // design units per second of waiting
constexpr float kFillTopOffset = 60;
constexpr int kFillFrames = 24;
// The store offer's boosters, with three of each.
constexpr int kOfferBoosters[] = {kBoosterNoBurning, kBoosterServeAll, kBoosterInstantCooking,
                                  kBoosterDoubleCoins};
// Matched by index with kOfferBoosters: the first two places form the upper row, the last two the
// lower one.
const Vec2 kOfferBoosterPlaces[] = {{62, 276}, {173, 276}, {59, 189}, {173, 189}};

Label* heartText(Node* parent, const std::string& s, int size, const Vec2& box, const Vec2& pos) {
    return createLabelTTF(parent, s, style::kTextFont, size, box, pos, kHeartText, 0);
}

}  // namespace

bool HeartShop::init() {
    if (!PopupBase::init("HeartShop")) return false;
    const PopupFrame shell = createPopupFrame(this, {868, 607}, {.panelAt = {568, 309}});
    dim_ = shell.dim;
    layer_ = shell.layer;
    TitleLook titleLook = plateTitle(style::kTextFont, 50, {105, 21, 165, 255}, {250, 50});
    titleLook.shift = {0, 5};
    Label* title =
        createTitlePlate(layer_, {568, 576}, {370, 99}, "get more energy", titleLook).label;
    // The heart that fills while the next one is on its way.
    heartPanel_ = createTPSprite(layer_, "HPHeartPopupBG.png", {436, 374}, 1);
    const Size hp = heartPanel_->getContentSize();
    MSSprite* back = createTPSprite(heartPanel_, "HPHeartBack.png", {hp.width / 2, 125}, 0);
    // The heart picture is the stencil, so the fill shows inside its shape alone. The high alpha
    // threshold below leaves the picture's half-transparent edge pixels out of that shape.
    ClippingNode* clip = ClippingNode::create(MSSprite::create("HPHeartFill.png"));
    clip->setAlphaThreshold(0.95f);
    clip->setPosition(back->getPosition());
    heartPanel_->addChild(clip, 1);
    fill_ = MSSprite::create("HP_HeartFillAnim0.png");
    // With the anchor at the top middle, the sprite's position is the surface of the fill, which
    // is the point setFill() moves.
    fill_->setAnchorPoint({0.5f, 1});
    clip->addChild(fill_, -1);
    setFill(kFillEmpty);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < kFillFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "HP_HeartFillAnim%d.png", i);
        // A missing frame is left out, which shortens the loop but does not stop it. With all 24
        // present, one round at 0.05 seconds a frame takes 1.2 seconds.
        if (SpriteFrame* f = getSpriteFrame(name)) frames.push_back(f);
    }
    if (Animation* a = Animation::createWithSpriteFrames(frames, 0.05f))
        fill_->runAction(RepeatForever::create(Animate::create(a)));
    createTPSprite(heartPanel_, "HPHeartFillUp.png", back->getPosition(), 2);
    caption_ = heartText(heartPanel_, "Time To Next Energy", 26, {221, 26}, {hp.width / 2, 260});
    // The time is a placeholder; update() writes the real wait over it, or hides the label when
    // the hearts are full.
    countdown_ = heartText(heartPanel_, "04:25", 31, {110, 31}, {hp.width / 2, 225});
    countdown_->enableBold();
    // The 30 is written into the text and not derived from kHeartRefillSeconds, so the two have to
    // be changed together.
    heartText(heartPanel_,
              MultiLanguage("Energy Will Be Restored Every") + " 30 " + MultiLanguage("Minutes."),
              30, {390, 30}, {hp.width / 2, 20});
    // The buttons and the offer.
    {
        video_ = createCaptionButton(layer_, {433, 183}, {215, 76}, "+1 Energy",
                                     {kBlueButtonPicture, 50, {0, 85, 140, 255}});
        buttonCaption(video_)->setDimensions(130, 45);
        buttonCaption(video_)->setPosition(75, 38);
        // 215 is the button's width, so the video sign stands 40 units in from its right edge.
        createTPSprite(video_, "MGS_VideoBtn_Ad.png", {215 - 40, 38}, 1)->setScale(0.75f);
        refill_ = createCaptionButton(layer_, {438, 92}, {370, 79}, "Full Energy",
                                      {kGreenButtonPicture, 40, style::kGreenButtonOutline});
        // The caption is narrowed and moved left to leave room for the diamond at 250 and the
        // price at 320 on a button 370 wide.
        buttonCaption(refill_)->setDimensions(200, 40);
        buttonCaption(refill_)->setPosition(115, 39.5f);
        createTPSprite(refill_, "HPDiamond.png", {250, 39.5f}, 1);
        // Shows the same constant that the tap handler compares with the diamonds held and then
        // deducts.
        Label* price = createLabelTTF(refill_, std::to_string(kRefillPrice), style::kTitleFont, 40,
                                      {60, 40}, {320, 39.5f}, style::kWhite, 0);
        price->enableOutline(style::kGreenButtonOutline, 2);
        // The store offer: unlimited hearts, a refill, diamonds and boosters.
        MSSprite* offer = createTPSprite(layer_, "HPInappPopupBG.png", {821, 281}, 1);
        const Size os = offer->getContentSize();
        unlimited_ = createTPSprite(offer, "HPInfinityHeart.png", {80, 384}, 1);
        // The heart's right edge: its centre at 80 plus half its width. The "30 Min" label is
        // placed from here, so it keeps its gap if the picture's size changes.
        const float right = 80 + unlimited_->getContentSize().width / 2;
        shop::leftLabel(offer, "30 Min", style::kTextFont, 32, {72, 32}, {right + 37, 384},
                        kHeartText)
            ->enableBold();
        // Slot 0 of items_ has to be the diamond, because update() starts the diamond flight from
        // it after a purchase. The boosters take slots 1 to 4.
        items_[0] = createTPSprite(offer, "HPDiamond.png", {os.width / 2 - 20, 120}, 1);
        shop::leftLabel(offer, "100", style::kTextFont, 32, {70, 32}, {os.width / 2 + 20, 120},
                        kHeartText)
            ->enableBold();
        // The "3" beside each booster, like the "100" beside the diamond, is fixed text. What a
        // purchase gives is read from the product by creditNextPurchase, so a change to the
        // product has to be repeated here.
        for (int k = 0; k < 4; ++k) {
            const Vec2 at = kOfferBoosterPlaces[k];
            items_[k + 1] =
                createTPSprite(offer, getBoosterImage_UI(kOfferBoosters[k], false), at, 1);
            items_[k + 1]->setScale(k < 2 ? 0.95f : 0.85f);
            shop::leftLabel(offer, "3", style::kTextFont, 35, {40, 35}, at + Vec2(47, 0),
                            kHeartText)
                ->enableBold();
        }
        // "heartpopup1" has to stay in the product list: the price here and the number asked for
        // in onTouchesBegan are both read through the pointer found by this name.
        const shop::Product* product = shop::findProduct("heartpopup1");
        buy_ = createCaptionButton(offer, {os.width / 2, 48}, {214, 76}, shop::priceText(*product),
                                   {kGreenButtonPicture, 40, {14, 80, 13, 255}});
        buttonCaption(buy_)->setDimensions(125, 40);
        buttonCaption(buy_)->setPosition(88, 38);
        buttonCaption(buy_)->enableOutline({14, 80, 13, 255}, 3);
        // Placed at x 214, the button's own width, so the badge straddles its right edge.
        MSSprite* badge = createTPSprite(buy_, "HPOffer.png", {214, 38}, 2);
        Label* off =
            createLabelTTF(badge, "50% OFF", style::kTitleFont, 52, {55, 52},
                           {badge->getContentSize().width / 2, badge->getContentSize().height / 2},
                           {255, 248, 51, 255}, 0);
        off->setRotation(-25);
        close_ = createTPSprite(layer_, "UI_Com_Close.png", {962, 578}, 2);
        // Besides showing the balances, the panel gives the flights their targets. Hearts have no
        // counter of their own here and fly to the coin counter's end position.
        counters_ = CommonCDPanel::create();
        addChild(counters_, 1);
        counters_->coinBar->setScale(0.74f);
        counters_->diamondBar->setScale(0.74f);
        counters_->coinBar->setPosition(counters_->coinBar->getPosition() + Vec2(-30, 5));
        counters_->diamondBar->setPosition(counters_->diamondBar->getPosition() + Vec2(-30, 20));
        PopupIn_SFX();
        const std::pair<Node*, float> jellies[] = {
            {shell.panel, 0.1f}, {title, 0.3f}, {heartPanel_, 0.4f}, {video_, 0.5f},
            {refill_, 0.6f},     {offer, 0.7f}, {close_, 0.8f}};
        for (const auto& [node, delay] : jellies)
            if (node) PopupJellyEffect(node, delay);
        enterPopupFrame(layer_, dim_, 0.8f);
        // Comes last because update() uses the labels, buttons and counters made above.
        scheduleUpdate();
    }
    return true;
}

// y is given on the scale of kFillEmpty and kFillFull. After the offset of 60 the fill's surface
// lies at -94 for an empty heart and at 68 for a full one.
void HeartShop::setFill(float y) { fill_->setPosition({0, y + kFillTopOffset}); }

// Runs each frame: takes a finished video's heart, redraws the heart, clock and buttons from the
// hearts now held, then credits at most one purchase. The video comes first so that its heart
// already counts in the same frame's drawing.
void HeartShop::update(float) {
    // During the exit neither the video's flag nor a purchase report is taken, so one that arrives
    // late is left where it is.
    if (closing_) return;
    if (takeRewardFlag(keys::kVideoForHeart)) {
        // Credited with the flag it answers; the flight only shows it.
        INCHearts(1, true);
        HeartAddEffect(video_, this, 0, counters_->getCoinEndPosi(), true, true);
    }
    // More hearts than the maximum count as full too.
    const bool full = getHearts() >= kMaxHearts;
    countdown_->setVisible(!full);
    // Both buttons come back whenever the hearts are not full again.
    video_->setOpacity(full ? 150 : 255);
    // The opacity is also the buttons' enabled state: onTouchesBegan accepts a tap on either one
    // only at exactly 255. A fade or any other value set elsewhere would switch them off.
    refill_->setOpacity(full ? 150 : 255);
    if (full) {
        caption_->setString(MultiLanguage("Your Energy Is Full"));
        setFill(kFillFull);
    } else {
        const int t = static_cast<int>(InitEnergyTimer());
        if (t > 0) {
            // The fill rises with the time already waited. For a wait of 1800 seconds with 900
            // left, it stands at -154 + 0.09 * 900 = -73, halfway up.
            setFill(kFillEmpty + kFillRate * float(kHeartRefillSeconds - t));
            // A wait of 0 (the next heart is being given) keeps the last time shown.
            char clock[16];
            // Minutes and seconds are padded to two digits, so 265 seconds show as "04:25".
            std::snprintf(clock, sizeof clock, "%.2d:%.2d", t / 60, t % 60);
            countdown_->setString(clock);
        }
        caption_->setString(MultiLanguage("Time To Next Energy"));
    }
    // Asks for the Heart group alone, so reports of other products are left for the screens that
    // sell them. A second Heart report also waits, because close() below sets closing_ and ends
    // the taking.
    if (auto credit = shop::creditNextPurchase({shop::ProductGroup::Heart})) {
        // Credited with the flag; the flights only show it.
        layer_->runAction(DelayTime::create(3.0f));
        DiamondFlyEffect(items_[0], this, counters_->getDiamondEndPosi(), true);
        HeartAddEffect(unlimited_, this, 0, counters_->getCoinEndPosi(), true, true);
        // The longer wait, 2 seconds against 0.2 for a tap on the cross, leaves the flights time
        // to be seen before the popup goes.
        close(2.0f);
    }
}

// The one way out of this popup, used by the cross and after a purchase. closing_ is set first so
// that update() and taps stop at once, and both saves are made before the exit begins, whether or
// not anything was bought.
void HeartShop::close(float wait) {
    closing_ = true;
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    closeWithExit(layer_, this, dim_, wait, 1.0f);
}

bool HeartShop::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_)) return true;
    if (hits(this, close_, touchPoint_)) {
        TapEffect(close_);
        ButtonSound();
        close(0.2f);
    } else if (hits(this, video_, touchPoint_) && video_->getOpacity() == 255) {
        ButtonSound();
        TapEffect(video_);
        // Keeps a second tap from asking for another video; the heart itself is given in update()
        // when the flag arrives.
        layer_->runAction(DelayTime::create(1.2f));
        demoClass::showVideoAd(keys::kVideoForHeart);
    } else if (hits(this, refill_, touchPoint_) && refill_->getOpacity() == 255) {
        ButtonSound();
        TapEffect(refill_);
        // Tested before the layer is held and before anything is deducted, so a refusal leaves the
        // balance and the popup as they were.
        if (getDiamond() < kRefillPrice) {
            showAlert(this, "You do not have enough diamond", 100, AlertOk::OpenShop);
            return true;
        }
        // Diamonds are taken only together with the hearts they buy.
        const int hearts = kMaxHearts - getHearts();
        // The button's opacity dates from the last update(), and a heart may have come in since,
        // so the missing hearts are counted afresh. The price is the same whether one heart is
        // missing or all of them.
        if (hearts <= 0) return true;
        layer_->runAction(DelayTime::create(2.0f));
        DiamondDeductEffect(refill_, this, kRefillPrice, counters_->getDiamondEndPosi());
        // The hearts are added here, in the same call that takes the diamonds, and not when the
        // flight lands.
        INCHearts(hearts, true);
        // The hearts fly in half a second after the diamonds left.
        refill_->runAction(Sequence::create(
            DelayTime::create(0.5f), CallFunc::create([this] {
                // Shows hearts that are already counted, so if the popup goes before the half
                // second is over, just the flight is lost.
                HeartAddEffect(refill_, this, 0, counters_->getCoinEndPosi(), true, true);
            })));
    } else if (hits(this, buy_, touchPoint_)) {
        ButtonSound();
        TapEffect(buy_);
        layer_->runAction(DelayTime::create(1.0f));
        // This is a request and credits nothing. The goods come when update() finds the host's
        // report, and the popup stays open until then or until it is closed.
        demoClass::getInApp(shop::findProduct("heartpopup1")->number);
    }
    return true;
}

// --- ShortOnAutoWatchAd ------------------------------------------------------------------

namespace {
// Marks the pending video start on dim_, so that update() and a declining tap can stop that one
// action and leave the others on the node running.
constexpr int kAutoVideoStartTag = 7301;
}  // namespace

// No screen opens ShortOnAutoWatchAd: it waits for an opener that adds it
// over a screen and calls PopupEnter with its variant.
bool ShortOnAutoWatchAd::init() {
    if (!PopupBase::init("ShortOnAutoWatchAd")) return false;
    // Made here because it is the same for both variants; the frame, the layer and the timers wait
    // for PopupEnter, which knows what is offered.
    counters_ = CommonCDPanel::create();
    addChild(counters_, 50);
    return true;
}

// Builds the variant, 3 diamonds or 500 coins, and starts its timers. Call it once, after init():
// a second call would lay another frame over the first and queue a second video.
void ShortOnAutoWatchAd::PopupEnter(bool diamonds) {
    diamonds_ = diamonds;
    amount_ = diamonds ? 3 : 500;
    FreePack f = createFreePack(this, 50, {250, 50});
    const PopupFrame& shell = f.shell;
    dim_ = shell.dim;
    layer_ = shell.layer;
    item_ =
        createTPSprite(layer_, diamonds ? "QorSOD_Diamond.png" : "QorSOD_Coin.png", {576, 429}, 1);
    shop::addCountPair(item_, countText(amount_), {item_->getContentSize().width - 25, 20},
                       {{142, 63}, 63, 55})
        ->setLocalZOrder(5);
    f.badge = createTPSprite(layer_, "QorSOD_Free.png", {565, 321}, 1);
    f.offer = freePackOffer(layer_, amount_, diamonds ? "Diamond for FREE!" : "Coin for FREE!");
    SC9Sprite* watch = createCaptionButton(layer_, {565, 170}, {339, 98}, "Get Free Diamonds",
                                           {kGreenButtonPicture, 25, {27, 102, 3, 255}});
    if (Label* caption = buttonCaption(watch)) {
        caption->setFontFile(style::kTextFont);
        caption->setDimensions(270, 56);
        caption->setPosition(Vec2(169.5f, 49) + Vec2(-25, 18));
        StringConvertToUpperCase(caption);
    }
    addVideoButtonEffect(createTPSprite(watch, "SOD_DiamondAds.png", {310, 51}, 1));
    countdownLabel_ = createLabelTTF(watch, "", style::kTextFont, 27, {250, 50},
                                     Vec2(169.5f, 49) + Vec2(-25, -14), {19, 77, 0, 255}, 0);
    noThanks_ = f.noThanks;
    close_ = createTPSprite(layer_, "NSS_CloseBTN.png", {797, 560}, 3);
    PopupIn_SFX();
    const std::pair<Node*, float> jellies[] = {{shell.panel, 0.1f}, {item_, 0.4f}, {f.badge, 0.5f},
                                               {f.offer, 0.6f},     {watch, 0.7f}, {close_, 0.8f},
                                               {noThanks_, 0.8f}};
    for (const auto& [node, delay] : jellies)
        if (node) PopupJellyEffect(node, delay);
    enterPopupFrame(layer_, dim_, 0.8f);
    // Written once here so that the starting number is visible before the first tick lowers it.
    countdownLabel_->setString(MultiLanguage("Ad start in") + " " + std::to_string(countdown_));
    StringConvertToUpperCase(countdownLabel_);
    // Waits out the 0.8 seconds of the entrance, ticks five times, at 1.8 to 5.8 seconds, and ends
    // at 6.3. It drives nothing but the number shown: the video is started by the separate action
    // below, so kVideoStartSeconds has to be kept in step with these times.
    auto* countdown = Sequence::create(
        DelayTime::create(0.8f),
        Repeat::create(
            Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { tick(); })), 5),
        DelayTime::create(0.5f));
    countdownLabel_->runAction(countdown);
    auto* start =
        Sequence::create(DelayTime::create(kVideoStartSeconds),
                         CallFunc::create([] { demoClass::showVideoAd(keys::kAutoWatchVideo); }));
    start->setTag(kAutoVideoStartTag);
    // Run on dim_ and not on layer_, because a long action on layer_ would keep it busy and shut
    // out the taps that decline the video.
    dim_->runAction(start);
    // Every frame: the frame that receives the video's report takes its flag
    // and credits the reward, so both reach the file in one commit.
    schedule([this](float dt) { update(dt); }, "ShortOnAutoWatchAd::update");
}

void ShortOnAutoWatchAd::tick() {
    // Stops at 0, so extra ticks cannot show a negative number. The upper-casing is repeated below
    // because setString brings the mixed-case text back.
    if (countdown_ > 0) --countdown_;
    countdownLabel_->setString(MultiLanguage("Ad start in") + " " + std::to_string(countdown_));
    StringConvertToUpperCase(countdownLabel_);
}

void ShortOnAutoWatchAd::update(float) {
    // As in ShortOnDiamond, leaving_ is tested first so that a popup already declined does not use
    // up the flag.
    if (leaving_ || !takeRewardFlag(keys::kAutoWatchVideo)) return;
    leaving_ = true;
    // If the flag is found while the automatic start is still pending, that start is cancelled, so
    // no further video opens behind the reward.
    dim_->stopActionByTag(kAutoVideoStartTag);
    // Each variant has its own stored mark. Below, diamonds pass through memberDiamonds before
    // they are given, while coins are given as amount_ stands.
    store::setBool(diamonds_ ? keys::kAutoVideoDiamondOnce : keys::kAutoVideoCoinOnce, true);
    // Owed on disk in this frame's commit, with the flag taken.
    if (diamonds_)
        DiamondAddEffectNew(item_, this, memberDiamonds(amount_), counters_->getDiamondEndPosi(),
                            true, true);
    else
        CoinAddEffectNew(item_, this, amount_, counters_->getCoinEndPosi(), true, true);
    // The popup stays 1.9 seconds more, since the flight starts from item_ and aims at the
    // counters, which both go with it.
    runThen(layer_, 1.9f, [this] { removeNow(this); });
}

// Taps act when the finger lifts.
void ShortOnAutoWatchAd::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Until PopupEnter has built the frame there is no layer and nothing to tap, hence the first
    // test.
    if (!layer_ || leaving_ || isBusy(layer_)) return;
    // The watch button is not among the targets: a tap on it does nothing, as the video starts by
    // itself. The casts give the cross and the label the common type the conditional needs.
    Node* tapped = hits(this, close_, touchPoint_)      ? static_cast<Node*>(close_)
                   : hits(this, noThanks_, touchPoint_) ? static_cast<Node*>(noThanks_)
                                                        : nullptr;
    if (!tapped) return;
    leaving_ = true;
    // Freezes the number while the popup leaves, so it does not go on announcing a video that will
    // not start.
    countdownLabel_->stopAllActions();
    // Declining cancels the video that would start by itself.
    dim_->stopActionByTag(kAutoVideoStartTag);
    TapEffect(tapped);
    ButtonSound();
    closeWithExit(layer_, this, dim_, 0.2f, 1.4f);
}

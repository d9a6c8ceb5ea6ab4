/*
 * Shows the signature dish board and turns taps into progress. The settings store holds the truth:
 * a tap that places or cooks writes there and credits its gifts first, and showCard and showCook
 * then redraw from it. Running actions serve as locks: a busy backdrop stops the board from
 * handling taps during entrances and gifts, and a busy play layer means the board is closing. A
 * timer refreshes the countdown and ends the run when its time is over or the dish is cooked.
 */
#include "events/signature_dish_board.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clipping_node.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "events/event_gift_box.h"
#include "events/event_registry.h"
#include "events/signature_dish_info.h"
#include "hub/ui_top_panel.h"

using namespace engine;

namespace {

// Left to right, top row first; ingredient n stands at index n - 1, as in the other arrays of the
// board.
constexpr std::array<Vec2, kSignatureIngredients> kCards{
    {{267, 372}, {471, 372}, {267, 154}, {471, 154}}};
const Vec2 kPlate{772, 440};
// The events that hand out each ingredient, in the order their icons show.
const std::array<std::vector<int>, kSignatureIngredients> kIngredientEvents{
    {{3, 1, 4, 2, 8}, {3, 1, 4, 2, 8}, {1, 5, 4, 2, 7}, {1, 5, 4, 6, 7}}};
constexpr int kInfoIdentity = hint::kSignatureDishReward;
constexpr int kWelcomeStartIdentity = hint::kSignatureDishStart;
constexpr int kWelcomeCloseIdentity = hint::kSignatureDishStep;
constexpr int kTapAnywhereIdentity = hint::kHubTapAnywhere;

UI_TopPanel* hubOf(Node* node) { return dynamic_cast<UI_TopPanel*>(node->getParent()); }

std::string numbered(const char* pattern, int n) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

// The board must exist before PopupEnter, which animates its cards and close button. The countdown
// is refreshed four times a second, so the end of a run shows soon after it comes.
bool SignatureDish_Popup::init() {
    if (!PopupBase::init("SignatureDish_Popup")) return false;
    backdrop = addPopupDim(this);
    play = Layer::create();
    addChild(play, 1);
    createPopup();
    PopupEnter();
    schedule([this](float dt) { update(dt); }, 0.25f, "DishCountdown");
    return true;
}

// Builds the board in its stored state, so reopening it shows earlier progress. Each card is
// completed before showCard reads its parts, and the cook button before showCook.
void SignatureDish_Popup::createPopup() {
    createPopupPanel(play, {568, 314}, {912, 580});
    createTitlePlate(play, {568, 314 + 290 - 20}, {312, 85}, "Signature Dish",
                     plateTitle(style::kTextFont, 50, style::kDarkVioletOutline));
    close = createTPSprite(play, "UI_Com_CloseNew.png", {975, 563}, 5);
    info = createTPSprite(play, "SDE_PopupHint.png", {197, 526}, 5);
    info->setIdentity(kInfoIdentity);
    MSSprite* timer = createTPSprite(play, "SDE_TimerBack.png", {568, 512}, 2);
    const Size t = timer->getContentSize();
    createTPSprite(timer, "SDE_TimerIcon.png", {0, t.height / 2}, 1);
    time = createLabelTTF(timer, "00:00", style::kTitleFont, 25, {t.width - 30, 30},
                          {t.width / 2 + 10, t.height / 2}, {113, 47, 177, 255}, 0);
    // The ingredient cards, then the dish.
    for (int i = 0; i < kSignatureIngredients; ++i) {
        const int n = i + 1;
        MSSprite* back = createTPSprite(play, "SDE_IngredientBack.png", kCards[n - 1], 2);
        const Size s = back->getContentSize();
        createTPSprite(back, numbered("SDE_Ingredients1_%d.png", n),
                       {s.width / 2, s.height / 2 + 15}, 1);
        MSSprite* progress =
            createTPSprite(back, "SDE_IngredientProgressBack.png", {s.width / 2, 20}, 2);
        const Size p = progress->getContentSize();
        // A missing picture leaves the bar null, which showCard allows for.
        if (Sprite* fill = Sprite::create("SDE_IngredientProgress.png")) {
            bars[n - 1] = ProgressTimer::create(fill);
            bars[n - 1]->setType(ProgressTimer::Type::BAR);
            // The midpoint at the left edge and a change rate of 1 across and 0 upward make the
            // bar grow from left to right at full height.
            bars[n - 1]->setMidpoint({0, 0.5f});
            bars[n - 1]->setBarChangeRate({1, 0});
            bars[n - 1]->setPosition(p.width / 2, p.height / 2);
            progress->addChild(bars[n - 1], 1);
        }
        // Left empty here; showCard writes the numbers at the end of the loop.
        counters[n - 1] =
            createLabelTTF(progress, "", style::kTextFont, 30, {p.width - 10, p.height},
                           {p.width / 2, p.height / 2}, style::kPopupMessage, 0);
        // Above the bar, which has z 1, so the fill does not cover the text.
        counters[n - 1]->setLocalZOrder(2);
        gifts[n - 1] =
            createTPSprite(progress, "SDE_IngredientGift.png", {p.width, p.height / 2}, 3);
        ticks[n - 1] =
            createTPSprite(back, "FB_BS_RightMark.png", {s.width - 20, s.height - 20}, 3);
        ticks[n - 1]->setVisible(false);
        cards[n - 1] = back;
        // Needs cards[n - 1], set just above, as the button's parent. showCard comes after it
        // because it hides the find button of a placed ingredient.
        addFindButton(n);
        showCard(n);
    }
    {
        addStove();
        MSSprite* plate = createTPSprite(play, "SDE_IngrediantPlate0.png", kPlate, 2);
        const Vec2 middle{plate->getContentSize().width / 2, plate->getContentSize().height / 2};
        // Five plate pictures serve four ingredients: layers 1 to 3 belong to the ingredient of
        // the same number, and layers 4 and 5 both to ingredient 4.
        for (int layer = 1; layer <= 5; ++layer) {
            plateLayers[layer - 1] =
                createTPSprite(plate, numbered("SDE_IngrediantPlate%d.png", layer), middle, layer);
            const int owner = layer == 5 ? 4 : layer;
            plateLayers[layer - 1]->setVisible(sdeIngredientPlaced(owner));
        }
        // The top layer belongs to no ingredient and is shown from the start.
        createTPSprite(plate, "SDE_IngrediantPlate6.png", middle, 6);
        // Built in its gray, locked look; showCook turns it green once all ingredients are placed.
        cook = createCaptionButton(play, {772, 109}, {290, 80}, "Cook",
                                   {"Sc9Pop_GrayBTN.png", 45, {84, 84, 96, 255}});
        cook->setOpacity(250);
        cookGift =
            createTPSprite(cook, "SDE_CookBtnGift2.png",
                           {cook->getContentSize().width, cook->getContentSize().height / 2}, 2);
        showCook();
        // Written here because update returns at once for a stopped slot and would leave the label
        // at "00:00".
        if (sdeDishCooked() || !getTimerStatus(kSlotSignatureDish))
            time->setString(MultiLanguage("Finished"));
        createHintLayer();
    }
}

// Builds the tour's welcome over the board, at z 10 against the board's 1. It is built outside the
// tour too, but then stays hidden at scale 0.
void SignatureDish_Popup::createHintLayer() {
    welcome = Layer::create();
    addChild(welcome, 10);
    createTPSprite(welcome, "Complete_PopupBg.png", {568, 320}, 0)->setOpacity(250);
    welcomeClose = createTPSprite(welcome, "UI_Com_CloseNew.png", {1080, 590}, 2);
    welcomeClose->setIdentity(kWelcomeCloseIdentity);
    welcomeHeader = createTPSprite(welcome, "SDE_HintHeader1.png", {568, 525}, 1);
    const Size h = welcomeHeader->getContentSize();
    welcomeTitle =
        createLabelTTF(welcomeHeader, "Welcome to signature dish", style::kTextFont, 35,
                       {h.width - 20, 40}, {h.width / 2, h.height / 2}, Color4B::WHITE, 0);
    const char* const captions[4] = {"Complete Levels", "Gather Ingredients", "Create Dishes",
                                     "Collect Rewards"};
    const float xs[4] = {233, 457, 682, 905};
    for (int i = 0; i < 4; ++i) {
        MSSprite* step =
            createTPSprite(welcome, numbered("SDE_HintSteps%d.png", i), {xs[i], 328}, 1);
        createLabelTTF(step, captions[i], style::kTextFont, 25, {200, 30},
                       {step->getContentSize().width / 2, -20}, Color4B::WHITE, 0);
    }
    // The start button and the description share one place, so only one of them may be visible at
    // a time.
    welcomeStart = createCaptionButton(welcome, {568, 120}, {225, 75}, "Start",
                                       {kGreenButtonPicture, 50, {20, 86, 0, 255}});
    welcomeStart->setIdentity(kWelcomeStartIdentity);
    welcomeDesc = createLabelTTF(welcome,
                                 "Gather Ingredients by completing levels and special events, and "
                                 "receive sizzling reward at the end!",
                                 style::kTitleFont, 35, {1000, 70}, {568, 120}, Color4B::WHITE, 0);
    welcomeDesc->setVisible(false);
    welcome->setScale(isHintAvailable ? 1.0f : 0.0f);
    welcome->setVisible(isHintAvailable);
}

// Turns the welcome to its second page by changing the existing nodes: the description takes the
// start button's place, and the header gets a new picture.
void SignatureDish_Popup::showHintDesc() {
    welcomeStart->setVisible(false);
    welcomeDesc->setVisible(true);
    welcomeHeader->setSpriteFrame(getSpriteFrame("SDE_HintHeader2.png"));
    welcomeTitle->setDimensions(265, 40);
    // The title box is now 265 wide; a longer translation is made smaller to fit instead of
    // running over the header.
    welcomeTitle->setOverflow(Label::Overflow::SHRINK);
    welcomeTitle->setString(MultiLanguage("Signature Dish"));
}

// Takes the tap in all cases, even one that hits nothing, so the board under the welcome cannot
// react. The start button is tried first and drops out once showHintDesc has hidden it.
bool SignatureDish_Popup::welcomeTap() {
    if (welcomeStart->isVisible() && welcomeStart->getNumberOfRunningActions() == 0 &&
        checkForHintTap(kWelcomeStartIdentity) && isTapped(this, welcomeStart, touchPoint_)) {
        ButtonSound();
        TapEffect(welcomeStart);
        // An action without effect, there only to keep the backdrop busy, so a second tap within
        // half a second does not act on the board.
        backdrop->runAction(DelayTime::create(0.5f));
        showHintDesc();
        // The hub bar is told only if the tour stands at this very step; otherwise a tap would
        // move another step on.
        if (isHintAvailable && HintIdentity == kWelcomeStartIdentity)
            if (UI_TopPanel* hub = hubOf(this)) {
                hub->HintCallback(kWelcomeStartIdentity);
                // The tour goes on a second later, leaving time to see the new page. The hub bar
                // is looked up again at that moment, as the popup's parent may have changed
                // meanwhile.
                runThen(backdrop, 1.0f, [this] {
                    if (UI_TopPanel* bar = hubOf(this)) bar->nextHintStep();
                });
            }
        return true;
    }
    if (welcomeClose->getNumberOfRunningActions() == 0 && checkForHintTap(kWelcomeCloseIdentity) &&
        isTapped(this, welcomeClose, touchPoint_)) {
        ButtonSound();
        TapEffect(welcomeClose);
        backdrop->runAction(DelayTime::create(0.5f));
        welcome->stopAllActions();
        // Both scale and visibility are cleared, the same hidden state that createHintLayer gives
        // outside the tour.
        welcome->setScale(0);
        welcome->setVisible(false);
        if (isHintAvailable && HintIdentity == kWelcomeCloseIdentity)
            if (UI_TopPanel* hub = hubOf(this)) hub->HintCallback(kWelcomeCloseIdentity);
    }
    return true;
}

// Adds the button on the card's upper edge and its hidden tag. The tag's icons are chosen once,
// when the board is built, so an event switched on later shows up only in a newly opened board.
void SignatureDish_Popup::addFindButton(int n) {
    MSSprite* back = cards[n - 1];
    const Size s = back->getContentSize();
    MSSprite* find = createTPSprite(back, "SDE_IngredientBtnFind.png", {s.width / 2, s.height}, 4);
    const Size f = find->getContentSize();
    createTPSprite(find, "SDE_IngredientBtnFindGlass.png", {20, f.height / 2}, 1);
    Label* label = createLabelTTF(find, "Find", style::kTitleFont, 30, {f.width - 40, f.height},
                                  {f.width / 2 + 14, f.height / 2}, Color4B::WHITE, 0);
    label->enableOutline({0, 75, 123, 255}, 2);
    finds[n - 1] = find;

    // The tag hanging below the button: the icons of the events that hand
    // out the ingredient now, on an inner plate stretched to hold them.
    MSSprite* tag =
        createTPSprite(back, "SDE_FindInfoTag.png", {s.width / 2, s.height - f.height / 2}, 6);
    // Anchored at the middle of its top edge, so it unrolls downward from the button when scaled
    // up.
    tag->setAnchorPoint({0.5f, 1});
    // The outer tag is only a holder, with its own picture transparent. The inner plate is
    // stretched in its stead, since stretching the parent would widen the icons too.
    tag->setOpacity(0);
    const Size t = tag->getContentSize();
    MSSprite* inner = createTPSprite(tag, "SDE_FindInfoTag.png", {t.width / 2, t.height / 2}, 0);
    std::vector<int> active;
    // The flag alone is asked for, so a timed event counts here even when its slot is off.
    for (int event : kIngredientEvents[n - 1])
        if (isEventActive(event, false)) active.push_back(event);
    // Each icon gets 80 points. With a picture 160 wide, five icons stretch it 2.5 times; none or
    // one would give half or less, so 0.5 is the least.
    inner->setScaleX(std::max(active.size() * 80.0f / t.width, 0.5f));
    for (std::size_t k = 0; k < active.size(); ++k) {
        // Spreads the icons evenly around the middle: two stand at -40 and +40, three at -80, 0
        // and +80.
        const float x = t.width / 2 + (float(k) - (active.size() - 1) / 2.0f) * 80;
        createTPSprite(tag, GetEventIconImage(active[k]), {x, t.height / 2 - 5}, 1)->setScale(0.7f);
    }
    tag->setVisible(false);
    tag->setScale(0);
    tags[n - 1] = tag;
}

// Closes all the tags first, so one is open at a time. Stopping their actions also cancels a Hide
// still pending from an earlier tap, which would cut the new showing short.
void SignatureDish_Popup::showFindTag(int n) {
    for (MSSprite* tag : tags) {
        tag->stopAllActions();
        tag->setVisible(false);
        tag->setScale(0);
    }
    MSSprite* tag = tags[n - 1];
    tag->setVisible(true);
    // Pops up past full size, settles, and hides itself 2.2 s after the tap. It ends at scale 1,
    // which is why the loop above sets 0 again.
    tag->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f),
                                    DelayTime::create(2.0f), Hide::create()));
}

// The stove's parts share z 1, so the order in which they are added is the order in which they are
// drawn: base, pot, flame, sparks, front, food. Moving a line here changes what covers what.
void SignatureDish_Popup::addStove() {
    Random& random = Random::get();
    const Vec2 at{780, 320};
    createTPSprite(play, "SDE_PlateBase.png", at, 1);
    createTPSprite(play, "SDE_PlateStovePot0.png", at, 1);
    // The flame breathes between two drawn opacities.
    MSSprite* flame = createTPSprite(play, "SDE_PlateStovePot1.png", at, 1);
    // The random times and opacities are drawn once, when the stove is built, and then repeat
    // unchanged: 0.3 to 0.4 s down to an opacity of 80 to 100, and as long up to 200 to 220.
    flame->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.3f + float(random.uniformReal(0, 0.1)),
                                        uint8_t(random.uniformInt(80, 100))),
                         FadeTo::create(0.3f + float(random.uniformReal(0, 0.1)),
                                        uint8_t(random.uniformInt(200, 220))))));
    // The grill's sparks show only inside the flame's shape.
    if (ParticleSystem* sparks = ParticleSystem::create("QorT20_GrillParticle.plist")) {
        ClippingNode* clip = ClippingNode::create(MSSprite::create("SDE_PlateStovePot1.png"));
        if (clip) {
            // Only those parts of the stencil picture with an alpha above 0.7 let sparks through,
            // which leaves out the flame's soft edge.
            clip->setAlphaThreshold(0.7f);
            // The same point as the flame, so that the stencil lies exactly over it.
            clip->setPosition(at);
            clip->addChild(sparks);
            play->addChild(clip, 1);
        }
    }
    createTPSprite(play, "SDE_PlateStovePot2.png", at, 1);
    // The raw food simmers: small random swells around its own size.
    const std::array<std::tuple<const char*, Vec2, float, float>, 2> foods{{
        {"SDE_StoveFood_Raw.png", {715, 291}, 0.1f, 0.05f},
        {"SDE_StoveFood_Raw1.png", {885, 268}, 0.2f, 0.02f},
    }};
    for (const auto& [picture, place, every, swing] : foods) {
        MSSprite* food = createTPSprite(play, picture, place, 1);
        // Taken once, before the first swell. Measuring the size anew each time would let the
        // random changes add up and the food drift away from its size.
        const float base = food->getScale();
        // A plain copy, because a lambda cannot capture a structured binding before C++20.
        const float by = swing;
        // Scheduled on the food itself, so the timer goes when the food does. At base 1 and a
        // swing of 0.05 the targets lie between 0.95 and 1.05.
        food->schedule(
            [food, base, by](float) {
                food->runAction(
                    ScaleTo::create(0.3f, base + float(Random::get().uniformReal(-by, by))));
            },
            every, "Simmer");
    }
}

// Redraws one card from the store, at building and after placing. It may be called again at any
// time: the placed look is simply set anew, and a wobble already running is not doubled.
void SignatureDish_Popup::showCard(int n) {
    const int value = getSDEIngredientValue(n), total = sdeIngredientTotal(n);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, total);
    counters[n - 1]->setString(text);
    if (bars[n - 1])
        bars[n - 1]->setPercentage(total > 0 && value > 0 ? 100.0f * value / total : 0);
    const bool placed = sdeIngredientPlaced(n);
    ticks[n - 1]->setVisible(placed);
    // More than a look: onTouchesBegan skips cards whose opacity is not 255, so the dimming also
    // closes a placed card to taps.
    cards[n - 1]->setOpacity(placed ? 150 : 255);
    MSSprite* gift = gifts[n - 1];
    if (placed) {
        // The wobble is endless and may stop in the middle of a stretch, so the scale is set back
        // right after.
        gift->stopAllActions();
        gift->setScale(1);
        gift->setSpriteFrame(getSpriteFrame("SDE_IngredientGiftOpen.png"));
        gift->setColor({150, 150, 150});
        finds[n - 1]->setVisible(false);
    } else if (sdeIngredientFull(n) && gift->getNumberOfRunningActions() == 0) {
        // A full ingredient's gift wobbles until it is placed.
        Random& random = Random::get();
        // Times drawn per gift keep several full ingredients from wobbling in step. The check for
        // running actions above prevents a second endless wobble on the same gift.
        const float a = 0.15f + float(random.uniformReal(0, 0.05)),
                    b = 0.15f + float(random.uniformReal(0, 0.05)),
                    c = 0.15f + float(random.uniformReal(0, 0.05));
        gift->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(a, 1.2f, 0.9f), ScaleTo::create(b, 0.9f, 1.2f),
                             ScaleTo::create(c, 1.0f), DelayTime::create(0.5f))));
    }
}

// Leaves the gray button alone until all four ingredients are placed. It is called at building and
// after each placing, so the last one unlocks the button at once.
void SignatureDish_Popup::showCook() {
    if (!sdeAllPlaced()) return;
    cook->setSpriteFrame(getSpriteFrame("Sc9Pop_GreenBTN.png"));
    // Set again after the change of picture, so the button keeps the 290 by 80 it was created
    // with.
    cook->setContentSize({290, 80});
    cook->setOpacity(255);
    cookGift->setSpriteFrame(getSpriteFrame("SDE_CookBtnGift1.png"));
    if (Label* label = buttonCaption(cook)) label->enableOutline({6, 95, 0, 255}, 2);
    // Clears an earlier pulse, since two endless ones would pull at the same scale.
    cook->stopAllActions();
    cook->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f))));
    // A board opened again after cooking has nothing left to cook.
    if (sdeDishCooked()) cook->setVisible(false);
}

void SignatureDish_Popup::PopupEnter() {
    // During the tour the welcome layer stands at once over a still board.
    if (isHintAvailable) {
        // Nothing moves here; the delay only keeps the backdrop busy for the first 0.3 s, so the
        // tap that opened the board does not also act on it.
        backdrop->runAction(DelayTime::create(0.3f));
        return;
    }
    PopupIn_SFX();
    PopupJellyEffect(play, 0.1f);
    // The cards follow one another, with 0.2 for the first up to 0.5 for the fourth, between the
    // board's 0.1 and the close button's 0.6.
    for (int n = 1; n <= kSignatureIngredients; ++n)
        PopupJellyEffect(cards[n - 1], 0.1f + 0.1f * float(n));
    PopupJellyEffect(close, 0.6f);
    backdrop->setOpacity(0);
    // The fade also holds taps off for its 0.4 s, as the backdrop counts as busy meanwhile.
    backdrop->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

void SignatureDish_Popup::update(float) {
    // A stopped slot leaves the label as it is, so "Finished" stays.
    if (!getTimerStatus(kSlotSignatureDish)) return;
    // This call may itself end the run and switch the slot off. The label is then set once below,
    // and later calls return at the line above.
    if (checkTimedEventRun(events::kSignatureDish)) {
        const int64_t r = timedEventSecondsLeft(events::kSignatureDish);
        char text[32];
        // Keeps the day form even on the last day: 18000 s left reads "0d 5h".
        std::snprintf(text, sizeof text, "%dd %dh", int(r / 86400), int((r / 3600) % 24));
        time->setString(text);
    } else {
        time->setString(MultiLanguage("Finished"));
    }
}

// Tests run from the outermost state inward: locks, tour, closing, welcome, then the buttons.
// False passes the tap on, true ends it here, so the order decides who may see a tap.
bool SignatureDish_Popup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // While the backdrop moves (the entrance, a gift on its way) and at the
    // tour's tap-anywhere step the board lets the tap go on to the hub bar
    // beneath, whose own taps are held by the tour and its busy guard.
    if (isBusy(backdrop)) return false;
    if (isHintAvailable && checkForHintTap(kTapAnywhereIdentity)) {
        if (UI_TopPanel* hub = hubOf(this)) hub->nextHintStep();
        return false;
    }
    // Closing: the board is on its way out and takes no more taps.
    if (isBusy(play)) return true;
    // While it shows, the welcome takes all taps, so the buttons it covers cannot be pressed.
    if (welcomeShowing()) return welcomeTap();
    if (isTapped(this, close, touchPoint_) && close->getNumberOfRunningActions() == 0 &&
        checkForHintTap(close->getIdentity())) {
        ButtonSound();
        TapEffect(close);
        // The wait runs on play, which makes the board count as closing for those 0.2 s, so a
        // second tap on the close button is swallowed above.
        runThen(play, 0.2f, [this] { removeNow(this); });
        return true;
    }
    if (isTapped(this, info, touchPoint_) && info->getNumberOfRunningActions() == 0 &&
        checkForHintTap(kInfoIdentity)) {
        ButtonSound();
        TapEffect(info);
        backdrop->runAction(DelayTime::create(0.5f));
        // Outside the tour, or at another of its steps, the info popup just opens and the hub bar
        // is not told.
        if (isHintAvailable && HintIdentity == kInfoIdentity)
            if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
                hub->HintCallback(kInfoIdentity);
        // Placed far above the welcome layer's z of 10. If creation fails the tap is still used
        // up.
        if (SignatureDish_InfoPopup* popup = SignatureDish_InfoPopup::create())
            addChild(popup, 1000);
        return true;
    }
    // The stored flag is asked as well as the button's visibility: cookDish hides the button only
    // after 0.2 s, and the flag keeps the dish from being rewarded twice.
    if (cook->isVisible() && sdeAllPlaced() && !sdeDishCooked() &&
        isTapped(this, cook, touchPoint_)) {
        ButtonSound();
        TapEffect(cook);
        cookDish();
        return true;
    }
    for (int n = 1; n <= kSignatureIngredients; ++n) {
        // Tried before the card, because the button sits on the card's upper edge and a tap there
        // can hit both.
        if (finds[n - 1]->isVisible() && isTapped(this, finds[n - 1], touchPoint_)) {
            ButtonSound();
            TapEffect(finds[n - 1]);
            showFindTag(n);
            return true;
        }
        // A placed card has opacity 150 and is passed over; its find button is hidden as well.
        if (cards[n - 1]->getOpacity() != 255 || !isTapped(this, cards[n - 1], touchPoint_))
            continue;
        ButtonSound();
        TapEffect(cards[n - 1]);
        // A card that is not full yet only answers with sound and effect.
        if (sdeIngredientFull(n) && !sdeIngredientPlaced(n)) placeIngredient(n);
        return true;
    }
    // A tap on an empty part of the board ends here and does not reach what lies beneath.
    return true;
}

// The caller has checked that the ingredient is full and not yet placed. Storing comes first and
// showing last, so closing the board during the animation costs neither the placing nor the gifts.
void SignatureDish_Popup::placeIngredient(int n) {
    // Placed and its gift box credited in this frame's commit.
    sdePlaceIngredient(n);
    // Drawn once: the same list is credited now and shown later, so the box shows what was really
    // given.
    const GiftList gifts = drawEventGiftBox(2, GiftOpener::SignatureDish);
    creditGifts(gifts);
    for (int layer = 1; layer <= 5; ++layer) {
        // Ingredient 2 brings up layer 2 alone; ingredient 4 brings up layers 4 and 5, the fifth
        // 0.1 s after the fourth.
        if ((layer == 5 ? 4 : layer) != n) continue;
        MSSprite* s = plateLayers[layer - 1];
        s->setVisible(true);
        s->setScale(0);
        s->runAction(Sequence::create(DelayTime::create(layer == 5 ? 0.1f : 0),
                                      ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f)));
    }
    // Both redraw from the store, so they must follow sdePlaceIngredient: the card gets its tick
    // and loses its wobble, and the fourth placing turns the cook button green.
    showCard(n);
    showCook();
    // The box waits half a second while the food lands on the plate. The gifts are captured by
    // value, as the local list is gone by then.
    runThen(
        backdrop, 0.5f, [this, gifts] { openEventGiftBox(this, gifts); }, 2.0f);
}

// The stored flag also ends the run: the next update finds the dish cooked through
// checkTimedEventRun, which switches the slot off, and the label turns to "Finished".
void SignatureDish_Popup::cookDish() {
    sdeCookDish();
    const GiftList gifts = drawEventGiftBox(3, GiftOpener::SignatureDish);
    creditGifts(gifts);
    runThen(
        backdrop, 0.2f,
        [this, gifts] {
            // Hidden only now, so the tap effect on the button can be seen first.
            cook->setVisible(false);
            openEventGiftBox(this, gifts);
        },
        2.0f);
}

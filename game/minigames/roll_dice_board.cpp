/*
 * Runs the dice board: it draws 24 squares, rolls two dice, walks the marker and opens a chest
 * once four keys are collected. A tap on Roll reaches DiceEffect, which settles the roll and its
 * reward first through grantSquare and then plays the animation from the result kept in landing.
 * RewardCollectEffect shows that result when the marker arrives and lets checkRDKeysCollected
 * start the chest. Collecting the chest resets the board and draws new rewards. Sprite tags and
 * amount labels are working data here, since grantSquare reads the reward back from them.
 */
#include "minigames/roll_dice_board.h"

#include <cstdio>

#include "core/common_cd_panel.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/member_avatar.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/clipping_node.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "events/delivery_box.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "hub/ui_top_panel.h"
#include "minigames/roll_dice_state.h"

using namespace engine;

namespace {

// clang-format off
constexpr Vec2 kSquares[kRollDiceSquares] = {
    {633, 480}, {689, 434}, {746, 406}, {803, 359}, {860, 320}, {919, 281},
    {862, 246}, {804, 207}, {748, 177}, {689, 130}, {633, 90},  {577, 53},
    {517, 94},  {459, 132}, {402, 178}, {343, 207}, {287, 246}, {230, 284},
    {289, 328}, {345, 361}, {403, 411}, {460, 440}, {519, 477}, {576, 515},
};
// Indexed by gift code minus 1, so the order must follow codes 1 to 12.
constexpr const char* kRewardImages[12] = {
    "RDEReward_ExtraCustomer.png", "RDEReward_ExtraTime.png", "RDEReward_ExtraChance.png",
    "RDEReward_InstaCook.png",     "RDEReward_NoBurn.png",    "RDEReward_DoubleCoin.png",
    "RDEReward_InstaServe.png",    "RDEReward_MagicServe.png", "RDEReward_Candy.png",
    "RDEReward_InfinityHeart.png", "RDEReward_Diamond.png",   "RDEReward_Coin.png"};
constexpr Vec2 kChestTargets[5] = {{891, 350}, {751, 435}, {571, 522}, {391, 435}, {251, 350}};
// clang-format on
constexpr int kRollIdentity = hint::kRollDicePlay;
// These tags share one number space with the gift codes stored on the squares, so none of them may
// equal a code that a square can carry.
constexpr int kKeyTag = 1515;
constexpr int kSurpriseTag = 2020;
constexpr int kBlankTag = 100;
constexpr Vec2 kLanding[2] = {{455, 240}, {697, 244}};
constexpr Vec2 kChestStart{568, 150};
constexpr float kDiceFrameSeconds = 0.05f;
// The resting places of the four rules pictures; showHint slides them here and hideHint puts them
// back here.
constexpr Vec2 kHintTargets[4] = {{221, 187}, {403, 510}, {867, 494}, {897, 157}};
struct HintArrow {
    Vec2 at;
    float scale;
    float rotation;
};
constexpr HintArrow kHintArrows[3] = {
    {{207, 370}, 1, -20}, {{595, 521}, 0.95f, 30}, {{898, 296}, 0.85f, 120}};

// Where a die flies in from: off the left or the right edge.
Vec2 diceStart(int d) {
    return d == 0 ? Vec2(-(WidthAdjust + 100), 600) : Vec2(WidthAdjust + IPAD_WIDTH + 100, 600);
}

int random(int lo, int hi) { return Random::get().uniformInt(lo, hi); }

// The list must not be empty, as the upper bound would become -1; surpriseGift checks for that
// before each call.
int pickOne(const std::vector<int>& from) {
    return from[std::size_t(random(0, int(from.size()) - 1))];
}

// A surprise square: one chance in four of an unfinished signature-dish
// ingredient 3 or 4 while that event runs, then of a delivery card for an
// unfilled bag, else a reward of the table.
Gift surpriseGift() {
    // The size test protects the lookups of entries 2 and 3 below. The draw is made only while the
    // event runs, and if both ingredients are complete the code falls through to the delivery
    // cards.
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish) &&
        random(0, 3) == 1 && SDishTotalIngredient.size() >= 4) {
        std::vector<int> open;
        for (int i = 3; i <= 4; ++i)
            if (getSDEIngredientValue(i) < SDishTotalIngredient[i - 1]) open.push_back(i);
        if (!open.empty()) {
            const int i = pickOne(open);
            // Ingredients 3 and 4 become gift codes 15 and 16; below, bags 1 to 4 become 17 to 20.
            return {12 + i, getSDEIngredientEarnable(i)};
        }
    }
    if (isEventActive(events::kDeliveryBox, false) && random(0, 3) == 1 &&
        DBTargetScore.size() >= 4) {
        std::vector<int> open;
        for (int b = 1; b <= 4; ++b)
            if (DeliveryBoxScoreGet(b) < DBTargetScore[b - 1]) open.push_back(b);
        if (!open.empty()) return {16 + pickOne(open), random(2, 4)};
    }
    // The two tables are checked separately, so a table shorter than the drawn index yields code 1
    // or amount 1 instead of a read past its end.
    const int index = random(0, kRollDiceRewards - 1);
    return {index < int(RDEventRewardList.size()) ? RDEventRewardList[index] : 1,
            index < int(RDEventRewardValue.size()) ? RDEventRewardValue[index] : 1};
}

}  // namespace

// Codes outside 1 to 12 get the diamond picture, so the lookup never leaves the table.
std::string RollDicePAPopup::GetRewardImg(int code) {
    return code >= 1 && code <= 12 ? kRewardImages[code - 1] : "UITopPanelDiamond.png";
}

bool RollDicePAPopup::init() {
    if (!PopupBase::init("RollDicePAPopup")) return false;
    // Comes before createPopup, which reads the reward tables to fill both the squares and the
    // chest.
    valueSet();
    // The full-screen shade under the board: what lies below takes no taps.
    centre = addPopupDim(this);
    layer = Layer::create();
    addChild(layer, 1);
    createPopup();
    if (auto* counters = CommonCDPanel::create()) addChild(counters, 50);
    return true;
}

void RollDicePAPopup::valueSet() { RD_SETRandomRewards(); }

void RollDicePAPopup::createPopup() {
    createTPSprite(layer, "RDE_PABG.png", {568, 320}, 0);
    back = createTPSprite(layer, "RDE_BackBTN.png", {80, 59}, 10);
    info = createTPSprite(layer, "RDE_InfoBTN.png", {250, 582}, 10);
    roll = createCaptionButton(layer, {990, 59}, {220, 80}, "Roll",
                               {kGreenButtonPicture, 50, {13, 94, 16, 255}, 2, {200, 50}, {0, -2}});
    roll->setLocalZOrder(10);
    roll->setIdentity(kRollIdentity);
    // The opacity doubles as the button's state: onTouchesEnded accepts a roll only at exactly
    // 255, and 150 marks it as not ready.
    roll->setOpacity(RD_GetEarnToken() < kRollDiceRollPrice ? 150 : 255);
    MSSprite* panel = createTPSprite(layer, "RDE_TokenInfo.png", {990, 59 + 40}, 10);
    panel->setAnchorPoint({0.5f, 0});
    const Size ps = panel->getContentSize();
    createTPSprite(panel, "RDE_TokenIcon.png", {10, ps.height / 2}, 1);
    tokens = createLabelTTF(panel, "", style::kTitleFont, 40, {125, 40},
                            {ps.width / 2 + 10, ps.height / 2}, {94, 87, 21, 255}, 0);
    const Vec2 decor[4] = {{451, 293}, {498, 248}, {654, 344}, {660, 280}};
    // Piece 2 goes to the bottom z-order, where the box added next at the same order covers it;
    // the other three stand in front of the box.
    for (int d = 0; d < 4; ++d)
        createTPSprite(layer, "RDE_MiddleKeyBox_Decor" + std::to_string(d) + ".png", decor[d],
                       d == 2 ? 0 : 2);
    createTPSprite(layer, "RDE_MiddleKeyBox1_Close.png", {561, 352}, 0);
    MSSprite* keys = createTPSprite(layer, "RDE_MiddleKeyBoxPanel.png", {589, 237}, 2);
    keyIcon = createTPSprite(keys, "RDEReward_Key.png", {39, 39}, 1);
    // The particle effect is optional: if its file can't be loaded keyMerge stays null and later
    // uses test for that. It is stopped here so that nothing shows until the keys merge.
    if ((keyMerge = ParticleSystem::create("RDE_PrtclKeyMerge.plist"))) {
        keyMerge->setPosition({39, 39});
        keyMerge->stopSystem();
        keys->addChild(keyMerge, 5);
    }
    MSSprite* barBack = createTPSprite(keys, "RDE_MiddleKeyBoxPanelPrgBack.png", {138, 40}, 1);
    const Size bs = barBack->getContentSize();
    if (auto* bar = ProgressTimer::create(MSSprite::create("RDE_MiddleKeyBoxPanelPrg.png"))) {
        bar->setType(ProgressTimer::Type::BAR);
        // Midpoint at the left edge and change along x only make the bar fill from left to right.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPosition({bs.width / 2, bs.height / 2});
        barBack->addChild(bar, 0);
        keyBar = bar;
    }
    keyLabel = createLabelTTF(barBack, "", style::kTextFont, 30, {50, 30},
                              {bs.width / 2, bs.height / 2}, style::kWhite, 0);
    keyLabel->enableOutline({13, 94, 16, 255}, 2);
    // Board positions count from 1 and the table from 0, hence the minus 1 here and wherever a
    // square picks its entry.
    marker = createTPSprite(layer, "RDE_PlayerTag.png", kSquares[RD_GETPlayerPos() - 1], 20);
    marker->setAnchorPoint({0.5f, 0});
    addMarkerAvatar();
    // Has to follow the marker's creation, because SetupRewards also places the marker and tags it
    // with its position.
    SetupRewards(false);
    for (int d = 0; d < 2; ++d) {
        diceSprites[d] = createTPSprite(layer, "RDE_DiceAnim1.png", diceStart(d), 10);
        diceSprites[d]->setScale(0.6f);
        diceSprites[d]->setVisible(false);
    }
    // The chest: five rewards, drawn once for this visit.
    chestLayer = Layer::create();
    chestLayer->setVisible(false);
    addChild(chestLayer, 100);
    createTPSprite(chestLayer, "Complete_PopupBg.png", {568, 320}, 0)->setOpacity(220);
    if ((chestBox = SkeletonAnimation::createWithFile("EventChest.skel", "EventChest.atlas"))) {
        chestBox->setPosition({568, 100});
        chestLayer->addChild(chestBox, 1);
    }
    if ((boxOpen = ParticleSystem::create("RDE_PrtclKeyBoxOpen.plist"))) {
        boxOpen->setPosition({568, 170});
        boxOpen->stopSystem();
        chestLayer->addChild(boxOpen, 5);
    }
    // One index from each of the pairs 0-1, 2-3, 4-5 and 6-7, plus index 8 every time, so no table
    // entry comes up twice. Draws of 1, 0, 0, 1 give 1, 2, 4, 7, 8.
    const int picks[5] = {random(0, 1), random(0, 1) + 2, random(0, 1) + 4, random(0, 1) + 6, 8};
    for (int i = 0; i < 5; ++i) {
        const int index = picks[i];
        const int code = index < int(RDEventRewardList.size()) ? RDEventRewardList[index] : 9;
        const int amount = index < int(RDEventRewardValue.size()) ? RDEventRewardValue[index] : 1;
        // chest and chestSlots grow together, one entry per pass; collectChest depends on their
        // equal length when it uses one index for both.
        chest.push_back({code, amount});
        MSSprite* slot = createTPSprite(chestLayer, DBGetGiftImage(code), kChestStart, 10);
        slot->setVisible(false);
        slot->setScale(1.3f);
        // The amount on a small counter at the picture's foot.
        const Size ss = slot->getContentSize();
        MSSprite* counter =
            createTPSprite(slot, "DeliveryBE_GiftCounter.png", {ss.width / 2, 5}, 1);
        counter->setScale(1.1f);
        const Size cs = counter->getContentSize();
        createLabelTTF(counter, std::to_string(amount), style::kTextFont, 20, {38, 20},
                       {cs.width / 2, cs.height / 2}, {95, 88, 27, 255}, 0)
            ->setName("Amount");
        // checkRDKeysCollected finds the counter and its amount by these two names when it
        // replaces a reward, so the names must match there.
        counter->setName("Counter");
        chestSlots.push_back(slot);
    }
    collect =
        createCaptionButton(chestLayer, {568, 70}, {220, 80}, "Collect",
                            {kGreenButtonPicture, 65, {3, 96, 14, 255}, 2, {170, 65}, {0, -3}, 12});
    // The rules overlay.
    hint = Layer::create();
    hint->setVisible(false);
    addChild(hint, 100);
    createTPSprite(hint, "Complete_PopupBg.png", {568, 320}, 0)->setOpacity(220);
    const char* captions[4] = {"Complete Any Level", "Earn Whisker", "Roll The Dice",
                               "Win Amazing Rewards"};
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "RDE_HintPic%d.png", i);
        MSSprite* pic = createTPSprite(hint, name, kHintTargets[i], 1);
        hintPictures[i] = pic;
        createLabelTTF(pic, captions[i], style::kTitleFont, 40, {280, 40},
                       {pic->getContentSize().width / 2, -30}, {253, 255, 53, 255}, 0)
            ->enableOutline({255, 0, 0, 255}, 1);
    }
    for (int i = 0; i < 3; ++i) {
        hintArrows[i] = createTPSprite(hint, "RDE_HintArraw0.png", kHintArrows[i].at, 2);
        hintArrows[i]->setRotation(kHintArrows[i].rotation);
        hintArrows[i]->setScale(0);
    }
    createLabelTTF(hint, "Tap To Continue", style::kTitleFont, 40, {300, 40}, {568, 50},
                   {253, 255, 53, 255}, 0)
        ->enableOutline({255, 0, 0, 255}, 2);
    // The closing calls need everything built above. hideHint sets the resting state of the rules,
    // which showHint may then animate, and the key check comes last so that a board reopened with
    // four keys goes on to its chest.
    refreshKeys();
    hideHint();
    if (isHintAvailable) showHint();
    checkRDKeysCollected();
}

// Rewrites both counters from the stored state, so it must be called after a change to tokens or
// keys. Each key is a quarter of the bar: three keys read 3/4 and fill 75 percent.
void RollDicePAPopup::refreshKeys() {
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", RD_GetEarnToken(), kRollDiceRollPrice);
    tokens->setString(text);
    const int keys = rollDiceKeysCollected();
    std::snprintf(text, sizeof text, "%d/%d", keys, 4);
    keyLabel->setString(text);
    if (auto* bar = dynamic_cast<ProgressTimer*>(keyBar)) bar->setPercentage(keys * 25.0f);
}

// Rebuilds all 24 squares from the stored board. Each new sprite carries its gift code, or a
// marker for key, surprise or blank, as its tag, and its amount as the label's text. It serves the
// first build and, with animate set, the fresh board after a chest.
void RollDicePAPopup::SetupRewards(bool animate) {
    for (int s = 1; s <= kRollDiceSquares; ++s) {
        // Removing the old sprite takes its label along; both pointers are replaced further down
        // in the same pass.
        if (squares[s - 1]) squares[s - 1]->removeFromParent();
        const int index = rollDiceRewardIndex(s);
        std::string picture = "EmptyDot.png";
        int tag = kBlankTag;
        // A negative index means the square has no reward: it keeps the dot picture and the blank
        // tag chosen above.
        if (index >= 0) {
            const RollDiceSquare kind = rollDiceSquareKind(s);
            if (kind == RollDiceSquare::Key) {
                picture = "RDEReward_Key.png";
                tag = kKeyTag;
            } else if (kind == RollDiceSquare::Surprise) {
                picture = "RDEReward_Surprize.png";
                tag = kSurpriseTag;
            } else if (index < int(RDEventRewardList.size())) {
                tag = RDEventRewardList[index];
                picture = GetRewardImg(tag);
            }
        }
        MSSprite* sprite = createTPSprite(layer, picture, kSquares[s - 1], 0);
        sprite->setTag(tag);
        if (animate) {
            sprite->setScale(0);
            sprite->runAction(ScaleTo::create(0.5f, 1));
        }
        const int amount =
            index >= 0 && index < int(RDEventRewardValue.size()) ? RDEventRewardValue[index] : 0;
        Label* label =
            createLabelTTF(sprite, std::to_string(amount), style::kTextFont, 35, {65, 35},
                           {sprite->getContentSize().width / 2, 5}, style::kWhite, 0);
        label->enableOutline({1, 0, 112, 255}, 2);
        label->setTag(3030);
        // Squares 3, 6, 9 and so on up to 24 hide their amount. RewardCollectEffect makes the
        // label visible once a surprise has been drawn.
        label->setVisible(s % 3 != 0);
        labels[s - 1] = label;
        // Visibility is also state: grantSquare takes a hidden square as one with nothing left to
        // win.
        sprite->setVisible(!RD_GetIsRewardCollected(s));
        squares[s - 1] = sprite;
    }
    marker->setPosition(kSquares[RD_GETPlayerPos() - 1]);
    // The tag remembers the square the marker stands on; DiceEffect reads it as the start of the
    // next walk.
    marker->setTag(RD_GETPlayerPos());
}

// Settles the reward of the square the roll ends on and reports it for the later animation. An
// already collected square returns an empty Landing, which RewardCollectEffect recognises because
// its square doesn't match. Keys and blanks are marked as collected but credit no gift.
RollDicePAPopup::Landing RollDicePAPopup::grantSquare(int square) {
    Landing l;
    if (square < 1 || square > kRollDiceSquares || !squares[square - 1]->isVisible()) return l;
    l.square = square;
    l.tag = squares[square - 1]->getTag();
    RD_StageRewardCollected(square);
    if (l.tag == kSurpriseTag) {
        l.gift = surpriseGift();
    } else if (l.tag != kKeyTag && l.tag != kBlankTag) {
        // The amount is read back from the label's text, so that text must stay a plain number: a
        // label of 10 credits 10.
        const int amount =
            labels[square - 1] ? std::atoi(labels[square - 1]->getString().c_str()) : 0;
        l.gift = {l.tag, amount};
    }
    if (l.gift.code != 0) creditGift(l.gift.code, l.gift.count);
    return l;
}

void RollDicePAPopup::DiceEffect() {
    dice = {random(1, 6), random(1, 6)};
    // Read before the tag is overwritten with the target below, else the path would start where it
    // ends.
    const int from = marker->getTag();
    // The roll is one commit: its tokens, the move and the landing square's
    // reward, before anything shows them.
    const int target = RD_StageRoll(dice[0] + dice[1]);
    landing = grantSquare(target);
    // The dice fly in from both sides, spinning and tumbling through their faces.
    for (int d = 0; d < 2; ++d) {
        // The sprites are reused for each roll, so leftovers of the last one, such as place,
        // rotation and hidden state, are reset first.
        MSSprite* die = diceSprites[d];
        die->stopAllActions();
        die->setPosition(diceStart(d));
        die->setRotation(0);
        die->setVisible(true);
        Animation* faces = Animation::create();
        // The left die runs through faces 1 to 6 and the right one through 6 to 1, so the two
        // don't show the same sequence.
        for (int f = 1; f <= 6; ++f)
            faces->addSpriteFrameWithFile("RDE_DiceAnim" + std::to_string(d == 0 ? f : 7 - f) +
                                          ".png");
        faces->setDelayPerUnit(kDiceFrameSeconds);
        die->runAction(RepeatForever::create(Spawn::create(
            RotateBy::create(0.5f, d == 0 ? -360.0f : 360.0f), Animate::create(faces), nullptr)));
        // The jump runs beside the endless spin and lasts 2 seconds, the same as the first delay
        // of the layer's sequence below, which then fixes the dice in place.
        die->runAction(EaseBackInOut::create(JumpTo::create(2, kLanding[d], 100, 1)));
    }
    runAction(Sequence::create(
        DelayTime::create(1), CallFunc::create([] { playSound("OFFER POPUP SPARKLE.mp3", false); }),
        nullptr));
    const std::vector<int> path = rollDicePath(from, target);
    // A quarter second per path entry. With 8 entries the walk takes 2 seconds: it starts 3
    // seconds after the tap, the reward shows at 5, and the layer's sequence ends at 5.8.
    const float walkSeconds = 0.25f * float(path.size());
    marker->setTag(target);
    layer->runAction(Sequence::create(
        DelayTime::create(2), CallFunc::create([this] {
            // The dice land and show the roll.
            for (int d = 0; d < 2; ++d) {
                // The spin repeats forever and would go on without this. It can stop at any angle
                // and on any face, so rotation and texture are then set to the rolled result.
                diceSprites[d]->stopAllActions();
                diceSprites[d]->setPosition(kLanding[d]);
                diceSprites[d]->setRotation(0);
                diceSprites[d]->setTexture("RDE_DiceAnim" + std::to_string(dice[d]) + ".png");
            }
        }),
        DelayTime::create(1), CallFunc::create([this, path, walkSeconds, target] {
            for (MSSprite* d : diceSprites) d->setVisible(false);
            std::vector<Vec2> points;
            for (int s : path) points.push_back(kSquares[s - 1]);
            marker->runAction(Sequence::create(
                CardinalSplineTo::create(walkSeconds, points, 1),
                CallFunc::create([this, target] { RewardCollectEffect(target); }), nullptr));
        }),
        DelayTime::create(walkSeconds + 0.8f), nullptr));
}

// Shows what grantSquare has already credited, so it must not credit again. It runs at the end of
// the marker's walk.
void RollDicePAPopup::RewardCollectEffect(int square) {
    // The relighting takes 0.52 seconds and the layer's sequence runs on for 0.8 after the walk,
    // so the button is at full opacity before that sequence ends. Without enough tokens it stays
    // dim.
    if (RD_GetEarnToken() >= kRollDiceRollPrice)
        roll->runAction(
            Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.02f, 255), nullptr));
    if (square < 1 || square > kRollDiceSquares || landing.square != square) return;
    MSSprite* sprite = squares[square - 1];
    const int tag = landing.tag;
    const Gift gift = landing.gift;
    // Tag and gift are copied out above, then the record is cleared, so a second call for the same
    // square shows nothing.
    landing = {};
    playSound("COIN ADD SPARKLE.mp3", false);
    if (tag == kSurpriseTag) {
        // Only now does the square reveal what the surprise was; gift and amount were drawn when
        // the roll was settled.
        sprite->setTexture(DBGetGiftImage(gift.code));
        labels[square - 1]->setString(std::to_string(gift.count));
        labels[square - 1]->setVisible(true);
        // The drawn gift shows on its square for 0.5 s, then flies.
        sprite->runAction(Sequence::create(
            DelayTime::create(0.5f), Hide::create(),
            CallFunc::create([this, sprite, gift] { flyGift(gift.code, sprite, this); }), nullptr));
    } else if (tag == kKeyTag) {
        sprite->setVisible(false);
        ItemAddEffect2(sprite, this, "RDEReward_Key.png", 1, keyIcon, false);
        refreshKeys();
    } else if (tag != kBlankTag) {
        sprite->setVisible(false);
        flyGift(gift.code, sprite, this);
    }
    refreshKeys();
    checkRDKeysCollected();
}

// Starts the chest once four keys are collected and otherwise does nothing. Called after each
// shown reward and when the popup is built.
void RollDicePAPopup::checkRDKeysCollected() {
    if (rollDiceKeysCollected() < 4) return;
    // The running events put their own rewards into slots 2 and 4.
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish)) {
        const int i = 3 + random(0, 1);
        // Index 1 is the second slot and 3 the fourth. The draw gives ingredient 3 or 4, so code
        // 15 or 16; the delivery card gets a code from 17 to 20. Both writes rely on createPopup
        // having filled all five entries.
        chest[1] = {12 + i, getSDEIngredientEarnable(i)};
    }
    if (isEventActive(events::kDeliveryBox, false)) chest[3] = {17 + random(0, 3), random(2, 4)};
    // Pictures and amounts were made for the first draw, so they are set again from chest to match
    // what will be collected.
    for (std::size_t i = 0; i < chest.size() && i < chestSlots.size(); ++i) {
        chestSlots[i]->setTexture(DBGetGiftImage(chest[i].code));
        if (Node* counter = chestSlots[i]->getChildByName("Counter"))
            if (auto* amount = dynamic_cast<Label*>(counter->getChildByName("Amount")))
                amount->setString(std::to_string(chest[i].count));
    }
    // The four keys merge into one, then the chest opens.
    layer->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([this] {
            if (keyMerge) keyMerge->resetSystem();
        }),
        DelayTime::create(0.5f),
        CallFunc::create([this] { keyIcon->setTexture("RDEReward_KeyAfterMerge.png"); }),
        DelayTime::create(1), CallFunc::create([this] { completeRewardAction(); }), nullptr));
}

// Plays the opening of the chest, then throws the five rewards out to their places and brings up
// Collect. It first puts every piece back to its starting state, since the same sprites serve each
// chest of the visit.
void RollDicePAPopup::completeRewardAction() {
    chestLayer->stopAllActions();
    chestLayer->setVisible(true);
    float open = 0;
    if (chestBox) {
        chestBox->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] {
                                                 chestBox->setAnimation(1, "KeyAnimation", false);
                                                 // Queued behind the key animation on the same track,
                                                 // so the lid opens when the key has finished.
                                                 chestBox->addAnimation(1, "BoxOpen", false);
                                             }),
                                             nullptr));
        // The rewards appear halfway through the opening: with a key animation of 1 second and an
        // opening of 2, the wait is 2 seconds. With no chest skeleton it stays 0 and they appear
        // at once.
        open = chestBox->getAnimationDuration("BoxOpen") / 2 +
               chestBox->getAnimationDuration("KeyAnimation");
    }
    for (MSSprite* slot : chestSlots) {
        slot->stopAllActions();
        slot->setVisible(false);
        slot->setScale(0);
        slot->setPosition(kChestStart);
    }
    collect->stopAllActions();
    collect->setVisible(false);
    chestLayer->runAction(Sequence::create(
        DelayTime::create(open), CallFunc::create([this] {
            playSound("level complete sparkle.mp3", false);
            if (boxOpen) boxOpen->resetSystem();
            for (std::size_t i = 0; i < chestSlots.size() && i < 5; ++i) {
                chestSlots[i]->setVisible(true);
                chestSlots[i]->runAction(Spawn::create(
                    ScaleTo::create(0.4f, 1), MoveTo::create(0.4f, kChestTargets[i]), nullptr));
            }
            // Collect pops up and keeps pulsing.
            collect->setVisible(true);
            collect->setScale(0);
            collect->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(0.5f), ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1),
                ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1), nullptr)));
        }),
        nullptr));
}

// False as long as the chest layer hasn't been built.
bool RollDicePAPopup::chestShown() const { return chestLayer && chestLayer->isVisible(); }

void RollDicePAPopup::collectChest() {
    // Ends the endless pulse, which may have been caught at a larger size, so the scale is set
    // back before the tap effect.
    collect->stopAllActions();
    collect->setScale(1);
    TapEffect(collect);
    collect->runAction(Sequence::create(DelayTime::create(0.2f), Hide::create(), nullptr));
    for (std::size_t i = 0; i < chest.size(); ++i)
        DBAddGifts(chest[i].code, chest[i].count, chestSlots[i], this, true);
    // The finished board is reset before new rewards are drawn. The screen follows 2 seconds
    // later, when SetupRewards rebuilds the squares and the merged key turns back into the plain
    // one, which leaves time for the gifts to be shown.
    RDEventResetValues();
    valueSet();
    runThen(layer, 2.0f, [this] {
        SetupRewards(true);
        keyIcon->setTexture("RDEReward_Key.png");
        refreshKeys();
        chestLayer->stopAllActions();
        chestLayer->setVisible(false);
    });
}

void RollDicePAPopup::showHint() {
    // A bare delay that draws nothing: it gives the layer a running action for 2 seconds, and
    // onTouchesEnded asks isBusy(layer) before it handles a tap. hideHint does the same for half a
    // second.
    layer->runAction(DelayTime::create(2));
    hint->setVisible(true);
    // The pictures come in from below or above and bob; the arrows grow.
    for (int i = 0; i < 4; ++i) {
        MSSprite* pic = hintPictures[i];
        // Pictures 0 and 3 rise from 800 below their places, 1 and 2 drop from 800 above. Each
        // then bobs 20 towards the side it came from.
        const float from = i == 0 || i == 3 ? -800.0f : 800.0f;
        const Vec2 target = kHintTargets[i];
        pic->stopAllActions();
        pic->setPosition(target + Vec2(0, from));
        const Vec2 bob = target + Vec2(0, from < 0 ? -20.0f : 20.0f);
        pic->runAction(
            Sequence::create(DelayTime::create(0.05f * float(i)),
                             EaseBackInOut::create(MoveTo::create(0.7f, target)),
                             CallFunc::create([pic, target, bob] {
                                 // An endless action can't be a step of a sequence, so the bobbing
                                 // is started from a callback once the slide has ended.
                                 pic->runAction(RepeatForever::create(Sequence::create(
                                     MoveTo::create(1, bob), MoveTo::create(1, target), nullptr)));
                             }),
                             nullptr));
    }
    for (int i = 0; i < 3; ++i) {
        hintArrows[i]->stopAllActions();
        hintArrows[i]->setScale(0);
        hintArrows[i]->runAction(Sequence::create(
            DelayTime::create(0.05f * float(i)),
            EaseBackInOut::create(ScaleTo::create(1, kHintArrows[i].scale)), nullptr));
    }
}

// Also used while building, to set the closed state. It stops the endless bobbing and restores
// places and scale, so the next showing starts clean.
void RollDicePAPopup::hideHint() {
    layer->runAction(DelayTime::create(0.5f));
    hint->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        hintPictures[i]->stopAllActions();
        hintPictures[i]->setPosition(kHintTargets[i]);
    }
    for (MSSprite* arrow : hintArrows) {
        arrow->stopAllActions();
        arrow->setScale(0);
    }
}

void RollDicePAPopup::addMarkerAvatar() {
    // The player's picture, shaped by the marker's window.
    const Size ms = marker->getContentSize();
    auto* clip = ClippingNode::create(MSSprite::create("RDE_PlayerClip.png"));
    // Without its mask the marker simply stays without a picture.
    if (!clip) return;
    clip->setAlphaThreshold(0.1f);
    clip->setPosition({ms.width / 2, ms.height / 2 + 3});
    marker->addChild(clip, 1);
    auto own = LBUserDetailsNew.find(UserID);
    // A player missing from the list is passed on as a null entry, and memberAvatarChoice still
    // supplies a picture.
    const std::string picture =
        memberAvatarChoice(UserID, own == LBUserDetailsNew.end() ? nullptr : &own->second).picture;
    createTPSprite(clip, picture, Vec2::ZERO, 0)->setScale(0.37f);
}

// The order of the tests decides who gets the tap: an open rules overlay first, then the tour,
// then the chest, and only then the board's own buttons. Each stage returns, so a tap never
// reaches what lies beneath.
void RollDicePAPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (hint->isVisible()) {
        // A tap anywhere closes the rules and does nothing else, not even when it falls on a
        // button.
        eventTourTapAnywhere(this);
        hideHint();
        return;
    }
    if (eventTourTapAnywhere(this)) return;
    if (chestLayer->isVisible()) {
        if (hits(this, collect, touchPoint_) && !isBusy(chestLayer) &&
            checkForHintTap(collect->getIdentity())) {
            ButtonSound();
            collectChest();
        }
        // While the chest is open every other tap ends here, so Back and Roll can't be reached
        // before the rewards are collected.
        return;
    }
    if (hits(this, back, touchPoint_) && back->getNumberOfRunningActions() == 0 &&
        checkForHintTap(back->getIdentity())) {
        ButtonSound();
        TapEffect(back);
        NEW_popupExit(layer, centre, this);
        return;
    }
    if (hits(this, info, touchPoint_) && info->getNumberOfRunningActions() == 0 &&
        checkForHintTap(info->getIdentity())) {
        ButtonSound();
        TapEffect(info);
        showHint();
        return;
    }
    if (!hits(this, roll, touchPoint_) || !checkForHintTap(kRollIdentity)) return;
    ButtonSound();
    TapEffect(roll);
    // A roll that can't be paid for opens the rules, which show how tokens are earned, instead of
    // an alert.
    if (roll->getOpacity() != 255 || RD_GetEarnToken() < kRollDiceRollPrice) return showHint();
    if (isHintAvailable && HintIdentity == kRollIdentity)
        if (UI_TopPanel* hub = eventHubOf(this)) hub->HintCallback(kRollIdentity);
    // Dimmed at once and lit again by RewardCollectEffect, provided the tokens suffice for another
    // roll.
    roll->setOpacity(150);
    DiceEffect();
    // DiceEffect has already taken the tokens, so the counter drops as the dice set off.
    refreshKeys();
}

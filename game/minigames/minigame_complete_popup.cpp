/*
 * Builds the whole win screen inside init, recording the win before drawing it. The level just won
 * is kept in won, then the milestone and level counts are advanced, and Create_PlayArea draws the
 * panel. For a milestone, CreateGiftPopup lays a timed gift scene over it, showing the same gifts
 * list that was credited. An action running on dim locks input, and a tap on either button
 * afterwards leaves through leaveMiniGame.
 */
#include "minigames/minigame_complete_popup.h"

#include <cstdio>

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "events/delivery_box.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "minigames/minigame_progress.h"
#include "minigames/minigame_result_parts.h"

using namespace engine;

namespace {

// clang-format off
const GiftList kMilestoneRewards[kMiniGameMilestones] = {
    {{9, 3}},
    {{12, 500}},
    {{3, 1}, {10, 30}},
    {{11, 100}},
    {{7, 3}, {4, 5}, {6, 4}, {5, 1}, {3, 1}, {1, 1}, {10, 30}},
};
// Where each reward picture ends its flight, in the order of kMilestoneRewards; the last row has
// seven points for seven gifts. A gift without a point here would be credited but not drawn.
const std::vector<Vec2> kRewardEnds[kMiniGameMilestones] = {
    {{571, 490}}, {{571, 490}}, {{481, 460}, {661, 460}}, {{571, 490}},
    {{410, 567}, {551, 567}, {718, 569}, {350, 467}, {485, 474}, {633, 473}, {805, 474}},
};
// How each milestone's reward labels stand beside their pictures: size, box,
// x offset past the picture, and the picture's scale.
struct RewardLook {
    int size;
    Size box;
    float dx;
    float scale;
};
const std::vector<RewardLook> kRewardLooks[kMiniGameMilestones] = {
    {{80, {160, 80}, 60, 1}},
    {{100, {150, 100}, 80, 1}},
    {{60, {78, 60}, 20, 0.9f}, {60, {78, 60}, 90, 0.3f}},
    {{100, {160, 100}, 50, 1}},
    {{42, {60, 42}, 10, 1}, {42, {60, 42}, 10, 1}, {42, {60, 42}, 10, 1}, {42, {60, 42}, 10, 1},
     {42, {60, 42}, 10, 1}, {42, {60, 42}, 10, 1}, {42, {60, 42}, 10, 0.3f}},
};
// clang-format on
// Where each milestone's level number stands, under the bar (the bar's own space).
const Vec2 kMilestoneNumberAt[kMiniGameMilestones] = {
    {35, -11}, {126, -11}, {250, -11}, {415, -11}, {616, -11}};
constexpr float kGiftSeconds = 5.4f;
constexpr int kGiftParticles = 4;

int random(int lo, int hi) { return Random::get().uniformInt(lo, hi); }

}  // namespace

// Draws random numbers for the last milestone, so two calls can differ; init calls it once and
// keeps the result for both crediting and showing. A number outside 1 to 5 gives an empty list.
GiftList miniGameMilestoneRewards(int milestone) {
    if (milestone < 1 || milestone > kMiniGameMilestones) return {};
    GiftList gifts = kMilestoneRewards[milestone - 1];
    if (milestone != kMiniGameMilestones) return gifts;
    // The size check guards the two reads of SDishTotalIngredient below. Only ingredients still
    // under their total are candidates, so when both are full the normal gift stays.
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish) &&
        SDishTotalIngredient.size() >= 2) {
        std::vector<int> open;
        for (int i = 1; i <= 2; ++i)
            if (getSDEIngredientValue(i) < SDishTotalIngredient[i - 1]) open.push_back(i);
        if (!open.empty()) {
            const int i = open[random(0, int(open.size()) - 1)];
            // Overwrites an entry instead of adding one, which keeps the list at seven, in step
            // with the seven positions and looks. Ingredient 2 becomes code 14.
            gifts[2] = {12 + i, getSDEIngredientEarnable(i)};
        }
    }
    // One value in four passes the draw, which is made only while the event is active. Boxes at or
    // over their target are left out; box 3 gives code 19 with a count of 2 to 4.
    if (isEventActive(events::kDeliveryBox, false) && random(0, 3) == 1 &&
        DBTargetScore.size() >= 4) {
        std::vector<int> open;
        for (int b = 1; b <= 4; ++b)
            if (DeliveryBoxScoreGet(b) < DBTargetScore[b - 1]) open.push_back(b);
        if (!open.empty()) gifts[1] = {16 + open[random(0, int(open.size()) - 1)], random(2, 4)};
    }
    return gifts;
}

bool MiniGame_CompletePopup::init() {
    if (!PopupBase::init("MiniGame_CompletePopup")) return false;
    demoClass::Show_Banner();
    dim = addPopupDim(this);
    dim->setOpacity(250);
    // Read before INCMiniGameLevel below, so the bar, the bubble and wonLevel() refer to the level
    // just won, not the next one.
    won = getMiniGameRunningLevel();
    const int next = nextMiniGameMilestone();
    const bool milestone = next != 0 && won == next;
    if (milestone) {
        // Granted with the count, before any animation: leaving early loses
        // nothing. The gifts come first, so a commit made while they are
        // credited (a cloud write) never holds the milestone without them;
        // the win's commit below holds them all.
        gifts = miniGameMilestoneRewards(getCompleteRewardLevel() + 1);
        for (const Gift& g : gifts) creditGift(g.code, g.count);
        // The milestone is the count plus one above this line and the plain count below it, so the
        // increment has to stand between them: with 2 collected, both give 3.
        INCCompleteRewardLevel();
    }
    INCMiniGameLevel();
    Create_PlayArea();
    if (milestone) CreateGiftPopup(getCompleteRewardLevel());
    return true;
}

void MiniGame_CompletePopup::Create_PlayArea() {
    SC9Sprite* panel = createPopupPanel(this, {578, 333}, {783, 388}, 1);
    // The panel's lower left corner in the popup's space, (186.5, 139). Subtracting it turns popup
    // positions into panel ones: the close button's (930, 478) becomes (743.5, 339).
    const Vec2 origin{578 - 391.5f, 333 - 194};
    close = createTPSprite(panel, "NSS_CloseBTN.png", Vec2(930, 478) - origin, 1);
    // The panel's labels come from the label maker, which caps sizes at 44.
    constexpr int kLabelCap = 44;
    TitleLook look;
    look.fontSize = kLabelCap;
    look.box = {250, 50};
    // The plate stands on the panel's line 80 below its top (its foot there).
    createTitlePlate(panel, {391.5f, 388 - 80 + 92 / 2.0f}, {343, 92}, "Congratulations", look);
    MSSprite* hurry = createTPSprite(panel, "MGC_HurryUp.png", {105, 331}, 1);
    Label* hurryText = createLabelTTF(hurry, "HURRY UP!", style::kTitleFont, 28, {120, 50},
                                      {86, 61}, style::kWhite, -3);
    hurryText->setRotation(-18);
    hurryText->enableBold();
    char rewards[64];
    // A milestone won just now is already in this count, because init raised it before calling
    // this method.
    std::snprintf(rewards, sizeof rewards, "%s: %d/%d", MultiLanguage("Rewards").c_str(),
                  getCompleteRewardLevel(), kMiniGameMilestones);
    createLabelTTF(panel, rewards, style::kTextFont, 40, {220, 38}, Vec2(586, 439) - origin,
                   style::kPopupMessage, 0)
        ->enableBold();
    playAgain = createCaptionButton(
        this, {566, 174}, {271, 83}, "Play Again",
        {kGreenButtonPicture, kLabelCap, {3, 96, 14, 255}, 2, {251, 63}, {0, 15}});
    playAgain->setLocalZOrder(1);
    MSSprite* back = createTPSprite(panel, "MGC_Progress1.png", Vec2(576, 294) - origin, 1);
    const Size bs = back->getContentSize();
    if (auto* bar = ProgressTimer::create(MSSprite::create("MGC_Progress2.png"))) {
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPosition({bs.width / 2, bs.height / 2});
        // The float factor avoids an integer division: level 3 of 15 fills 20 percent.
        bar->setPercentage(won * 100.0f / MiniGameTotalLevels);
        back->addChild(bar, 0);
    }
    // j is the next milestone to draw and moves on only when k equals its level, so
    // MiniGameWinRatio has to rise strictly; a value passed over would hold back those after it.
    // The two bounds keep j inside both that list and the position table.
    std::size_t j = 0;
    for (int k = 1; k <= MiniGameTotalLevels; ++k) {
        const bool isMilestone = j < MiniGameWinRatio.size() &&
                                 j < std::size_t(kMiniGameMilestones) && k == MiniGameWinRatio[j];
        if (isMilestone) {
            char gift[48];
            std::snprintf(gift, sizeof gift,
                          won >= MiniGameWinRatio[j] ? "MGC_Progress_Gift_Disable%d.png"
                                                     : "MGC_Progress_Gift_%d.png",
                          int(j) + 1);
            MSSprite* icon = createTPSprite(
                back, gift, {bs.width * k / MiniGameTotalLevels - (j == 0 ? 5 : 0), bs.height / 2},
                1);
            icon->setAnchorPoint({0.5f, 0});
            icon->setScale(j < 2 ? 0.7f : 1.0f);
            // The milestone's level number under the bar.
            createLabelTTF(back, std::to_string(k), style::kTextFont, 30, {50, 30},
                           kMilestoneNumberAt[j], style::kPopupMessage, 0)
                ->enableBold();
            ++j;
        }
        MSSprite* bubble = createTPSprite(back, "MGC_Progress_NumberBubble.png",
                                          {bs.width * k / MiniGameTotalLevels, bs.height + 30}, 10);
        bubble->setAnchorPoint({isMilestone ? 0.6f : 0.5f, 0});
        createLabelTTF(
            bubble, std::to_string(k) + "/" + std::to_string(MiniGameTotalLevels), style::kTextFont,
            20, {60, 24},
            {bubble->getContentSize().width / 2, bubble->getContentSize().height / 2 + 10},
            style::kPopupMessage, 0);
        // Every level gets a bubble, but at scale 0 it can't be seen; only the won level's grows
        // to full size.
        bubble->setScale(0);
        if (k == won) bubble->runAction(EaseBackInOut::create(ScaleTo::create(0.15f, 1)));
    }
}

void MiniGame_CompletePopup::CreateGiftPopup(int milestone) {
    Layer* giftLayer = Layer::create();
    addChild(giftLayer, 2);
    createTPSprite(giftLayer, "Complete_PopupBg.png", {568, 320}, 0)->setOpacity(250);
    MSSprite* lid = nullptr;
    // Part 0 stands at z 1 and the other two at 5. The rewards at 2 and the bursts at 4 lie
    // between them, so they seem to come out of the box.
    for (int part = 0; part < 3; ++part) {
        char name[32];
        std::snprintf(name, sizeof name, "DC_GiftBox_%d.png", part);
        MSSprite* box = createTPSprite(giftLayer, name, {568, 195}, part == 0 ? 1 : 5);
        box->setAnchorPoint({0.5f, 0});
        box->runAction(
            Sequence::create(ScaleTo::create(0.2f, 1.2f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.2f),
                             ScaleTo::create(0.2f, 1.2f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.2f),
                             ScaleTo::create(0.2f, 1.2f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.2f),
                             ScaleTo::create(0.2f, 1, 1), nullptr));
        if (part == 2) lid = box;
    }
    // The lid flies off in an arc, turning, once the box has shaken a while.
    if (lid)
        lid->runAction(Sequence::create(DelayTime::create(1),
                                        Spawn::create(JumpBy::create(0.5f, Vec2(300, 300), 100, 1),
                                                      RotateBy::create(0.3f, 50), nullptr),
                                        Hide::create(), nullptr));
    // The burst from inside the box: above its bottom, below its front and lid.
    std::vector<ParticleSystem*> bursts;
    for (int k = 1; k <= kGiftParticles; ++k) {
        ParticleSystem* burst =
            ParticleSystem::create("GiftOpenPart" + std::to_string(k) + ".plist");
        if (!burst) continue;
        burst->setPosition({568, 380});
        // Stopped at once, so that the burst waits for resetSystem to restart it at 1 s, when the
        // lid flies.
        burst->stopSystem();
        if (k == 1) burst->setScale(0.1f);
        giftLayer->addChild(burst, 4);
        bursts.push_back(burst);
    }
    // The bursts are the gift layer's children: its own action may use them.
    giftLayer->runAction(Sequence::create(
        DelayTime::create(1), CallFunc::create([bursts] {
            for (std::size_t k = 0; k < bursts.size(); ++k) {
                bursts[k]->resetSystem();
                if (k == 0)
                    bursts[k]->runAction(Spawn::create(
                        ScaleTo::create(0.3f, 1), MoveTo::create(0.3f, Vec2(571, 394)), nullptr));
            }
        }),
        nullptr));
    // A milestone outside the table gets no end points, so the loop below doesn't run and
    // kRewardLooks isn't read out of range. The const reference keeps the temporary vector alive.
    const std::vector<Vec2>& ends = milestone >= 1 && milestone <= kMiniGameMilestones
                                        ? kRewardEnds[milestone - 1]
                                        : std::vector<Vec2>{};
    for (std::size_t i = 0; i < gifts.size() && i < ends.size(); ++i) {
        MSSprite* sprite = createTPSprite(giftLayer, DBGetGiftImage(gifts[i].code), {571, 377}, 2);
        const std::string text = gifts[i].code == kGiftHearts
                                     ? std::to_string(gifts[i].count) + MultiLanguage("Min")
                                 : gifts[i].code == kGiftCoins ? std::to_string(gifts[i].count)
                                                               : countText(gifts[i].count);
        const std::vector<RewardLook>& looks = kRewardLooks[milestone - 1];
        const RewardLook& look = looks[std::min(i, looks.size() - 1)];
        Label* label = createLabelTTF(
            sprite, text, style::kTextFont, look.size, {look.box.width, look.box.height},
            {sprite->getContentSize().width + look.dx, sprite->getContentSize().height / 2},
            {255, 255, 0, 255}, 0);
        label->enableOutline({255, 127, 0, 255}, milestone == 5 ? 3 : 2);
        // A shrunk picture keeps its label at full size.
        if (milestone == 3 || milestone == 5) label->setScale(1 / look.scale);
        sprite->setVisible(false);
        sprite->setScale(0);
        const float scale = look.scale;
        // The reward appears at 1 s, as the lid flies, reaches its end point at 1.3 s and hides at
        // 5.3 s, just before the whole layer goes at kGiftSeconds.
        sprite->runAction(Sequence::create(
            DelayTime::create(1), Show::create(),
            Spawn::create(ScaleTo::create(0.3f, scale), MoveTo::create(0.3f, ends[i]), nullptr),
            DelayTime::create(4), Hide::create(), nullptr));
    }
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] {
                                   playSound("level complete sparkle.mp3", false);
                                   LevelCompleteParticle(this, 100);
                               }),
                               nullptr));
    giftLayer->runAction(
        Sequence::create(DelayTime::create(kGiftSeconds), Hide::create(), nullptr));
    // Shows nothing: it keeps dim busy for 5.4 s, so onTouchesBegan refuses taps until the gift
    // layer is hidden.
    dim->runAction(DelayTime::create(kGiftSeconds));
}

bool MiniGame_CompletePopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (dim->getNumberOfRunningActions() > 0) return false;
    // The casts give both buttons one pointer type for the list. Stopping at the first hit keeps
    // one tap from calling leaveMiniGame twice.
    for (Node* button : {static_cast<Node*>(close), static_cast<Node*>(playAgain)}) {
        if (!miniGameButtonHit(this, dim, button, touchPoint_)) continue;
        TapEffect(button, 1.0f);
        ButtonSound();
        leaveMiniGame(this, dim);
        break;
    }
    return true;
}

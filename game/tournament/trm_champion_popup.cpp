/*
 * Shows the prizes held for the player after a tournament season and pays them out when the button
 * is tapped. Opening settles a season end that is still due, reads the pending prizes and draws a
 * picture for each while slots last. Drawing pays nothing: the store keeps the claim until the
 * tap, which credits and clears it, starts the flights and schedules the exit. Prizes and pictures
 * share one index order, so each flight can start at its own picture.
 */
#include "tournament/trm_champion_popup.h"

#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "events/event_popup_parts.h"
#include "tournament/tournament_ranking.h"
#include "tournament/tournament_state.h"

using namespace engine;

namespace {

// clang-format off
const std::vector<Vec2> kSlots[6] = {
    {{476, 473}, {558, 476}, {640, 477}, {436, 389}, {534, 394}, {616, 389}, {694, 394}},
    {{438, 392}, {505, 467}, {613, 471}, {693, 394}},
    {{456, 395}, {562, 460}, {678, 398}},
    {{568, 433}},
    {{568, 433}},
    {{568, 433}},
};
// clang-format on

}  // namespace

bool TRM_ChampionPopup::init() {
    if (!PopupBase::init("TRM_ChampionPopup")) return false;
    // Kept first, with the season's end, on any route that did not end the
    // season yet: from here on nothing can lose the prizes or pay them again.
    if (tournamentSeasonEndDue()) completeTournament();
    // Read after the season end above, which may just have staged these prizes, and before
    // createPopup, which lays out by their number. Reading clears nothing, so a popup gone before
    // the tap leaves them in the store.
    prizes = pendingTournamentPrizes();
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    PopupEnter();
    return true;
}

void TRM_ChampionPopup::createPopup() {
    createPopupPanel(layer, {570, 6 + 275}, {480, 550});
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {270, 60};
    PopupTitle title = createTitlePlate(layer, {570, 6 + 550 - 20}, {312, 85}, "Champion!", look);
    if (title.label) title.label->setPositionY(title.label->getPositionY() + 2);
    collect =
        createCaptionButton(layer, {574, 88}, {240, 69}, "Collect",
                            {kGreenButtonPicture, 50, {20, 86, 0, 255}, 2, {220, 50}, {0, -2}});
    createTPSprite(layer, "TRMChampion_PopupGlow.png", {574, 413}, 1);
    createTPSprite(layer, "TRMChampion_PopupStage.png", {574, 201}, 1);
    for (float x : {465.0f, 683.0f}) {
        MSSprite* gift = createTPSprite(layer, "TRMChampion_PopupStageGift2.png", {x, 190}, 2);
        gift->setAnchorPoint({0.5f, 0});
        // Drawn once per gift, so each one repeats with its own fixed pause; the bottom-centre
        // anchor makes the stretch grow upwards.
        const float wait = float(Random::get().uniformReal(2.0, 4.0));
        gift->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(0.1f, 1, 1.1f), ScaleTo::create(0.1f, 1), DelayTime::create(wait))));
    }
    MSSprite* big = createTPSprite(layer, "TRMChampion_PopupStageGift1.png", {576, 211}, 2);
    big->setAnchorPoint({0.5f, 0});
    MSSprite* shine =
        createTPSprite(big, "TRMChampion_PopupStageGift1_0.png",
                       {big->getContentSize().width / 2, big->getContentSize().height / 2}, 1);
    shine->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.5f, 150), FadeTo::create(0.5f, 255))));
    const std::size_t n = prizes.size();
    // The row follows the number of prizes, not the place: 7 take the first row, 4 the second, 3
    // the third and a single one the last.
    const std::vector<Vec2>& slots = kSlots[n >= 7 ? 0 : n == 4 ? 1 : n == 3 ? 2 : 3];
    for (std::size_t i = 0; i < n && i < slots.size(); ++i) {
        MSSprite* sprite = createTPSprite(layer, DBGetGiftImage(prizes[i].code), slots[i], 3);
        prizeNodes.push_back(sprite);
        const Size s = sprite->getContentSize();
        if (n >= 2 && s.width > 0 && s.height > 0) sprite->setScale(80 / s.width, 70 / s.height);
        MSSprite* badge = createTPSprite(sprite, "TRMLB_CustTargetNum.png", {s.width / 2, 5}, 1);
        if (n >= 2) {
            const float d = 1 - sprite->getScaleX();
            // The badge is a child of the picture and shrinks with it, so part of its width is won
            // back: a picture 160 wide gets scale 0.5, d is 0.5, and the badge shows at 1.5 x 0.5
            // = 0.75 of its width.
            if (d > 0 && d < 1) badge->setScale(1 + d, 1);
        } else {
            sprite->setScale(0.6f);
            badge->setScale(2.3f);
            badge->setPosition({s.width / 2 + 20, s.height / 2 - 50});
        }
        const std::string amount = prizes[i].code == kGiftHearts
                                       ? std::to_string(prizes[i].count) + "m"
                                       : std::to_string(prizes[i].count);
        createLabelTTF(badge, amount, style::kTextFont, 20, {38, 20},
                       {badge->getContentSize().width / 2, badge->getContentSize().height / 2},
                       {95, 88, 27, 255}, 0);
    }
}

void TRM_ChampionPopup::PopupEnter() {
    NEW_popupEnter(layer, dim);
    LevelCompleteParticle(this, 100);
}

void TRM_ChampionPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // A second tap let through would credit nothing, as the first sets the stored count to 0, but
    // it would queue another exit.
    if (isBusy(layer) || !isTapped(this, collect, touchPoint_) ||
        collect->getNumberOfRunningActions() > 0)
        return;
    ButtonSound();
    TapEffect(collect);
    layer->runAction(Sequence::create(DelayTime::create(2),
                                      CallFunc::create([this] { NEW_popupExit(layer, dim, this); }),
                                      DelayTime::create(2), nullptr));
    // Credited and cleared in one commit; the flights only show it.
    const GiftList taken = takePendingTournamentPrizes();
    // Up to 10 prizes can be pending while the longest row has 7 slots; one without a picture
    // flies from the button.
    for (std::size_t i = 0; i < taken.size(); ++i)
        flyGift(taken[i].code,
                i < prizeNodes.size() ? static_cast<engine::Node*>(prizeNodes[i]) : collect, this);
}

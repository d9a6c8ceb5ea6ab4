/*
 * Turns a gift code into a picture, a credit and a flight. The code's range picks the branch in
 * all three, and ingredient and ticket codes are shifted to the numbers 1 to 4 that the signature
 * dish and the delivery box use. DBAddGifts joins the steps: it changes the balance first and then
 * starts the flight, so the reward does not depend on the animation.
 */
#include "events/event_gifts.h"

#include <cstdio>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/reward_fly.h"
#include "core/timer_slots.h"
#include "events/delivery_box.h"
#include "events/signature_dish.h"

namespace {

bool isBooster(int code) { return code >= 1 && code <= 9; }
// Half-open range: 13 to 16 are ingredients, and 17 already belongs to the ticket cards.
bool isIngredient(int code) { return code >= kGiftFirstIngredient && code < kGiftFirstTicketCard; }
bool isTicketCard(int code) { return code >= kGiftFirstTicketCard && code <= kGiftLastCode; }
bool known(int code) { return code >= 1 && code <= kGiftLastCode; }

// clang-format off
const char* const kPictures[kGiftLastCode] = {
    "AEGift_ExtraCustomer.png", "AEGift_ExtraTime.png", "AEGift_ExtraChance.png",
    "AEGift_InstaCook.png",     "AEGift_NoBurn.png",    "AEGift_DoubleCoin.png",
    "AEGift_InstaServe.png",    "AEGift_MagicServe.png", "AEGift_Candy.png",
    "AEGift_InfinityHeart.png", "AEGift_Diamond.png",   "AEGift_Coin.png",
    nullptr, nullptr, nullptr, nullptr,
    "DeliveryBE_Card1.png", "DeliveryBE_Card2.png", "DeliveryBE_Card3.png", "DeliveryBE_Card4.png",
};
// clang-format on

}  // namespace

std::string DBGetGiftImage(int code) {
    if (!known(code)) return "UITopPanelDiamond.png";
    // Must come before the table lookup: the table holds null for codes 13 to 16, and a
    // std::string cannot be built from null. Code 14 gives SDE_Ingredients1_2.png.
    if (isIngredient(code)) {
        char name[40];
        std::snprintf(name, sizeof name, "SDE_Ingredients1_%d.png", code - 12);
        return name;
    }
    return kPictures[code - 1];
}

// Hearts ignore count and only stamp their timer slot. An ingredient's count is a lower bound,
// since setSDEIngredientValue raises it to the earnable amount: 2 units of ingredient 1 add 7.
// Ticket code 18 goes to bag 2.
void creditGift(int code, int count) {
    if (isBooster(code))
        addBooster(kBoosterExtraCustomer + code - 1, count);
    else if (code == kGiftHearts)
        SaveTimeCommon(kSlotUnlimitedHearts);
    else if (code == kGiftDiamonds)
        INCDiamond(count, true);
    else if (code == kGiftCoins)
        INCCoin(count, true);
    else if (isIngredient(code))
        setSDEIngredientValue(code - 12, count);
    else if (isTicketCard(code))
        DeliveryBoxScoreINC(code - 16, count);
}

void flyGift(int code, engine::Node* from, engine::Node* layer) {
    if (!known(code) || !from || !layer) return;
    if (code == kGiftDiamonds)
        DiamondFlyEffect(from, layer, engine::Vec2::ZERO, true);
    else if (code == kGiftCoins)
        CoinFlyEffect(from, layer, engine::Vec2::ZERO, true);
    else if (isIngredient(code) || isTicketCard(code))
        ItemAddEffectNew(from, layer, DBGetGiftImage(code), 0, {100 - WidthAdjust, 500}, false);
    else
        ItemAddEffect(from, layer, DBGetGiftImage(code), 0, engine::Vec2::ZERO, false);
}

void DBAddGifts(int code, int count, engine::Node* from, engine::Node* layer, bool grant) {
    // Without grant, a booster, hearts, ingredient or ticket gift is only shown.
    if (!known(code)) return;
    // Diamonds and coins are credited here, at the call, and their flight
    // only shows them: credited by the flight 0.7 s later, they were lost
    // with a popup that closed sooner.
    if (grant || code == kGiftDiamonds || code == kGiftCoins) creditGift(code, count);
    // A null node skips the flight, but the credit above stands.
    flyGift(code, from, layer);
}

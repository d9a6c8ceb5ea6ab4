#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// Gift codes 1 to 20, the one currency of event rewards: boosters 1-9,
// unlimited hearts 10, diamonds 11, coins 12, signature-dish ingredients
// 13-16 and delivery-bag ticket cards 17-20.
constexpr int kGiftHearts = 10;
constexpr int kGiftDiamonds = 11;
constexpr int kGiftCoins = 12;
constexpr int kGiftFirstIngredient = 13;
constexpr int kGiftFirstTicketCard = 17;
constexpr int kGiftLastCode = 20;

struct Gift {
    int code = 0;
    int count = 0;
};
using GiftList = std::vector<Gift>;

std::string DBGetGiftImage(int giftCode);

// Credits one gift now; codes outside 1..20 do nothing.
void creditGift(int giftCode, int count);
// The gift's flight from `from` in `layer`: only shown, nothing credited.
void flyGift(int giftCode, engine::Node* from, engine::Node* layer);
// Credits (when grant, and coins and diamonds always) and flies one gift.
// Everything is credited at the call, so a popup closed or a game ended
// during the flight loses nothing.
void DBAddGifts(int giftCode, int count, engine::Node* from, engine::Node* layer, bool grant);

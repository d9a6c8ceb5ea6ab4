#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "popups/gift_box_parts.h"

class CommonCDPanel;

// The gift box: it shakes, its lid flies off and the rewards rise out of it;
// Collect flies them to their counters and closes the popup. Type 1 (the
// daily tasks' final gift) holds two of one booster; type 3 (a new truck)
// also 10 diamonds, 30 minutes of unlimited hearts and the new truck's card.
// The gift is credited before anything shows it (a game ended on the popup
// keeps it): by the caller in the claim's own tap (`creditGift`, then
// `showCredited`), or when the popup opens (`PopupEnter`).
class GiftPopup : public PopupBase {
public:
    static constexpr int kDailyTaskGift = 1;
    static constexpr int kNewTruckGift = 3;
    static constexpr std::array<int, 6> kBoosters{5000, 5005, 5003, 5006, 5001, 5004};
    static constexpr int kBoosterCount = 2;
    static constexpr int kDiamonds = 10;
    static constexpr int kHeartMinutes = 30;
    static constexpr int kFirstRandomLevel = 12;  // before it, always booster 5000

    ENGINE_CREATE_FUNC(GiftPopup);
    bool init() override;
    void update(float) override {}
    using PopupBase::PopupEnter;
    // Credits the gift of the type, then builds it and plays the opening.
    void PopupEnter(int type, bool flag);
    // Builds and opens a gift credited already (its booster from `creditGift`).
    void showCredited(int type, int creditedBooster);
    // Credits the gift of the type at once; returns its booster.
    static int creditGift(int type);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    // The booster of the gift, drawn once when the popup is built.
    static int drawBooster();
    int getBooster() const { return booster; }
    SC9Sprite* getCollectButton() const { return collect; }
    const std::array<engine::ParticleSystem*, 4>& getBursts() const { return box.bursts; }

private:
    void createGift(int type, int giftBooster);
    void GiftOpenAction();
    void GiftOpenForTruck();
    void Collect();

    int giftType = kNewTruckGift;
    int booster = 5000;
    bool collected = false;
    CommonCDPanel* counters = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    engine::Node* title = nullptr;
    std::array<MSSprite*, 3> boxParts{};
    GiftBoxParts box;
    std::vector<MSSprite*> items;
    MSSprite* truckCard = nullptr;
    SC9Sprite* collect = nullptr;
};

// Opens the gift box over parent at z, showing a gift already credited.
GiftPopup* openCreditedGift(engine::Node* parent, int z, int type, int booster);

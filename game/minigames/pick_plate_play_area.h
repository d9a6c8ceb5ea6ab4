#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/scroll_view.h"

// One pick-the-plate run: four covered plates a level, a reward box with what
// the run has collected, the ladder of 40 levels and Exit. A reward moves
// into the box and deals the next level; the empty plate opens the fail
// popup; after level 40 the win popup opens.
class PickPlate_PAPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(PickPlate_PAPopup);
    bool init() override;
    void createPopup() override;
    void resetPlates(bool continueRun);
    void plateOpenEffect(int plate);
    void rewardAddEffect(int giftCode, int amount, int plate);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    static constexpr int kResultZ = 1000;

    MSSprite* plate(int i) const { return plates[i]; }
    MSSprite* lid(int i) const { return lids[i]; }
    // The gift under plate i (kPickPlateEmpty for the empty plate) and its amount.
    int plateGift(int i) const { return rewards[i] ? rewards[i]->getTag() : 0; }
    int plateAmount(int i) const { return amounts[i] ? amounts[i]->getTag() : 0; }
    SC9Sprite* getExitButton() const { return exitButton; }
    engine::Layer* content() const { return layer; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* exitButton = nullptr;
    std::array<MSSprite*, 4> plates{};
    std::array<MSSprite*, 4> lids{};
    std::array<MSSprite*, 4> rewards{};
    std::array<MSSprite*, 4> glows{};
    std::array<MSSprite*, 4> badges{};
    std::array<engine::Label*, 4> amounts{};
    std::vector<int> giftPool;
    engine::ScrollView* rewardBox = nullptr;
    std::vector<MSSprite*> boxSlots;
    std::vector<engine::Label*> boxCounters;
    engine::ScrollView* ladder = nullptr;
    std::vector<MSSprite*> thumbs;
    std::array<MSSprite*, 2> arrows{};
};

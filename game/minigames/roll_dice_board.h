#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "events/event_gifts.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

// The roll-the-dice board: a ring of 24 squares, a Roll button that costs 10
// tokens, two dice, the player's marker, the key counter and, once the four
// keys are collected, a chest of five rewards that resets the board.
class RollDicePAPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(RollDicePAPopup);
    bool init() override;
    void createPopup() override;
    void valueSet();
    void SetupRewards(bool animate);
    // Rolls: the tokens, the move and the landing square's reward in one
    // commit, then the dice and the walk show them.
    void DiceEffect();
    // Shows what the roll's landing square gave (credited by the roll).
    void RewardCollectEffect(int square);
    void checkRDKeysCollected();
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    static std::string GetRewardImg(int giftCode);

    SC9Sprite* getRollButton() const { return roll; }
    SC9Sprite* getCollectButton() const { return collect; }
    MSSprite* getBackButton() const { return back; }
    MSSprite* squareSprite(int square) const { return squares[square - 1]; }
    bool chestShown() const;
    const GiftList& chestRewards() const { return chest; }
    // The dice of the last roll (for a test to follow the walk).
    std::array<int, 2> lastRoll() const { return dice; }

private:
    // What a roll's landing square gave: its picture's tag, and the gift
    // credited (code 0: none).
    struct Landing {
        int square = 0;
        int tag = 0;
        Gift gift{0, 0};
    };
    // Credits the square's reward and marks it taken, staged for the roll's commit.
    Landing grantSquare(int square);

    void showHint();
    void hideHint();
    void refreshKeys();
    void collectChest();
    // The chest opens and its five rewards fly out to their places.
    void completeRewardAction();
    void addMarkerAvatar();

    MSSprite* centre = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* back = nullptr;
    MSSprite* info = nullptr;
    SC9Sprite* roll = nullptr;
    engine::Label* tokens = nullptr;
    engine::Label* keyLabel = nullptr;
    engine::Node* keyBar = nullptr;
    MSSprite* marker = nullptr;
    std::array<MSSprite*, 2> diceSprites{};
    std::array<int, 2> dice{};
    Landing landing;
    std::array<MSSprite*, 24> squares{};
    std::array<engine::Label*, 24> labels{};
    engine::Layer* hint = nullptr;
    std::array<MSSprite*, 4> hintPictures{};
    std::array<MSSprite*, 3> hintArrows{};
    MSSprite* keyIcon = nullptr;
    engine::ParticleSystem* keyMerge = nullptr;
    engine::Layer* chestLayer = nullptr;
    engine::SkeletonAnimation* chestBox = nullptr;
    engine::ParticleSystem* boxOpen = nullptr;
    SC9Sprite* collect = nullptr;
    std::vector<MSSprite*> chestSlots;
    GiftList chest;
};

/*
 * The board for the signature-dish event: it holds the pieces of one screen and lets other code
 * reach them by ingredient number. Ingredients count from 1 in the public accessors and from 0 in
 * the arrays, so the accessors subtract one. The pointers start null, so an accessor returns null
 * for a piece that has not been built yet. The welcome panel has its own close and start buttons,
 * and welcomeShowing tells whether that panel is up.
 */
#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "events/signature_dish.h"

// The signature-dish board (popup 1253): the time left, four ingredient cards
// with their progress, the plate and Cook. Placing a full ingredient and
// cooking the dish each record their step and credit their gift box in the
// tap; the gift box shows half a second later.
class SignatureDish_Popup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(SignatureDish_Popup);
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void update(float) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    // The ingredient must lie from 1 to kSignatureIngredients, since the range is left to the
    // caller: card(1) reads cards[0]. findButton, findTag and ingredientGift keep the same rule.
    MSSprite* card(int ingredient) const { return cards[ingredient - 1]; }
    SC9Sprite* getCookButton() const { return cook; }
    MSSprite* getInfoButton() const { return info; }
    // Also false while no welcome layer exists, so callers need not test for one first.
    bool welcomeShowing() const { return welcome && welcome->isVisible(); }
    SC9Sprite* getWelcomeStart() const { return welcomeStart; }
    MSSprite* getWelcomeClose() const { return welcomeClose; }
    engine::Label* timeLabel() const { return time; }
    MSSprite* findButton(int ingredient) const { return finds[ingredient - 1]; }
    MSSprite* findTag(int ingredient) const { return tags[ingredient - 1]; }
    MSSprite* ingredientGift(int ingredient) const { return gifts[ingredient - 1]; }

private:
    void showCard(int ingredient);
    void addFindButton(int ingredient);
    void showFindTag(int ingredient);
    void addStove();
    void showCook();
    void placeIngredient(int ingredient);
    void cookDish();
    void createHintLayer();
    void showHintDesc();
    bool welcomeTap();

    MSSprite* backdrop = nullptr;
    engine::Layer* play = nullptr;
    MSSprite* close = nullptr;
    MSSprite* info = nullptr;
    engine::Label* time = nullptr;
    // cards, gifts, finds and tags share one index per ingredient: ingredient 2 has its card,
    // gift, find button and tag at index 1.
    std::array<MSSprite*, kSignatureIngredients> cards{};
    std::array<engine::Label*, kSignatureIngredients> counters{};
    std::array<engine::ProgressTimer*, kSignatureIngredients> bars{};
    std::array<MSSprite*, kSignatureIngredients> ticks{};
    std::array<MSSprite*, kSignatureIngredients> gifts{};
    std::array<MSSprite*, kSignatureIngredients> finds{};
    std::array<MSSprite*, kSignatureIngredients> tags{};
    MSSprite* cookGift = nullptr;
    std::array<MSSprite*, 5> plateLayers{};
    SC9Sprite* cook = nullptr;
    engine::Layer* welcome = nullptr;
    MSSprite* welcomeClose = nullptr;
    SC9Sprite* welcomeStart = nullptr;
    engine::Label* welcomeTitle = nullptr;
    engine::Label* welcomeDesc = nullptr;
    MSSprite* welcomeHeader = nullptr;
};

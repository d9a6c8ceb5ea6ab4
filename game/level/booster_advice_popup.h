#pragma once

#include "core/boosters.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Finding level hard?": offered on the level select after a failed level
// with the booster the level record recommends. Its one button uses an owned
// booster or buys one for 35 diamonds, then hands it to the level select's
// start-booster slots.
class BoosterAdvicePopup : public PopupBase {
public:
    static constexpr int kPrice = 35;
    static constexpr int kFallbackBooster = kBoosterNoBurning;

    ENGINE_CREATE_FUNC(BoosterAdvicePopup);
    static engine::Scene* createScene();
    bool init() override;

    void CHCreatePopup();
    void CHPopupEnter();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    int getBooster() const { return booster; }
    engine::Layer* getPopupLayer() const { return popupLayer; }
    SC9Sprite* getBuyButton() const { return buyButton; }
    MSSprite* getCloseButton() const { return closeButton; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    MSSprite* getDiamondIcon() const { return diamondIcon; }

private:
    void runThen(void (BoosterAdvicePopup::*step)());
    void takeIt();
    void close();

    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* boosterPicture = nullptr;
    SC9Sprite* buyButton = nullptr;
    engine::Label* textLabel = nullptr;
    int booster = 0;
    MSSprite* closeButton = nullptr;
    engine::Label* priceLabel = nullptr;
    MSSprite* diamondIcon = nullptr;
};

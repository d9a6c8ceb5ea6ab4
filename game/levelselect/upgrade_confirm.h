#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// Asks before a kitchen upgrade is bought: the item the level record names
// (GLV::getUpgradeItem, set by the level select before it opens this), its
// next level and the price. Buying refreshes the level select's kitchen tab;
// too little money shows an alert whose OK opens the shop.
class UpgradeConfirm : public PopupBase {
public:
    ENGINE_CREATE_FUNC(UpgradeConfirm);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    int getItem() const { return item; }
    SC9Sprite* getBuyButton() const { return buyButton; }
    MSSprite* getCloseButton() const { return closeButton; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Layer* getPopupLayer() const { return popupLayer; }

private:
    void buyAction();
    void closeAction();
    void press(engine::Node* button, void (UpgradeConfirm::*action)());

    int truck = 0;
    int item = 0;
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* picture = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    SC9Sprite* buyButton = nullptr;
    engine::Label* priceLabel = nullptr;
    MSSprite* closeButton = nullptr;
};

// Opens the upgrade question over the level select at z with tag; the item
// is the one the level select set as its upgrade item.
UpgradeConfirm* openUpgradeConfirm(engine::Node* levelSelect, int z, int tag);

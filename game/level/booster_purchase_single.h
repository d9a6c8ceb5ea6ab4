#pragma once

#include "core/common_cd_panel.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The in-level "Out Of Booster" popup the booster bar opens on an empty
// serve-all or serve-one button (tag 1242 on the bar, level paused). Every
// tap on buy takes one booster for 33 diamonds; closing resumes the level.
class BoosterPurchaseSingle : public PopupBase {
public:
    static constexpr int kPrice = 33;
    static constexpr int kAlertTag = popupTag(PopupId::Alert);

    ENGINE_CREATE_FUNC(BoosterPurchaseSingle);
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    void createPopup() override;
    void PopupEnter() override;
    void setwhichBooster(int id);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    int getBooster() const { return booster; }
    engine::Layer* getPopupLayer() const { return popupLayer; }
    SC9Sprite* getBuyButton() const { return buyButton; }
    MSSprite* getCloseButton() const { return closeButton; }
    MSSprite* getBoosterPicture() const { return boosterPicture; }
    engine::Label* getDescription() const { return description; }
    engine::Label* getBalanceLabel() const { return balanceLabel; }
    engine::Label* getOwnedLabel() const { return ownedLabel; }

private:
    void buy();
    void close();

    CommonCDPanel* cdPanel = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* buyButton = nullptr;
    engine::Label* description = nullptr;
    MSSprite* character = nullptr;
    MSSprite* box = nullptr;
    MSSprite* boosterPicture = nullptr;
    engine::Label* ownedLabel = nullptr;
    engine::Label* gemsLabel = nullptr;
    engine::Label* balanceLabel = nullptr;
    MSSprite* diamondIcon = nullptr;
    int booster = 0;
};

// Opens the purchase of one booster over the level bar at z with tag.
BoosterPurchaseSingle* openBoosterPurchase(engine::Node* bar, int z, int tag, int booster);

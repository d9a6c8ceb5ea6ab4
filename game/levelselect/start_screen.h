#pragma once

#include <array>
#include <vector>

#include "core/boosters.h"
#include "core/hint_ids.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// Tags and z-orders of what the level select puts on itself.
constexpr int kLevelSelectZ = 1000;  // on the hub bar
constexpr int kBoosterAdviceZ = 1000;
constexpr int kShopOverLevelSelectZ = 99999;
constexpr int kShopOverLevelSelectTag = popupTag(PopupId::Shop);
constexpr int kFindJobZ = 10000;
constexpr int kFindJobTag = 1235;
constexpr int kLevelLoadingZ = 100000;
constexpr int kLevelLoadingTag = 1237;
constexpr int kUpgradeConfirmZ = 10000;
constexpr int kUpgradeConfirmTag = 1236;

// A start booster marked chosen is drawn at 254 instead of 255.
constexpr int kChosenOpacity = 254;

// The level-select popup of RunningTruck: the truck's levels with their
// tiers, keys, hard and extra-shift marks on the left; the chosen level's
// goals, the three start boosters and Play on the right; a kitchen tab that
// sells item upgrades. Opening it collects the keys earned since it was last
// open, which may unlock the next truck or finish this one.
class StartScreen : public PopupBase {
public:
    // Start-booster slots, left to right, and the hub tour identity of each.
    static constexpr std::array<int, 3> kStartBoosters{kBoosterNoBurning, kBoosterInstantCooking,
                                                       kBoosterDoubleCoins};
    static constexpr std::array<int, 3> kStartBoosterHints{
        hint::kStartNoBurning, hint::kStartInstantCooking, hint::kStartDoubleCoins};
    static constexpr int kLevelsTab = 0;
    static constexpr int kKitchenTab = 1;

    ENGINE_CREATE_FUNC(StartScreen);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    // The entry animation; PopupEntryEffect runs at its end.
    void PopupEnter() override;
    // End of the entry: offers the booster advice after a failed level.
    void PopupEntryEffect();

    // Toggles the start booster the level record recommends (the shop when
    // none is owned).
    void BoostCallback();
    void RefreshBooster();
    void ChangeUpgradeBenefits();
    void EnableTab(int tab);
    int getCurrentTab() const { return currentTab; }

    // The level buttons and their layout; chooseLevel gives them their state.
    void createLevelBTNs();
    // The chosen level's title, goals and key, and the advice it gets.
    void RefreshLevelRightSide();
    void LevelThumbPressed(int level);
    void FindLatestLevel();
    // The kitchen tab's upgrade button: names the item, then asks to confirm.
    void UpgradeBTNAction();
    void SelectUpgradeItem(int item);
    // Collects the keys earned since the last visit; may unlock or finish a truck.
    void CollectPendingKeys();
    // Play: a heart or unlimited hearts, else the heart shop.
    void PlayBTNAction();
    // Closes the popup and refreshes the map's key counters.
    void CloseBTNAction();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // What tests and the hub tour look at.
    int getChosenLevel() const { return chosenLevel; }
    int getChosenTier() const { return chosenTier; }
    const std::vector<int>& getChosenBoosters() const { return chosenBoosters; }
    MSSprite* getLevelButton(int level) const;
    MSSprite* getBoosterSlot(int slot) const { return boosterSlots[slot]; }
    SC9Sprite* getPlayButton() const { return playButton; }
    SC9Sprite* getUpgradeButton() const { return upgradeButton; }
    SC9Sprite* getFindJobButton() const { return findJobButton; }
    MSSprite* getCloseButton() const { return closeButton; }
    SC9Sprite* getTabButton(int tab) const { return tabButtons[tab]; }
    engine::Label* getLevelTitle() const { return levelTitle; }
    engine::Label* getUpgradePriceLabel() const { return upgradePrice; }
    int getUpgradeItem() const { return upgradeItem; }
    engine::Layer* getPopupLayer() const { return popupLayer; }

private:
    void chooseLevel(int level);
    void toggleBoosterSlot(int slot);
    void tapBoosterSlot(int slot);
    void startChosenLevel();
    void openFindJob();
    void onEnter() override;
    void buildBoosterSlots();
    void buildKitchenTab();
    void addLevelButton(int level);
    void layoutLevelList();
    void scrollLevelListTo(int level);
    void refreshLevelButton(MSSprite* button);
    void reportHint(int identity);
    // Wait, act: the button sequences of the popup.
    void press(engine::Node* button, float delay, void (StartScreen::*action)());
    bool tapLevelList();
    bool tapKitchenItems();
    engine::Node* hubBar() const { return getParent(); }

    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* closeButton = nullptr;
    std::array<SC9Sprite*, 2> tabButtons{};
    engine::Node* levelsPage = nullptr;
    engine::Node* kitchenPage = nullptr;
    engine::Node* levelList = nullptr;
    std::vector<MSSprite*> levelButtons;
    SC9Sprite* findJobButton = nullptr;
    engine::Label* levelTitle = nullptr;
    std::vector<engine::Label*> goalLabels;
    MSSprite* levelKey = nullptr;
    std::array<MSSprite*, 3> boosterSlots{};
    SC9Sprite* playButton = nullptr;
    std::vector<MSSprite*> itemButtons;
    MSSprite* itemPicture = nullptr;
    engine::Label* itemName = nullptr;
    engine::Label* itemLevel = nullptr;
    engine::Label* upgradePrice = nullptr;
    SC9Sprite* upgradeButton = nullptr;

    int currentTab = kLevelsTab;
    int chosenLevel = 1;
    int chosenTier = 1;
    int upgradeItem = -1;
    std::vector<int> chosenBoosters;
    float listScroll = 0;
    engine::Vec2 touchStart;
    bool dragged = false;
    bool starting = false;
    bool keysCollected = false;
};

/*
 * Runs the level select popup of the truck in RunningTruck, with a page for levels and one for
 * kitchen upgrades. init builds the nodes, then chooseLevel writes the choice into shared globals
 * from which the title and goals are refreshed. onTouchesEnded sorts the taps, and press delays a
 * button's action on popupLayer, whose running actions in turn hold back further taps. Play goes
 * through canStartLevel to startChosenLevel, which applies the start and swaps the scene. Several
 * calls to other screens go through levelSelectHooks.
 */
#include "levelselect/start_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/goals.h"
#include "core/hint_ids.h"
#include "core/item.h"
#include "core/labels.h"
#include "core/level_numbers.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/truck_dispatch.h"
#include "core/worlds.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/staged_build.h"
#include "level/customer_layer.h"
#include "level/level_rules.h"
#include "levelselect/desc_tag.h"
#include "levelselect/kitchen_upgrade.h"
#include "levelselect/level_select_hooks.h"
#include "levelselect/truck_scene_registry.h"
#include "levelselect/upgrade_confirm.h"
#include "online/data_save.h"
#include "worldmap/loading_screen.h"
#include "worldmap/world_redirect.h"

namespace {

using engine::Vec2;

// The start boosters and Play sit where the hub tour points.
constexpr std::array<float, 3> kBoosterSlotX{697, 785, 877};
constexpr float kBoosterSlotY = 191;
const Vec2 kPlayPosition(786, 94);

// The level list: a grid that drags up and down inside its window.
constexpr int kListColumns = 4;
constexpr float kListLeft = 150;
constexpr float kListTop = 455;
constexpr float kListStep = 112;
// A button is shown while its y lies from 150 to 480. At a row step of 112 that fits three rows:
// 455, 343 and 231 before any scrolling.
constexpr float kListWindowTop = 480;
constexpr float kListWindowBottom = 150;
// A finger that has moved no more than this still counts as a tap.
constexpr float kDragThreshold = 10;

constexpr int kMaxGoalLines = 4;
constexpr int kGoalsWithoutTarget[] = {kGoalNoDustbin, kGoalLoseNone, kGoalNoBurn};
constexpr float kPlayDelay = 0.2f;
constexpr float kFindJobDelay = 0.3f;
constexpr float kSceneSwapDelay = 1.0f;
constexpr float kEntryTime = 0.5f;
const Vec2 kKeyCounterPoint(140, 606);

std::string goalLine(int type, int value) {
    const std::string name = MultiLanguage(getGoalName(type));
    for (int bare : kGoalsWithoutTarget)
        if (bare == type) return name;
    return name + " " + std::to_string(value);
}

// A truck found in none of the worlds 1 to 10 falls back to world 1.
int worldOfTruck(int truck) {
    for (int world = 1; world <= 10; ++world) {
        const std::vector<int> trucks = getWorldTruckList(world);
        if (std::find(trucks.begin(), trucks.end(), truck) != trucks.end()) return world;
    }
    return 1;
}

engine::Label* buttonLabel(engine::Node* button, const std::string& text, int size) {
    const engine::Size box = button->getContentSize();
    engine::Label* label =
        createLabelTTF(button, text, style::kTitleFont, size, Vec2(box.width - 30, box.height - 20),
                       Vec2(box.width / 2, box.height / 2 - 2), engine::Color4B::WHITE, 0);
    if (label) label->enableOutline(style::kGreenButtonOutline, 2);
    return label;
}

// The name is how the refresh methods find the picture again later.
MSSprite* childSprite(engine::Node* parent, const std::string& picture, const Vec2& at,
                      const std::string& name) {
    MSSprite* sprite = createTPSprite(parent, picture, at, 2);
    if (sprite) sprite->setName(name);
    return sprite;
}

}  // namespace

engine::Scene* StartScreen::createScene() { return createPopupScene<StartScreen>(); }

bool StartScreen::init() {
    if (!PopupBase::init("StartScreen")) return false;
    // Fresh item ranges and a clean level record for this visit.
    CMNCfgOnLevelScreen(RunningTruck, true);
    // At least 1, since std::clamp needs its upper bound not below the lower.
    const int levels = std::max(1, getTruckLevels(RunningTruck));
    // The newest open level, at its next tier. Only a tour that leads the
    // player to a given level opens on the level it chose.
    int level = std::clamp(getReachLevelLocal(RunningTruck), 1, levels);
    // WhichLevel is a global number; localLevelOf turns it into this truck's own, and one outside
    // 1 to levels is ignored.
    const int asked = localLevelOf(RunningTruck, WhichLevel);
    if (isHintAvailable && asked >= 1 && asked <= levels) level = asked;
    chosenLevel = level;

    dim = addPopupDim(this);
    createPopup();
    // The order matters: chooseLevel refreshes labels and buttons that createPopup made, and
    // EnableTab and PopupEnter use its pages.
    chooseLevel(chosenLevel);
    scrollLevelListTo(chosenLevel);
    EnableTab(kLevelsTab);
    PopupEnter();
    return true;
}

void StartScreen::onEnter() {
    PopupBase::onEnter();
    // Keys are collected once the popup stands on the hub bar, so the map
    // below can celebrate a truck they unlock.
    if (keysCollected) return;
    // Set before collecting, so a later onEnter of the same popup does not collect and celebrate
    // again.
    keysCollected = true;
    CollectPendingKeys();
}

void StartScreen::createPopup() {
    popupLayer = engine::Layer::create();
    addChild(popupLayer);

    panel = createPopupPanel(popupLayer, Vec2(568, 330), engine::Size(1000, 560));
    createLabelTTF(popupLayer, getTruckName(RunningTruck), style::kTitleFont, 44, Vec2(400, 50),
                   Vec2(568, 585), style::kPopupText, 0);
    closeButton = createCloseButton(popupLayer, Vec2(1045, 580), 5);

    const char* tabNames[] = {"LEVELS", "KITCHEN"};
    for (int tab = 0; tab < 2; ++tab) {
        tabButtons[tab] =
            createSC9Sprite(popupLayer, "Sc9Pop_GreenBTN.png", Vec2(260 + 180 * tab, 530), 5);
        tabButtons[tab]->setScale9PrefSize(engine::Size(170, 55), 0, 0, 0, 0);
        buttonLabel(tabButtons[tab], tabNames[tab], 28);
    }

    levelsPage = engine::Node::create();
    popupLayer->addChild(levelsPage, 1);
    levelList = engine::Node::create();
    levelsPage->addChild(levelList);
    createLevelBTNs();
    findJobButton = createSC9Sprite(levelsPage, "Sc9Pop_GreenBTN.png", Vec2(318, 94), 3);
    findJobButton->setScale9PrefSize(engine::Size(240, 60), 0, 0, 0, 0);
    buttonLabel(findJobButton, "Find Extra job", 26);

    levelTitle = createLabelTTF(levelsPage, "LEVEL", style::kTitleFont, 40, Vec2(360, 50),
                                Vec2(786, 470), style::kPopupText, 0);
    for (int i = 0; i < kMaxGoalLines; ++i)
        goalLabels.push_back(createLabelTTF(levelsPage, "", style::kTextFont, 30, Vec2(340, 36),
                                            Vec2(786, 420 - 40.0f * i), style::kPopupText, 0));
    levelKey = createTPSprite(levelsPage, "LS_Key.png", Vec2(960, 470), 3);
    buildBoosterSlots();
    playButton = createSC9Sprite(levelsPage, "Sc9Pop_GreenBTN.png", kPlayPosition, 3);
    playButton->setScale9PrefSize(engine::Size(220, 75), 0, 0, 0, 0);
    playButton->setIdentity(hint::kLevelSelectPlay);
    buttonLabel(playButton, "PLAY", 40);

    kitchenPage = engine::Node::create();
    popupLayer->addChild(kitchenPage, 1);
    buildKitchenTab();
}

// Each slot carries its booster id as tag, its hint identity and its place as index. The Count and
// Tick children share one corner, and RefreshBooster shows at most one of them.
void StartScreen::buildBoosterSlots() {
    for (int slot = 0; slot < 3; ++slot) {
        const int id = kStartBoosters[slot];
        MSSprite* sprite = createTPSprite(levelsPage, getBoosterImage_UI(id, false),
                                          Vec2(kBoosterSlotX[slot], kBoosterSlotY), 3);
        sprite->setTag(id);
        sprite->setIdentity(kStartBoosterHints[slot]);
        sprite->setIndex(slot);
        const engine::Size size = sprite->getContentSize();
        if (engine::Label* count =
                createLabelTTF(sprite, "0", style::kTextFont, 26, Vec2(36, 30),
                               Vec2(size.width - 12, 14), engine::Color4B(152, 45, 152, 255), 0))
            count->setName("Count");
        MSSprite* tick =
            childSprite(sprite, "LS_BoosterTik.png", Vec2(size.width - 12, 14), "Tick");
        tick->setVisible(false);
        boosterSlots[slot] = sprite;
    }
    RefreshBooster();
}

void StartScreen::buildKitchenTab() {
    itemButtons.clear();
    // A negative ItemStart and an ItemEnd past the item table are cut off here, so ids stay from 0
    // to kItemSlots - 1.
    for (int id = std::max(0, ItemStart); id <= ItemEnd && id < kItemSlots; ++id) {
        const int i = id - std::max(0, ItemStart);
        // Four to a row: the sixth item has i = 5, so column 1 and row 1, at x 262 and y 355.
        const Vec2 at(kListLeft + kListStep * (i % kListColumns),
                      kListTop - 100.0f * (i / kListColumns));
        MSSprite* button = createTPSprite(kitchenPage, getItemImageName(id, 1), at, 2);
        button->setIndex(id);
        button->setScale(0.8f);
        itemButtons.push_back(button);
    }
    itemName = createLabelTTF(kitchenPage, "", style::kTitleFont, 38, Vec2(360, 50), Vec2(786, 480),
                              style::kPopupText, 0);
    itemPicture = createTPSprite(kitchenPage, "EmptyDot.png", Vec2(786, 370), 2);
    itemLevel = createLabelTTF(kitchenPage, "", style::kTextFont, 32, Vec2(300, 40), Vec2(786, 270),
                               style::kPopupText, 0);
    upgradeButton = createSC9Sprite(kitchenPage, "Sc9Pop_GreenBTN.png", Vec2(786, 160), 3);
    upgradeButton->setScale9PrefSize(engine::Size(220, 75), 0, 0, 0, 0);
    upgradePrice = buttonLabel(upgradeButton, "UPGRADE", 36);
}

void StartScreen::createLevelBTNs() {
    // levelButtons holds plain pointers to these children, so both are emptied together.
    levelList->removeAllChildren();
    levelButtons.clear();
    const int levels = getTruckLevels(RunningTruck);
    for (int level = 1; level <= levels; ++level) addLevelButton(level);
    layoutLevelList();
}

// Index and tag both hold the level, counted from 1, while the grid place counts from 0. Level 6
// has i = 5 and stands in column 1, row 1, at (262, 343).
void StartScreen::addLevelButton(int level) {
    const int i = level - 1;
    const Vec2 at(kListLeft + kListStep * (i % kListColumns),
                  kListTop - kListStep * (i / kListColumns));
    MSSprite* button = createTPSprite(levelList, "LS_LevelBTN.png", at, 1);
    button->setIndex(level);
    button->setTag(level);
    const engine::Size size = button->getContentSize();
    createLabelTTF(button, std::to_string(level), style::kTitleFont, 34, Vec2(60, 40),
                   Vec2(size.width / 2, size.height / 2 + 6), engine::Color4B::WHITE, 0);
    for (int tier = 1; tier <= kTopTier; ++tier) {
        // Centred on the second star: tiers 1, 2 and 3 stand at -24, 0 and +24 from the middle.
        MSSprite* star =
            childSprite(button, "LS_StarEmpty.png", Vec2(size.width / 2 + 24.0f * (tier - 2), 12),
                        "Star" + std::to_string(tier));
        star->setTag(tier);
    }
    childSprite(button, "LS_KeyEmpty.png", Vec2(size.width - 10, size.height - 10), "Key");
    childSprite(button, "LS_HardLevel.png", Vec2(10, size.height - 10), "HardLevel");
    childSprite(button, "LS_ExtraShift.png", Vec2(size.width / 2, size.height - 6), "ExtraShift");
    // Its state (lock, stars, key, scale) comes with the chosen level's
    // refresh of every button, which follows the list's build.
    levelButtons.push_back(button);
}

// Brings one button in line with the truck's progress and chosenLevel, so chosenLevel must be set
// before it runs. Pictures are found by the names addLevelButton gave them, and one that is absent
// is skipped.
void StartScreen::refreshLevelButton(MSSprite* button) {
    const int truck = RunningTruck;
    const int level = button->getIndex();
    const bool open = isLevelOpen(truck, level);
    button->setTexture(open ? "LS_LevelBTN.png" : "LS_LevelBTNLock.png");
    button->setName(open ? "" : "Lock");
    button->setScale(level == chosenLevel ? 1.1f : 1.0f);
    const int tiers = getTruckSubLevel(truck, level);
    for (int tier = 1; tier <= kTopTier; ++tier)
        if (auto* star =
                dynamic_cast<MSSprite*>(button->getChildByName("Star" + std::to_string(tier))))
            star->setTexture(tier <= tiers ? "LS_Star.png" : "LS_StarEmpty.png");
    if (auto* key = dynamic_cast<MSSprite*>(button->getChildByName("Key")))
        key->setTexture(isLevelKeyCollected(truck, level) ? "LS_Key.png" : "LS_KeyEmpty.png");
    if (engine::Node* hard = button->getChildByName("HardLevel"))
        hard->setVisible(isHardLevel(truck, level));
    if (engine::Node* extra = button->getChildByName("ExtraShift"))
        extra->setVisible(isExtraShiftOpen(truck, level));
}

// Buttons are stored in level order, so level 1 is at index 0; a level outside the list gives
// null.
MSSprite* StartScreen::getLevelButton(int level) const {
    if (level < 1 || level > static_cast<int>(levelButtons.size())) return nullptr;
    return levelButtons[level - 1];
}

void StartScreen::layoutLevelList() {
    // Rounds up to whole rows: 40 levels make (40 + 3) / 4 = 10 rows, 41 make 11.
    const int rows = (static_cast<int>(levelButtons.size()) + kListColumns - 1) / kListColumns;
    // How far the list may be pushed up. Ten rows give 1120 - 330 - 56 = 734, which lifts the last
    // row from y -553 to 181, just inside the window. A list of three rows comes out negative and
    // is held at 0, so it does not scroll.
    const float maxScroll =
        std::max(0.0f, rows * kListStep - (kListWindowTop - kListWindowBottom) - kListStep / 2);
    listScroll = std::clamp(listScroll, 0.0f, maxScroll);
    levelList->setPosition(0, listScroll);
    // Rows outside the window are hidden, so they neither draw nor take taps.
    for (MSSprite* button : levelButtons) {
        const float y = button->getPositionY() + listScroll;
        button->setVisible(y <= kListWindowTop && y >= kListWindowBottom);
    }
}

// Places the level's row second from the top when the list is long enough: level 14 is in row 3,
// so the scroll is 224 and the row lands at 343. For the first row the value is -112, and
// layoutLevelList clamps it to 0.
void StartScreen::scrollLevelListTo(int level) {
    const int row = (level - 1) / kListColumns;
    listScroll = row * kListStep - kListStep;
    layoutLevelList();
}

// Makes a level the current one here and in the shared globals. RefreshLevelRightSide reads
// WhichLevel, WhichSubLevel and IsExtraShiftEnable, so all three are set before it. Every button
// is refreshed because the old choice has to shrink as the new one grows.
void StartScreen::chooseLevel(int level) {
    const int truck = RunningTruck;
    chosenLevel = level;
    chosenTier = nextTierOf(truck, level);
    IsExtraShiftEnable = isExtraShiftOpen(truck, level);
    WhichLevel = globalLevelOf(truck, level);
    WhichSubLevel = chosenTier;
    RefreshLevelRightSide();
    for (MSSprite* button : levelButtons) refreshLevelButton(button);
}

void StartScreen::RefreshLevelRightSide() {
    // The goals read below belong to the level and tier given here, so this call comes first.
    CMNSetLevelTarget(WhichLevel, WhichSubLevel);
    if (levelTitle) {
        char text[64];
        // The caption names the level as its thumb does, by its number in
        // this truck: the global number runs on through every truck before.
        const std::string word = MultiLanguage("LEVEL");
        if (IsExtraShiftEnable)
            std::snprintf(text, sizeof text, "%s %d", word.c_str(), chosenLevel);
        else
            std::snprintf(text, sizeof text, "%s %d-%d", word.c_str(), chosenLevel, WhichSubLevel);
        levelTitle->setString(text);
    }
    for (int i = 0; i < static_cast<int>(goalLabels.size()); ++i) {
        if (!goalLabels[i]) continue;
        // Unused lines are blanked so they do not keep the goal of the level shown before. Goals
        // past the fourth have no line, and a missing value is taken as 0.
        const bool shown = i < static_cast<int>(LevelGoalType.size());
        const int value = i < static_cast<int>(LevelGoalValue.size()) ? LevelGoalValue[i] : 0;
        goalLabels[i]->setString(shown ? goalLine(LevelGoalType[i], value) : "");
    }
    // The key shows on the tier that earns it, until it is collected.
    if (levelKey)
        levelKey->setVisible(CMNGetKeyIndex(chosenLevel, RunningTruck) == chosenTier - 1 &&
                             !isLevelKeyCollected(RunningTruck, chosenLevel));
    // PopupEntryEffect and BoostCallback read this recommendation back, so it has to follow every
    // change of goals.
    GLV::getInstance()->setRecomBoost(recommendBooster(LevelGoalType, getReachLevelGlobal()));
}

void StartScreen::PopupEnter() {
    using namespace engine;
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(levelsPage, 0.2f);
    PopupJellyEffect(kitchenPage, 0.2f);
    PopupJellyEffect(closeButton, 0.3f);
    // Taps wait for the entry; its end offers the advice.
    popupLayer->runAction(Sequence::create(DelayTime::create(kEntryTime),
                                           CallFunc::create([this] { PopupEntryEffect(); })));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Offers the booster advice after a failed level, provided there are at least three goals and a
// booster is recommended; -1 stands for no recommendation. With no hint on screen the flag is
// cleared either way, so a failure leads to one offer at most.
void StartScreen::PopupEntryEffect() {
    // A hint on screen keeps the flag for a later visit.
    if (isHintAvailable) return;
    if (store::getBool(keys::kIsLevelFail) && LevelGoalType.size() >= 3 &&
        GLV::getInstance()->getRecomBoost() != -1) {
        if (engine::Node* advice = levelSelectHooks().createBoosterAdvicePopup())
            addChild(advice, kBoosterAdviceZ);
    }
    store::setBool(keys::kIsLevelFail, false);
}

// Each key collected now flies from its button. Unlocking the next truck and the finished-truck
// popup are checked only when there was at least one key.
void StartScreen::CollectPendingKeys() {
    const int truck = RunningTruck;
    const std::vector<int> collected = collectEarnedKeys(truck);
    if (collected.empty()) return;
    using namespace engine;
    for (int level : collected) {
        MSSprite* button = getLevelButton(level);
        if (button) refreshLevelButton(button);
        // The key flies from its level to the hub bar's key counter.
        const Vec2 from =
            button ? convertToNodeSpace(button->convertToWorldSpaceAR(Vec2())) : Vec2(568, 320);
        MSSprite* key = createTPSprite(this, "LS_Key.png", from, 50);
        key->setName("FlyingKey");
        key->runAction(Sequence::create(MoveTo::create(0.6f, kKeyCounterPoint),
                                        RemoveSelf::create(), nullptr));
    }
    Node* bar = hubBar();
    // Waits 0.6 s, the keys' flight time, so the counter changes as they arrive. The two times
    // must stay equal.
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([bar] {
                                   levelSelectHooks().changeTotalKeyLabel(bar);
                               })));
    // A result of 0 means nothing was unlocked. The map is the hub bar's parent, the popup's
    // grandparent.
    if (const int unlocked = unlockNextTruckIfEarned(truck))
        levelSelectHooks().activeTruckAnimation(bar ? bar->getParent() : nullptr, unlocked);
    if (isTruckKeysComplete(truck)) levelSelectHooks().showQorCongratsPopup(this, truck);
    RefreshLevelRightSide();
}

// A slot counts as chosen by its opacity alone, which toggleBoosterSlot sets before calling here.
// A slot is locked while its unlock level is above the global level reached, and its name Lock is
// what the tap code tests.
void StartScreen::RefreshBooster() {
    const int reach = getReachLevelGlobal();
    for (int slot = 0; slot < 3; ++slot) {
        MSSprite* sprite = boosterSlots[slot];
        if (!sprite) continue;
        const int id = kStartBoosters[slot];
        const bool locked = getBoostUnlockLevel(id) > reach;
        const bool chosen = sprite->getOpacity() == kChosenOpacity;
        sprite->setTexture(locked ? "Boost_PALock.png" : getBoosterImage_UI(id, false));
        sprite->setName(locked ? "Lock" : "");
        const int count = getBoosterCount(id);
        if (auto* label = dynamic_cast<engine::Label*>(sprite->getChildByName("Count"))) {
            label->setString(count > 0 ? std::to_string(count) : "+");
            label->setVisible(!locked && !chosen);
        }
        if (engine::Node* tick = sprite->getChildByName("Tick")) tick->setVisible(chosen);
    }
}

// Changes chosenBoosters and the opacity together, as the list goes to applyLevelStart and the
// opacity drives the display. With none in stock nothing is chosen and the shop opens on tab 1,
// the boosters.
void StartScreen::toggleBoosterSlot(int slot) {
    MSSprite* sprite = boosterSlots[slot];
    const int id = kStartBoosters[slot];
    if (getBoosterCount(id) < 1) {
        levelSelectHooks().openShop(this, 1);
        return;
    }
    auto it = std::find(chosenBoosters.begin(), chosenBoosters.end(), id);
    if (it == chosenBoosters.end()) {
        chosenBoosters.push_back(id);
        sprite->setOpacity(kChosenOpacity);
    } else {
        chosenBoosters.erase(it);
        sprite->setOpacity(255);
    }
    RefreshBooster();
}

// Reached from the booster advice through handAdvisedBooster. A locked slot is passed over, and
// the booster must be one of the three start boosters.
void StartScreen::BoostCallback() {
    const int id = GLV::getInstance()->getRecomBoost();
    for (int slot = 0; slot < 3; ++slot)
        if (kStartBoosters[slot] == id && boosterSlots[slot]->getName() != "Lock")
            toggleBoosterSlot(slot);
}

// A locked slot only explains when it opens and reports no hint, so the tour is not told of the
// tap.
void StartScreen::tapBoosterSlot(int slot) {
    MSSprite* sprite = boosterSlots[slot];
    TapEffect(sprite);
    Sound_CommonTap();
    if (sprite->getName() == "Lock") {
        const engine::Size size = sprite->getContentSize();
        showDescriptionTag(
            sprite,
            MultiLanguageWithNumber("Open at %d", getBoostUnlockLevel(kStartBoosters[slot])),
            Vec2(size.width / 2, size.height - 8), 0.5f);
        return;
    }
    toggleBoosterSlot(slot);
    reportHint(sprite->getIdentity());
}

void StartScreen::reportHint(int identity) {
    if (isHintAvailable && HintIdentity == identity)
        levelSelectHooks().hintCallback(hubBar(), identity);
}

// Any value but kKitchenTab means the levels page. The kitchen page is refreshed each time it
// opens, since its prices depend on coins and levels that may have changed.
void StartScreen::EnableTab(int tab) {
    currentTab = tab == kKitchenTab ? kKitchenTab : kLevelsTab;
    levelsPage->setVisible(currentTab == kLevelsTab);
    kitchenPage->setVisible(currentTab == kKitchenTab);
    for (int t = 0; t < 2; ++t)
        tabButtons[t]->setTexture(t == currentTab ? "Sc9Pop_GreenBTN.png" : "Sc9Pop_RedBTN.png");
    if (currentTab == kKitchenTab) ChangeUpgradeBenefits();
}

void StartScreen::SelectUpgradeItem(int item) {
    upgradeItem = item;
    ChangeUpgradeBenefits();
}

void StartScreen::ChangeUpgradeBenefits() {
    const int truck = RunningTruck;
    // With nothing selected yet, the first owned item in the list becomes the selection. If none
    // is owned, upgradeItem stays below 0, the texts are emptied and the upgrade button is hidden.
    for (MSSprite* button : itemButtons) {
        const bool owned = getItemLevel(truck, button->getIndex()) >= 1;
        button->setOpacity(owned ? 255 : 150);
        button->setName(owned ? "" : "Lock");
        if (upgradeItem < 0 && owned) upgradeItem = button->getIndex();
    }
    if (upgradeItem < 0) {
        itemName->setString("");
        itemLevel->setString("");
        upgradeButton->setVisible(false);
        return;
    }
    const UpgradeQuote quote = quoteUpgrade(truck, upgradeItem);
    itemName->setString(CMNGetItemName(upgradeItem));
    itemPicture->setTexture(getItemImageName(upgradeItem, 1));
    char text[64];
    std::snprintf(text, sizeof text, "%s %d/%d", MultiLanguage("Level").c_str(),
                  std::max(quote.level, 0), quote.topLevel);
    itemLevel->setString(text);
    upgradeButton->setVisible(true);
    // The button stays visible at the top level but reads MAX and is faded, as it is when the
    // player cannot pay.
    upgradePrice->setString(quote.upgradable ? std::to_string(quote.coinPrice)
                                             : MultiLanguage("MAX"));
    upgradeButton->setOpacity(quote.upgradable && quote.affordable ? 255 : 150);
}

void StartScreen::UpgradeBTNAction() {
    // Only upgradable is asked here, so the confirmation also opens for an item the player cannot
    // pay for yet; buyKitchenUpgrade makes its own check.
    if (upgradeItem < 0 || !quoteUpgrade(RunningTruck, upgradeItem).upgradable) return;
    if (getChildByTag(kUpgradeConfirmTag)) return;
    // The confirmation reads its item from the level record when it is made.
    GLV::getInstance()->setUpgradeItem(upgradeItem);
    openUpgradeConfirm(this, kUpgradeConfirmZ, kUpgradeConfirmTag);
}

// The first tap on an open level chooses it. A tap on the level already chosen brings up the
// extra-job notice, if that level still needs the previous key.
void StartScreen::LevelThumbPressed(int level) {
    const int truck = RunningTruck;
    if (!isLevelOpen(truck, level)) return;
    if (level == chosenLevel) {
        if (needsPreviousKey(truck, level)) openFindJob();
        return;
    }
    chooseLevel(level);
}

void StartScreen::openFindJob() {
    // The tag keeps a second notice from being stacked on the first. The hook may give null, and
    // then nothing opens.
    if (getChildByTag(kFindJobTag)) return;
    if (engine::Node* notice = levelSelectHooks().createFindJob())
        addChild(notice, kFindJobZ, kFindJobTag);
}

// Looks for a key still to be earned, in three steps. A level of this truck wins and is chosen.
// Failing that, if this is the last truck of TruckSequence the popup closes. Otherwise the first
// truck with status 1 that lacks a key is selected and its world opened.
void StartScreen::FindLatestLevel() {
    const int truck = RunningTruck;
    if (const int level = firstLevelWithoutKey(truck)) {
        chooseLevel(level);
        scrollLevelListTo(level);
        removeChildByTag(kFindJobTag);
        return;
    }
    if (!TruckSequence.empty() && TruckSequence.back() == truck) {
        removeFromParent();
        return;
    }
    for (int other : TruckSequence) {
        if (getTruckStatus(other) != 1 || firstLevelWithoutKey(other) == 0) continue;
        selectTruck(other);
        RedirectToWorld(worldOfTruck(other));
        return;
    }
    engine::log("FindLatestLevel: every unlocked truck has all its keys");
    removeChildByTag(kFindJobTag);
}

// starting is set once a start is under way and cleared if the scene fails to build, so a second
// Play in between does nothing.
void StartScreen::PlayBTNAction() {
    if (starting) return;
    if (!canStartLevel()) {
        levelSelectHooks().openHeartShop(this);
        return;
    }
    startChosenLevel();
}

void StartScreen::startChosenLevel() {
    // Check first, then take: a truck that cannot be played costs nothing.
    if (!hasTruckScene(RunningTruck)) {
        engine::log("Play: truck %d is not in the game yet", RunningTruck);
        return;
    }
    starting = true;
    isNavigateToLevelScreen = false;
    if (LoadingScreen* loading = LoadingScreen::create())
        addChild(loading, kLevelLoadingZ, kLevelLoadingTag);
    preloadCustomerFigures();
    // Copied, because the builder runs later, when RunningTruck could have changed.
    const int truck = RunningTruck;
    applyLevelStart(truck, chosenLevel, chosenTier, chosenBoosters);
    // The kitchen is built a part a frame under the overlay.
    engine::replaceSceneWhenBuilt(
        this, [truck] { return createTruckScene(truck); }, kSceneSwapDelay,
        [this] {
            // Nothing to play: the player stays on the level select.
            removeChildByTag(kLevelLoadingTag);
            starting = false;
        },
        "StartScreen.swapScene");
}

void StartScreen::CloseBTNAction() {
    levelSelectHooks().keyLabelChange();
    // What the player changed here (upgrades, boosters) follows to the cloud.
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    DataSave::SaveTruckData(RunningTruck);
    PopupExitEffectCommon(this, dim);
}

// Runs the action after the delay so the tap effect is seen first. While it waits, popupLayer has
// a running action and onTouchesEnded ignores taps, so a double tap acts once.
void StartScreen::press(engine::Node* button, float delay, void (StartScreen::*action)()) {
    using namespace engine;
    TapEffect(button);
    ButtonSound();
    popupLayer->runAction(Sequence::create(DelayTime::create(delay),
                                           CallFunc::create([this, action] { (this->*action)(); }),
                                           nullptr));
}

bool StartScreen::onTouchesBegan(engine::Touch*, engine::Event*) {
    touchStart = touchPoint_;
    dragged = false;
    return true;
}

void StartScreen::onTouchesMoved(engine::Touch*, engine::Event*) {
    if (currentTab != kLevelsTab || isHintAvailable) return;
    const float dy = touchPoint_.y - touchStart.y;
    // Up to 10 units the touch is still a tap. Past that, dragged stays set and every later move
    // scrolls, even a small one.
    if (!dragged && std::fabs(dy) <= kDragThreshold) return;
    dragged = true;
    listScroll += dy;
    // The next move is measured from here, so listScroll gains each distance once. layoutLevelList
    // clamps it at the ends.
    touchStart = touchPoint_;
    layoutLevelList();
}

bool StartScreen::tapLevelList() {
    for (MSSprite* button : levelButtons) {
        // Rows scrolled out of the window are invisible and must not catch a tap meant for
        // something above or below the list.
        if (!button->isVisible() || !isTapped(this, button, touchPoint_)) continue;
        TapEffect(button);
        ButtonSound();
        LevelThumbPressed(button->getIndex());
        return true;
    }
    return false;
}

bool StartScreen::tapKitchenItems() {
    for (MSSprite* button : itemButtons) {
        if (!isTapped(this, button, touchPoint_)) continue;
        if (button->getName() == "Lock") return true;
        TapEffect(button);
        ButtonSound();
        SelectUpgradeItem(button->getIndex());
        return true;
    }
    return false;
}

// The checks run in a fixed order: a pending start or animation blocks everything, a tap-anywhere
// hint takes the touch whole, and a drag is no tap. Boosters and Play are tested next, if
// checkForHintTap agrees, because they are targets a tour can point to. The rest needs no hint on
// screen.
void StartScreen::onTouchesEnded(engine::Touch*, engine::Event*) {
    if (starting || popupLayer->getNumberOfRunningActions() > 0) return;
    if (isHintAvailable && HintIdentity == hint::kLevelSelectTapAnywhere) {
        reportHint(hint::kLevelSelectTapAnywhere);
        return;
    }
    if (dragged) return;
    if (currentTab == kLevelsTab) {
        for (int slot = 0; slot < 3; ++slot)
            if (isTapped(this, boosterSlots[slot], touchPoint_) &&
                checkForHintTap(boosterSlots[slot]->getIdentity())) {
                tapBoosterSlot(slot);
                return;
            }
        if (isTapped(this, playButton, touchPoint_) && checkForHintTap(hint::kLevelSelectPlay)) {
            reportHint(hint::kLevelSelectPlay);
            press(playButton, kPlayDelay, &StartScreen::PlayBTNAction);
            return;
        }
    }
    // Everything below waits while the hub tour points elsewhere.
    if (isHintAvailable) return;
    if (isTapped(this, closeButton, touchPoint_)) {
        press(closeButton, kPlayDelay, &StartScreen::CloseBTNAction);
        return;
    }
    for (int tab = 0; tab < 2; ++tab)
        if (tab != currentTab && isTapped(this, tabButtons[tab], touchPoint_)) {
            TapEffect(tabButtons[tab]);
            ButtonSound();
            EnableTab(tab);
            return;
        }
    if (currentTab == kLevelsTab) {
        if (isTapped(this, findJobButton, touchPoint_)) {
            press(findJobButton, kFindJobDelay, &StartScreen::openFindJob);
            return;
        }
        tapLevelList();
        return;
    }
    // ChangeUpgradeBenefits hides this button when no item is owned, and a hidden one must not
    // react.
    if (isTapped(this, upgradeButton, touchPoint_) && upgradeButton->isVisible()) {
        press(upgradeButton, kPlayDelay, &StartScreen::UpgradeBTNAction);
        return;
    }
    tapKitchenItems();
}

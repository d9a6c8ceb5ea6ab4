/*
 * Runs the world map screen: it builds the map from a table row, keeps shops and boards in step
 * with the collected keys, and turns taps into opening a truck or changing the world. init queues
 * the build in parts, with CreateAll first because the boards need its map layer. A shop's opacity
 * doubles as its state, written by buildShop and read by shopTapped: 255 is open and 254 is
 * locked. Unlocking plays a celebration with touches switched off, then rebuilds the boards.
 */
#include "worldmap/world_map.h"

#include <cstdio>
#include <memory>

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/key_progress.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/popup_effects.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/truck_resources.h"
#include "core/worlds.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/ref.h"
#include "engine/staged_build.h"
#include "worldmap/map_hooks.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_redirect.h"
#include "worldmap/world_table.h"

namespace {

// While this delay runs on the map layer, onTouchesEnded ignores taps, so a second tap cannot
// start another world change.
constexpr float kArrowDelay = 0.3f;
constexpr float kBoardRebuildDelay = 0.6f;
const engine::Vec2 kBoardLightPos{79.5f, 47.5f};
const engine::Color4B kBoardOutline{0, 83, 113, 255};

// The count is not capped: 12 keys where 10 are needed gives "12/10".
std::string keyCount(int collected, int required) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", collected, required);
    return buf;
}

// Acts on the one dispatcher of the director, not just on this map, so whoever turns it off has to
// make sure it is turned on again.
void setDispatching(bool on) {
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

}  // namespace

// Only the address of the table row is kept, so the row must outlive the map.
WorldMap::WorldMap(int world) : row_(&worldRow(world)) {}

WorldMap::~WorldMap() { namePanels.clear(); }

// Gives null both for a slot out of range and for a shop that has not been built yet.
MSSprite* WorldMap::getShop(int slot) const {
    return slot >= 0 && slot < static_cast<int>(shopSprites.size()) ? shopSprites[slot] : nullptr;
}

// Returning true does not mean the map is complete: queued parts may still be waiting, so members
// such as mapLayer and hubBar can be unset for a while.
bool WorldMap::init() {
    if (!PopupBase::init()) return false;
    const WorldRow& r = row();
    RunningWorld = r.world;
    selectTruck(r.firstTruck());
    setTruckStatus(r.firstTruck(), 1);
    // One empty place per slot has to exist before any shop is built, because buildShop indexes
    // this list directly.
    shopSprites.assign(r.slots.size(), nullptr);

    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.2f), engine::CallFunc::create([] {
                                     playMusic("stage_selectionmusic.mp3", true);
                                     demoClass::Show_Banner();
                                 })));
    // Built a part a frame under the loading overlay (at once elsewhere).
    checkForAutoCollectedKeys();
    // Comes before the name panels, which add to mapLayer without testing it.
    engine::buildPart([this] { CreateAll(); });
    engine::buildPart([this] { CreateTruckNamePanel(getReachTruck()); });
    // The key panel belongs to the truck after the last one reached. The number is read when the
    // part runs, not when it is queued.
    engine::buildPart([this] { CreateTruckKeyPanel(getReachTruck() + 1); });
    // The hub bar may be built in parts of its own, which run before it is
    // added: it is held until then.
    auto bar = std::make_shared<engine::RefPtr<engine::Node>>();
    // Both parts share one holder through the shared pointer, and the RefPtr in it keeps the bar
    // alive until addChild takes it.
    engine::buildPart([bar] {
        if (mapHooks().createHubBar) bar->reset(mapHooks().createHubBar());
    });
    engine::buildPart([this, bar] {
        hubBar = bar->get();
        if (hubBar) addChild(hubBar, kHubBarZ);
        // Scale and shift apply to the map node itself, so the map layer and hub bar change
        // together.
        if (!isIphone5) setScaleY(0.75f);
        setPositionX(WidthAdjust);
    });
    return true;
}

void WorldMap::onExit() {
    // A celebration cut short must not leave the whole game deaf to touches.
    if (celebrating_) setDispatching(true);
    // Clearing the flag keeps a later exit from touching a dispatcher that this map no longer
    // holds switched off.
    celebrating_ = false;
    PopupBase::onExit();
}

// Lays the map down from back to front in time: background, scenery, arrows, shops, then whatever
// goes above the shops. Only the layer and background are made directly; the rest is queued.
void WorldMap::CreateAll() {
    const WorldRow& r = row();
    mapLayer = engine::Layer::create();
    addChild(mapLayer);
    mapart::Placing bg;
    bg.pos = {568, 320};
    bg.z = r.backgroundZ;
    backgroundSprite = mapart::picture(mapLayer, r.background, bg);
    if (r.scenery) engine::buildPart([this, scenery = r.scenery] { scenery(*this); });
    // Scenery that places the arrows itself has done so by now, because its own parts run before
    // this one. This part serves the worlds whose scenery does not.
    engine::buildPart([this] {
        if (!nextWorldArrow) placeArrows(mapLayer);
    });
    for (int slot : r.buildOrder) engine::buildPart([this, slot] { buildShop(slot); });
    if (r.afterShops) engine::buildPart([this, above = r.afterShops] { above(*this); });
}

// Every call makes new sprites and overwrites both arrow members, so it is not a way to move
// existing arrows.
void WorldMap::placeArrows(engine::Node* parent) {
    const WorldRow& r = row();
    auto place = [&](const ArrowSlot& a, const char* image) -> MSSprite* {
        if (!a.present) return nullptr;
        MSSprite* arrow = MSSprite::create(image);
        if (!arrow) return nullptr;
        if (r.cornerPlaced) arrow->setIgnoreAnchorPointForPosition(true);
        arrow->setAnchorPoint({0.5f, 0});
        arrow->setScale(a.scale);
        // lowerByHeight is a share of the picture's content height: at y 200, with a height of 100
        // and a share of 0.5, the arrow ends up at y 150.
        arrow->setPosition({a.pos.x, a.pos.y - arrow->getContentSize().height * a.lowerByHeight});
        parent->addChild(arrow, a.z);
        return arrow;
    };
    nextWorldArrow = place(r.nextArrow, "TSNextWorldNew.png");
    prevWorldArrow = place(r.prevArrow, "TSPrevWorldNew.png");
}

// Brings one shop up to date and can be called again at any time. It makes the sprite on the first
// call, reuses it later, and moves it from locked to open once enough keys are there.
void WorldMap::buildShop(int slot) {
    const WorldRow& r = row();
    if (slot < 0 || slot >= static_cast<int>(r.slots.size()) || !mapLayer) return;
    const TruckSlot& s = r.slots[slot];
    // A reference into the list, so the sprite created below is stored in its slot at once.
    MSSprite*& shop = shopSprites[slot];
    // An open shop is finished. Leaving here keeps its decorations from being added a second time.
    if (shop && shop->getOpacity() == 255) return;
    if (!shop) {
        shop = MSSprite::create(s.openImage);
        if (!shop) return;
        if (r.cornerPlaced) shop->setIgnoreAnchorPointForPosition(true);
        shop->setAnchorPoint(s.shopAnchor);
        mapLayer->addChild(shop, s.shopZ);
    }
    shop->setPosition(s.shopPos);
    shop->setOpacity(254);
    // The first shop is open whatever the key count, unless the row asks for the test there too.
    const bool lockTest = slot != 0 || r.firstShopLockTest;
    // Having exactly the required number opens the shop: with 10 needed, 9 keys leave it locked
    // and 10 do not.
    if (lockTest && getAllCollectedKeys() < getRequiredKeyToUnlockTruck(s.truck)) {
        shop->setTexture(s.lockImage);
        // A locked shop passes here on every rebuild and once more when it opens, so surroundings
        // can be called repeatedly for the same sprite.
        if (s.surroundings) s.surroundings(*this, shop);
        return;
    }
    shop->setOpacity(255);
    // A sprite reused from the locked state still shows the lock image, so the open one has to be
    // set again.
    shop->setTexture(s.openImage);
    if (s.surroundings) s.surroundings(*this, shop);
    if (s.decorate) s.decorate(*this, shop);
    // An open shop may be tapped: its truck's sheet is parsed on the worker
    // now, so the tap copies the parse instead of parsing in its frame.
    preloadTruckResource(s.truck);
}

// Works in two steps. The first call makes a board per slot; every call then sets each board to
// open or closed from its truck's status. The truck number passed in is not used.
void WorldMap::CreateTruckNamePanel(int) {
    const WorldRow& r = row();
    const BoardStyle& style = r.boards;
    if (style.logTag) engine::log("%s NamePanel 0", style.logTag);
    if (namePanels.empty()) {
        if (style.logTag) engine::log("%s NamePanel 1", style.logTag);
        for (int i = 0; i < static_cast<int>(r.slots.size()); ++i) {
            MSSprite* board = MSSprite::create("TS_TruckNamePanel.png");
            if (!board) continue;
            namePanels.push_back(board);
            board->setPosition(r.slots[i].boardPos);
            mapLayer->addChild(board, i == style.raisedBoard ? style.raisedZ : 10);
            // The names given here are what the second step searches for when it shows or hides
            // the lights.
            for (const auto& [image, name] : {std::pair{"TS_TruckNamePanelLight1.png", "LightBack"},
                                              std::pair{"TS_TruckNamePanelLight.png", "Light"}}) {
                if (MSSprite* light = MSSprite::create(image)) {
                    light->setPosition(kBoardLightPos);
                    board->addChild(light, 10, name);
                }
            }
            const engine::Size size = board->getContentSize();
            engine::Label* label = createLabelTTF(
                board, getTruckName(r.slots[i].truck), style::kTitleFont,
                static_cast<int>(style.labelSize), {style.labelBox.width, style.labelBox.height},
                {size.width * 0.5f, size.height * 0.5f + 7}, style::kWhite, 0);
            if (label) {
                label->enableOutline(kBoardOutline, 2);
                if (style.lineSpacing != 0) label->setLineSpacing(style.lineSpacing);
            }
        }
        if (style.logTag) engine::log("%s NamePanel 2", style.logTag);
    }
    // Boards and slots are paired by index, and the loop ends with the shorter list.
    for (std::size_t i = 0; i < namePanels.size() && i < r.slots.size(); ++i) {
        MSSprite* board = namePanels[i];
        const bool open = getTruckStatus(r.slots[i].truck) != 0;
        board->setTexture(open ? "TS_TruckNamePanel.png" : "TS_NewBoard.png");
        for (const char* name : {"Light", "LightBack"}) {
            engine::Node* light = board->getChildByName(name);
            if (!light) continue;
            if (open) {
                // Any action still running on the light could leave it half faded, so it is
                // stopped before full opacity is restored.
                light->stopAllActions();
                light->setOpacity(255);
            }
            light->setVisible(open);
        }
    }
}

// Replaces the key panel with one for the given truck. The old panel goes first, so there is never
// more than one under the tag.
void WorldMap::CreateTruckKeyPanel(int truck) {
    if (!mapLayer) return;
    mapLayer->removeChildByTag(kKeyPanelTag);
    const WorldRow& r = row();
    const int slot = r.slotOf(truck);
    // The truck has no slot in this world, for example when all of this world's trucks are
    // reached. The map is then left without a key panel.
    if (slot < 0) return;
    const KeyPanelStyle& style = r.keyPanel;

    MSSprite* panel = MSSprite::create("TS_KeyPanel.png");
    if (!panel) return;
    panel->setPosition(r.slots[slot].keyPanelPos);
    mapLayer->addChild(panel, 10, kKeyPanelTag);
    // Starts at nothing and pops up with a slight overshoot, done after 0.3 plus 0.4 seconds.
    panel->setScale(0);
    panel->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.3f),
                                 engine::EaseBackOut::create(engine::ScaleTo::create(0.4f, 1.0f))));
    const engine::Size size = panel->getContentSize();

    if (MSSprite* light = MSSprite::create("TS_KeyPanelLight1.png")) {
        light->setPosition({size.width * 0.5f, size.height * 0.5f});
        panel->addChild(light);
        mapart::forever(light,
                        {mapart::frameList({"TS_KeyPanelLight1.png", "TS_KeyPanelLight2.png"},
                                           style.lightFrameSeconds)});
    }
    if (MSSprite* key = MSSprite::create("TS_Key.png")) {
        key->setPosition(style.keyPos);
        key->setAnchorPoint({0.9f, 0.9f});
        panel->addChild(key);
        using engine::MoveBy;
        using engine::RotateTo;
        using engine::ScaleTo;
        // One round of the key takes about 3.1 seconds: wait, grow, shake four times, straighten,
        // shrink, wait. The two moves cancel out, (2, 4) against (-2, -4), so the key does not
        // creep away over many rounds.
        mapart::forever(
            key, {mapart::wait(0.6f),
                  mapart::together(
                      {ScaleTo::create(0.12f, 1.15f), MoveBy::create(0.12f, engine::Vec2(2, 4))}),
                  mapart::repeat({RotateTo::create(0.15f, -5), RotateTo::create(0.15f, 5)}, 4),
                  RotateTo::create(0.05f, 0),
                  mapart::together(
                      {ScaleTo::create(0.12f, 1.0f), MoveBy::create(0.12f, engine::Vec2(-2, -4))}),
                  mapart::wait(1)});
    }
    const int collected = getAllCollectedKeys();
    engine::Label* label = createLabelTTF(
        panel, keyCount(collected, getRequiredKeyToUnlockTruck(truck)), style::kTextFont,
        static_cast<int>(style.labelSize), {style.labelBox.width, style.labelBox.height},
        {size.width * 0.5f + style.labelShiftX, size.height * 0.5f}, style::kWhite, 0);
    if (!label) return;
    label->enableBold();
    // The tag remembers the count on display, so later updates can compare numbers instead of
    // reading the text back.
    label->setTag(collected);
    label->setName("KeyLabel");
    // One late look, for keys counted while the panel was popping in.
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::CallFunc::create([label, truck] {
            // The label runs this action itself, so the captured pointer is valid here. The one
            // second leaves room for the 0.7 seconds of the pop.
            const int now = getAllCollectedKeys();
            if (label->getTag() == now) return;
            label->setString(keyCount(now, getRequiredKeyToUnlockTruck(truck)));
            label->setTag(now);
        })));
}

// Gives an empty string for a truck that is not in this world.
std::string WorldMap::getLockTruckImg(int truck) const {
    const int slot = row().slotOf(truck);
    return slot < 0 ? std::string() : row().slots[slot].lockImage;
}

// The wait runs on the map itself, not on mapLayer, because a running action on mapLayer would
// make onTouchesEnded drop taps. The reached truck is read only when the wait is over.
void WorldMap::rebuildBoardsLater() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kBoardRebuildDelay),
                                       engine::CallFunc::create([this] {
                                           CreateTruckNamePanel(getReachTruck());
                                           CreateTruckKeyPanel(getReachTruck() + 1);
                                       })));
}

void WorldMap::RefreshTruck() {
    // Open shops return at once from buildShop, so this only reconsiders the locked or missing
    // ones.
    for (int slot : row().refreshOrder) buildShop(slot);
    if (mapLayer) mapLayer->removeChildByTag(kKeyPanelTag);
    rebuildBoardsLater();
}

// Updates the number in place, without building the panel again. It does nothing while there is no
// panel, as in the gap before rebuildBoardsLater fires, or when the count is unchanged.
void WorldMap::KeyLabelChange() {
    if (!mapLayer) return;
    engine::Node* panel = mapLayer->getChildByTag(kKeyPanelTag);
    auto* label = panel ? panel->getChildByName<engine::Label*>("KeyLabel") : nullptr;
    if (!label) return;
    const int now = getAllCollectedKeys();
    if (label->getTag() == now) return;
    label->setString(keyCount(now, getRequiredKeyToUnlockTruck(getReachTruck() + 1)));
    label->setTag(now);
}

// --- Touches -----------------------------------------------------------------

bool WorldMap::onTouchesBegan(engine::Touch*, engine::Event*) {
    touchLocation = touchPoint_;
    return true;
}

void WorldMap::onTouchesMoved(engine::Touch*, engine::Event*) { touchLocation = touchPoint_; }

// Only the release acts; the earlier touch events just record the point. A hint, a pending world
// change or a busy hub bar each swallow the tap.
void WorldMap::onTouchesEnded(engine::Touch*, engine::Event*) {
    touchLocation = touchPoint_;
    if (isHintAvailable) return;
    if (mapLayer && mapLayer->getNumberOfRunningActions() > 0) return;  // a world change is due
    if (hubBar && mapHooks().hubBusy && mapHooks().hubBusy(hubBar)) return;
    // At most one thing reacts to a tap. Where a shop and an arrow overlap, the row decides which
    // is asked first.
    if (row().tapOrder == TapOrder::ShopsFirst) {
        if (!tapShops()) tapArrows();
    } else {
        if (!tapArrows()) tapShops();
    }
}

bool WorldMap::tapShops() {
    // Where shops overlap, the one with the lower slot number gets the tap.
    for (int slot = 0; slot < static_cast<int>(shopSprites.size()); ++slot) {
        if (shopSprites[slot] && isTapped(this, shopSprites[slot], touchLocation, false)) {
            shopTapped(slot);
            return true;
        }
    }
    return false;
}

bool WorldMap::tapArrows() {
    if (nextWorldArrow && isTapped(this, nextWorldArrow, touchLocation, false)) {
        nextArrowTapped();
        return true;
    }
    if (prevWorldArrow && isTapped(this, prevWorldArrow, touchLocation, false)) {
        prevArrowTapped();
        return true;
    }
    return false;
}

void WorldMap::shopTapped(int slot) {
    MSSprite* shop = shopSprites[slot];
    const int truck = row().slots[slot].truck;
    // 254 is the mark buildShop leaves on a locked shop. Such a tap only reports the missing keys
    // and does not select the truck.
    if (shop->getOpacity() == 254) {
        if (mapHooks().openPopup)
            mapHooks().openPopup(hubBar, PopupId::NotEnoughKeys, truck, "", true);
        return;
    }
    TapEffect(shop);
    ButtonSound();
    // The truck is selected before the hook opens it, so the selection is already in place when
    // that code runs.
    selectTruck(truck);
    if (mapHooks().openTruck) mapHooks().openTruck(hubBar, truck);
}

void WorldMap::nextArrowTapped() {
    TapEffect(nextWorldArrow);
    ButtonSound();
    const WorldRow& r = row();
    MapHooks& services = mapHooks();
    // The arrow gives its effect and sound even when keys are short; then the popup names the last
    // truck of this world and the map stays.
    if (getAllCollectedKeys() < getRequiredKeysUptoWorld(r.world)) {
        if (services.openPopup)
            services.openPopup(hubBar, PopupId::NotEnoughKeys, r.lastTruck(), "", false);
        return;
    }
    // Reached only with enough keys, so the chooser is held back in the same way as the next
    // world.
    if (r.nextArrowAction == NextArrowAction::WorldChooser) {
        if (services.openPopup) services.openPopup(hubBar, PopupId::WorldChooser, 0, "", false);
        return;
    }
    // Run on mapLayer on purpose: its running action is what onTouchesEnded checks to block taps
    // until the change.
    mapLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kArrowDelay), engine::CallFunc::create([this] {
            RedirectToWorldWithTransition(RunningWorld + 1, this, false);
        })));
}

// Going back needs no keys, so unlike the next arrow there is no test here.
void WorldMap::prevArrowTapped() {
    TapEffect(prevWorldArrow);
    ButtonSound();
    mapLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kArrowDelay), engine::CallFunc::create([this] {
            RedirectToWorldWithTransition(RunningWorld - 1, this, false);
        })));
}

// --- Unlock celebration ----------------------------------------------------------

void WorldMap::activeTruckAnimation(int truck) {
    if (!mapLayer) return;
    const WorldRow& r = row();
    if (hubBar && mapHooks().unlockTruckTimeActivateMiniGamme)
        mapHooks().unlockTruckTimeActivateMiniGamme(hubBar);
    // From here the game takes no touches until finish runs or, if the map is left early, until
    // onExit sees celebrating_.
    setDispatching(false);
    celebrating_ = true;

    const int slot = r.slotOf(truck);
    // The overlay shows the lock image and fades away, while buildShop below has already put the
    // open shop in its place.
    MSSprite* overlay = MSSprite::create(slot >= 0 ? r.slots[slot].lockImage : "");
    engine::Vec2 burst = style::kOffScreen;
    if (overlay) {
        if (r.overlayCorner) overlay->setIgnoreAnchorPointForPosition(true);
        overlay->setPosition(style::kOffScreen);
        mapLayer->addChild(overlay, 12);
        if (slot >= 0) overlay->setPosition(r.slots[slot].overlayPos);
        // Grows and fades together, then removes itself 0.6 seconds after the start.
        overlay->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.1f),
                                     engine::Spawn::create(engine::ScaleTo::create(0.5f, 1.35f),
                                                           engine::FadeTo::create(0.5f, 0)),
                                     engine::RemoveSelf::create()));
        const engine::Size size = overlay->getContentSize();
        burst = overlay->getPosition();
        // With an overlay of 120 by 80 at (300, 200), the centre case gives (360, 240) and the
        // left case (250, 200). Otherwise the burst sits on the overlay's own position.
        if (r.burst == BurstAt::OverlayCentre)
            burst += engine::Vec2(size.width / 2, size.height / 2);
        if (r.burst == BurstAt::LeftOfOverlay) burst.x -= 50;
    }

    // Any truck but the world's first brings a gift; the first does so only if the row says so.
    const bool gift = truck != r.firstTruck() || r.giftForFirstTruck;
    auto finish = [this, gift] {
        setDispatching(true);
        celebrating_ = false;
        if (gift && mapHooks().openGiftBox) mapHooks().openGiftBox(this);
    };
    if (auto* sparks = engine::ParticleSystem::create("UnlockEffect.plist")) {
        sparks->setPosition(burst);
        mapLayer->addChild(sparks, 15);
        // The burst is held back and restarted after 0.25 seconds. With the two seconds that
        // follow, finish comes after 2.25 seconds, the same as in the branch without sparks.
        sparks->stopSystem();
        sparks->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.25f), engine::CallFuncN::create([](engine::Node* n) {
                static_cast<engine::ParticleSystem*>(n)->resetSystem();
            }),
            engine::DelayTime::create(2), engine::CallFunc::create(finish)));
    } else {
        // Without the burst the celebration still ends on time.
        runAction(engine::Sequence::create(engine::DelayTime::create(2.25f),
                                           engine::CallFunc::create(finish)));
    }

    mapLayer->removeChildByTag(kKeyPanelTag);
    rebuildBoardsLater();

    if (slot >= 0) {
        // The keys are counted again in buildShop, so the glow is added whether or not the shop
        // really opened, as long as its sprite exists.
        buildShop(slot);
        if (shopSprites[slot]) glow(shopSprites[slot]);
    } else if (r.pulseTruck != 0 && truck == r.pulseTruck) {
        // The truck has no shop on this map but is the one the row names, so the arrow to the next
        // world draws the eye instead.
        mapart::pulse(nextWorldArrow);
    }
}

// Lights up a shop once from behind, as a child at z -1. The light grows and fades in, fades out
// and removes itself after 0.1 + 0.6 + 0.38 = 1.08 seconds, so nothing has to be cleaned up.
void WorldMap::glow(MSSprite* shop) {
    MSSprite* light = MSSprite::create("TruckUnlockGlow.png");
    if (!light) return;
    const engine::Size size = shop->getContentSize();
    light->setPosition({size.width / 2, size.height / 2});
    shop->addChild(light, -1);
    light->setOpacity(0);
    light->setScale(0.65f);
    light->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create([] { playSound("OFFER POPUP SPARKLE.mp3", false); }),
        engine::Spawn::create(engine::ScaleTo::create(0.6f, 1.0f),
                              engine::FadeTo::create(0.5f, 255)),
        engine::FadeTo::create(0.38f, 0), engine::RemoveSelf::create()));
}

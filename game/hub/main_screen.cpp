/*
 * Builds the title screen in parts, animates its pieces in, and turns taps into the next screen.
 * init makes contentLayer first, because the later parts hang their sprites on it and the delayed
 * steps run as its actions. Those actions double as the input lock: while contentLayer has one
 * running, onTouchesBegan drops the tap. Play goes through playTapped, which selects the reached
 * truck, asks titleRoute where to go and starts either the first kitchen or a world map. Meanwhile
 * update polls the sign-in globals, and checkIsLogin restyles the cloud button when they have
 * changed.
 */
#include "hub/main_screen.h"

#include <array>
#include <cstdio>
#include <limits>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/hub_hooks.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_dispatcher.h"
#include "core/popup_effects.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/truck_dispatch.h"
#include "core/truck_resources.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "level/customer_layer.h"
#include "levelselect/truck_scene_registry.h"
#include "online/login_helper.h"
#include "worldmap/loading_screen.h"
#include "worldmap/world_redirect.h"

namespace {

const engine::Color4B kCloudOutline{140, 7, 7, 255};

// How a decoration comes in: pop (scale 2.5 then down while turning to 0),
// grow (from 0), slide (by a vector) or spin (a turn while growing).
enum class Entry { Pop, Grow, Slide, Spin };

struct Decoration {
    int number;  // "MainScreen_BGObj_%d.png"
    engine::Vec2 start;
    // Set before the entry runs. Pop alone turns it back to 0; a Grow or Slide row would keep a
    // nonzero angle for good.
    float rotation;
    Entry entry;
    float delay;
    // Relative to start, and read by Slide alone. Number 2 starts at (718, 989) and comes to rest
    // at (718, 589).
    engine::Vec2 slide;
    // Length of the movement itself, counted after delay has passed.
    float seconds;
};

// The thirteen decorations: start, rotation, entry, delay, slide vector, time.
// Rows whose x depends on the screen's extra width are shifted when built.
// clang-format off
const std::array<Decoration, 13> kDecorations = {{
    {1,  {250, 505},  45,  Entry::Pop,   0.1f,  {0, 0},    0.3f},
    {2,  {718, 989},  0,   Entry::Slide, 0,     {0, -400}, 0.6f},
    {3,  {864, 585},  -45, Entry::Pop,   0.21f, {0, 0},    0.3f},
    {4,  {454, 94},   0,   Entry::Grow,  0.4f,  {0, 0},    0.3f},
    {5,  {916, 187},  0,   Entry::Grow,  0.4f,  {0, 0},    0.3f},
    {6,  {1716, 466}, 0,   Entry::Slide, 0.15f, {-800, 0}, 0.34f},
    {7,  {1450, 172}, 0,   Entry::Slide, 0,     {-600, 0}, 0.5f},
    {8,  {1502, 52},  0,   Entry::Slide, 0,     {-600, 0}, 0.4f},
    {9,  {1043, 83},  0,   Entry::Spin,  0.22f, {0, 0},    0.3f},
    {10, {1877, 360}, 0,   Entry::Slide, 0.15f, {-800, 0}, 0.34f},
    {11, {1856, 282}, 0,   Entry::Slide, 0.15f, {-800, 0}, 0.34f},
    {12, {1872, 567}, 0,   Entry::Slide, 0.3f,  {-800, 0}, 0.34f},
    {13, {1954, 587}, 0,   Entry::Slide, 0.3f,  {-800, 0}, 0.34f},
}};
// clang-format on

// The newest world whose first truck is open, scanned from world 10 down.
struct WorldGate {
    int world;
    int firstTruck;
};
// newestOpenWorld returns at the first open gate, so the rows must stay ordered from the highest
// world down. World 1 has no row because it is the fallback.
constexpr std::array<WorldGate, 9> kWorldGates = {
    {{10, 33}, {9, 29}, {8, 26}, {7, 23}, {6, 20}, {5, 16}, {4, 12}, {3, 8}, {2, 5}}};

// The node must already be at its start position, since Slide moves it by an offset. The three
// scaling entries set scale 0 first, so the node stays unseen through the delay; a sliding node
// stands at its start meanwhile.
void runEntry(engine::Node* node, Entry entry, float delay, engine::Vec2 slide, float seconds) {
    using namespace engine;
    switch (entry) {
        case Entry::Pop:
            node->setScale(0);
            // After the delay the scale jumps from 0 to 2.5 in one step, then shrinks to 1 while
            // the node turns upright, which looks like the piece being dropped onto the screen.
            node->runAction(Sequence::create(
                DelayTime::create(delay), CallFunc::create([node] { node->setScale(2.5f); }),
                Spawn::create(ScaleTo::create(seconds, 1.0f), RotateTo::create(seconds, 0.0f))));
            break;
        case Entry::Grow:
            node->setScale(0);
            node->runAction(
                Sequence::create(DelayTime::create(delay), ScaleTo::create(seconds, 1.0f)));
            break;
        case Entry::Spin:
            node->setScale(0);
            // A full relative turn, so the node ends at the angle it started from.
            node->runAction(Sequence::create(
                DelayTime::create(delay),
                Spawn::create(RotateBy::create(seconds, 360.0f), ScaleTo::create(seconds, 1.0f))));
            break;
        case Entry::Slide:
            node->runAction(
                Sequence::create(DelayTime::create(delay), MoveBy::create(seconds, slide)));
            break;
    }
}

// A leaf swings 2 or 3 times between waits drawn once, forever.
void swayLeaf(engine::Node* leaf) {
    using namespace engine;
    Random& random = Random::get();
    // Between 0.1 and 0.2 s. Each leaf draws its own waits and swing count, so the leaves need not
    // move in step.
    const float before = 0.1f + 0.1f * float(random.uniformReal(0, 1));
    const int swings = 2 + (random.rand() & 1);
    const float after = 0.1f + 0.1f * float(random.uniformReal(0, 1));
    // One swing takes 0.7 s. With 2 swings and waits of 0.15 s on both sides, the loop lasts 1.7
    // s.
    auto* swing = Sequence::create(RotateTo::create(0.35f, -4.0f), RotateTo::create(0.35f, 4.0f));
    leaf->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(before), Repeat::create(swing, swings), DelayTime::create(after))));
}

// Every 0.4 s the tree turns, over those 0.4 s, to a new whole angle of -3 to
// 3 degrees drawn from the shared stream, forever.
void swayTree(engine::Node* tree) {
    using namespace engine;
    // A RepeatForever would replay a single drawn angle, so the sequence ends by calling swayTree
    // again for a new draw. Drawing the same angle twice just holds the tree still for 0.4 s.
    const int angle = Random::get().uniformInt(-3, 3);
    tree->runAction(Sequence::create(RotateTo::create(0.4f, float(angle)),
                                     CallFunc::create([tree] { swayTree(tree); })));
}

}  // namespace

// Only status 1 counts as open. With truck 23 open and trucks 33, 29 and 26 not, the scan passes
// three rows and returns world 7.
int newestOpenWorld() {
    for (const WorldGate& gate : kWorldGates)
        if (getTruckStatus(gate.firstTruck) == 1) return gate.world;
    return 1;
}

// Reads the global RunningTruck, so the answer depends on which truck is selected at the time of
// the call; playTapped selects the reached truck first.
TitleRoute titleRoute() {
    TitleRoute route;
    // front() on an empty sequence would be undefined, hence truck 1. startNewPlayerRoute repeats
    // this fallback, and the two must agree or the truck tested here is not the one started.
    const int first = TruckSequence.empty() ? 1 : TruckSequence.front();
    // A new player is still at level 1 of the first truck with nothing reached in its first
    // sub-level, and the selected truck has its resources.
    route.newPlayer = hasTruckResource(RunningTruck) && getReachLevel(first) == 1 &&
                      getTruckSubLevel(first, 1) == 0;
    // Filled in for new players too, though playTapped uses it only for the map route.
    route.world = newestOpenWorld();
    return route;
}

engine::Scene* MainScreen::createScene() { return createPopupScene<MainScreen>(); }

bool MainScreen::init() {
    if (!PopupBase::init("MainScreen")) return false;
    LoadingTextStep = 0;

    // Must exist before DisableKeyBack and EnabledKeyBack, which use it without a check.
    keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* e) {
        onKeyReleased(key, e);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keyListener.get(), this);
    // Back is ignored for the first second, until the scheduled call turns the listener on again.
    DisableKeyBack();
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");

    // onTouchesBegan drops taps while this is true, so a value left from an earlier screen would
    // leave the title unresponsive. The next flag is cleared so that an old one cannot raise the
    // sync overlay in update.
    IsSignInRunning = false;
    isDataSyncFirstTime = false;
    // Runs on the screen and not on contentLayer, so this wait does not block taps. The same goes
    // for the two delays at the end of init.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create([] { playMusic("stage_selectionmusic.mp3", true); })));

    // Play loads this truck's sheets (titleRoute): parsed while the title shows.
    preloadTruckResource(getReachTruck());
    contentLayer = engine::Layer::create();
    addChild(contentLayer, 0);
    // Built a part a frame under the splash (at once elsewhere).
    addDecorations();
    engine::buildPart([this] { addTitle(); });
    engine::buildPart([this] { addButtons(); });
    engine::buildPart([this] {
        if (!isIphone5) setScaleY(0.75f);
        // Shifts the whole screen right by WidthAdjust. Children meant for the left edge subtract
        // WidthAdjust to cancel this, and those for the right edge add it once more.
        setPositionX(WidthAdjust);
        // Polling starts a second after this part, which is queued behind the one that makes the
        // cloud button.
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                           engine::CallFunc::create([this] { scheduleUpdate(); })));
        runAction(
            engine::Sequence::create(engine::DelayTime::create(2.0f), engine::CallFunc::create([] {
                                         setMusicVolume(music);
                                         setEffectVolume(effects);
                                     })));
    });
    return true;
}

void MainScreen::addDecorations() {
    // Captures nothing, so the part below can copy it and still use it after this method has
    // returned.
    auto add = [](engine::Node* parent, const char* name, engine::Vec2 pos) {
        return createTPSprite(parent, name, pos, 0);
    };
    add(contentLayer, "MainScreen_BG.png", {568, 320});
    // The shadow and web are children of the chair, so they slide in with it.
    MSSprite* chair = add(contentLayer, "MainScreen_BGChair.png", {-88, 108});
    add(chair, "MainScreen_BGChairShadow.png", {249.5f, 376.5f});
    add(chair, "MainScreen_BGChairWeb.png", {249.5f, 376.5f});
    MSSprite* table = add(contentLayer, "MainScreen_BGTable.png", {1118, 320});
    MSSprite* towel = add(contentLayer, "MainScreen_Towel.png", {1289, 374});
    MSSprite* plate = add(contentLayer, "MainScreen_Plate.png", {1365, 375});

    MSSprite* tree = add(contentLayer, "MainScreen_Tree.png", {WidthAdjust + 1953, 274});
    // Position and rotation both refer to the anchor, so the tree sways about a point on its right
    // edge.
    tree->setAnchorPoint({1, 0.3f});
    swayTree(tree);
    struct Leaf {
        const char* name;
        engine::Vec2 pos;
        engine::Vec2 anchor;
    };
    // As children of the tree the leaves follow its slide and sway, and add their own swing on
    // top.
    for (const Leaf& leaf : {Leaf{"MainScreen_TreeLeaf1.png", {50, 292.4f}, {0.9f, 0.3f}},
                             Leaf{"MainScreen_TreeLeaf2.png", {28, 163.4f}, {0.3f, 0.6f}},
                             Leaf{"MainScreen_TreeLeaf3.png", {56, 35.4f}, {0.7f, 0.7f}}}) {
        MSSprite* sprite = add(tree, leaf.name, leaf.pos);
        sprite->setAnchorPoint(leaf.anchor);
        swayLeaf(sprite);
    }

    // The thirteen objects in a part of their own, then every entry starts.
    engine::buildPart([this, add, tree, chair, table, towel, plate] {
        for (const Decoration& d : kDecorations) {
            char name[48];
            std::snprintf(name, sizeof name, "MainScreen_BGObj_%d.png", d.number);
            engine::Vec2 start = d.start;
            // Numbers 10 to 13 follow the right edge, and 12 and 13 the top as well. The slide is
            // relative, so the resting place shifts equally: number 12 ends at x = WidthAdjust +
            // 1872 - 800 = WidthAdjust + 1072.
            if (d.number >= 10) start.x += WidthAdjust;
            if (d.number >= 12) start.y += HeightAdjust + IPAD_ADJUST;
            MSSprite* sprite = add(contentLayer, name, start);
            sprite->setRotation(d.rotation);
            runEntry(sprite, d.entry, d.delay, d.slide, d.seconds);
        }
        // The large pieces start here and not where they were created, so their delays count from
        // the same moment as those of the small objects. The table goes from x 1118 to 1118 - 550
        // = 568, the centre of the background.
        runEntry(tree, Entry::Slide, 0, {-800, 0}, 0.34f);
        runEntry(chair, Entry::Slide, 0, {325, 0}, 0.34f);
        runEntry(table, Entry::Slide, 0, {-550, 0}, 0.34f);
        runEntry(towel, Entry::Slide, 0, {-700, 0}, 0.3f);
        runEntry(plate, Entry::Slide, 0, {-800, 0}, 0.4f);
    });
}

void MainScreen::addTitle() {
    using namespace engine;
    // Language 0 gets the animated skeleton below; any other language gets a still picture with
    // its number in the name.
    if (LanguageID != 0) {
        char name[48];
        std::snprintf(name, sizeof name, "MainScreenMultiLang_%d.png", LanguageID);
        MSSprite* title = createTPSprite(contentLayer, name, {565, 475}, 0);
        title->setScale(0);
        // EaseBackOut overshoots full size a little before settling at 1.
        title->runAction(Sequence::create(DelayTime::create(0.7f),
                                          EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
        return;
    }
    SkeletonAnimation* title =
        SkeletonAnimation::createWithFile("NightfallRevelry.skel", "NightfallRevelry.atlas", 1);
    title->setPosition(544, 428);
    title->setScale(0.92f);
    // Hidden until the callback shows it and starts the animation together, so no motionless title
    // appears first.
    title->setVisible(false);
    contentLayer->addChild(title, 0);
    title->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([title] {
                                          title->setVisible(true);
                                          title->setAnimation(1, "animation", false);
                                          // Queued on the same track 1, so the loop takes over
                                          // when the one-shot intro ends.
                                          title->addAnimation(1, "animation2", true, 0);
                                      })));
}

void MainScreen::addButtons() {
    using namespace engine;
    playButton = createTPSprite(contentLayer, "MainScreen_PlayBTN.png", {560, 220}, 10);
    // onTouchesBegan also tests visibility, so Play cannot be tapped during these 1.2 s.
    playButton->setVisible(false);
    playButton->runAction(Sequence::create(DelayTime::create(1.2f), Show::create()));
    // Two bounces of 0.2 s and a 1 s rest make a 1.4 s loop. It never ends, so the button always
    // has an action running, and a test for none, as made for supportButton, would never pass
    // here.
    auto* bounce = Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.1f));
    playButton->runAction(RepeatForever::create(
        Sequence::create(Repeat::create(bounce, 2), DelayTime::create(1.0f))));
    Size size = playButton->getContentSize();
    Label* start = createLabelTTF(playButton, "Start", style::kTextFont, 90, {300, 90},
                                  {size.width / 2, size.height / 2 + 3}, style::kWhite, 0);
    start->enableOutline(style::kGreenButtonOutline, 2);

    cloudButton = createTPSprite(contentLayer, "MainScreen_GLoginBTN1.png",
                                 playButton->getPosition() - Vec2(0, 150), 10);
    cloudButton->setVisible(false);
    cloudButton->runAction(Sequence::create(DelayTime::create(1.2f), Show::create()));
    size = cloudButton->getContentSize();
    signInIcon = createTPSprite(cloudButton, "MS_GIcon.png", {45, size.height / 2 + 3}, 0);
    const Vec2 labelPos{size.width / 2 + 30, size.height / 2 + 3};
    // Shares its place with accountLabel; checkIsLogin shows one of the two at a time.
    cloudLabel = createLabelTTF(cloudButton, "Save Progress", style::kTextFont, 50, {175, 50},
                                labelPos, style::kWhite, -10);
    cloudLabel->enableOutline(kCloudOutline, 2);
    // The opacity also records which look the button has, and checkIsLogin compares it exactly.
    // Fading this label or giving both looks the same value would break the switch.
    cloudLabel->setOpacity(kSignedOutLook);
    accountLabel = createLabelTTF(cloudButton, "", style::kTextFont, 50, {280, 50}, labelPos,
                                  style::kWhite, -10);
    accountLabel->enableOutline(kCloudOutline, 2);
    accountLabel->setVisible(false);
    engine::buildPart([this] { addCornerButtons(); });
}

void MainScreen::addCornerButtons() {
    using namespace engine;
    char version[64];
    // Cuts the text at 63 characters if the version is longer.
    std::snprintf(version, sizeof version, "v.%s", CurrentVersion.c_str());
    Label* versionLabel = createLabelTTF(
        this, version, style::kTextFont, 35, {100, 40},
        {WidthAdjust + 1049 - NotchPixel, float(IPAD_ADJUST) + 565}, style::kWhite, 0);
    versionLabel->setAnchorPoint({0.5f, 1});
    versionLabel->enableBold();

    // WidthAdjust is subtracted to undo the screen's shift, and NotchPixel moves the button inward
    // from the left edge. The settings button mirrors this on the right.
    supportButton = createTPSprite(contentLayer, "DiscordBTN.png",
                                   {80 - WidthAdjust + NotchPixel, float(IPAD_ADJUST) + 585}, 10);
    Size size = supportButton->getContentSize();
    createLabelTTF(supportButton, "Live Support", style::kTextFont, 25, {150, 30},
                   {size.width / 2, -7}, style::kWhite, 0);

    settingButton = createTPSprite(contentLayer, "UITP_CommonButton.png",
                                   {WidthAdjust + 1054 - NotchPixel, float(IPAD_ADJUST) + 602}, 0);
    size = settingButton->getContentSize();
    createTPSprite(settingButton, "UITP_Setting.png", {size.width / 2, size.height / 2}, 0);
}

// Runs step after wait seconds as an action of contentLayer, which blocks further taps until the
// sequence ends. A positive after prolongs the block past the step: Settings waits 0.25 s, opens,
// and holds taps for another 0.2 s.
void MainScreen::later(float wait, std::function<void()> step, float after) {
    using namespace engine;
    if (after > 0)
        contentLayer->runAction(Sequence::create(
            DelayTime::create(wait), CallFunc::create(std::move(step)), DelayTime::create(after)));
    else
        contentLayer->runAction(
            Sequence::create(DelayTime::create(wait), CallFunc::create(std::move(step))));
}

bool MainScreen::onTouchesBegan(engine::Touch* touch, engine::Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    const engine::Vec2 point = touchPoint_;
    // Covers every delayed step and both Play routes, so a second tap cannot start another one
    // while the first is pending.
    if (contentLayer->getNumberOfRunningActions() > 0 || IsSignInRunning) return true;
    if (isTapped(this, supportButton, point) && supportButton->getNumberOfRunningActions() == 0) {
        TapEffect(supportButton);
        ButtonSound();
        later(0.2f, [this] {
            // The hook may give no screen, and then nothing opens.
            if (engine::Node* support = hubHooks().createSupportScreen()) addChild(support, 100);
        });
    } else if (isTapped(this, playButton, point) && playButton->isVisible()) {
        TapEffect(playButton);
        ButtonSound();
        playTapped();
    } else if (isTapped(this, cloudButton, point) && cloudButton->isVisible()) {
        TapEffect(cloudButton);
        ButtonSound();
        later(0.3f, [] {
            // Read when the step runs, 0.3 s after the tap, so it follows the sign-in state of
            // that moment.
            if (isSignIn)
                signOutFromButton();
            else
                LoginHelper::getInstance()->Login();
        });
    } else if (isTapped(this, settingButton, point) && settingButton->isVisible()) {
        TapEffect(settingButton);
        ButtonSound();
        later(
            0.25f, [this] { addPopup(this, PopupId::Settings, {}); }, 0.2f);
    }
    return true;
}

void MainScreen::playTapped() {
    demoClass::loadVideoAd();
    // Must come before titleRoute and the sheet loading below, which both go by RunningTruck. init
    // already queued this truck's sheets.
    selectTruck(getReachTruck());
    const TitleRoute route = titleRoute();
    // The sheets queued when the title was built are loaded once the worker
    // has parsed them: for the kitchen by the time its build starts; a map
    // needs none, and a level select opened from it loads them if the wait
    // went with the title.
    const float within = route.newPlayer
                             ? kNewPlayerWait + kNewPlayerOverlaySeconds - engine::kSceneBuildLead
                             : std::numeric_limits<float>::infinity();
    // Asked for before the route starts, because startNewPlayerRoute may change RunningTruck while
    // the wait concerns the reached truck.
    loadTruckResourceWhenParsed(this, RunningTruck, within, "MainScreen.truckSheets");
    if (route.newPlayer)
        startNewPlayerRoute();
    else
        startMapRoute(route.world);
}

void MainScreen::startNewPlayerRoute() {
    // Kept before selectTruck below replaces the selection; the kitchen builder still needs this
    // truck's sheets.
    const int reach = RunningTruck;
    WhichLevel = 1;
    selectTruck(TruckSequence.empty() ? 1 : TruckSequence.front());
    WhichSubLevel = 1;
    // Takes RunningTruck, so the first truck must be selected by now.
    CMNCfgOnLevelScreen(RunningTruck, true);
    CMNSetLevelTarget(1, 1);
    using namespace engine;
    // Running on contentLayer keeps taps blocked through the wait.
    contentLayer->runAction(Sequence::create(
        DelayTime::create(kNewPlayerWait), CallFunc::create([this, reach] {
            isNavigateToLevelScreen = false;
            // Without an overlay the route simply goes on. The tag lets the failure callback find
            // and remove it.
            if (LoadingScreen* overlay = LoadingScreen::create())
                addChild(overlay, kLoadingOverlayZ, kLoadingOverlayTag);
            preloadCustomerFigures();
            // The kitchen is built a part a frame under the overlay.
            const int truck = RunningTruck;
            // The first callback builds the kitchen and the second handles a failed build. Both
            // copy truck, so a later change of the global cannot affect them.
            replaceSceneWhenBuilt(
                this,
                [reach, truck] {
                    // The kitchen needs the sheets: loaded here if the wait is not over.
                    loadTruckResource(reach);
                    return createTruckScene(truck);
                },
                kNewPlayerOverlaySeconds,
                [this, truck] {
                    // No scene for the first truck in this build: the title stays usable.
                    engine::log("Title: truck %d cannot be played yet; staying on the title",
                                truck);
                    removeChildByTag(kLoadingOverlayTag);
                },
                "MainScreen.firstKitchen");
        })));
}

void MainScreen::startMapRoute(int world) {
    using namespace engine;
    // Blocks taps for kMapWait like the other route. This overlay gets no tag, since nothing here
    // takes it down again.
    contentLayer->runAction(
        Sequence::create(DelayTime::create(kMapWait), CallFunc::create([this, world] {
                             isNavigateToLevelScreen = false;
                             if (LoadingScreen* overlay = LoadingScreen::create())
                                 addChild(overlay, kLoadingOverlayZ);
                             // The map is built a part a frame under the overlay.
                             RedirectToWorldWhenBuilt(world, this, kMapOverlaySeconds);
                         })));
}

void MainScreen::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::BACK) return;
    // A second Back closes the exit dialog instead of stacking another on top.
    if (getChildByTag(kTitleExitGameTag)) {
        removeChildByTag(kTitleExitGameTag);
        return;
    }
    if (engine::Node* exitGame = hubHooks().createExitGame())
        addChild(exitGame, 1000, kTitleExitGameTag);
}

void MainScreen::EnabledKeyBack() { keyListener->setEnabled(true); }
void MainScreen::DisableKeyBack() { keyListener->setEnabled(false); }

void MainScreen::update(float) {
    if (isSignIn && isDataSyncFirstTime) {
        // Cleared before the overlay test, so one sync raises at most one overlay, and the request
        // is used up even if one is already showing.
        isDataSyncFirstTime = false;
        if (!getChildByTag(kSyncOverlayTag))
            if (engine::Node* sync = hubHooks().createSyncProgress())
                addChild(sync, kSyncOverlayZ, kSyncOverlayTag);
    }
    checkIsLogin();
}

// Called on every update but acts only when isSignIn and the look recorded in cloudLabel's opacity
// disagree. Each branch sets the opacity to match, so it runs once per change.
void MainScreen::checkIsLogin() {
    // addButtons makes the button, its icon and both labels together, so this one check stands for
    // all of them.
    if (!cloudLabel) return;
    if (isSignIn && cloudLabel->getOpacity() == kSignedOutLook) {
        cloudLabel->setString(MultiLanguage("Sign Out"));
        cloudLabel->setOpacity(kSignedInLook);
        // Hidden while signed in, but it still carries the opacity that marks the look.
        cloudLabel->setVisible(false);
        // A bare delay whose sole effect is to keep contentLayer busy: taps are dropped for 1 s,
        // so one meant for the old button does not sign the player straight out.
        contentLayer->runAction(engine::DelayTime::create(1.0f));
        cloudButton->setTexture("MainScreen_GLoginBTNBig.png");
        // Measured after the texture change, so the labels and icon are centred on the new
        // picture.
        const engine::Size big = cloudButton->getContentSize();
        accountLabel->setString(MultiLanguage(UserID));
        accountLabel->setPosition(big.width / 2 + 30, big.height / 2 + 3);
        accountLabel->setVisible(true);
        signInIcon->setPosition(33, big.height / 2 + 3);
    } else if (!isSignIn && cloudLabel->getOpacity() == kSignedInLook) {
        cloudLabel->setString(MultiLanguage("Save Progress"));
        cloudLabel->setOpacity(kSignedOutLook);
        cloudLabel->setVisible(true);
        cloudButton->setTexture("MainScreen_GLoginBTN1.png");
        const engine::Size small = cloudButton->getContentSize();
        // These offsets repeat those in addButtons and must change with them, or the button would
        // look different after a sign-out. accountLabel is not moved back, as it is hidden here
        // and placed anew at the next sign-in.
        cloudLabel->setPosition(small.width / 2 + 30, small.height / 2 + 3);
        signInIcon->setPosition(45, small.height / 2 + 3);
        accountLabel->setVisible(false);
    }
}

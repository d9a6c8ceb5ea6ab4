// The noodles kitchen's bread oven: the bread, gravy, jam and chatani
// storages, the oven doors with their loaves and the bread plates.
#include <cstddef>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_item_ids.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"
#include "trucks/t02_noodles/t2_rows.h"
#include "trucks/t02_noodles/t2_station_ids.h"

using namespace engine;
using namespace t2parts;
using namespace t2station;

namespace {

// Where each oven slot's loaf lies in the oven's body.
const Vec2 kLoafAt[] = {Vec2(138, 233), Vec2(124, 139), Vec2(100, 53)};

// Jam and chatani come on (shown, at full opacity) at half size and hop 60
// high onto their place, the plate's corner, while they grow to full size:
// they land there even where a serve cut the last hop short. The chatani is
// put there first.
const PartEntry::Growth kFromHalf{.time = 0.1f, .ease = Easing::Plain, .from = Vec2(0.5f, 0.5f)};
// The growth takes 0.1 s and the hop 0.2 s, so the jam is at full size halfway through its flight.
// The tap handlers keep a reference to this entry, so it has to stay at namespace scope.
const PartEntry kJamHopsOn{.grow = kFromHalf,
                           .jump = {.time = 0.2f, .height = 60, .onto = Vec2(0, 0)}};
const PartEntry kChataniHopsOn{.grow = kFromHalf,
                               .jump = {.time = 0.2f, .height = 60, .onto = Vec2(0, 0)},
                               .place = {.at = Vec2(0, 0)}};

// The gravy storage's own bounce: it swells to 1.05 and back after 0.05 s,
// and each piece not already bouncing hops 20 high, the first four 0.1 s
// after the tap and each later one 0.05 s after the one before.
constexpr int kGravyBounce = 2424;
// Only pieces that get a hop are counted. If two are still bouncing from an earlier tap, the next
// four start together at 0.1 s.
void bounceGravy(MSSprite* storage) {
    // Moves the body alone; the pieces are left to the loop below, which gives them their own
    // timing.
    hopStorage(storage, {.bodyWait = 0.05f, .pieces = false});
    float delay = 0.1f;
    int hopped = 0;
    for (Node* piece : storage->getChildren()) {
        if (piece->getActionByTag(kGravyBounce)) continue;
        Action* hop =
            Sequence::create(DelayTime::create(delay), JumpBy::create(0.1f, Vec2::ZERO, 20, 1));
        // The tag sits on the whole sequence, so a piece still waiting out its delay also counts
        // as bouncing and quick taps do not stack hops on it.
        hop->setTag(kGravyBounce);
        piece->runAction(hop);
        // The count rises before the test, so the fourth hop already sets the delay of the fifth:
        // 0.15 s, then 0.2 s for the sixth.
        if (++hopped >= 4) delay += 0.05f;
    }
}

}  // namespace

// Builds the whole bread corner, or nothing of it when the recipe is not owned. The order matters:
// sprites first, then the stations that take their pointers, then the door pictures that depend on
// the locks, and last the oven line.
void T2_Noodles::setUpBread() {
    if (!owned(t2recipe::kBreadBeanBowl)) return;
    gravyStorage = stationSprite(playArea, "T2_BreadGravyStorage0.png",
                                 {.at = Vec2(869, 158), .z = baseZ + 1, .identity = kGravyStorage});
    layerOn(gravyStorage, "T2_BreadGravyStorage1.png");
    layerOn(gravyStorage, "T2_BreadGravyStorage2.png", {.z = 1});
    createTPSprite(gravyStorage, "T2_BreadGravyAnim1.png", Vec2(57, 93), 0)
        ->runAction(frameLoop("T2_BreadGravyAnim", 1, 8, 0.08f));
    for (int i = 3; i <= 5; ++i)
        layerOn(gravyStorage, numbered("T2_BreadGravyStorage", i), {.z = 1});
    chataniStorage = stationSprite(playArea, "T2_BreadGreenChatani0.png",
                                   {.at = Vec2(818, 342), .z = baseZ, .identity = kChataniStorage});
    layerOn(chataniStorage, "T2_BreadGreenChatani1.png");
    loopingSkeleton(chataniStorage, "T2_SPBreadGChataniEye", Vec2(32, 27), 0.9f, 0);
    // At level 0 the chatani is still built and registered, only locked; the jam below is treated
    // the same way.
    if (cfg()->getItemDetails(t2item::kBreadChatani).level <= 0) lockStation(chataniStorage);
    jamStorage = stationSprite(playArea, "T2_BreadJamStorage0.png",
                               {.at = Vec2(841, 262), .z = baseZ, .identity = kJamStorage});
    for (int i = 1; i <= 5; ++i) layerOn(jamStorage, numbered("T2_BreadJamStorage", i));
    if (cfg()->getItemDetails(t2item::kBreadJam).level <= 0) lockStation(jamStorage);

    buildBreadPlates();
    buildOven();
    createTPSprite(playArea, "T2_BGBase2UP.png", Vec2(934, 100), baseZ + 3);
    breadStorage = stationSprite(playArea, "T2_BreadStorage0.png",
                                 {.at = Vec2(819, 53), .z = baseZ - 1, .identity = kBreadStorage});
    layerOn(breadStorage, "T2_BreadStorage1.png", {.z = 1})->setName("NotJump");
    for (int i = 2; i <= 4; ++i) layerOn(breadStorage, numbered("T2_BreadStorage", i));

    registerBreadStations();
    // Has to come after registerBreadStations, which locks the doors above the oven's level. A
    // locked door is recognised here by its opacity alone.
    for (int k = 0; k < 3; ++k)
        if (ovenDoors[k]->getOpacity() == kLockedSlotOpacity)
            ovenDoors[k]->setTexture("T2_BreadOvenDoor_CloseLock.png");

    breadTouchList = {ovenDoors[0],   ovenDoors[1], ovenDoors[2], breadPlates[0], breadPlates[1],
                      breadPlates[2], breadStorage, gravyStorage, jamStorage,     chataniStorage};
    // The stations already hold the address of oven and a handler that reaches ovenPlating. Both
    // are members assigned in place, so they can be filled in after the stations are registered.
    setUpOvenLine();
}

// Every food layer is made once, hidden, and only shown or hidden later. Layers that appear
// together share a tag.
void T2_Noodles::buildBreadPlates() {
    breadPlates = spriteRow(kBreadPlates);
    for (int k = 2; k >= 0; --k) {
        MSSprite* plate = breadPlates[k];
        // This and the next picture both carry kBread, so the plating finds them together by that
        // tag and moves them as one loaf.
        layerOn(plate, "T2_BreadUsePlate1.png", {.tag = kBread, .visible = false});
        // The loaf's second picture lies over the gravy.
        layerOn(plate, "T2_BreadUsePlate2.png", {.z = 1, .tag = kBread, .visible = false});
        layerOn(plate, "T2_BreadPlateGravyAnim1.png", {.tag = kGravy, .visible = false})
            ->setPosition(Vec2(90, 106));
        // Jam and chatani lie by their corner at the plate's origin, pictures
        // of the plate's size, their anchors the pivots they pop about.
        cornerLayer(plate, "T2_BreadUsePlateChatani.png",
                    {.z = 2, .tag = kChatani, .visible = false, .anchor = Vec2(0.27f, 0.33f)});
        // Both jam pictures carry kJam, so they count as one part.
        for (int i = 0; i < 2; ++i)
            cornerLayer(plate, numbered("T2_BreadUsePlateJam", i + 1),
                        {.z = 1, .tag = kJam, .visible = false, .anchor = Vec2(0.15f, 0.45f)});
    }
}

void T2_Noodles::buildOven() {
    createTPSprite(playArea, "T2_BreadOvenShadow.png", Vec2(1028, 182), baseZ - 1);
    MSSprite* ovenBody =
        createTPSprite(playArea, "T2_BreadOvenPart0.png", Vec2(1028, 182), baseZ - 1);
    for (int i = 1; i <= 3; ++i) layerOn(ovenBody, numbered("T2_BreadOvenPart", i), {.z = i});
    for (int k = 0; k < 3; ++k) {
        // The door's light lies under it, at its place, scale and depth: laid
        // before the door, it glows through the door's glass.
        MSSprite* light = createTPSprite(playArea, "T2_BreadOvenDoorLight.png", kOvenDoors.at[k],
                                         kOvenDoors.z[k]);
        light->setScale(kOvenDoors.scale[k]);
        light->setTag(kDoorLight);
        light->setVisible(false);
        // Started once and left running while the light is hidden, so the cooking hooks only have
        // to switch its visibility.
        fadeLoop(light, 0.5f, 50, 0.5f, 200);
        doorLights[k] = light;
        ovenDoors[k] = rowSprite(playArea, kOvenDoors, k);
        // The loaves get depths 2, 1 and 0 from the first slot to the third, all under the oven
        // part at depth 3, which covers them. They are children of the oven's body, not of their
        // doors.
        MSSprite* loaf = createTPSprite(ovenBody, "T2_BreadInOvenRaw.png", kLoafAt[k], 2 - k);
        // The loaf itself is the raw look, and the ready and burnt looks are its children, so
        // hiding the loaf hides all three.
        loaf->setTag(slot::kRaw);
        loaf->setVisible(false);
        layerOn(loaf, "T2_BreadInOvenReady.png", {.tag = slot::kCooked, .visible = false});
        layerOn(loaf, "T2_BreadInOvenBurn.png", {.tag = slot::kBurnt, .visible = false});
        loaves[k] = loaf;
        // Steam while it bakes, smoke once it burns; both rise from inside the door.
        const Vec2 source(-5, -15);
        // The tag ends in the slot number from 1, so it can be found from a door's index. For the
        // first loaf at (138, 233) the steam starts at (133, 203).
        emitter(ovenBody, SteamPlistData,
                {.at = kLoafAt[k] - Vec2(0, 15) + source, .z = 2 - k, .tag = kOvenSteam + k + 1});
        // Starts 20 lower than the steam: (133, 183) for the first loaf.
        emitter(ovenBody, "T2_Burn.plist",
                {.at = kLoafAt[k] - Vec2(0, 35) + source, .z = 2 - k, .tag = kOvenSmoke + k + 1});
    }
}

// Sets up the two halves of the oven's work. The SlotCooker's hooks turn its cooking phases into
// pictures, particles and sounds, and the Plating moves a loaf onto a free plate. The door is the
// slot they work on, while the food shown is the loaf of the same index.
void T2_Noodles::setUpOvenLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* door, float t, float, bool) {
        // Doors count from 1 while loaves, lights and sound ids are stored from 0, hence the k - 1
        // below; the particle tags use k as it is.
        const int k = door->getIndex();
        MSSprite* loaf = loaves[std::size_t(k - 1)];
        restartParticles(loaf->getParent(), kOvenSteam + k);
        // A fade left from the last loaf would go on changing the opacity set next. That opacity
        // has to be set because ovenAtRest leaves the loaf at 0.
        loaf->stopAllActions();
        loaf->setOpacity(255);
        loaf->setScale(0.2f);
        loaf->setVisible(true);
        // The loaf grows for a twentieth of the baking time, and the door waits just as long
        // before it shuts. With 4 s of baking that is 0.2 s, so the door closes on a full-sized
        // loaf.
        loaf->runAction(ScaleTo::create(0.05f * t, 1));
        fadeInOver(pieceOf(loaf, slot::kCooked), t);
        door->runAction(Sequence::create(
            DelayTime::create(0.05f * t), CallFunc::create([this, door, k] {
                door->setTexture("T2_BreadOvenDoor_Close.png");
                doorLights[std::size_t(k - 1)]->setVisible(true);
                // The oven runs once its door shuts, after the door's sound:
                // later than the line's cook sound would start.
                playSound("oven door_truck 2.mp3", false);
                // The id is kept per slot so that onCooked can stop this oven's sound and leave
                // the others running.
                ovenRunSoundIds[std::size_t(k - 1)] = playSound("oven run_truck 2.mp3", false);
            })));
    };
    hooks.onCooked = [this](MSSprite* door, float b, bool burning) {
        MSSprite* loaf = loaves[std::size_t(door->getIndex() - 1)];
        stopEffect(ovenRunSoundIds[std::size_t(door->getIndex() - 1)]);
        doorLights[std::size_t(door->getIndex() - 1)]->setVisible(false);
        // The sound and the light end in either case. A loaf that cannot burn keeps its ready
        // look. Otherwise, with a burn time of 10 s, it stays unchanged for 5 s and fades over the
        // next 5.
        if (!burning) return;
        // The loaf and its ready look fade out over the second half of the
        // burn time while the burnt look fades in.
        loaf->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
        cookedTurnsBurnt(loaf, b, true);
    };
    // The steam runs on from the start of baking, through the ready time, until here, where smoke
    // takes its place.
    hooks.onBurnt = [this](MSSprite* door) {
        Node* body = loaves[std::size_t(door->getIndex() - 1)]->getParent();
        stopParticles(body, kOvenSteam + door->getIndex());
        restartParticles(body, kOvenSmoke + door->getIndex());
    };
    oven = SlotCooker(this, cfg(), t2item::kBreadOven, rowOf(ovenDoors), hooks);

    Plating::Params plating;
    plating.targets = rowOf(breadPlates);
    // Both steps must be 0: a plate that has anything counted on it, or already shows a loaf,
    // takes no bread.
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && pieceOf(plate, kBread)->getActionStep() == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        const Size size = plate->getContentSize();
        for (MSSprite* l : childrenTagged(plate, kBread)) {
            showPart(l);
            // Starts 20 above the plate's centre and drops onto it within 0.1 s.
            l->setPosition(size.width / 2, size.height / 2 + 20);
            l->runAction(MoveTo::create(0.1f, Vec2(size.width / 2, size.height / 2)));
        }
    };
    // The ready look is hidden first so that it does not show along with the burnt piece that is
    // handed back.
    plating.burntFood = [this](MSSprite* door) {
        MSSprite* loaf = loaves[std::size_t(door->getIndex() - 1)];
        pieceOf(loaf, slot::kCooked)->setVisible(false);
        return burntPiece(loaf, slot::kBurnt);
    };
    ovenPlating = Plating(this, plating);
}

// Looks up ovenPlating at the moment of the tap, which lets the handler be registered before the
// plating is set.
void T2_Noodles::showBreadInUsePlate(MSSprite* door) { ovenPlating.tap(door); }

// Registers the bread storage, the three toppings, and the oven doors with their plates. All
// sprites must be built by now, but the oven line may still be empty.
void T2_Noodles::registerBreadStations() {
    const std::vector<MSSprite*> dishes = rowOf(breadPlates);
    // Keeps a pointer to the oven member, which must therefore be assigned in place and never
    // moved elsewhere.
    stations.add(feedStorageLessonEveryTap(
        this, {.storage = breadStorage, .feeds = {.station = kOvenDoor1}, .line = &oven}));
    // Gravy has its own handler because its pour animation and its storage's bounce differ from
    // the hop that jam and chatani share.
    stations.add(toppingRow({.storage = gravyStorage,
                             .dishes = dishes,
                             .rule = kGravyRule,
                             .tap = [this](MSSprite* item) { addGravy(item); }}));
    // Chatani and jam hop on from half their height.
    auto hopsOn = [this, &dishes](MSSprite* storage, const ToppingRule& rule,
                                  const PartEntry& entry, const char* sound) {
        // The handler copies the dish list, a local of this method, but refers to the rule and the
        // entry, which must outlive the kitchen's stations.
        return toppingRow(
            {.storage = storage,
             .dishes = dishes,
             .rule = rule,
             .tap = [this, dishes, &rule, &entry, sound](MSSprite* item) {
                 addTopping({item, dishes, accepts(rule),
                             [&rule, &entry](MSSprite* d) { enterPart(d, rule.part, entry); }},
                            sound);
             }});
    };
    stations.add(hopsOn(chataniStorage, kChataniRule, kChataniHopsOn, "topping add.mp3"));
    stations.add(hopsOn(jamStorage, kJamRule, kJamHopsOn, "cream add.mp3"));
    // The loaves, lights and particles are not children of the doors, so resetting a door does not
    // reach them; ovenAtRest runs afterwards to clear them.
    cookerLine(
        platedCookerRow(this, {.slots = ovenDoors,
                               .item = t2item::kBreadOven,
                               .plates = dishes,
                               .part = kBread,
                               .plate = [this](MSSprite* door) { showBreadInUsePlate(door); },
                               .anyStep = false,
                               .reset = {.kind = SlotReset::NoChildren,
                                         .after = [this](MSSprite* door) { ovenAtRest(door); }},
                               // The oven's bars stand at 0.9 of their size.
                               .cooking = {.barScales = {0.9f, 0.9f, 0.9f}}}),
        kOvenDoors, ovenDoors,
        dishRow(
            this,
            {.dishes = dishes,
             .item = t2item::kBreadPlates,
             .reset = {.after = [](MSSprite* plate) { pieceOf(plate, kGravy)->setScale(1.15f); }},
             .dish = {.pickUpSound = "oven plate pick_truck 2.mp3", .rules = &kBreadRules}}),
        kBreadPlates, breadPlates, cfg());
    // The doors open with the oven's level, not an item's count.
    lockSlotsAbove(ovenDoors, cfg(), t2item::kBreadOven, true);
}

void T2_Noodles::addGravy(MSSprite* storage) {
    // Gives null when no plate takes the gravy, and the tap then ends with no bounce, sound or
    // lesson step.
    MSSprite* dish = ToppingSource{
        storage, rowOf(breadPlates), accepts(kGravyRule), [this](MSSprite* d) {
            addGravyLook(d);
        }}.add();
    if (!dish) return;
    TapEffect(dish);
    nextHintStep();
    bounceGravy(storage);
    playSound("extra item add.mp3", false);
    // Counted after the gravy is on the plate and before the recipe is worked out again, the same
    // order as in the donut kitchen's addTopping.
    dish->setActionStep(dish->getActionStep() + 1);
    updateRecipe(dish);
}

// Brings one slot back to its empty look from any phase, whether the loaf was baking, ready or
// burnt.
void T2_Noodles::ovenAtRest(MSSprite* door) {
    // A locked oven keeps its lock.
    door->setTexture(door->getOpacity() == kLockedSlotOpacity ? "T2_BreadOvenDoor_CloseLock.png"
                                                              : "T2_BreadOvenDoor_Open.png");
    MSSprite* loaf = loaves[std::size_t(door->getIndex() - 1)];
    // Actions are stopped before the opacity is set, or a fade still running would bring a look
    // back. The zero opacity holds until onStart raises the loaf again.
    for (MSSprite* l : {loaf, pieceOf(loaf, slot::kCooked), pieceOf(loaf, slot::kBurnt)}) {
        l->stopAllActions();
        l->setVisible(false);
        l->setOpacity(0);
    }
    doorLights[std::size_t(door->getIndex() - 1)]->setVisible(false);
    // Steam and smoke are both stopped, whichever was running, so the caller need not know how far
    // the loaf got.
    stopParticles(loaf->getParent(), kOvenSteam + door->getIndex());
    stopParticles(loaf->getParent(), kOvenSmoke + door->getIndex());
}

// Marks the part as present, then plays the pour from its first picture.
void T2_Noodles::addGravyLook(MSSprite* plate) {
    addPart(plate, kGravy);
    MSSprite* gravy = pieceOf(plate, kGravy);
    // Ends a pour left from an earlier dish, which would otherwise keep changing the picture set
    // next.
    gravy->stopAllActions();
    gravy->setTexture("T2_BreadPlateGravyAnim1.png");
    gravy->setOpacity(255);
    // Twenty pictures at 0.04 s each make a pour of 0.8 s.
    gravy->runAction(framesOnce("T2_BreadPlateGravyAnim", 1, 20, 0.04f));
}

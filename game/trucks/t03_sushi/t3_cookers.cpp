// The sushi kitchen's two cooker lines: the sausage grill with its bun and
// pesto, and the crab pan with its lettuce and pesto.
#include <string>
#include <vector>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_item_ids.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"
#include "trucks/t03_sushi/t3_rows.h"
#include "trucks/t03_sushi/t3_station_ids.h"
#include "trucks/t03_sushi/t3_sushi.h"

using namespace engine;
using namespace t3parts;
using namespace t3station;

namespace {

// Where each of the lettuce spoon's fifteen leaves hangs on it.
constexpr Vec2 kLeafPoints[] = {{54, 28}, {90, 55},  {28, 52},  {59, 70}, {109, 38},
                                {80, 24}, {112, 57}, {100, 36}, {77, 30}, {41, 34},
                                {42, 51}, {58, 46},  {62, 60},  {91, 73}, {80, 60}};

// A cooking slot's steam (z 2) and burn smoke at `smokeZ`, stopped: a grill's
// smoke stands over its steam, a crab pan's beside it.
void addSmokes(MSSprite* slot, int smokeZ) {
    // Both emitters sit 5 below the slot's centre. The tags are how they are found again: the
    // start hooks restart the steam by its tag, and slotAtRest() stops both.
    const Vec2 at = centreOf(slot) + Vec2(0, -5);
    emitter(slot, SteamPlistData, {.at = at, .z = 2, .tag = slot::kSteam});
    emitter(slot, BurnPlistData, {.at = at, .z = smokeZ, .tag = slot::kSmoke});
}

// The returned test keeps a reference to the rule, not a copy, so the rule must outlive every
// topping station that holds the test. A rule local to the caller, or a temporary, would leave it
// dangling.
auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

// The grill's and the pan's bars stand at 0.9 of their size.
const std::vector<float> kCookerBars = {0.9f, 0.9f, 0.9f};

// A cooker slot at rest: its steam and smoke stopped, its food holder back
// at `at`, hidden and whole, its looks hidden and its burnt look clear.
void slotAtRest(MSSprite* slot, MSSprite* holder, const Vec2& at) {
    // Both emitters are stopped whichever stage the food had reached, so that an emptied slot
    // shows neither steam nor smoke.
    stopParticles(slot, slot::kSteam);
    stopParticles(slot, slot::kSmoke);
    // For the pan the holder is the raw crab itself, which the burnt hook leaves at opacity 0. For
    // the grill it is the parent of the three sausage looks.
    restartLayer(holder, at, 255);
    holder->setVisible(false);
    resetNode(holder, false, true);
    burntUnseen(holder);
}

}  // namespace

// --- Sausage grill -------------------------------------------------------------

void T3_Sushi::setupSousage() {
    // If the recipe is not owned, nothing of this line is made: no sprites, no stations, no touch
    // list and no cooker. Otherwise the order matters: the sprites come first, because
    // registerSausageStations(), the touch list and setUpGrillLine() all use them.
    if (!owned(t3recipe::kTangySausage)) return;
    sausageStorage =
        stationSprite(playArea, "T3_SousageRawStorage1.png",
                      {.at = Vec2(102, 44), .z = kBaseZ + 3, .identity = kSausageStorage});
    // Layer 1 is lifted in front of the other six. Those share a z and so draw in the order they
    // are added.
    for (int i = 1; i <= 7; ++i)
        layerOn(sausageStorage, numbered("T3_SousageRawStorage", i), {.z = i == 1 ? 1 : 0});
    bunStorage = stationSprite(playArea, "T3_SousageBunStorage0.png",
                               {.at = Vec2(233, 55), .z = kBaseZ + 3, .identity = kBunStorage});
    for (int i = 1; i <= 4; ++i)
        layerOn(bunStorage, numbered("T3_SousageBunStorage", i), {.z = i == 1 ? 1 : 0});
    // At level 0 the station is still built, registered and listed for touches, only locked, so
    // the code below can count on the sprite being there.
    if (cfg()->getItemDetails(t3item::kCreepyHotdog).level < 1) lockStation(bunStorage);
    pestoStorage = stationSprite(playArea, "T3_SousageSauceStorage0.png",
                                 {.at = Vec2(362, 58), .z = kBaseZ + 3, .identity = kPestoStorage});
    // Here two layers, 1 and 3, lie at the back, and 2, 4, 5 and 6 are drawn over them.
    for (int i = 1; i <= 6; ++i)
        layerOn(pestoStorage, numbered("T3_SousageSauceStorage", i),
                {.z = i == 1 || i == 3 ? 0 : 1});
    if (cfg()->getItemDetails(t3item::kPesto).level < 1) lockStation(pestoStorage);

    grills = spriteRow(kGrills);
    sausagePlates = spriteRow(kSausagePlates);
    // Position k in each array belongs to the slot whose getIndex() is k + 1. The hooks and looks
    // rely on this when they find a slot's bar or spoon with getIndex() - 1.
    for (int k = 0; k < 3; ++k) {
        MSSprite* g = grills[k];
        layerOn(g, "T3_SousageGrill1.png", {.z = 1, .tag = slot::kKeep});
        layerOn(g, "T3_SousageGrill2.png", {.tag = slot::kKeep});
        fadeLoop(layerOn(g, "T3_SousageGrill3.png", {.tag = slot::kKeep}), 0.8f, 40, 0.8f, 220);
        layerOn(g, "T3_SousageGrill4.png", {.tag = slot::kKeep});
        // The shadow is the parent of the raw, cooked and burnt looks, so moving, throbbing or
        // hiding this one node does the same to all three. It starts hidden because the grill is
        // empty; the start hook shows it.
        MSSprite* food = layerOn(g, "T3_SousageInGrillShadow.png",
                                 {.z = 1, .tag = kGrillFood, .visible = false});
        layerOn(food, "T3_SousageInGrillRaw.png", {.tag = slot::kRaw});
        layerOn(food, "T3_SousageInGrillReady.png", {.tag = slot::kCooked, .visible = false});
        layerOn(food, "T3_SousageInGrillBurn.png", {.tag = slot::kBurnt, .visible = false});
        // The fires burn from the start and are not tied to cooking, unlike the steam and smoke
        // added next.
        for (const char* fire :
             {"T3_PrtclSousageGrillFire.plist", "T3_PrtclSousageGrillFire2.plist"})
            emitter(g, fire, {.at = centreOf(g), .running = true});
        addSmokes(g, 3);

        MSSprite* p = sausagePlates[k];
        layerOn(p, "T2_SousagePlate1.png", {.tag = slot::kKeep});
        // The two bun halves share a tag, so they come and go as one part. The sausage is added
        // after this half and without a raised z, while the other half and the pesto get z 1,
        // which puts the sausage between the halves with the pesto on top.
        layerOn(p, "T2_SousagePlate2.png", {.tag = kBun, .visible = false});
        layerOn(p, "T2_SousagePlate3.png", {.z = 1, .tag = kBun, .visible = false});
        layerOn(p, "T2_SousagePlate4.png", {.tag = kSausage, .visible = false});
        layerOn(p, "T2_SousagePlate5.png", {.z = 1, .tag = kPesto, .visible = false});
        // The pesto pours in from the bottom of its picture, which lies by its
        // corner at the plate's origin.
        pestoBars[k] = barFill(p, "T2_SousagePlate5.png", Vec2(0, 0), 1, 0);
        pestoBars[k]->setIgnoreAnchorPointForPosition(true);
        // As the anchor is ignored for the position, this moves nothing; it only sets the point
        // about which the bar scales and turns.
        pestoBars[k]->setAnchorPoint(Vec2(0.2f, 0.53f));
        pestoBars[k]->setVisible(false);
    }
    // Runs before setUpGrillLine() has assigned grill and grillPlating. That works because the
    // stations get only the address of grill, and reach grillPlating through a method called at
    // tap time.
    registerSausageStations();
    // The list copies the sprite pointers, so it has to be made after all nine exist.
    sausageTouchList = {sausagePlates[0], sausagePlates[1], sausagePlates[2],
                        grills[0],        grills[1],        grills[2],
                        sausageStorage,   bunStorage,       pestoStorage};
    setUpGrillLine();
}

// Joins the grill's two halves: the SlotCooker, whose hooks draw each stage from start to cooked
// to burnt, and the Plating, which moves a finished sausage to a plate or yields the burnt piece.
// Both find their looks by the tags set in setupSousage().
void T3_Sushi::setUpGrillLine() {
    SlotCooker::Hooks hooks;
    // Called with the cooking time t. The sausage appears 30 above its resting point and falls
    // there in 0.1 s, while its cooked look fades in over t.
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        MSSprite* food = pieceOf(slot, kGrillFood);
        TapEffect(slot);
        restartParticles(slot, slot::kSteam);
        // slotAtRest() is given this same offset when the slot is reset, so the two must be
        // changed together.
        const Vec2 rest = centreOf(slot) + Vec2(-10, 15);
        // Ends a throb or move left from the last sausage, which would otherwise go on beside the
        // new ones.
        food->stopAllActions();
        food->setPosition(rest + Vec2(0, 30));
        food->setVisible(true);
        throb(food, 0.15f, Vec2(1.05f, 1.03f));
        food->runAction(MoveTo::create(0.1f, rest));
        // The burnt hook sets the raw look's opacity to 0. Without this the next sausage on a slot
        // that had burnt would have no raw look.
        forChildren(food, slot::kRaw, [](Node* raw) {
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setScale(1);
            raw->setVisible(true);
        });
        cookedFadesIn(food, slot::kCooked, t);
    };
    hooks.cookSound = "bbq_truck 3.mp3";
    hooks.onCooked = [](MSSprite* slot, float b, bool burning) {
        // When the slot does not burn, the cooked look simply stays and no fade is started.
        // Otherwise b is the time the fade to burnt takes.
        if (burning) fadeToBurnt(pieceOf(slot, kGrillFood), slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* slot) {
        // The raw look lies beside the burnt one under the same holder, so it can be cleared by
        // itself.
        forChildren(pieceOf(slot, kGrillFood), slot::kRaw, [](Node* raw) { raw->setOpacity(0); });
        burntStartsSmoke(slot);
    };
    grill = SlotCooker(this, cfg(), t3item::kSausageGrill, grills, hooks);

    Plating::Params plating;
    plating.targets = rowOf(sausagePlates);
    // The count keeps a second sausage off a plate that has one; the step must be 0 as well.
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && partCount(plate, kSausage) == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        // Without a bun the sausage rests 20 below the plate's centre; it
        // comes from 30 left of and 50 above there.
        enterPart(pieceOf(plate, kSausage), {.slide = {.from = Vec2(-30, 50), .time = 0.1f},
                                             .place = {.at = centreOf(plate) + Vec2(0, -20)}});
    };
    // The looks hang two levels down, slot to holder to look, so the holder is fetched first. The
    // cooked look is hidden before the burnt piece is handed over, so that it does not stay behind
    // on the grill.
    plating.burntFood = [](MSSprite* slot) {
        MSSprite* food = pieceOf(slot, kGrillFood);
        pieceOf(food, slot::kCooked)->setVisible(false);
        return burntPiece(food, slot::kBurnt);
    };
    grillPlating = Plating(this, plating);
}

// Called by the grill row when a slot is to be plated. It needs setUpGrillLine() to have run,
// which gives grillPlating its plates and looks.
void T3_Sushi::showSousageInUsePlate(MSSprite* slot) { grillPlating.tap(slot); }

// Adds the line's stations: the storage that feeds the grills, the bun and pesto toppings, and the
// grills with their plates. The tap handlers outlive this call, so they copy the list of dishes
// instead of referring to it.
void T3_Sushi::registerSausageStations() {
    const std::vector<MSSprite*> dishes = rowOf(sausagePlates);
    // The feed keeps the address of the member grill. Assigning to that member later is fine, but
    // it must not be moved elsewhere.
    stations.add(feedStorageLessonEveryTap(this, {.storage = sausageStorage,
                                                  .feeds = {.station = kGrill1},
                                                  .line = &grill,
                                                  .hop = kFromSecondPiece}));
    stations.add(toppingRow({.storage = bunStorage,
                             .dishes = dishes,
                             .rule = kBunRule,
                             .tap = [this, dishes](MSSprite* item) {
                                 // The rule is given twice, once to the station and once to
                                 // addTopping(), which uses it to test the dishes. Both must name
                                 // the same rule, or the station and the tap would disagree on
                                 // which plates take a bun.
                                 addTopping({item, dishes, accepts(kBunRule),
                                             [this](MSSprite* d) { addBunLook(d); }},
                                            "extra item add.mp3", kFromSecondPiece);
                             }}));
    stations.add(toppingRow({.storage = pestoStorage,
                             .dishes = dishes,
                             .rule = kPestoRule,
                             .tap = [this, dishes](MSSprite* item) {
                                 addTopping({item, dishes, accepts(kPestoRule),
                                             [this](MSSprite* d) { addPestoLook(d); }},
                                            "cream add.mp3", kFromFourthPiece);
                             }}));
    // Couples the grills with the plates they serve: a slot's tap leads through
    // showSousageInUsePlate() to the plating, and the plates get their own pick-up sound and
    // rules. Each half has a reset, which clears what the hooks and looks here have added.
    cookerLine(
        platedCookerRow(this, {.slots = grills,
                               .item = t3item::kSausageGrill,
                               .plates = dishes,
                               .part = kSausage,
                               .plate = [this](MSSprite* slot) { showSousageInUsePlate(slot); },
                               .anyStep = true,
                               .reset = {.kind = SlotReset::NoChildren,
                                         .after =
                                             [](MSSprite* slot) {
                                                 slotAtRest(slot, pieceOf(slot, kGrillFood),
                                                            centreOf(slot) + Vec2(-10, 15));
                                             }},
                               .cooking = {.barScales = kCookerBars}}),
        kGrills, grills,
        dishRow(this, {.dishes = dishes,
                       .item = t3item::kTangySausagePlate,
                       .reset = {.after =
                                     [this](MSSprite* plate) {
                                         // The bar is kept in pestoBars and needs its own reset.
                                         // The action is stopped first: a fill still running would
                                         // set the percentage again after it had been put back to
                                         // 0. Plate 1 uses pestoBars[0].
                                         ProgressTimer* bar = pestoBars[plate->getIndex() - 1];
                                         bar->stopAllActions();
                                         bar->setVisible(false);
                                         bar->setPercentage(0);
                                     }},
                       .dish = {.pickUpSound = "donut plate pick_truck 1.mp3",
                                .rules = &kSausageRules,
                                .partItems = kSausageItems}}),
        kSausagePlates, sausagePlates, cfg());
}

// Shows the bun and lifts what already lies on the plate. The halves fall from 40 and 60 above the
// centre and arrive together after 0.1 s.
void T3_Sushi::addBunLook(MSSprite* plate) {
    const Vec2 c = centreOf(plate);
    addPart(plate, kBun);
    const std::vector<MSSprite*> bun = childrenTagged(plate, kBun);
    // Relies on setupSousage() having given the plate two layers tagged kBun; with fewer, these
    // indexes would run past the end.
    bun[0]->setPosition(c + Vec2(0, 40));
    bun[1]->setPosition(c + Vec2(0, 60));
    for (MSSprite* half : bun) half->runAction(MoveTo::create(0.1f, c));
    pieceOf(plate, kSausage)->setPosition(c);  // on the bun it rests at the centre
    // The bar is a separate node and does not follow the sausage, so it is raised too. Pesto added
    // before the bun had put it at -20.
    pestoBars[plate->getIndex() - 1]->setPosition(Vec2());
}

// Adds the pesto as a part but lets the bar show it: the still picture would appear complete at
// once, whereas the bar fills it from the bottom in 0.5 s.
void T3_Sushi::addPestoLook(MSSprite* plate) {
    addPart(plate, kPesto);
    // Must come after addPart(), or the whole picture could be seen behind the filling bar.
    pieceOf(plate, kPesto)->setVisible(false);
    // Without a bun the sausage, and its pesto, lie 20 lower.
    const bool bun = partCount(plate, kBun) > 0;
    ProgressTimer* bar = pestoBars[plate->getIndex() - 1];
    // Stops an earlier fill before starting again from 0, so that two do not drive the bar
    // together.
    bar->stopAllActions();
    // The -20 matches the place where the plating puts a sausage without a bun. If one changes, so
    // must the other, and addBunLook() brings both back to 0.
    bar->setPosition(Vec2(0, bun ? 0 : -20));
    bar->setPercentage(0);
    bar->setOpacity(255);
    bar->setVisible(true);
    bar->runAction(ProgressTo::create(0.5f, 100));
}

// --- Crab pan --------------------------------------------------------------------

void T3_Sushi::setUpCrab() {
    // Same order as the sausage line, and the same early return when the recipe is not owned,
    // which leaves the whole crab line unmade.
    if (!owned(t3recipe::kCrispyCrabFry)) return;
    // This spoon stays where it is. Its position is where each pan's moving spoon sets out and
    // where it returns to.
    crabStorageSpoon =
        createTPSprite(playArea, "T3_CrabRawStorageSpoon1.png", Vec2(1144, 181), kBaseZ);
    layerOn(crabStorageSpoon, "T3_CrabRawStorageSpoon2.png");
    // Behind the counter, which shows it through a well.
    crabStorage = stationSprite(playArea, "T3_CrabRawStorage0.png",
                                {.at = Vec2(1053, 24), .z = kBaseZ - 1, .identity = kCrabStorage});
    for (int i = 1; i <= 4; ++i)
        layerOn(crabStorage, numbered("T3_CrabRawStorage", i), {.z = i == 1 ? 1 : 0});
    emitter(crabStorage, "T3_PrtclSoupSmoke.plist", {.at = centreOf(crabStorage), .running = true});
    lettuceStorage =
        stationSprite(playArea, "T3_CrabVegStorage0.png",
                      {.at = Vec2(938, 39), .z = kBaseZ + 3, .identity = kLettuceStorage});
    layerOn(lettuceStorage, "T3_CrabVegStorage1.png");
    layerOn(lettuceStorage, "T3_CrabVegStorageSpoon1.png", {.z = 1});
    layerOn(lettuceStorage, "T3_CrabVegStorageSpoon2.png", {.z = 2});
    // Leaves 11 to 15 share z 1 with the spoon's first picture and are added later, so they draw
    // over it but under its second picture at z 2. The first ten lie at z 0, beneath both.
    for (int i = 1; i <= 15; ++i)
        layerOn(lettuceStorage, numbered("T3_CrabVegStorageLeaf", i), {.z = i >= 11 ? 1 : 0});
    if (cfg()->getItemDetails(t3item::kLettuces).level < 1) lockStation(lettuceStorage);
    crabPestoStorage =
        stationSprite(playArea, "T3_CrabChataniPlate0.png",
                      {.at = Vec2(828, 36), .z = kBaseZ + 3, .identity = kCrabPestoStorage});
    for (int i = 1; i <= 3; ++i) layerOn(crabPestoStorage, numbered("T3_CrabChataniPlate", i));
    if (cfg()->getItemDetails(t3item::kCrispyPestoCrab).level < 1) lockStation(crabPestoStorage);

    pans = spriteRow(kPans);
    crabPlates = spriteRow(kCrabPlates);
    for (int k = 0; k < 3; ++k) {
        MSSprite* p = pans[k];
        // The pan's front is at z 2, so the oil and the crab, added without a raised z, show
        // inside it.
        layerOn(p, "T3_CrabPan1.png", {.z = 2, .tag = slot::kKeep});
        MSSprite* oil = layerOn(p, "T3_CrabPan_OilAnim1.png", {.tag = slot::kKeep});
        oil->setPosition(centreOf(p) + Vec2(0, 2));
        oil->runAction(frameLoop("T3_CrabPan_OilAnim", 1, 16, 0.08f));
        // Here the raw crab is itself the parent of the cooked and burnt looks, with no separate
        // holder as on the grill. Hiding it hides all three, which is why the burnt hook works on
        // its opacity.
        MSSprite* crab = layerOn(p, "T3_CrabInPanRaw2.png", {.tag = slot::kRaw, .visible = false});
        layerOn(crab, "T3_CrabInPanReady2.png", {.tag = slot::kCooked, .visible = false});
        layerOn(crab, "T3_CrabInPanBurn.png", {.tag = slot::kBurnt, .visible = false});
        emitter(p, "T3_PrtclCrabStoveOilBubble.plist", {.at = centreOf(p), .tag = kBubbles});
        addSmokes(p, 2);
        // Each pan has its own moving spoon, kept hidden and off screen between trips, so pans
        // started close together do not take the spoon from one another.
        MSSprite* spoon =
            createTPSprite(playArea, "T3_CrabRawStorageSpoon1.png", style::kOffScreen, kBaseZ + 3);
        MSSprite* bowl = createTPSprite(spoon, "T3_CrabRawStorageSpoon2.png", Vec2(), 1);
        bowl->setAnchorPoint(Vec2(1, 1));
        bowl->setIgnoreAnchorPointForPosition(true);
        // At z 0 the carried crab lies behind the bowl picture at z 1 and looks as if it were in
        // the spoon. It is a child of the spoon and so travels and tilts with it.
        spoonCrabs[k] = createTPSprite(spoon, "T3_CrabRawStorageSpoon3.png",
                                       Vec2(0, spoon->getContentSize().height), 0);
        spoon->setVisible(false);
        crabSpoons[k] = spoon;

        MSSprite* c = crabPlates[k];
        layerOn(c, "T3_CrabPlate1.png", {.tag = kLettuce, .visible = false});
        // Lettuce, crab and pesto have rising z, so the stack looks right in whatever order the
        // parts are shown.
        layerOn(c, "T3_CrabPlate2.png", {.z = 1, .tag = kCrab, .visible = false});
        // The anchor is the point the pesto spreads from when registerCrabStations() has it grow.
        cornerLayer(c, "T3_CrabPlate3.png",
                    {.z = 2, .tag = kCrabPesto, .visible = false, .anchor = Vec2(0.78f, 0.31f)});
        // One leaf spoon for each plate, so that two plates can be sprinkled at once.
        MSSprite* leafSpoon =
            createTPSprite(playArea, "T3_CrabVegStorageSpoon1.png", style::kOffScreen, kBaseZ + 4);
        layerOn(leafSpoon, "T3_CrabVegStorageSpoon2.png", {.z = 1});
        const Size size = leafSpoon->getContentSize();
        for (int i = 0; i < 15; ++i) {
            MSSprite* leaf = createTPSprite(leafSpoon, numbered("T3_CrabVegStorageLeaf", i + 1),
                                            Vec2(48, 59), 0);
            // An anchor is a fraction of a picture's size, so the point in pixels is divided by
            // the spoon picture's size: the first leaf's (54, 28) becomes 54 / width and 28 /
            // height.
            leaf->setAnchorPoint(
                Vec2(kLeafPoints[i].x / size.width, kLeafPoints[i].y / size.height));
            leaves[k][i] = leaf;
        }
        leafSpoon->setVisible(false);
        leafSpoons[k] = leafSpoon;
    }
    // As with the grill, the stations are registered before pan and panPlating are assigned, and
    // use them only through an address or a later call.
    registerCrabStations();
    crabTouchList = {crabPlates[0], crabPlates[1],    crabPlates[2],  pans[0],    pans[1],
                     pans[2],       crabPestoStorage, lettuceStorage, crabStorage};
    setUpPanLine();
}

// Sets up the pan's cooker and plating. It differs from the grill in that the food arrives by
// spoon, so the crab, the steam and the frying sound begin a little after the slot itself.
void T3_Sushi::setUpPanLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        const int k = slot->getIndex() - 1;
        MSSprite* crab = pieceOf(slot, slot::kRaw);
        const Vec2 c = centreOf(slot);
        crab->stopAllActions();
        crab->setOpacity(255);
        crab->setPosition(c);
        // Hidden until the spoon arrives, though the cooked look already starts its fade over the
        // full time t. That keeps the fade in step with the cooking and not with the spoon.
        crab->setVisible(false);
        cookedFadesIn(crab, slot::kCooked, t);
        // The spoon carries a crab from the storage; it drops in once the
        // spoon reaches the pan.
        MSSprite* spoon = crabSpoons[k];
        const Vec2 home = crabStorageSpoon->getPosition();
        const Size size = spoon->getContentSize();
        // The spoon stops to the right of the pan and a little below it. A spoon of 130 by 80
        // would stop 100 to the right and 20 down.
        const Vec2 over = slot->getPosition() + Vec2(size.width / 1.3f, -size.height * 0.25f);
        // A trip still under way would otherwise reach its callback and drop its crab in the
        // middle of this one.
        spoon->stopAllActions();
        spoon->setRotation(0);
        spoon->setPosition(home);
        spoon->setVisible(true);
        spoonCrabs[k]->setVisible(true);
        // The spawn lasts as long as its longer action, the turn. With t = 5 the spoon arrives
        // after 0.25 s, goes on tilting until 0.5 s, and only then drops the crab; it is back and
        // hidden 0.1 s later.
        spoon->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.05f * t, over), RotateTo::create(0.1f * t, -10)),
            CallFunc::create([this, k, slot, crab] {
                // The fry sound starts as the crab drops in, not as the pan
                // starts, so the line's cook sound does not fit.
                panSoundIds[k] = playSound("crab fry_truck 3.mp3", false);
                // The carried crab disappears in the same step as the pan's crab appears, so there
                // are never two to be seen.
                spoonCrabs[k]->setVisible(false);
                crab->setVisible(true);
                restartParticles(slot, slot::kSteam);
            }),
            MoveTo::create(0.1f, home), Hide::create()));
        // A shake of one point that lasts 0.4 s a round. Its moves are absolute and end at c, so
        // the crab does not drift however long it fries.
        crab->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.1f, c + Vec2(1, 1)), MoveTo::create(0.1f, c),
                             MoveTo::create(0.1f, c + Vec2(0, 1)), MoveTo::create(0.1f, c))));
    };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        // The frying sound is stopped whether or not the crab can burn. The id was stored when the
        // crab dropped in, under the same k.
        stopEffect(panSoundIds[slot->getIndex() - 1]);
        if (burning) fadeToBurnt(pieceOf(slot, slot::kRaw), slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* slot) {
        // Opacity is used because setVisible(false) would hide the burnt look as well, it being a
        // child of this node.
        pieceOf(slot, slot::kRaw)->setOpacity(0);  // the raw crab goes, its burnt look stays
        burntStartsSmoke(slot);
    };
    pan = SlotCooker(this, cfg(), t3item::kCrabPan, pans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(crabPlates);
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && partCount(plate, kCrab) == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        // From 30 right and 50 above the plate's middle.
        enterPart(pieceOf(plate, kCrab), {.slide = {.from = Vec2(30, 50), .time = 0.1f},
                                          .place = {.at = centreOf(plate)}});
    };
    // The raw crab is the holder here, so the burnt piece is looked up under it. As on the grill,
    // the cooked look is hidden first.
    plating.burntFood = [](MSSprite* slot) {
        MSSprite* crab = pieceOf(slot, slot::kRaw);
        pieceOf(crab, slot::kCooked)->setVisible(false);
        return burntPiece(crab, slot::kBurnt);
    };
    panPlating = Plating(this, plating);
}

// The pan row's way into the plating; setUpPanLine() must have run before it is called.
void T3_Sushi::showCrabInUsePlate(MSSprite* slot) { panPlating.tap(slot); }

// Adds the crab line's stations as registerSausageStations() does for the sausages: the storage
// that feeds the pans, the two toppings, then the pans with their plates.
void T3_Sushi::registerCrabStations() {
    const std::vector<MSSprite*> dishes = rowOf(crabPlates);
    stations.add(feedStorageLessonEveryTap(this, {.storage = crabStorage,
                                                  .feeds = {.station = kCrabPan1},
                                                  .line = &pan,
                                                  .hop = kOneCrabHops}));
    stations.add(
        toppingRow({.storage = crabPestoStorage,
                    .dishes = dishes,
                    .rule = kCrabPestoRule,
                    .tap = [this, dishes](MSSprite* item) {
                        // The pesto needs no method for its look, as it only grows from its anchor
                        // in 0.3 s. The lettuce has one because a spoon and leaves move along with
                        // it.
                        addTopping({item, dishes, accepts(kCrabPestoRule),
                                    [](MSSprite* d) {
                                        enterPart(d, kCrabPesto,
                                                  {.grow = {.time = 0.3f, .ease = Easing::Plain}});
                                    }},
                                   "cream add.mp3");
                    }}));
    stations.add(toppingRow({.storage = lettuceStorage,
                             .dishes = dishes,
                             .rule = kLettuceRule,
                             .tap = [this, dishes](MSSprite* item) {
                                 addTopping({item, dishes, accepts(kLettuceRule),
                                             [this](MSSprite* d) { addLettuceLook(d); }},
                                            "extra item add.mp3", kFromFourthPiece);
                             }}));
    cookerLine(platedCookerRow(this, {.slots = pans,
                                      .item = t3item::kCrabPan,
                                      .plates = dishes,
                                      .part = kCrab,
                                      .plate = [this](MSSprite* slot) { showCrabInUsePlate(slot); },
                                      .anyStep = true,
                                      .reset = {.kind = SlotReset::NoChildren,
                                                .after =
                                                    [](MSSprite* slot) {
                                                        // The raw crab is passed as the holder and rests at
                                                        // the pan's centre, where the start hook puts it
                                                        // too.
                                                        slotAtRest(slot, pieceOf(slot, slot::kRaw),
                                                                   centreOf(slot));
                                                        // slotAtRest() stops the steam and smoke but leaves
                                                        // the oil's bubbles alone; they are started again so
                                                        // that an empty pan bubbles.
                                                        restartParticles(slot, kBubbles);
                                                    }},
                                      .cooking = {.barScales = kCookerBars}}),
               kPans, pans,
               dishRow(this, {.dishes = dishes,
                              .item = t3item::kCrispyCrabPlate,
                              .dish = {.pickUpSound = "oven plate pick_truck 2.mp3",
                                       .rules = &kCrabRules,
                                       .partItems = kCrabItems}}),
               kCrabPlates, crabPlates, cfg());
}

// Grows the lettuce on the plate while a spoon shakes leaves over it. The growth waits 0.1 s, just
// the time the spoon takes to move into place.
void T3_Sushi::addLettuceLook(MSSprite* plate) {
    enterPart(plate, kLettuce,
              {.grow = {.time = 0.4f, .ease = Easing::Plain}, .pace = {.delay = 0.1f}});
    const int k = plate->getIndex() - 1;
    MSSprite* spoon = leafSpoons[k];
    spoon->stopAllActions();
    spoon->setRotation(0);
    spoon->setPosition(plate->getPosition() + Vec2(60, 20));
    spoon->setVisible(true);
    Random& rnd = Random::get();
    // Delay of the next leaf, 0.05 s more for each. Leaf 1 falls at 0.15 s, leaf 2 at 0.2 s and
    // leaf 15 at 0.85 s; the added 0.1 s lets the spoon arrive first. After the loop wait is 0.8.
    float wait = 0.05f;
    for (MSSprite* leaf : leaves[k]) {
        // The leaves are used again for each sprinkle. The last one left them 20 lower, so they
        // are stopped and put back at the spoon's height, at a random x from 40 to 80 so that no
        // two sprinkles need look alike.
        leaf->stopAllActions();
        leaf->setPosition(float(rnd.uniformInt(40, 80)), 59);
        leaf->setVisible(true);
        leaf->runAction(
            Sequence::create(DelayTime::create(wait + 0.1f), MoveBy::create(0.07f, Vec2(0, -20))));
        wait += 0.05f;
    }
    // Half the plate's height as drawn, so the spoon keeps its place over the smaller plates
    // further back: a height of 100 at scale 0.8 gives 40.
    const float drop = plate->getContentSize().height * 0.5f * plate->getScale();
    // Uses the value wait has after the loop: 0.1 s of moving and 0.8 s of waiting hide the spoon
    // at 0.9 s, as the last leaf is coming down. The leaves are its children and vanish with it.
    spoon->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.1f, plate->getPosition() + Vec2(0, drop)),
                                       RotateTo::create(0.1f, -10)),
                         DelayTime::create(wait), Hide::create()));
}

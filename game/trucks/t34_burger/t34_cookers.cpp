// The burger truck's cooking lines: tikki pans with the burger plates and the
// bread oven that fills the bread storage with buns, and the sandwich
// steamer with its plates.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t34_burger/t34_burger.h"
#include "trucks/t34_burger/t34_cfg.h"
#include "trucks/t34_burger/t34_item_ids.h"
#include "trucks/t34_burger/t34_kitchen_parts.h"
#include "trucks/t34_burger/t34_station_ids.h"

using namespace engine;
using namespace t34parts;

namespace {

// The child tag of the bread oven's red light. breadOvenStart and breadOvenAtRest find the light
// by it, so it must not be used for another child of the oven.
constexpr int kGlow = 1208;
// Index 0 is the front pan, with the largest scale and the highest z. The positions are those of
// the anchor point setUpTB gives the pans, not of their centres.
const SpriteRowSpec kPans{.picture = "QorT34_BurgerPan0.png",
                          .at = {Vec2(836, 133), Vec2(808, 223), Vec2(781, 304)},
                          .scale = {1.0f, 0.9f, 0.81f},
                          .firstIdentity = t34station::kPan1,
                          .z = {5, 4, 3},
                          .item = t34item::kPan};
const SpriteRowSpec kBurgerPlates{.picture = "QorT34_BurgerPlate0.png",
                                  .at = {Vec2(563, 179), Vec2(566, 263), Vec2(566, 343)},
                                  .scale = {1.0f, 0.9f, 0.82f},
                                  .firstIdentity = t34station::kBurgerPlate1,
                                  .z = {4, 3, 2},
                                  .item = t34item::kBurgerPlate};
// The top bun is a part of its own, though it arrives with the bun: it waits off the stack until
// the tikki is on, so it has to be moved separately.
constexpr DishLayer kBurgerLayers[] = {
    {1, kTomato},   {2, kTomato},   {3, kTomato},   {4, kBun},    {5, kCucumber}, {6, kCucumber},
    {7, kCucumber}, {8, kCucumber}, {9, kCucumber}, {10, kTikki}, {11, kTopBun}};
const SpriteRowSpec kSteamers{.picture = "QorT34_SS_Pan0.png",
                              .at = {Vec2(283, 175), Vec2(313, 256), Vec2(338, 331)},
                              .scale = {1.0f, 0.9f, 0.8f},
                              .firstIdentity = t34station::kSteamer1,
                              .z = {4, 3, 2},
                              .item = t34item::kSteamer};
const SpriteRowSpec kSandwichPlates{.picture = "QorT34_SS_Plate0.png",
                                    .at = {Vec2(415, 188), Vec2(430, 279), Vec2(443, 344)},
                                    .scale = {1.0f, 0.9f, 0.8f},
                                    .firstIdentity = t34station::kSandwichPlate1,
                                    .z = {4, 3, 2},
                                    .item = t34item::kSpookySandwichPlate};
// Picture 9 is tagged kKeep, not as a food part, so it belongs to the plate and no topping rule or
// plating brings it in.
constexpr DishLayer kSandwichLayers[] = {{1, kCabbage}, {2, kSandwich}, {3, kGrapes},
                                         {4, kGrapes},  {5, kGrapes},   {6, kGrapes},
                                         {7, kGrapes},  {8, kGrapes},   {9, slot::kKeep}};
// Where the lid is while off, in the steamer's own coordinates. Its way onto the steamer starts
// here and its way off ends here.
const Vec2 kLidOff(87, 123);

// The pan's tikki, or the steamer's bread: the food that carries its
// cooked and burnt looks.
MSSprite* foodOf(MSSprite* slot) { return pieceOf(slot, slot::kRaw); }

// The tikki shakes in the oil for as long as it is in the pan.
void sizzle(Node* tikki, const Vec2& at) {
    // A new move of 0.2 s starts every 0.5 s, so the tikki rests for 0.3 s in between. The targets
    // are measured from the fixed point `at`, not from where the tikki is, so the small steps do
    // not add up.
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([tikki, at] {
                             Random& rnd = Random::get();
                             // The cast cuts off the fraction: for a rest x of 60.5 a draw of 1
                             // gives 61.5 and so 61, and a draw of -1 gives 59.
                             const Vec2 to(float(int(at.x + float(rnd.uniformInt(-1, 1)))),
                                           float(int(at.y + float(rnd.uniformInt(-1, 1)))));
                             tikki->runAction(MoveTo::create(0.2f, to));
                         }),
                         DelayTime::create(0.5f)));
    // The tag marks this as an endless look. It goes on until the tikki's actions are stopped.
    a->setTag(kEndlessLook);
    tikki->runAction(a);
}

// The three frying bubbles of a burger pan, over its oil.
constexpr int kPanBubble = 1230;
// Positions within the pan. One bubble is made for each, in this order, and the order also sets
// the length of their pauses in tikkiFries.
const Vec2 kPanBubbleAt[3] = {Vec2(45, 99), Vec2(78, 91), Vec2(53, 81)};

// The food's cooked and burnt looks at rest: still, hidden and clear.
void lookUnseen(Node* food) {
    for (int tag : {slot::kCooked, slot::kBurnt})
        forChildren(food, tag, [](Node* look) {
            // A fade may still be running when the slot is emptied early; without the stop it
            // would go on changing the opacity set below.
            look->stopAllActions();
            look->setOpacity(0);
            look->setVisible(false);
        });
}

void hidePanBubbles(MSSprite* pan) {
    forChildren(pan, kPanBubble, [](Node* bubble) {
        // The bursts repeat for ever, so hiding a bubble alone would leave its animation running.
        bubble->stopAllActions();
        bubble->setVisible(false);
    });
}

// At rest the oil is out of the pan and the tikki back in its middle.
void panAtRest(MSSprite* pan) {
    // The frying shrinks the oil to nothing, so its size is restored along with hiding it.
    forChildren(pan, slot::kKeepShown, [](Node* oil) {
        oil->stopAllActions();
        oil->setScale(1);
        oil->setVisible(false);
    });
    // The tikki is used without a check: each pan gets its raw piece in setUpTB, and this function
    // relies on it.
    MSSprite* tikki = foodOf(pan);
    tikki->setPosition(centreOf(pan));
    tikki->setRotation(0);
    // A burnt tikki was made clear by onBurnt, and without this the next one would start out
    // invisible.
    tikki->setOpacity(255);
    lookUnseen(tikki);
    stopParticles(pan, slot::kSteam);
    stopParticles(pan, slot::kSmoke);
    hidePanBubbles(pan);
}

// At rest the steam and smoke stop and the bread pictures wait unseen: the
// raw bread opaque again, the steamed and burnt bread clear.
void steamerAtRest(MSSprite* steamer) {
    stopParticles(steamer, slot::kSteam);
    stopParticles(steamer, slot::kSmoke);
    MSSprite* bread = foodOf(steamer);
    // The same holds here: burning leaves the raw bread at opacity 0, and it must be opaque for
    // the next sandwich.
    bread->setOpacity(255);
    lookUnseen(bread);
}

}  // namespace

// --- Monster burger ----------------------------------------------------------------

void QorT34_Burger::setUpTB() {
    // Without the recipe neither the pans nor the bread oven are built, since setUpBread is called
    // from this line's registration.
    if (!owned(t34recipe::kMonsterBurger)) return;
    tikkiStorage = storageOf(cfg(), "QorT34_BurgerTikiRaw", 6,
                             {.at = Vec2(915, 53),
                              .z = 1,
                              .identity = t34station::kRawTikki,
                              .first = 0,
                              .still = {4, 6}});
    tomatoStorage = storageOf(cfg(), "QorT34_BurgerTomato", 7,
                              {.at = Vec2(686, 327),
                               .z = 2,
                               .identity = t34station::kTomato,
                               .lockItem = t34item::kTomato,
                               .first = 0});
    cucumberStorage = storageOf(cfg(), "QorT34_BurgerCucumber", 6,
                                {.at = Vec2(699, 252),
                                 .z = 2,
                                 .identity = t34station::kCucumber,
                                 .lockItem = t34item::kCucumber,
                                 .first = 0});
    createTPSprite(playArea, "QorT34_Meat_Stove.png", Vec2(832, 229), 2);

    pans = spriteRow(kPans);
    // The bubbles' frame delay is drawn anew after each bubble is placed; the
    // last draw is the one they play with.
    float bubbleDelay = 0.05f;
    for (MSSprite* pan : pans) {
        // The pan tips about this point when it is tossed. Changing it also shifts the pan on the
        // stove, because a sprite's position is that of its anchor.
        pan->setAnchorPoint(Vec2(0.35f, 0.30f));
        layerOn(pan, "QorT34_BurgerPan1.png", {.z = 3, .tag = slot::kKeep});
        createTPSprite(pan, "QorT34_Tikki_OilAnim0.png", Vec2(59, 87), 0)->setTag(slot::kKeepShown);
        // The cooked and burnt looks are children of the raw tikki, so one slide, toss or shake
        // moves all three together.
        MSSprite* tikki = layerOn(pan, "QorT34_TikkiInPan_Raw.png",
                                  {.z = 1, .tag = slot::kRaw, .visible = false});
        layerOn(tikki, "QorT34_TikkiInPan_Ready.png", {.tag = slot::kCooked, .visible = false});
        layerOn(tikki, "QorT34_TikkiInPan_Burn.png", {.tag = slot::kBurnt, .visible = false})
            ->setOpacity(0);
        for (const Vec2& at : kPanBubbleAt) {
            MSSprite* bubble = createTPSprite(pan, "CmnFryBubble1.png", at, 1);
            bubble->setTag(kPanBubble);
            bubble->setColor(Color3B(255, 218, 149));
            bubble->setVisible(false);
            // The delay falls between 0.02 and 0.11 s; a draw of 0.5 gives 0.02 + 0.045 = 0.065 s.
            bubbleDelay = 0.02f + 0.09f * float(Random::get().uniformReal(0, 1));
        }
        emitter(pan, SteamPlistData, {.at = centreOf(pan), .z = 2, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = centreOf(pan), .z = 2, .tag = slot::kSmoke});
    }
    // One animation is cached for the whole row, so all nine bubbles play at the same pace. It has
    // to be cached before the first fry, as tikkiFries looks it up and leaves the bubbles still if
    // it is not there.
    cacheBubbleSplash(this, bubbleDelay);
    burgerPlates = spriteRow(kBurgerPlates, "QorT34_BurgerPlate", kBurgerLayers);

    // Both rows of sprites must exist before this call: the pans go into the cooker and the burger
    // plates into the plating.
    startTikkiPans();
    registerBurger();
}

// What the pans do as a tikki fries, and how it goes onto a plate.
void QorT34_Burger::startTikkiPans() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) { tikkiFries(pan, t); };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        // Pan indexes count from 1 and the array from 0, so pan 3 uses entry 2. Each pan keeps its
        // own id, and one that is done does not silence the others.
        stopEffect(fryingSoundIds[pan->getIndex() - 1]);
        cookedTurnsBurnt(foodOf(pan), b, burning);
    };
    hooks.onBurnt = [](MSSprite* pan) {
        hidePanBubbles(pan);
        // The raw tikki is made clear and not hidden, because hiding it would hide its children
        // too, the burnt look among them.
        foodOf(pan)->setOpacity(0);  // its burnt look stays
        burntStartsSmoke(pan);
    };
    panLine = SlotCooker(this, cfg(), t34item::kPan, pans, hooks);

    // The plating is filled in before registerBurger hands out its address.
    platingTikkis();
}

// The tikki slides in from the pan's edge and sizzles; the bubbles burst,
// the oil shrinks away and the tikki is tossed once before it is fried.
void QorT34_Burger::tikkiFries(MSSprite* pan, float t) {
    // While frying, the tikki lies 17 units above the pan's centre. panAtRest puts it back on the
    // centre itself, so this offset has to be applied anew for each fry.
    const Vec2 rest = centreOf(pan) + Vec2(0, 17);
    forChildren(pan, slot::kRaw, [this, pan, t, rest](Node* tikki) {
        // Ends the endless shake of the tikki before, which would otherwise pull against the
        // slide.
        tikki->stopAllActions();
        tikki->setOpacity(255);
        tikki->setPosition(Vec2(52, 113));
        tikki->setScale(1);
        tikki->setRotation(-40);
        tikki->setVisible(true);
        // The slide takes a twentieth of the frying time, 0.2 s of a 4 s fry. Sound, steam and
        // shaking wait until it is over; a shake begun earlier would move the tikki at the same
        // time as the slide.
        tikki->runAction(Sequence::create(
            Spawn::create(RotateTo::create(0.05f * t, 0), MoveTo::create(0.05f * t, rest)),
            CallFunc::create([this, pan, tikki, rest] {
                fryingSoundIds[pan->getIndex() - 1] = playSound("meat fry_truck 12.mp3", false);
                restartParticles(pan, slot::kSteam);
                sizzle(tikki, rest);
            })));
    });
    // Each bubble bursts over and over, 0, 0.5 and 1 s apart at first.
    float wait = 0;
    // The pause is inside the repeated sequence, so it comes before every burst and not just the
    // first. If the splash lasts p seconds, the three bubbles repeat every p, p + 0.5 and p + 1
    // seconds and so keep falling out of step.
    forChildren(pan, kPanBubble, [&wait](Node* bubble) {
        bubble->stopAllActions();
        bubble->setVisible(true);
        if (Animation* splash = AnimationCache::getInstance()->getAnimation(kBubbleSplash))
            bubble->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(wait), Animate::create(splash))));
        wait += 0.5f;
    });
    forChildren(pan, slot::kKeepShown, [t](Node* oil) {
        oil->stopAllActions();
        oil->setScale(1);
        oil->setOpacity(255);
        oil->setVisible(true);
        // In a 5 s fry the oil shrinks slowly to 0.85 of its size until 4.5 s, then to nothing in
        // the last 0.5 s.
        oil->runAction(
            Sequence::create(ScaleTo::create(0.9f * t, 0.85f), ScaleTo::create(0.1f * t, 0)));
    });
    MSSprite* tikki = foodOf(pan);
    forChildren(tikki, slot::kCooked, [t](Node* ready) {
        ready->stopAllActions();
        // The fried look is visible but clear from the start, so a change of opacity is enough to
        // bring it out.
        ready->setOpacity(0);
        ready->setScale(1);
        ready->setVisible(true);
        // There is no fade time: the fried look comes out at once after nine tenths of the fry, at
        // 4.5 s of 5, close to the toss.
        fadeAfter(ready, 0.9f * t, 0, 255);
    });
    // Tossed once near the end: the pan lifts and tips, the tikki turns
    // over high above it and lands back at its rest.
    panToss(pan, t);
    // The top of the flight is 70 units above the rest position. The callback starts the shaking
    // again once the tikki is back down.
    foodFlip(tikki, t, rest, rest + Vec2(0, 70), [tikki, rest] { sizzle(tikki, rest); });
}

void QorT34_Burger::platingTikkis() {
    // The tikki goes onto a plate that holds a bun and nothing more; the top
    // bun then lies on it.
    Plating::Params plating;
    plating.targets = rowOf(burgerPlates);
    plating.accepts = [](MSSprite* plate) {
        // The step and the parts are both checked. Step 1 alone does not say which part is on the
        // plate, and the tikki check keeps a second one off. registerBurger states the need for a
        // bun again in the pans' output, so the two must be changed together.
        return !plate->getIsBusy() && plate->getActionStep() == 1 && hasPart(plate, kBun) &&
               !hasPart(plate, kTikki);
    };
    // A burnt tikki flies to the dustbin as its burnt look.
    plating.burntFood = [](MSSprite* pan) { return burntPiece(foodOf(pan), slot::kBurnt); };
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kTikki, hopsOn({.stagger = 0.03f, .peak = 1.2f}));
        for (MSSprite* top : childrenTagged(plate, kTopBun)) {
            // Step 1 marks a top bun waiting beside the stack, and step 2 one that is in place, so
            // a bun already laid down is not moved again.
            if (top->getActionStep() != 1) continue;
            // The tikki may arrive while the top bun is still hopping in; the entry has to stop or
            // it would work against the move below.
            top->stopAllActions();
            top->setVisible(true);
            top->setActionStep(2);
            // The top bun entered at (0, -20), so it rises 20 units to its place on the stack.
            top->runAction(MoveTo::create(0.1f, Vec2(0, 0)));
        }
        TapEffect(plate);
    };
    panPlating = Plating(this, plating);
}

// The burger line's stations, as the registry keeps them.
void QorT34_Burger::registerBurger() {
    // The row gets the address of panLine, not a copy, which is why the cooker is a member of the
    // scene and not a local.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = tikkiStorage,
                                        .feeds = {.station = t34station::kPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .hop = piecesJump(0.02f)}));
    // This has to come before the tap list at the end, which names the two bread storages made
    // here, and after the burger plates are built, since the bun row takes them as its dishes.
    setUpBread();
    stations.add(toppingTapRow(
        this, {.storage = tomatoStorage,
               .dishes = burgerPlates,
               .rule = kTomatoRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesJump(0.015f), .entry = hopsOn({.stagger = 0.03f})},
               .lesson = ToppingLesson::Tapped}));
    stations.add(toppingTapRow(
        this, {.storage = cucumberStorage,
               .dishes = burgerPlates,
               .rule = kCucumberRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesJump(0.02f), .entry = hopsOn({.stagger = 0.03f})}}));
    // The pans and the plates are registered in one call, each with the layout its row was built
    // from. The output names the bun as needed on the dish: a tikki has no place on an empty
    // plate, whereas a steamed sandwich does.
    cookerLine(
        cookerRow(
            this,
            {.slots = pans,
             .item = t34item::kPan,
             .plating = &panPlating,
             .reset = {.after = panAtRest},
             .output = {.targets = rowOf(burgerPlates), .part = kTikki, .needsOnDish = {kBun}}}),
        kPans, pans,
        dishRow(this, {.dishes = burgerPlates,
                       .item = t34item::kBurgerPlate,
                       .dish = {.pickUpSound = "pick 2_common.mp3",
                                .rules = &kBurgerRules,
                                .partItems = {{kBun, t34item::kBunRaw},
                                              {kTikki, t34item::kTikkiRaw},
                                              {kCucumber, t34item::kCucumber},
                                              {kTomato, t34item::kTomato}}}}),
        kBurgerPlates, burgerPlates, cfg());
    // The bread oven is not in the list: the player starts it through the raw bread.
    tbTapList = {rawBreadStorage, breadStorage,    tikkiStorage,   cucumberStorage,
                 tomatoStorage,   pans[0],         pans[1],        pans[2],
                 burgerPlates[0], burgerPlates[1], burgerPlates[2]};
}

// The bread oven bakes buns into the bread storage, started from the raw
// bread; the bread storage puts a bun on the first empty plate.
void QorT34_Burger::setUpBread() {
    rawBreadStorage = storageOf(cfg(), "QorT34_BurgerBreadRaw", 6,
                                {.at = Vec2(616, 64),
                                 .z = 1,
                                 .identity = t34station::kRawBread,
                                 .first = 0,
                                 .still = {3, 6}});
    breadStorage =
        stationSprite(playArea, "QorT34_TB_BreadStorage0.png",
                      {.at = Vec2(711, 170), .z = 5, .identity = t34station::kBreadStorage});
    cornerLayer(breadStorage, "QorT34_TB_BreadStorage1.png", {.z = 1, .tag = slot::kKeep})
        ->setName("NotJump");
    // The three buns are the storage's stock slots. They start hidden and are shown by the hook in
    // startBunStock as stock comes in.
    for (int n = 0; n < 3; ++n)
        buns[n] = cornerLayer(breadStorage, numbered("QorT34_TB_Bread", n), {.visible = false});
    breadOven = stationSprite(playArea, "QorT34_BreadOven0.png",
                              {.at = Vec2(769, 95), .z = 1, .identity = t34station::kBreadOven});
    // The dough and the baked buns lie in the same place, so fading one out and the other in looks
    // like baking.
    cornerLayer(breadOven, "QorT34_BreadOven1.png", {.tag = slot::kRaw, .visible = false});
    cornerLayer(breadOven, "QorT34_BreadOven2.png", {.tag = slot::kCooked, .visible = false});
    // The steam rises from 55 units below the middle of the oven, at 0.7 of its usual size.
    const Size size = breadOven->getContentSize();
    emitter(breadOven, SteamPlistData,
            {.at = Vec2(size.width / 2, size.height / 2 - 55),
             .z = 1,
             .scale = 0.7f,
             .tag = slot::kSteam});
    // The glow is in place from the start but clear, which is also how breadOvenAtRest leaves it.
    cornerLayer(breadOven, "QorT34_BreadOvenRedIMG.png", {.at = Vec2(24, 9), .tag = kGlow})
        ->setOpacity(0);
    // The door is a single sprite that changes its picture. The name lets the start and rest
    // functions find it.
    layerOn(breadOven, "QorT34_BreadOven3.png", {.z = 1, .tag = slot::kKeep})->setName("Door");
    layerOn(breadOven, "QorT34_BreadOven4.png", {.z = 2, .tag = slot::kKeep});

    startBreadOven();
}

namespace {

// At rest the oven is dark and empty, its door open.
void breadOvenAtRest(MSSprite* o) {
    forChildren(o, kGlow, [](Node* glow) {
        // The pulse repeats for ever and would light the oven up again if only the opacity were
        // reset.
        glow->stopAllActions();
        glow->setOpacity(0);
    });
    forChildren(o, slot::kRaw, [](Node* dough) {
        dough->stopAllActions();
        dough->setVisible(false);
        // The dough ends a bake faded to 0, so it is made opaque again while hidden.
        dough->setOpacity(255);
    });
    forChildren(o, slot::kCooked, [](Node* buns) {
        buns->stopAllActions();
        buns->setOpacity(0);
    });
    // This picture is the open door; breadOvenStart swaps in the shut one.
    if (auto* door = dynamic_cast<MSSprite*>(o->getChildByName("Door")))
        door->setSpriteFrame(getSpriteFrame("QorT34_BreadOven3.png"));
}

}  // namespace

// The baked buns' storage and the oven that fills it, registered together.
void QorT34_Burger::startBreadOven() {
    // The stock comes first because startBunStock replaces the whole object, and both the oven's
    // row and the bun row below work with it through its address.
    startBunStock();

    // There is no fillDish hook here, as there is for the pot and the fryer: the oven fills the
    // bun stock, and the buns reach a plate through the storage's own row.
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float b) { breadOvenStart(b); };
    hooks.onDone = [this] { stopParticles(breadOven, slot::kSteam); };
    // The raw bread starts the oven, which no tap reaches itself.
    stockMachine(ovenLine, {rawBreadStorage, breadOven, breadStorage, 7, &bunStock}, cfg(), hooks,
                 breadOvenAtRest);
    // A bun starts an empty plate; its top half waits beside it for the tikki.
    stations.add(stockToppingRow(
        this, {.storage = breadStorage,
               .dishes = burgerPlates,
               .rule = kBunRule,
               .stock = &bunStock,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesJump(0.04f), .look = [](MSSprite* plate) {
                              // One bun from the stock brings in two parts. The top half follows
                              // 0.03 s later and lands 20 units below its final place, where the
                              // plating of the tikki finds it.
                              enterPart(plate, kBun, hopsOn({.stagger = 0.03f, .peak = 1.2f}));
                              enterPart(plate, kTopBun,
                                        hopsOn({.peak = 1.2f, .at = Vec2(0, -20)}).after(0.03f));
                          }}}));
    // Below level 1 the oven is not yet available, and its storage is locked along with it, as
    // nothing could fill it.
    if (cfg()->getItemDetails(t34item::kOven).level < 1) {
        lockStation(breadOven);
        lockStation(breadStorage);
    }
}

// The buns show in the storage one after another as the oven bakes them.
void QorT34_Burger::startBunStock() {
    StockBuffer::Hooks look;
    look.show = [this](MSSprite* bun) {
        // No bun is shown on a storage that is hidden or not fully opaque, where it would appear
        // to float by itself.
        if (!breadStorage->isVisible() || breadStorage->getOpacity() != 255) return;
        // Each visible bun before this one adds 0.03 s, so buns arriving together hop in one after
        // another. The third bun, with two already showing, waits 0.06 s.
        float d = 0;
        for (MSSprite* b : buns)
            if (b == bun)
                break;
            else if (b->isVisible())
                d += 0.03f;
        enterPart(bun, hopsOn({.peak = 1.2f}).after(d));
        // The entry comes first and the step is put back to 0 after it, so a bun in the storage
        // does not count as a part placed on a dish.
        bun->setActionStep(0);
    };
    look.clear = [](MSSprite* bun) { bun->setVisible(false); };
    bunStock = StockBuffer(cfg(), t34item::kOven, buns, look);
    bunStock.takeFirst = true;
    lockSlotsAbove(buns, cfg(), t34item::kOven);
}

// The raw bread goes in: the dough grows in and fades into the baked buns,
// the door shuts and the glow pulses at a pace drawn for this bake.
void QorT34_Burger::breadOvenStart(float b) {
    // The hop is on the raw bread, the station that was tapped, although the rest of the looks are
    // on the oven.
    hopStorage(rawBreadStorage, piecesJump(0.04f));
    nextHintStep();
    restartParticles(breadOven, slot::kSteam);
    forChildren(breadOven, slot::kRaw, [b](Node* dough) {
        dough->stopAllActions();
        dough->setOpacity(255);
        dough->setVisible(true);
        dough->setScale(0);
        // The growth takes a fixed 0.1 s, whatever the length of the bake.
        dough->runAction(ScaleTo::create(0.1f, 1.0f));
        // The dough stays opaque for nine tenths of the bake and clears in the last tenth: in a
        // bake of 4 s, from 3.6 s to 4 s. The buns fade in over the whole bake, so they are ready
        // when the dough is gone.
        fadeAfter(dough, 0.9f * b, 0.1f * b, 0);
    });
    forChildren(breadOven, slot::kCooked, [b](Node* bun) {
        fadeInOver(bun, b);
        bun->setScale(1);
    });
    if (auto* door = dynamic_cast<MSSprite*>(breadOven->getChildByName("Door")))
        door->setSpriteFrame(getSpriteFrame("QorT34_BreadOven3_1.png"));
    Random& rnd = Random::get();
    // Both times are drawn outside the loop, so the pulse keeps one rhythm through the bake; a
    // full pulse takes between 1.2 and 1.6 s. It starts from the clear glow of the resting oven
    // and then swings between 250 and 80.
    const float up = float(rnd.uniformReal(0.6, 0.8));
    const float down = float(rnd.uniformReal(0.6, 0.8));
    forChildren(breadOven, kGlow, [up, down](Node* glow) {
        glow->stopAllActions();
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(up, 250), FadeTo::create(down, 80))));
    });
    playSound("oven door 2_truck 6.mp3", false);
    // The scene runs this action, not the oven, so breadOvenAtRest, which stops actions on the
    // oven's children, does not touch it. It is given the bake's length b.
    runAction(SoundAction::create("oven run 2_truck 6.mp3", b, 0));
    TapEffect(breadOven);
}

// --- Spooky sandwich ---------------------------------------------------------------

void QorT34_Burger::setUpSS() {
    if (!owned(t34recipe::kSpookySandwich)) return;
    rawSandwichStorage =
        storageOf(cfg(), "QorT34_SS_BreaRaw", 3,
                  {.at = Vec2(218, 57), .z = 6, .identity = t34station::kRawSandwich, .first = 0});
    cabbageStorage = storageOf(cfg(), "QorT34_SS_Cabbage", 4,
                               {.at = Vec2(344, 58),
                                .z = 1,
                                .identity = t34station::kCabbage,
                                .lockItem = t34item::kCabbage,
                                .first = 0,
                                .still = {4}});
    grapesStorage = storageOf(cfg(), "QorT34_SS_Grapes", 8,
                              {.at = Vec2(465, 55),
                               .z = 1,
                               .identity = t34station::kGrapes,
                               .lockItem = t34item::kGrapes,
                               .first = 0,
                               .still = {8}});
    createTPSprite(playArea, "QorT34_SS_Stove.png", Vec2(301, 243), 2);

    steamers = spriteRow(kSteamers);
    for (MSSprite* slot : steamers) {
        // As with the tikki, the steamed and burnt looks are children of the raw bread and grow
        // and hide with it.
        MSSprite* bread =
            layerOn(slot, "QorT34_SS_Pan1.png", {.z = 1, .tag = slot::kRaw, .visible = false});
        layerOn(bread, "QorT34_SS_Pan2.png", {.tag = slot::kCooked, .visible = false});
        layerOn(bread, "QorT34_SS_Pan3.png", {.tag = slot::kBurnt, .visible = false})
            ->setOpacity(0);
        // Steam and smoke share a point 10 units right of the steamer's centre.
        const Vec2 steamAt = centreOf(slot) + Vec2(10, 0);
        emitter(slot, SteamPlistData, {.at = steamAt, .z = 2, .tag = slot::kSteam});
        emitter(slot, BurnPlistData, {.at = steamAt, .z = 2, .tag = slot::kSmoke});
        // The lid stays hidden until a sandwich has gone in. startSteamers finds it by this name
        // and carries on without it if it is missing.
        layerOn(slot, "QorT34_SS_Pan4.png", {.z = 2, .visible = false})->setName("Lid");
    }
    sandwichPlates = spriteRow(kSandwichPlates, "QorT34_SS_Plate", kSandwichLayers);

    // The order matters: the cooker and the plating are built over the steamers and plates above,
    // and the registration then passes on their addresses.
    startSteamers();
    registerSandwich();
}

// What the steamers do as a sandwich steams, and how it goes onto a plate.
void QorT34_Burger::startSteamers() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float h, float, bool) {
        // The steamers have different row scales, so the pulse is built on the slot's own: the
        // second goes between 0.9 and 0.91, five times a second.
        const float s = slot->getScale();
        slot->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.1f, s + 0.01f), ScaleTo::create(0.1f, s))));
        Node* lid = slot->getChildByName("Lid");
        forChildren(slot, slot::kRaw, [this, slot, lid, h](Node* bread) {
            bread->stopAllActions();
            bread->setVisible(true);
            bread->setOpacity(255);
            bread->setScale(0);
            // For a sandwich that steams 10 s, the bread has grown in at 0.5 s, the lid is on at 1
            // s, starts to lift at 8.5 s and is off at 9 s. The lid closes during the 0.8 h wait,
            // not before it. The whole sequence belongs to the bread, so stopping the bread's
            // actions also cancels the lifting.
            bread->runAction(Sequence::create(
                ScaleTo::create(0.05f * h, 1.0f), CallFunc::create([this, slot, lid, h] {
                    restartParticles(slot, slot::kSteam);
                    if (lid) {
                        // The lid may still be on its way off from the sandwich before; it is
                        // stopped and put back at its starting place and tilt.
                        lid->stopAllActions();
                        lid->setVisible(true);
                        lid->setRotation(40);
                        lid->setPosition(kLidOff);
                        lid->runAction(Spawn::create(MoveTo::create(0.05f * h, centreOf(slot)),
                                                     RotateTo::create(0.05f * h, 0)));
                    }
                    playSound("oven door_truck 2.mp3", false);
                    // The id is kept for each steamer, at its index less one, so that onCooked
                    // stops the sound of this slot and no other.
                    steamSoundIds[slot->getIndex() - 1] =
                        playSound("halva boil_truck 25.mp3", false);
                }),
                DelayTime::create(0.8f * h), CallFunc::create([lid, h] {
                    // The lid goes back the way it came, to the same point and the same 40 degree
                    // tilt, and is hidden once it gets there.
                    playSound("oven door_truck 2.mp3", false);
                    if (lid)
                        lid->runAction(
                            Sequence::create(Spawn::create(MoveTo::create(0.05f * h, kLidOff),
                                                           RotateTo::create(0.05f * h, 40)),
                                             Hide::create()));
                })));
        });
        // This runs on the steamed look itself, beside the bread's sequence, so it lasts the full
        // time h regardless of what the lid does.
        cookedFadesIn(foodOf(slot), slot::kCooked, h);
    };
    hooks.onCooked = [this](MSSprite* slot, float q, bool burning) {
        stopEffect(steamSoundIds[slot->getIndex() - 1]);
        // The steam stops as soon as the sandwich is done. The pans' onCooked leaves theirs
        // running, and panAtRest stops it.
        stopParticles(slot, slot::kSteam);
        MSSprite* bread = foodOf(slot);
        cookedTurnsBurnt(bread, q, burning);
        // A sandwich left to burn trembles until the slot is emptied.
        if (burning)
            forChildren(bread, slot::kCooked, [](Node* cooked) {
                wobble(cooked, cooked->getScale(), 0.05f, true, 0.3f);
            });
    };
    hooks.onBurnt = [](MSSprite* slot) {
        // Clear and not hidden, for the same reason as the tikki: the burnt look is a child and
        // would disappear with a hidden parent.
        foodOf(slot)->setOpacity(0);  // its burnt look stays
        restartParticles(slot, slot::kSmoke);
    };
    steamLine = SlotCooker(this, cfg(), t34item::kSteamer, steamers, hooks);
    // The sandwich hops up onto the plate as it grows in and drops back; a
    // burnt one flies to the dustbin as its bread's burnt look.
    Plating::Params plating = platingOnto(sandwichPlates, [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kSandwich, hopsOn({.stagger = 0.03f}));
    });
    // The burnt look is set before the Plating is built from these settings. The rule for which
    // plates are free comes from platingOnto, since a sandwich, unlike a tikki, needs nothing on
    // the plate first.
    plating.burntFood = [](MSSprite* slot) { return burntPiece(foodOf(slot), slot::kBurnt); };
    steamPlating = Plating(this, plating);
}

// The sandwich line's stations, as the registry keeps them.
void QorT34_Burger::registerSandwich() {
    // As with the tikki, the row refers to the cooker by address, so steamLine has to be a member
    // that lives as long as the station.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = rawSandwichStorage,
               .feeds = {.station = t34station::kSteamer1, .oneSlot = true},
               .line = &steamLine,
               .hop = piecesJump(0.04f)}));
    stations.add(toppingTapRow(
        this, {.storage = grapesStorage,
               .dishes = sandwichPlates,
               .rule = kGrapesRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesJump(0.01f), .entry = hopsOn({.stagger = 0.03f})}}));
    stations.add(toppingTapRow(
        this, {.storage = cabbageStorage,
               .dishes = sandwichPlates,
               .rule = kCabbageRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesJump(0.04f), .entry = hopsOn({.stagger = 0.03f})}}));
    // The output has no needsOnDish, so a sandwich can be the first thing on its plate.
    cookerLine(cookerRow(this, {.slots = steamers,
                                .item = t34item::kSteamer,
                                .plating = &steamPlating,
                                .reset = {.after = steamerAtRest},
                                .output = {.targets = rowOf(sandwichPlates), .part = kSandwich}}),
               kSteamers, steamers,
               dishRow(this, {.dishes = sandwichPlates,
                              .item = t34item::kSpookySandwichPlate,
                              .dish = {.pickUpSound = "pick 1_common.mp3",
                                       .rules = &kSandwichRules,
                                       .partItems = {{kSandwich, t34item::kBread},
                                                     {kGrapes, t34item::kGrapes},
                                                     {kCabbage, t34item::kCabbage}}}}),
               kSandwichPlates, sandwichPlates, cfg());
    // The list runs from the storages through the steamers to the plates, and it is filled last,
    // when all these sprites exist.
    ssTapList = {rawSandwichStorage, cabbageStorage,    grapesStorage,
                 steamers[0],        steamers[1],       steamers[2],
                 sandwichPlates[0],  sandwichPlates[1], sandwichPlates[2]};
}

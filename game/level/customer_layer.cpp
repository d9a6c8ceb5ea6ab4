/*
 * Runs the figures that play a level's customers: it builds all six once, hands out free ones in a
 * randomly chosen turn order, walks them to one of four seats and out again, and reuses them. A
 * caller takes an index from getNextCharacter and passes it to createCustomer; later calls address
 * the figure by its seat. isActive means a figure holds a seat and isWalking that it is on the
 * move, and only a figure with both false can be picked. The scheduled IdleAnimation reads
 * isWalking and mood to choose what to queue, so a mood change only has to set a number.
 */
#include "level/customer_layer.h"

#include <new>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"

using namespace engine;

namespace {

constexpr const char* kCharacterAssets[CustomerLayer::kCharacters] = {
    "john", "lilly", "Shally", "Twisha", "Witch", "Wizard_Ani"};

// Seats 0 to 3, left to right.
const Vec2 kSeats[4] = {{208, 520}, {417, 520}, {626, 520}, {839, 520}};

// The turn orders of the six figures; one is drawn per level.
constexpr int kTurnOrders[3][CustomerLayer::kCharacters] = {
    {0, 1, 2, 3, 4, 5},
    {1, 0, 3, 2, 5, 4},
    {3, 5, 4, 2, 0, 1},
};

constexpr float kEntryX = -500;
constexpr float kExitDistance = 1300;
// Leaving figures are drawn behind arriving ones, and both behind those already seated.
constexpr int kZWalkingIn = 3;
constexpr int kZSeated = 5;
constexpr int kZWalkingOut = 1;

// Customers ignore touches; the listener only keeps them from falling
// through to nothing while a figure is under the finger.
template <class T>
void addQuietListener(T* self) {
    auto* listener = EventListenerTouchOneByOne::create();
    // With swallowing off, a touch that a handler accepts by returning true still goes on to the
    // listeners behind the figure.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [self](Touch* t, Event* e) { return self->onTouchesBegan(t, e); };
    listener->onTouchMoved = [self](Touch* t, Event* e) { self->onTouchesMoved(t, e); };
    listener->onTouchEnded = [self](Touch* t, Event* e) { self->onTouchesEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          self);
}

}  // namespace

// --- Character ----------------------------------------------------------------

Character* Character::createWithScene(int index) {
    auto* c = new (std::nothrow) Character();
    if (!c) return nullptr;
    if (!c->initWithScene(index)) {
        delete c;
        return nullptr;
    }
    // The figure now belongs to the autorelease pool, so the caller must add it to a parent to
    // keep it.
    c->autorelease();
    return c;
}

bool Character::initWithScene(int index) {
    if (!Layer::init()) return false;
    setGameClassName("Character");
    characterIndex = index;
    characterPlace = 0;
    isActive = false;
    // An index outside 0 to 5 leaves skeleton null, yet init succeeds; that is why the animation
    // methods test skeleton before using it.
    if (index >= 0 && index < CustomerLayer::kCharacters) {
        const std::string name = kCharacterAssets[index];
        skeleton = SkeletonAnimation::createWithFile(name + ".skel", name + ".atlas", 1.0f);
    }
    if (skeleton) {
        skeleton->setScale(0.8f);
        addChild(skeleton, 1);
        skeleton->setAnimation(0, "Idle", false);
    }
    addQuietListener(this);
    return true;
}

bool Character::onTouchesBegan(Touch* touch, Event*) {
    convertTouchToNodeSpace(touch);
    return true;
}
void Character::onTouchesMoved(Touch* touch, Event*) { convertTouchToNodeSpace(touch); }
void Character::onTouchesEnded(Touch* touch, Event*) { convertTouchToNodeSpace(touch); }

// Resets the seat to 0, so createCustomer has to call this before setCharacterPlace, or every
// customer would count as sitting at seat 0.
void Character::ActivateChar() {
    isActive = true;
    characterPlace = 0;
    mood = 1;
    schedule([this](float dt) { IdleAnimation(dt); }, "IdleAnimation");
}

// Keeps one animation queued behind the current one, so a mood change shows
// once what is already queued has played.
void Character::IdleAnimation(float) {
    if (!skeleton) return;
    TrackEntry* current = skeleton->getCurrent(0);
    if (current && current->hasNext()) return;
    if (isWalking) {
        skeleton->addAnimation(0, "Walk", false, 0);
        return;
    }
    switch (mood) {
        case 3:
            skeleton->addAnimation(0, "Angry", false, 0);
            break;
        case 2:
            skeleton->addAnimation(0, "Sad", false, 0);
            break;
        case 1:
            // Four animations are queued at once, so hasNext stays true until the last one starts.
            // A customer who turns sad during the first "Idle" still plays the rest of the batch
            // before "Sad" is queued.
            for (const char* name : {"Idle", "Idle", "Idle_EB", "Idle"})
                skeleton->addAnimation(0, name, false, 0);
            break;
        default:
            break;
    }
}

void Character::WalkAnimation(bool) {
    isWalking = true;
    if (skeleton) skeleton->setAnimation(0, "Walk", true);
}

void Character::RandomAnimation() {
    // Cleared before the skeleton test, so a figure without a skeleton also stops counting as
    // walking once it is seated.
    isWalking = false;
    static const char* kGreetings[3] = {"Random-1", "Random-2", "Random-3"};
    const int r = Random::get().rand() % 3;
    if (!skeleton) return;
    skeleton->setAnimation(0, kGreetings[r], false);
    skeleton->addAnimation(0, "Idle", false, 0);
}

// Draws 0, 1 or 2; on 2 the current animation and its queue are left as they are.
void Character::HappyAnimation() {
    const int r = Random::get().rand() % 3;
    if (!skeleton) return;
    if (r == 0) skeleton->setAnimation(0, "Happy", false);
    if (r == 1) skeleton->setAnimation(0, "FullHappy", false);
}

// --- CustomerLayer ------------------------------------------------------------

Scene* CustomerLayer::createScene() {
    Scene* scene = Scene::create();
    if (CustomerLayer* layer = CustomerLayer::create()) scene->addChild(layer);
    return scene;
}

bool CustomerLayer::init() {
    if (!Layer::init()) return false;
    setGameClassName("CustomerLayer");
    CustomerPOS.assign(std::begin(kSeats), std::end(kSeats));
    createCharInAdvance();
    addQuietListener(this);
    return true;
}

std::vector<std::string> customerFigureFiles() {
    std::vector<std::string> files;
    for (const char* name : kCharacterAssets) files.push_back(std::string(name) + ".skel");
    return files;
}

void preloadCustomerFigures() { FileUtils::getInstance()->preloadPlists(customerFigureFiles()); }

// Waits for the same file list that preloadCustomerFigures queued, so the two must go on sharing
// customerFigureFiles. Figures start parked off screen and inactive, ready for getNextCharacter.
void CustomerLayer::createCharInAdvance() {
    // Parsed ahead while the loading overlay showed (preloadCustomerFigures).
    FileUtils::getInstance()->awaitPreloadedPlists(customerFigureFiles());
    customerHolder = Layer::create();
    addChild(customerHolder, 1);
    for (int i = 0; i < kCharacters; ++i) {
        engine::log("Character : %d", i);
        Character* ch = Character::createWithScene(i);
        characters[i] = ch;
        // A figure that could not be built leaves a null slot, which getNextCharacter,
        // createCustomer and seatedAt each skip.
        if (!ch) continue;
        ch->isActive = false;
        ch->setPosition(style::kOffScreen);
        customerHolder->addChild(ch, kZWalkingIn);
    }
    nextOrderPos = 0;
    // One row is drawn for the layer's whole life. With r = 2 the order is 3, 5, 4, 2, 0, 1, so
    // "Twisha" is offered first and "Wizard_Ani" second.
    const int r = Random::get().rand() % 3;
    for (int i = 0; i < kCharacters; ++i) characterOrder[i] = kTurnOrders[r][i];
}

bool CustomerLayer::onTouchesBegan(Touch* touch, Event*) {
    convertTouchToNodeSpace(touch);
    return true;
}
void CustomerLayer::onTouchesMoved(Touch* touch, Event*) { convertTouchToNodeSpace(touch); }
void CustomerLayer::onTouchesEnded(Touch* touch, Event*) { convertTouchToNodeSpace(touch); }

// The search never wraps: figures before the search position wait until the
// position has come back round to 0.
int CustomerLayer::getNextCharacter() {
    const int p = nextOrderPos;
    if (p > kCharacters - 1) {
        nextOrderPos = 0;
        return -1;
    }
    for (int q = p; q < kCharacters; ++q) {
        const int c = characterOrder[q];
        const Character* ch = characters[c];
        if (ch && !ch->isActive && !ch->isWalking) {
            // The position stays on the chosen figure instead of moving past it. From 0 the first
            // pick leaves it at 0; once createCustomer has marked that figure active, the next
            // search skips it, picks q = 1 and stores 1. Picking reserves nothing, so
            // createCustomer must run before the next search. Choosing the last entry sends the
            // position back to 0.
            nextOrderPos = q == kCharacters - 1 ? 0 : q;
            return c;
        }
    }
    if (p == kCharacters - 1) nextOrderPos = 0;
    return -1;
}

void CustomerLayer::createCustomer(int character, int seat, float walkDuration) {
    if (character < 0 || character >= kCharacters || seat < 0 || seat > 3) return;
    Character* ch = characters[character];
    if (!ch || CustomerPOS.size() < 4) return;
    ch->isActive = true;
    // Drops whatever is left of an earlier move, so its closing callback cannot change the flags
    // during this entry.
    ch->stopAllActions();
    ch->ActivateChar();
    ch->setLocalZOrder(kZWalkingIn);
    ch->setPosition(style::kOffScreen);
    ch->setCharacterPlace(seat);
    ch->WalkAnimation(false);
    const Vec2 at = CustomerPOS[seat];
    // The 0.1 second move to the same point is a short pause at the seat, and the last Place pins
    // the exact position before the greeting starts.
    ch->runAction(Sequence::create(Place::create(Vec2(kEntryX, at.y)),
                                   MoveTo::create(walkDuration, at), MoveTo::create(0.1f, at),
                                   Place::create(at), CallFunc::create([ch] {
                                       ch->setLocalZOrder(kZSeated);
                                       ch->RandomAnimation();
                                   })));
}

Character* CustomerLayer::seatedAt(int seat) const {
    // The isActive test matters because idle figures have place 0 by default and leaving ones keep
    // their old seat number.
    for (Character* ch : characters)
        if (ch && ch->isActive && ch->getCharacterPlace() == seat) return ch;
    return nullptr;
}

void CustomerLayer::changeCustMood(int seat, int mood) {
    if (Character* ch = seatedAt(seat)) ch->ChangeMood(mood);
}

// Farther seats walk out for longer, at the speed of seat 2's two seconds.
void CustomerLayer::CustomerOut(int seat) {
    if (seat < 0 || seat > 3 || CustomerPOS.size() < 4) return;
    Character* ch = seatedAt(seat);
    if (!ch) return;
    // Frees the seat at once: seatedAt no longer finds this figure, so a new customer can take the
    // seat while it walks out. WalkAnimation below sets isWalking, which keeps the figure itself
    // from being picked until the walk ends.
    ch->isActive = false;
    // If the customer is still walking in, this cancels the entry, whose final callback would
    // otherwise clear isWalking and start a greeting.
    ch->stopAllActions();
    ch->setLocalZOrder(kZWalkingOut);
    ch->WalkAnimation(false);
    // Every seat moves by the same 1300, so only the time differs: seat 0 takes 2 * 1092 / 674,
    // about 3.24 seconds, seat 2 takes 2, and seat 3 takes 2 * 461 / 674, about 1.37.
    const double d = 2.0 * (kExitDistance - double(CustomerPOS[seat].x)) /
                     (kExitDistance - double(CustomerPOS[2].x));
    ch->runAction(Sequence::create(DelayTime::create(0.3f),
                                   MoveBy::create(float(d), Vec2(kExitDistance, 0)),
                                   CallFunc::create([ch] {
                                       ch->isActive = false;
                                       ch->isWalking = false;
                                   })));
}

/*
 * Flies coin, diamond, heart and item icons between a reward and its counter, moves the currency
 * amounts that go with them, and plays the level-end bursts and a station's glow. A currency win
 * is first booked as owed and handed to a PendingCredit on the layer; then a destination is found
 * and the icons set off, so payment does not hang on the flight. Spending deducts first and flies
 * icons the other way, from counter to node. Positions are converted to the layer's space because
 * the icons are its children. Parsed burst plists are kept for later calls.
 */
#include "core/reward_fly.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/currency.h"
#include "core/currency_counter.h"
#include "core/globals.h"
#include "core/ms_sprite.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/particle_system.h"
#include "engine/random.h"

using engine::Node;
using engine::Vec2;

namespace {

// --- The delayed credit ------------------------------------------------------

// Carries a credit as a child of the effect's layer: it fires after the delay,
// or when the layer leaves the scene earlier, whichever comes first, once. On
// a layer that is not in the scene the delay runs on the director's clock (the
// layer's own actions would wait for it to enter), and a layer dropped before
// then pays as it goes: a credit never outlives its layer unpaid.
class PendingCredit : public Node {
public:
    static PendingCredit* create(std::function<void()> credit, bool layerRunning) {
        return engine::makeAutoreleased<PendingCredit>(std::move(credit), layerRunning);
    }
    using engine::Node::init;
    bool init(std::function<void()> credit, bool layerRunning) {
        if (!Node::init()) return false;
        credit_ = std::move(credit);
        setName(kPendingCreditName);
        // In a running layer the node's own action pays and then removes the node. That removal
        // can reach apply again through onExit, cleanup or the destructor, which by then find
        // credit_ empty.
        if (layerRunning) {
            runAction(engine::Sequence::create(engine::DelayTime::create(kRewardCreditDelay),
                                               engine::CallFunc::create([this] { apply(); }),
                                               engine::RemoveSelf::create()));
        } else {
            // Records that the scheduler holds a callback on this object, so that apply knows to
            // take it back.
            offSceneTimer_ = true;
            director()->getScheduler()->schedule([this](float) { apply(); },
                                                 static_cast<void*>(this), 0, 0, kRewardCreditDelay,
                                                 false, kPendingCreditName);
        }
        return true;
    }
    // The last chance to pay, for a layer dropped before the delay ran out. It also withdraws a
    // timer still pending, whose callback would otherwise use a destroyed object.
    ~PendingCredit() override { apply(); }
    void onExit() override {
        apply();
        Node::onExit();
    }
    void cleanup() override {
        apply();
        Node::cleanup();
    }

private:
    static engine::Director* director() { return engine::Director::getInstance(); }
    void apply() {
        if (offSceneTimer_) {
            offSceneTimer_ = false;
            director()->getScheduler()->unschedule(kPendingCreditName, static_cast<void*>(this));
        }
        if (!credit_) return;
        // The credit is moved out and cleared before it is called, so an apply reached again from
        // inside the credit finds nothing left and cannot pay twice.
        auto credit = std::move(credit_);
        credit_ = nullptr;
        credit();
    }
    std::function<void()> credit_;
    bool offSceneTimer_ = false;
};

// Books the amount as owed, then pays that same kind and amount through payOwed, either from a
// PendingCredit or at once. The two calls must keep matching amounts, or a debt would be left over
// or overpaid.
void creditLater(Node* layer, Owed kind, int amount, bool save) {
    // Owed on disk from now: only the flight lives in memory.
    owe(kind, amount);
    // Captures by value, since the call that started the effect has long returned when the delay
    // ends. create receives a copy, so pay can still be called below when no node comes back.
    auto pay = [kind, amount, save] { payOwed(kind, amount, save); };
    // Whether the layer is running is read here, once, and decides which clock times the delay. A
    // null layer gives no node and so leads to immediate payment.
    PendingCredit* pending = layer ? PendingCredit::create(pay, layer->isRunning()) : nullptr;
    if (pending)
        layer->addChild(pending);
    else
        pay();  // nothing to wait on: the player keeps the reward
}

// --- Where things are -----------------------------------------------------------

Vec2 inLayer(const Node* node, const Node* layer) {
    // A missing node counts as the point zero, so an effect without a source still flies, starting
    // from the layer's origin.
    if (!node) return Vec2::ZERO;
    // A node's position is given in its parent's space, so the parent converts it to world space.
    // Without a parent the position is taken as world space already.
    Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                   : node->getPosition();
    return layer ? layer->convertToNodeSpace(world) : world;
}

float defaultY() { return 616 + HeightAdjust + static_cast<float>(IPAD_ADJUST); }
Vec2 coinDefault() { return {503, defaultY()}; }
Vec2 diamondDefault() { return {704, defaultY()}; }
Vec2 heartDefault() { return {302, defaultY()}; }
Vec2 itemDefault() {
    return {IPAD_WIDTH / 2, IPAD_HEIGHT - 50 + HeightAdjust + static_cast<float>(IPAD_ADJUST)};
}

// Only x is tested: {0, 300} counts as no point, while {1, 0} counts as one.
bool given(const Vec2& to) { return to.x != 0; }
// Points passed in by callers get the same vertical shift that the default points already include;
// x stays as given.
Vec2 adjusted(const Vec2& to) { return {to.x, to.y + static_cast<float>(IPAD_ADJUST)}; }

// The name is compared before the cast, so another node that also implements CurrencyCounterHost
// is not taken for the hub bar. A null node gives null, which counterIn accepts.
const CurrencyCounterHost* asHubBar(const Node* node) {
    if (!node || node->getName() != kHubBarName) return nullptr;
    return dynamic_cast<const CurrencyCounterHost*>(node);
}

std::optional<Vec2> counterIn(const CurrencyCounterHost* host, CounterKind kind,
                              const Node* layer) {
    // Accepts null so that searchCounter can pass on a failed lookup or cast without testing it
    // first.
    if (!host) return std::nullopt;
    const Node* counter = host->getCounterNode(kind);
    if (!counter) return std::nullopt;
    return inLayer(counter, layer);
}

// The panel of the layer, its hub bar, or a hub bar above it.
std::optional<Vec2> searchCounter(const Node* layer, CounterKind kind) {
    if (!layer) return std::nullopt;
    auto* panel =
        dynamic_cast<const CurrencyCounterHost*>(layer->getChildByName(kCounterPanelName));
    // The nearest counter wins: the layer's own panel, then its hub bar child, then a parent and
    // last a grandparent that is itself a hub bar. Nothing higher up is searched.
    if (auto p = counterIn(panel, kind, layer)) return p;
    if (auto p = counterIn(asHubBar(layer->getChildByName(kHubBarName)), kind, layer)) return p;
    const Node* parent = layer->getParent();
    if (auto p = counterIn(asHubBar(parent), kind, layer)) return p;
    if (parent)
        if (auto p = counterIn(asHubBar(parent->getParent()), kind, layer)) return p;
    return std::nullopt;
}

Vec2 searchOr(const Node* layer, CounterKind kind, const Vec2& to, const Vec2& fallback) {
    // A counter found on screen beats the caller's point, which in turn beats the fixed default.
    // ItemAddEffectNew and HeartAddEffect choose differently.
    if (auto p = searchCounter(layer, kind)) return *p;
    return given(to) ? adjusted(to) : fallback;
}

// --- The flights ------------------------------------------------------------------

enum class Tails { None, TargetPair, CoinTail, DiamondTail, HeartTail };
// How an icon leaves after landing: fade and go, stop its particle tails first and linger for
// them, or vanish at once.
enum class Ending { Fade, StopTailsThenFade, RemoveNow };

struct Range {
    int lo = 0, hi = 0;
    // {0, 0} stands for "no jitter": flyIn then skips the draw and leaves that axis at its start.
    bool empty() const { return lo == 0 && hi == 0; }
    float draw() const { return static_cast<float>(engine::Random::get().uniformInt(lo, hi)); }
};

// One row per effect, in the order of its columns.
struct FlyStyle {
    // The first icon lands after its growth of 0.1 s, the wait and the flight; the others follow
    // by one stagger each. kDiamondFly gives 0.1 + 0.1 + 0.5 = 0.7 s, the same as
    // kRewardCreditDelay, while kCoinFlyNew gives 0.1 + 0.2 + 0.9 = 1.2 s, so there the credit
    // comes before the landing. Changing a time here does not move the credit.
    int icons;
    float stagger;
    int z;
    Range jitterX, jitterY;
    float grown;
    float waitBefore;
    float flight;
    Range control;
    Ending ending;
    Tails tails;
};

// clang-format off
//                                   icons stagger  z       jitter x    jitter y    grown wait  flight control     ending                      tails
constexpr FlyStyle kItemFly        {1,    0,       100000, {-15, 15},  {-10, 10},  0.7f, 0.1f, 0.5f,  {50, 150},  Ending::Fade,              Tails::None};
constexpr FlyStyle kCoinFly        {1,    0,       10000,  {},         {},         0.8f, 0.2f, 0.5f,  {50, 150},  Ending::StopTailsThenFade, Tails::TargetPair};
constexpr FlyStyle kCoinFlyNew     {4,    0.015f,  10000,  {},         {},         0.7f, 0.2f, 0.9f,  {50, 150},  Ending::Fade,              Tails::CoinTail};
constexpr FlyStyle kDiamondFly     {4,    0.015f,  100000, {-15, 15},  {-10, 10},  0.7f, 0.1f, 0.5f,  {50, 150},  Ending::Fade,              Tails::DiamondTail};
constexpr FlyStyle kDiamondFlyNew  {4,    0.015f,  100000, {-15, 15},  {-10, 10},  0.7f, 0.1f, 0.8f,  {50, 150},  Ending::Fade,              Tails::DiamondTail};
constexpr FlyStyle kHeartFly       {4,    0.015f,  10000,  {-25, 25},  {-25, 25},  0.8f, 0.2f, 0.7f,  {100, 150}, Ending::RemoveNow,         Tails::HeartTail};
// clang-format on

engine::ParticleSystem* addTail(Node* icon, engine::ParticleSystem* tail, const Vec2& at, int z) {
    // A particle system that could not be created is skipped, and the icon flies without that
    // tail.
    if (!tail) return nullptr;
    tail->setPosition(at);
    tail->setGlobalZOrder(1);
    // As a child of the icon the tail moves with it and goes when the icon is removed.
    icon->addChild(tail, z);
    return tail;
}

void addTails(Node* icon, int i, const FlyStyle& style) {
    const Vec2 edge(icon->getContentSize().width / 2, 5);
    const Vec2 centre(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    // In a group of four only the first and last icons carry a tail, which halves the particle
    // systems. TargetPair ignores this and gives its two tails to whichever icon it is called for.
    const bool carries = i == 0 || i == 3;
    switch (style.tails) {
        case Tails::None:
            break;
        case Tails::TargetPair:
            addTail(icon, engine::ParticleSystem::create("Qor_TargetParticle_YellowStar.plist"),
                    centre, -1);
            addTail(icon, engine::ParticleSystem::create("Qor_TargetTail_YellowCircle.plist"),
                    centre, -1);
            break;
        case Tails::CoinTail:
            if (carries) addTail(icon, engine::ParticleSystem::create(CoinTailPlistData), edge, 0);
            break;
        case Tails::DiamondTail:
            if (carries)
                addTail(icon, engine::ParticleSystem::create(DiamondTailPlistData), edge, 0);
            break;
        case Tails::HeartTail:
            if (carries)
                addTail(icon, engine::ParticleSystem::create(CoinTailPlistData), centre, 1);
            break;
    }
}

engine::FiniteTimeAction* endingOf(Ending ending) {
    using namespace engine;
    switch (ending) {
        case Ending::Fade:
            return Sequence::create(FadeTo::create(0.1f, 0), DelayTime::create(0.15f),
                                    RemoveSelf::create());
        case Ending::StopTailsThenFade:
            // stopSystem ends the emission but leaves live particles to finish. The one-second
            // wait after the fade gives them time, because RemoveSelf takes the tails away
            // together with the icon.
            return Sequence::create(CallFuncN::create([](Node* icon) {
                                        for (Node* child : icon->getChildren())
                                            if (auto* tail = dynamic_cast<ParticleSystem*>(child))
                                                tail->stopSystem();
                                    }),
                                    FadeTo::create(0.1f, 0), DelayTime::create(1.0f),
                                    RemoveSelf::create());
        case Ending::RemoveNow:
            break;
    }
    // Reached for RemoveNow, which has no fade or wait.
    return RemoveSelf::create();
}

// The curve bows a random amount to the lower left of the straight line.
engine::FiniteTimeAction* curve(float seconds, const Vec2& iconStart, const Vec2& start,
                                const Vec2& dest, const Range& control) {
    const float r1 = control.draw();
    const float r2 = control.draw();
    engine::BezierConfig config;
    config.controlPoint_1 = iconStart;
    // The midpoint is moved left by one draw and down by the other. From (0, 0) to (400, 200) with
    // draws of 60 and 100, the point is (200, 100) - (60, 100) = (140, 0). It uses the start
    // without jitter, while the first control point is the icon's own place.
    config.controlPoint_2 = (start + dest) * 0.5f - Vec2(r1, r2);
    config.endPosition = dest;
    return engine::BezierTo::create(seconds, config);
}

void flyIn(Node* layer, const std::string& image, const Vec2& start, const Vec2& dest,
           const FlyStyle& style) {
    // Without a layer there is no flight, but the callers have by then played their sound and, for
    // currencies, paid through creditLater.
    if (!layer) return;
    using namespace engine;
    for (int i = 0; i < style.icons; ++i) {
        Vec2 jitter;
        if (!style.jitterX.empty()) jitter.x = style.jitterX.draw();
        if (!style.jitterY.empty()) jitter.y = style.jitterY.draw();
        MSSprite* icon = MSSprite::create(image);
        // An image that fails to load costs just this icon; the credit is separate and stays
        // unaffected.
        if (!icon) continue;
        const Vec2 iconStart = start + jitter;
        icon->setPosition(iconStart);
        // Starts at scale 0, so the icon stays unseen through its stagger until ScaleTo grows it.
        icon->setScale(0);
        layer->addChild(icon, style.z);
        icon->setGlobalZOrder(1);
        addTails(icon, i, style);
        // The sequence runs stagger, growth with a small hop, wait, curve and ending. The ending
        // must stay last, as it removes the icon. In kCoinFlyNew, icon 3 starts after 3 * 0.015 =
        // 0.045 s.
        icon->runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * style.stagger),
                                         Spawn::create(ScaleTo::create(0.1f, style.grown),
                                                       JumpBy::create(0.1f, Vec2::ZERO, 10, 1)),
                                         DelayTime::create(style.waitBefore),
                                         curve(style.flight, iconStart, start, dest, style.control),
                                         endingOf(style.ending)));
    }
}

struct SpendStyle {
    const char* image;
    float flight;
    bool diamondTail;
};

// The spending counterpart of flyIn: four full-size icons leave one common point without jitter or
// growth, and just the image, flight time and tail vary.
void flyOut(Node* layer, const Vec2& start, const Vec2& dest, const SpendStyle& style) {
    if (!layer) return;
    using namespace engine;
    constexpr Range kControl{100, 150};
    for (int i = 0; i < 4; ++i) {
        MSSprite* icon = MSSprite::create(style.image);
        if (!icon) continue;
        icon->setPosition(start);
        icon->setScale(0.8f);
        // The four icons lie on the same spot, so each stays hidden until Show runs at its own
        // turn, 0.015 s after the one before.
        icon->setVisible(false);
        layer->addChild(icon, 100000);
        icon->setGlobalZOrder(1);
        if (i == 0 || i == 3) {
            const ValueMap& tail = style.diamondTail ? DiamondTailPlistData : CoinTailPlistData;
            addTail(icon, ParticleSystem::create(tail), Vec2(icon->getContentSize().width / 2, 5),
                    0);
        }
        icon->runAction(Sequence::create(
            DelayTime::create(static_cast<float>(i) * 0.015f), Show::create(),
            curve(style.flight, start, start, dest, kControl), FadeTo::create(0.1f, 0),
            DelayTime::create(0.15f), RemoveSelf::create()));
    }
}

// The amount must fit in an int, as converting a double outside that range is undefined.
int whole(double amount) { return static_cast<int>(amount); }

}  // namespace

// --- Items ---------------------------------------------------------------------------

void ItemAddEffect(Node* from, Node* layer, const std::string& image, int, Vec2 to, bool sound) {
    if (sound) Sound_CoinAdd();
    const Vec2 start = inLayer(from, layer);
    // Items share the diamond counter as their destination. Nothing is credited here, so granting
    // the item is up to the caller.
    flyIn(layer, image, start, searchOr(layer, CounterKind::Diamond, to, itemDefault()), kItemFly);
}

void ItemAddEffect2(Node* from, Node* layer, const std::string& image, int, Node* target,
                    bool sound) {
    if (sound) Sound_CoinAdd();
    const Vec2 start = inLayer(from, layer);
    Vec2 dest;
    // An explicit target node comes before any counter the search might find.
    if (target)
        dest = inLayer(target, layer);
    else if (auto p = searchCounter(layer, CounterKind::Diamond))
        dest = *p;
    flyIn(layer, image, start, dest, kItemFly);
}

void ItemAddEffectNew(Node* from, Node* layer, const std::string& image, int, Vec2 to, bool sound) {
    if (sound) Sound_CoinAdd();
    const Vec2 start = inLayer(from, layer);
    Vec2 dest = itemDefault();
    // Reverses ItemAddEffect's order: the caller's point wins over a counter on screen, and the
    // default is left for when neither exists.
    if (given(to))
        dest = adjusted(to);
    else if (auto p = searchCounter(layer, CounterKind::Diamond))
        dest = *p;
    flyIn(layer, image, start, dest, kItemFly);
}

// --- Currencies won -------------------------------------------------------------------

namespace {

// Sound and flight without any credit, shared by CoinFlyEffect and, through coinIn, by the effects
// that also pay.
void coinFly(Node* from, Node* layer, Vec2 to, bool sound, const FlyStyle& style) {
    if (sound) Sound_CoinAdd();
    flyIn(layer, "BGoal_Coin.png", inLayer(from, layer),
          searchOr(layer, CounterKind::Coin, to, coinDefault()), style);
}

void diamondFly(Node* from, Node* layer, Vec2 to, bool sound, const FlyStyle& style) {
    if (sound) Sound_CoinAdd();
    flyIn(layer, "UITopPanelDiamond.png", inLayer(from, layer),
          searchOr(layer, CounterKind::Diamond, to, diamondDefault()), style);
}

void coinIn(Node* from, Node* layer, double amount, Vec2 to, bool sound, const FlyStyle& style) {
    // The debt is booked before the flight is set up. Coin credits pass false for save, and the
    // public coin effects do not read their last argument.
    creditLater(layer, Owed::Coins, whole(amount), false);
    coinFly(from, layer, to, sound, style);
}

void diamondIn(Node* from, Node* layer, double amount, Vec2 to, bool sound, bool save,
               const FlyStyle& style) {
    // Unlike coins, diamonds hand the caller's save choice on to payOwed.
    creditLater(layer, Owed::Diamonds, whole(amount), save);
    diamondFly(from, layer, to, sound, style);
}

}  // namespace

void CoinFlyEffect(Node* from, Node* layer, Vec2 to, bool sound) {
    coinFly(from, layer, to, sound, kCoinFlyNew);
}

void DiamondFlyEffect(Node* from, Node* layer, Vec2 to, bool sound) {
    diamondFly(from, layer, to, sound, kDiamondFlyNew);
}

void CoinAddEffect(Node* from, Node* layer, double amount, Vec2 to, bool sound, bool) {
    coinIn(from, layer, amount, to, sound, kCoinFly);
}

void CoinAddEffectNew(Node* from, Node* layer, double amount, Vec2 to, bool sound, bool) {
    coinIn(from, layer, amount, to, sound, kCoinFlyNew);
}

void DiamondAddEffect(Node* from, Node* layer, double amount, Vec2 to, bool sound, bool save) {
    diamondIn(from, layer, amount, to, sound, save, kDiamondFly);
}

void DiamondAddEffectNew(Node* from, Node* layer, double amount, Vec2 to, bool sound, bool save) {
    diamondIn(from, layer, amount, to, sound, save, kDiamondFlyNew);
}

void HeartAddEffect(Node* from, Node* layer, double amount, Vec2 to, bool sound, bool save) {
    const int hearts = whole(amount);
    creditLater(layer, Owed::Hearts, hearts, save);
    if (sound) Sound_CoinAdd();
    // Hearts do not look for a counter on screen: they go to the caller's point or to the fixed
    // heart position.
    flyIn(layer, "UITopPanelHeart.png", inLayer(from, layer),
          given(to) ? adjusted(to) : heartDefault(), kHeartFly);
}

// --- Currencies spent -------------------------------------------------------------------

void CoinDeductEffect(Node* node, Node* layer, double amount, Vec2 to) {
    // Taken before the flight and regardless of the layer, so a null layer still costs the player
    // the amount.
    DECCoin(whole(amount), false);
    Sound_CoinAdd();
    // Start and destination are swapped compared with the add effects: the counter is where the
    // icons leave, the node where they arrive.
    flyOut(layer, searchOr(layer, CounterKind::Coin, to, coinDefault()), inLayer(node, layer),
           {"UITopPanelCoin.png", 0.4f, false});
}

void DiamondDeductEffect(Node* node, Node* layer, double amount, Vec2 to) {
    DECDiamond(whole(amount), true);
    Sound_CoinAdd();
    flyOut(layer, searchOr(layer, CounterKind::Diamond, to, diamondDefault()), inLayer(node, layer),
           {"UITopPanelDiamond.png", 0.6f, true});
}

void HeartDeductEffect(Node* node, Node* layer, double amount) {
    DECHearts(whole(amount), true, false);
    Sound_CoinAdd();
    // Takes no point from the caller, so the icons leave from the fixed heart position, the one
    // HeartAddEffect falls back to.
    flyOut(layer, heartDefault(), inLayer(node, layer), {"UITopPanelHeart.png", 0.3f, false});
}

// --- Particles ---------------------------------------------------------------------------

namespace {
constexpr int kBursts = 6;
struct BurstPlist {
    std::string file;
    engine::ValueMap dictionary;
};
std::array<BurstPlist, kBursts>& burstPlists() {
    // Built on first use and kept until the program ends, so a plist read early is still there
    // when the level is completed.
    static std::array<BurstPlist, kBursts> plists;
    return plists;
}
}  // namespace

void readLevelCompleteParticle(int n) {
    if (n < 1 || n > kBursts) return;
    BurstPlist& plist = burstPlists()[n - 1];
    // A filled dictionary marks the plist as read. One that came back empty is tried again on the
    // next call.
    if (!plist.dictionary.empty()) return;
    char file[40];
    std::snprintf(file, sizeof file, "ComParticleLeft%d.plist", n);
    plist.file = file;
    plist.dictionary = engine::FileUtils::getInstance()->getValueMapFromFile(file);
}

void LevelCompleteParticle(Node* parent, int z) {
    if (!parent) return;
    // Reads whatever was not read ahead; for plists already held this returns at once.
    for (int n = 1; n <= kBursts; ++n) readLevelCompleteParticle(n);
    const float y = -static_cast<float>(IPAD_ADJUST) - 10;
    std::vector<engine::ParticleSystem*> playing;
    for (const BurstPlist& plist : burstPlists()) {
        for (bool right : {false, true}) {
            engine::ParticleSystem* burst =
                engine::ParticleSystem::create(plist.dictionary, plist.file);
            if (!burst) continue;
            burst->setPosition(right ? Vec2(1146 + WidthAdjust, y) : Vec2(-10 - WidthAdjust, y));
            // Ten particles fewer than the plist asks for, held at zero: 50 becomes 40, and 6
            // becomes 0 instead of -4.
            burst->setTotalParticles(std::max(0, burst->getTotalParticles() - 10));
            // Held still while the remaining systems are built, then started together in the loop
            // at the end. At most eight of the twelve start there.
            burst->stopSystem();
            if (right) {
                // The right side mirrors the left one's spray.
                burst->setAngle(113);
                // With the angle of 113 this spreads the spray from 86 to 140 degrees, upwards and
                // mostly to the left, into the screen from the right corner.
                burst->setAngleVar(27);
                burst->setGravity(Vec2(-269, -292));
            }
            parent->addChild(burst, z);
            // Bursts 2 and 4 wait stopped.
            if (&plist != &burstPlists()[1] && &plist != &burstPlists()[3])
                playing.push_back(burst);
        }
    }
    for (engine::ParticleSystem* burst : playing) burst->resetSystem();
}

namespace {
const char* const kBurnImageName = "BurnEffectImage";
}

void BurnEffectCommon(Node* station) {
    if (!station) return;
    using namespace engine;
    // A station keeps one glow, found again by name, so repeated pulses reuse it instead of piling
    // up sprites.
    Node* glow = station->getChildByName(kBurnImageName);
    if (!glow) {
        glow = MSSprite::create("Qor_BurnEffectBack.png");
        if (!glow) return;
        const Size size = station->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        glow->setScale(0);
        glow->setOpacity(0);
        station->addChild(glow, 2, std::string(kBurnImageName));
    }
    // A pulse may still be running. Stopping it and resetting scale and opacity makes the new one
    // start from the same state, with no two sequences working on one sprite.
    glow->stopAllActions();
    glow->setScale(0.4f);
    glow->setOpacity(0);
    // One pulse lasts 0.2 + 0.38 + 0.3 + 0.38 = 1.26 s and ends transparent at scale 0.4, the
    // state it began in.
    glow->runAction(
        Sequence::create(DelayTime::create(0.2f),
                         Spawn::create(ScaleTo::create(0.38f, 0.7f), FadeTo::create(0.38f, 255)),
                         DelayTime::create(0.3f),
                         Spawn::create(ScaleTo::create(0.38f, 0.4f), FadeTo::create(0.38f, 0))));
}

void BurnEffectStopCommon(Node* station) {
    if (!station) return;
    // The glow is hidden but stays on the station for the next pulse. A station that never glowed
    // is left alone.
    if (Node* glow = station->getChildByName(kBurnImageName)) {
        glow->stopAllActions();
        glow->setScale(0.4f);
        glow->setOpacity(0);
    }
}

// Serving dishes, coins, tips, likes, combos and their flying effects.
#include <algorithm>

#include "core/boosters.h"
#include "core/daily_tasks.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/lookups.h"
#include "core/multi_language.h"
#include "core/sound.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "core/truck_dispatch.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "level/boost_top_panel.h"
#include "level/cust_popup.h"
#include "level/customer_layer.h"
#include "level/level_links.h"
#include "level/pa_top_panel.h"
#include "level/pa_top_panel_parts.h"

using namespace engine;
using namespace patop;

namespace {
// Turns a served dish into coins, tips, likes, combos and goal progress, and launches the matching
// effects. ServeCustomer picks the least patient customer who wants the dish, serveDishAt and
// payTipsFor credit it to that customer's bubble, and finishCustomer pays out once the order is
// empty. Effects borrow idle nodes from the pools and are skipped when all are busy, while the
// counting goes on regardless. Goal counters are raised by delayed actions so that they change
// about when the effect lands; those run on nodes that the level pause also stops.
constexpr int kAngry = 3;
constexpr float kDishFlightSpeed = 300;

// A node counts as free when it has no running actions, so no separate busy flag is needed. Every
// effect must therefore end by itself and leave its node parked. Null means the pool is empty or
// fully in use, and callers then drop the effect.
template <class Pool>
auto firstIdle(const Pool& pool) -> typename Pool::value_type {
    for (auto* node : pool)
        if (node && node->getNumberOfRunningActions() == 0) return node;
    return nullptr;
}

bool doubleCoins() { return GLV::getInstance()->isBoosterEnable(kBoosterDoubleCoins); }

// Text colour and sound for one combo length. The table below is indexed by comboCount - 3.
struct ComboStyle {
    Color4B text;
    const char* sound;
};
// Combos of 3, 4 and 5.
const ComboStyle kComboStyles[3] = {
    {Color4B(54, 236, 49, 255), "combo 1.mp3"},
    {Color4B(255, 145, 62, 255), "combo 2.mp3"},
    {Color4B(143, 58, 243, 255), "combo 3.mp3"},
};

struct Compliment {
    const char* text;
    Color4B color;
};
const Compliment kCompliments[10] = {
    {"Great!", Color4B(255, 26, 69, 255)},    {"Tasty!", Color4B(43, 188, 37, 255)},
    {"Perfect!", Color4B(238, 148, 25, 255)}, {"Wow!", Color4B(223, 36, 160, 255)},
    {"Yummy!", Color4B(26, 176, 227, 255)},   {"Best!", Color4B(255, 26, 69, 255)},
    {"Amazing!", Color4B(43, 188, 37, 255)},  {"Cool!", Color4B(238, 148, 25, 255)},
    {"Nice!", Color4B(223, 36, 160, 255)},    {"Delicious!", Color4B(26, 176, 227, 255)},
};
}  // namespace

// Points count only when the player's current league matches the one passed in, so callers report
// every event without checking first. Without a booster bar nothing is added to the score either.
void PATopPanel::tournamentPoint(int league, int points) {
    if (eventlinks::tournamentLeague() != league) return;
    auto* bar = dynamic_cast<BoostTopPanel*>(boosterBar());
    if (!bar) return;
    UserTRMScoreCount += points;
    bar->setTRMTargetScore();
}

// Lists waiting slots with the shortest remaining time first. An empty accept lets every waiting
// customer through.
std::vector<PATopPanel::Waiting> PATopPanel::rankedWaiting(
    const std::function<bool(const CustPopup&)>& accept) const {
    std::vector<Waiting> out;
    for (int slot = 0; slot < kSlots; ++slot)
        if (isWaiting(slot) && (!accept || accept(*custPopups[slot])))
            out.push_back({slot, custPopups[slot]->getCutomerRemainingTime()});
    // Swaps any later entry with less patience forward. Times 9, 4, 6 become 4, 9, 6 in the first
    // pass and 4, 6, 9 in the second. The list holds at most kSlots entries, so the simple sort
    // costs little.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = i + 1; j < out.size(); ++j)
            if (out[j].patience < out[i].patience) std::swap(out[i], out[j]);
    return out;
}

// Serves one dish to one customer and returns true only if somebody took it; on false nothing has
// been counted. likeTimer is the node that times the like, and null means this panel.
bool PATopPanel::ServeCustomer(MSSprite* dish, Node* likeTimer) {
    if (!dish) return false;
    const int r = dish->getReceipe();
    const std::vector<Waiting> wanting = rankedWaiting([r](const CustPopup& p) {
        const std::vector<int> order = p.getActivityList();
        return std::find(order.begin(), order.end(), r) != order.end();
    });
    int s = -1;
    // The list is already ranked, so the first bubble that is occupied and not yet paid out is the
    // most urgent one. A done bubble lingers on for a few seconds and must not be served again.
    for (const Waiting& w : wanting)
        if (custPopups[w.slot]->isOccupied && !custPopups[w.slot]->isDone) {
            s = w.slot;
            break;
        }
    if (s < 0) {
        engine::log("No Customer With This Item");
        return false;
    }
    CustPopup* bubble = custPopups[s];

    // The customer's own copy of the dish flies to the bubble.
    const int c = bubble->getCustomerindex();
    // The index guards orderDishSprites, which has rows for scripted customers only. Anyone else
    // is served without the flying copy.
    if (c >= 0 && c < kScriptedCustomers) {
        for (MSSprite* copy : orderDishSprites[c]) {
            // An order can hold the same dish twice, so a copy that is still flying is passed over
            // and the next one with this recipe tag is used.
            if (copy->getTag() != r || copy->getNumberOfRunningActions() > 0) continue;
            Vec2 from = dish->getParent()
                            ? dish->getParent()->convertToWorldSpace(dish->getPosition())
                            : dish->getPosition();
            // Both ends of the flight are shifted by the same WidthAdjust; changing one alone
            // would make the copy start or land beside its place.
            from.x -= WidthAdjust;
            Vec2 to = bubble->getServeItemPosition(r);
            to.x -= WidthAdjust;
            copy->setPosition(from);
            copy->setVisible(true);
            copy->setGlobalZOrder(20);
            copy->setScale(1.5f);
            copy->setOpacity(255);
            // The jump and the shrink from 1.5 to 1 share the first half second. Hiding and
            // parking come at the end, which also makes the copy idle again.
            copy->runAction(
                Sequence::create(Spawn::create(EaseSineOut::create(JumpTo::create(0.5f, to, 50, 1)),
                                               ScaleTo::create(0.5f, 1.0f)),
                                 DelayTime::create(0.1f), FadeOut::create(0.1f), Hide::create(),
                                 Place::create(style::kOffScreen)));
            break;
        }
    }
    // Must come before the check for an empty order, because this call removes the recipe from the
    // bubble.
    serveDishAt(s, r);
    // addCombo has read the flag by now, so a mute set earlier silences this one serve and no
    // later one.
    muteComboSound = false;
    payTipsFor(s, r);
    if (bubble->getActivityList().empty()) {
        finishCustomer(s, likeTimer ? likeTimer : this);
        // The wait outlasts the coin flight of 1.7 seconds and the like's 1 second, so both are in
        // goalProgress when the level is judged.
        scheduleOnce([this](float) { checkLevelDone(); }, 2.5f, kLevelDoneCheckKey);
    } else {
        // A customer with dishes still to come has the progress reset as the reward for this one.
        bubble->resetProgress();
    }
    return true;
}

// The part of a serve that boosters share: price, dish count, combo, coins
// and tips. The caller decides what happens when the order is complete.
void PATopPanel::serveDishAt(int slot, int recipe) {
    CustPopup* bubble = custPopups[slot];
    const int price = priceOf(recipe);
    // The position is asked for while the recipe is still in the order; the next line deletes it.
    const Vec2 p = bubble->getServeItemPosition(recipe);
    bubble->DeleteActivity(recipe);
    DishCollect(p, 1);
    addCombo(p, getPopupPOS(slot));
    // Money gathers in the bubble and reaches the level's totals only when finishCustomer passes
    // it to CoinCollect.
    bubble->IncEarnCoin(price);
}

// An angry customer still pays the dish, but no tips.
void PATopPanel::payTipsFor(int slot, int recipe) {
    CustPopup* bubble = custPopups[slot];
    if (bubble->getCustomerMood() != kAngry) {
        // Tips grow with the work: a recipe with 4 ingredients pays 4, and the same number goes to
        // the league.
        const int k = int(getIngredients(recipe, false).size());
        bubble->IncEarnTips(k);
        tournamentPoint(4, k);
    }
    // Outside the mood test, so a dish for an angry customer still counts towards the daily task.
    incDailyChallangeValue(kDailyDishes, 1);
}

// Pays out a completed order and sends the customer off. The bubble's event icons and earnings are
// read first, since resetPopup at the end of the sequence clears the bubble for later use.
void PATopPanel::finishCustomer(int slot, Node* likeTimer) {
    CustPopup* bubble = custPopups[slot];
    auto* bar = dynamic_cast<BoostTopPanel*>(boosterBar());
    if (bar && bubble->flowerIcon->isVisible()) bar->setBPETargetScore();
    if (bar && bubble->eventItemIcon->isVisible())
        bar->setMEventItemScore(bubble->eventItemIcon->getTag());
    incDailyChallangeValue(kDailyCustomers, 1);
    IncreaseCustomerCount();
    bubble->PauseProgress();
    // A like needs both a level that has likes and enough patience left; exactly CustLikePercValue
    // still earns one.
    if (isLikeCustomer && bubble->getCustPercentage() >= CustLikePercValue) {
        bubble->AddLikeToTarget(goalIcon->getPosition());
        countLikeLater(likeTimer);
    }
    CoinCollect(bubble->getPosition(), bubble->getEarnCoin(), bubble->getEarnTips());
    // Takes the bubble out of ServeCustomer's choice during the seconds until it is reset.
    bubble->isDone = true;
    // Gives 2.7 to 3.7 seconds. With the 0.6 seconds spent before it, the bubble is reset 3.3 to
    // 4.3 seconds after the order was completed.
    const float leave = float(Random::get().uniformReal(2.5, 3.5)) + 0.2f;
    CustomerLayer* customers = customerLayer;
    bubble->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([bubble] { bubble->hidePopup(); }),
        DelayTime::create(0.1f), CallFunc::create([customers, bubble] {
            if (customers) customers->CustomerOut(bubble->getPopupIndex());
        }),
        DelayTime::create(leave), CallFunc::create([bubble] { bubble->resetPopup(); })));
}

// The second gives the heart time to reach the goal icon. The count runs as an action of
// likeTimer, so it is lost if that node drops its actions before then.
void PATopPanel::countLikeLater(Node* likeTimer) {
    likeTimer->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                              bool counted = false;
                                              for (std::size_t i = 0; i < goalKinds.size() && i < 2;
                                                   ++i)
                                                  if (goalKinds[i] == kGoalLikes) {
                                                      ++goalProgress;
                                                      Sound_CoinAdd();
                                                      counted = true;
                                                  }
                                              updateTargetLbl(counted);
                                          })));
}

// Pays coins and tips for one customer. Unless coins are the first goal, the sum is added at once
// and no coin flies; otherwise it is counted on the coin's arrival.
void PATopPanel::CoinCollect(const Vec2& from, int coins, int tips) {
    tournamentPoint(1, 1);
    tournamentPoint(5, 1);
    ++coinFlights;
    if (tips > 0) {
        earnedTips += tips;
        incDailyChallangeValue(kDailyTips, tips);
    }
    const Vec2 g = goalIcon->getPosition() + Vec2(0, IPAD_ADJUST);
    if (goalKinds.empty() || goalKinds[0] != kGoalCoins) {
        earnedCoins += coins + tips;
        return;
    }
    for (int i = 0; i < kPool; ++i) {
        MSSprite* coin = coinFlyers[i];
        // The first coin without actions takes the flight. If all are busy none is shown, but the
        // amount below the loop is still paid.
        if (coin->getNumberOfRunningActions() > 0) continue;
        coin->stopAllActions();
        coin->setPosition(from);
        coin->setScale(0.6f);
        coin->setVisible(false);
        coin->setOpacity(255);
        coin->setGlobalZOrder(30);
        for (ParticleSystem* tail : coinFlyerTails[i])
            if (tail) tail->resetSystem();
        // The callback keeps its own copy of the tail pointers, so it does not depend on the loop
        // index after this method has returned.
        auto tails = coinFlyerTails[i];
        // The steps last 0.3 + 0.3 + 0.65 + 0.45 = 1.7 seconds, the same as the delay below that
        // raises the goal. Change one and the counter no longer moves as the coin lands.
        coin->runAction(Sequence::create(
            Show::create(), ScaleTo::create(0.3f, 1.3f), ScaleTo::create(0.3f, 0.85f),
            EaseSineInOut::create(BezierTo::create(
                0.65f, BezierConfig{from, from + Vec2(100, 100), g - Vec2(40, 40)})),
            EaseSineInOut::create(
                BezierTo::create(0.45f, BezierConfig{g - Vec2(80, 40), g - Vec2(40, 20), g})),
            Place::create(style::kOffScreen), Hide::create(), CallFunc::create([tails] {
                for (ParticleSystem* tail : tails)
                    if (tail) tail->stopSystem();
            })));
        coinTexts[i]->stopAllActions();
        coinTexts[i]->setVisible(false);
        break;
    }
    const int amount = coins + tips;
    // Run on the panel, not on the coin, so the amount arrives even when no coin was free; a level
    // pause holds it back as well.
    runAction(Sequence::create(DelayTime::create(1.7f), CallFunc::create([this, amount] {
                                   IncreaseGoalCount(kGoalCoins, amount);
                               })));
}

// Counts a served dish and, when dishes are the first goal, flies an icon to the goal. The league
// and dishesServed are updated before that test, so they count on every level.
void PATopPanel::DishCollect(const Vec2& from, int n) {
    tournamentPoint(2, 1);
    ++dishesServed;
    const Vec2 s(from.x - WidthAdjust, from.y);
    const Vec2 e = goalIcon->getPosition() + Vec2(0, IPAD_ADJUST);
    const float d = s.distance(e);
    Random& rnd = Random::get();
    // How far left of the goal the curve swings: a fixed 100 for flights shorter than 100,
    // otherwise a random 100 to 120.
    const int side = d < 100 ? 100 : rnd.uniformInt(100, 120);
    const int bend = rnd.uniformInt(-50, 50);
    if (goalKinds.empty() || goalKinds[0] != kGoalDishes) return;
    if (MSSprite* icon = firstIdle(dishIcons)) {
        icon->stopAllActions();
        icon->setPosition(s);
        icon->setOpacity(255);
        icon->setGlobalZOrder(30);
        // The middle point lies halfway up, moved by bend. From (300, 100) to (500, 700) with side
        // 110 and bend 20 it is (390, 420).
        const BezierConfig path{s, Vec2(e.x - side, s.y + (e.y - s.y) / 2 + bend), e};
        icon->runAction(Sequence::create(
            Show::create(), ScaleTo::create(0.25f, 1.5f), ScaleTo::create(0.25f, 0.9f),
            EaseSineOut::create(BezierTo::create(d / kDishFlightSpeed, path)),
            Place::create(style::kOffScreen), Hide::create()));
    }
    // The two pops take 0.25 + 0.25 = 0.5 seconds and the flight d / 300. A distance of 600 gives
    // 2 + 0.5 = 2.5 seconds, just when the icon arrives. The call stands outside the icon test, so
    // a busy pool loses no dish.
    countDishGoalLater(d / kDishFlightSpeed + 0.5f, n);
}

// Adds n dishes to the goal after the delay. The label is refreshed either way, and counted tells
// it whether the progress really rose.
void PATopPanel::countDishGoalLater(float delay, int n) {
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, n] {
                                   bool counted = false;
                                   for (std::size_t i = 0; i < goalKinds.size() && i < 2; ++i)
                                       if (goalKinds[i] == kGoalDishes) {
                                           goalProgress += n;
                                           Sound_CoinAdd();
                                           counted = true;
                                       }
                                   updateTargetLbl(counted);
                               })));
}

// Returns counter, bar and label to zero together. It leaves the dial's own actions alone, as it
// is also called from the end of the dial's countdown.
void PATopPanel::breakCombo() {
    comboCount = 0;
    comboBar->setPercentage(0);
    comboLabel->setString("0");
}

void PATopPanel::addCombo(const Vec2& from, const Vec2&) {
    // A full combo starts over: after kComboMax dishes the count drops to 0 here and the increment
    // below makes this dish number 1.
    if (comboCount == 0 || comboCount > kComboMax - 1) breakCombo();
    // The previous countdown must be stopped, or its callback would break the combo that this dish
    // has just extended.
    comboDial->stopAllActions();
    comboDial->setPercentage(100);
    comboDial->runAction(Sequence::create(ProgressFromTo::create(kComboWindow, 100, 0),
                                          CallFunc::create([this] { breakCombo(); })));
    ++comboCount;
    comboLabel->setString(std::to_string(comboCount));
    bestCombo = std::max(bestCombo, comboCount);
    // Share of a full combo: with a kComboMax of 5, the third dish sets the bar to 60.
    comboBar->setPercentage(float(comboCount) * 100 / kComboMax);
    // One or two dishes only move the bar and the dial; bonus, sound and effects start at three.
    if (comboCount < 3) return;

    tournamentPoint(3, 1);
    int bonus = getComboPrice(comboCount);
    if (doubleCoins()) bonus *= 2;
    // The subtraction is valid because shorter combos have returned above. It also needs a
    // kComboMax of no more than 5, since the table and the badge rows hold three entries.
    const ComboStyle& style = kComboStyles[comboCount - 3];
    if (!muteComboSound) playSound(style.sound, false);
    comboCoins += bonus;
    incDailyChallangeValue(kDailyComboCoins, bonus);
    // Adds to a running total in the settings store, so this figure carries on beyond the level.
    if (SettingsStore* store = SettingsStore::getInstance()) {
        store->setIntegerForKey(keys::kTotalCombo,
                                store->getIntegerForKey(keys::kTotalCombo) + bonus);
    }

    const Vec2 at(from.x - WidthAdjust, from.y);
    // The badges are finished pictures, used only for language 0; other languages write the
    // translated word into a label.
    if (LanguageID != 0) {
        if (Label* text = firstIdle(comboTexts)) {
            text->stopAllActions();
            std::string combo = "+";
            combo += std::to_string(comboCount);
            combo += ' ';
            combo += MultiLanguage("Combo");
            text->setString(combo);
            text->setPosition(at + Vec2(0, 10));
            // Starting with no height lets the bounce unfold the text upwards and downwards to
            // full size.
            text->setScale(0.5f, 0);
            text->setOpacity(255);
            text->setTextColor(style.text);
            text->enableOutline(style::kWhite, 2);
            text->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(),
                                             EaseBounceOut::create(ScaleTo::create(0.3f, 1.0f)),
                                             MoveBy::create(1.0f, Vec2(0, 50)),
                                             FadeOut::create(0.2f),
                                             Place::create(style::kOffScreen), Hide::create()));
        }
    } else if (MSSprite* badge = firstIdle(comboBadges[comboCount - 3])) {
        badge->stopAllActions();
        badge->setPosition(at + Vec2(0, 22));
        badge->setScale(0.55f);
        badge->setOpacity(255);
        badge->setVisible(false);
        // A slight wobble around 0.55: 0.53625 is 2.5 percent less and 0.56375 is 2.5 percent
        // more, with the axes swapped between steps.
        badge->runAction(Sequence::create(
            DelayTime::create(0.1f), ScaleTo::create(0.4f, 0.53625f, 0.56375f),
            ScaleTo::create(0.4f, 0.56375f, 0.53625f), ScaleTo::create(0.4f, 0.55f, 0.55f)));
        // Runs beside the wobble and lasts longer, 1.55 seconds against 1.3, so the badge is
        // hidden only after its scaling has ended.
        badge->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(),
                                          MoveBy::create(0.9f, Vec2(0, 30)),
                                          MoveBy::create(0.35f, Vec2(0, -6)), FadeOut::create(0.2f),
                                          Place::create(style::kOffScreen), Hide::create()));
        if (Node* light = badge->getChildByTag(1010)) {
            light->stopAllActions();
            // With no width at first, the light opens sideways over the badge and then fades.
            // Scale and opacity are set afresh because the last use left it open and transparent.
            light->setScale(0, 1);
            light->setOpacity(255);
            light->setVisible(true);
            light->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.9f, 1, 1),
                                              FadeTo::create(0.3f, 0), Hide::create()));
        }
    }
    // The bonus waits half a second for the effect. It always goes to earnedCoins, but to the goal
    // only where coins are the first one. The values are read when the action fires, so
    // overlapping bonuses add up.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, bonus] {
                                   if (!goalKinds.empty() && goalKinds[0] == kGoalCoins)
                                       goalProgress += bonus;
                                   earnedCoins += bonus;
                                   updateTargetLbl(false);
                               })));
}

// Sends the slot's particles from one point to a customer, sways them left and right of the
// target, then lifts them 530 above it. A slot out of range is ignored, and entries that were
// never loaded are skipped.
void PATopPanel::AddServeParticle(const Vec2& from, const Vec2& to, int slot) {
    if (slot < 0 || slot >= kSlots) return;
    for (ParticleSystem* p : boosterParticles[slot]) {
        if (!p) continue;
        // A new booster on the same slot replaces the earlier path, so two sequences never steer
        // one system.
        p->stopAllActions();
        p->setPosition(from);
        p->runAction(Sequence::create(MoveTo::create(0.4f, Vec2(to.x + 20, to.y - 70)),
                                      MoveTo::create(0.12f, Vec2(to.x - 50, to.y - 20)),
                                      MoveTo::create(0.12f, Vec2(to.x + 50, to.y + 30)),
                                      MoveTo::create(0.12f, Vec2(to.x, to.y + 80)),
                                      MoveTo::create(0.6f, Vec2(to.x, to.y + 530)),
                                      DelayTime::create(2)));
    }
}

// Shows a short word of praise near the point, or nothing if the pool is busy. Language 0 uses the
// drawn pictures, others a translated label; both then share the same motion through chosen.
void PATopPanel::AddAppriciationText(const Vec2& point) {
    const Vec2 at = point + Vec2(0, IPAD_ADJUST) + Vec2(-100, 55);
    Node* chosen = nullptr;
    if (LanguageID != 0) {
        Label* label = firstIdle(appreciationLabels);
        if (!label) return;
        label->stopAllActions();
        // Draws 1 to 10, and the subtraction below turns that into an index from 0 to 9. The range
        // has to follow the length of kCompliments.
        const int n = Random::get().uniformInt(1, 10);
        label->setString(MultiLanguage(kCompliments[n - 1].text));
        label->setTextColor(kCompliments[n - 1].color);
        label->enableOutline(style::kWhite, 2);
        label->setScale(1);
        chosen = label;
    } else {
        // Each pooled sprite has its own picture, so the word shown depends on which sprite is
        // free, not on a random draw.
        chosen = firstIdle(appreciationSprites);
        if (!chosen) return;
        chosen->stopAllActions();
    }
    chosen->setOpacity(255);
    chosen->setVisible(false);
    chosen->setPosition(at);
    chosen->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(),
                                       MoveBy::create(2, Vec2(0, 35)),
                                       Place::create(style::kOffScreen), Hide::create()));
    // Fades beside the rise and is done at 1.2 + 0.8 = 2 seconds, just before the other sequence
    // parks the node at 2.1. Opacity is therefore set back to 255 on each launch.
    chosen->runAction(Sequence::create(DelayTime::create(1.2f), FadeTo::create(0.8f, 0)));
}

// Nothing calls it, and it is the one effect that makes sprites as it goes.
void PATopPanel::TipsCoinAddEffect(Node* from, double) {
    if (!from || !(goalKinds.empty() || goalKinds[0] == kGoalCoins)) return;
    Random& rnd = Random::get();
    const Vec2 target =
        convertToNodeSpace(goalIcon->getParent()->convertToWorldSpace(goalIcon->getPosition()));
    for (int i = 0; i < 6; ++i) {
        MSSprite* coin = MSSprite::create("UITopPanelCoin.png");
        coin->setPosition(from->getPosition() + Vec2(rnd.uniformInt(-5, 5), rnd.uniformInt(-5, 5)));
        coin->setScale(0);
        addChild(coin, 10000);
        if (i == 0 || i == 3) {
            if (ParticleSystem* tail = ParticleSystem::create(CoinTailPlistData)) {
                tail->setPosition(coin->getContentSize().width / 2, 5);
                coin->addChild(tail);
            }
        }
        coin->runAction(Sequence::create(
            DelayTime::create(i * 0.03f),
            Spawn::create(ScaleTo::create(0.02f, 0.8f), JumpBy::create(0.02f, Vec2(0, 0), 10, 1)),
            MoveTo::create(0.7f, target), FadeTo::create(0.1f, 0), DelayTime::create(0.15f),
            RemoveSelf::create()));
    }
}

void PATopPanel::DecCoin(int n) {
    if (!goalKinds.empty() && goalKinds[0] == kGoalCoins) {
        // Progress is held at zero: 30 less 50 leaves 0, not -20.
        goalProgress = std::max(0, goalProgress - n);
        updateTargetLbl(false);
    }
    earnedCoins -= n;
}

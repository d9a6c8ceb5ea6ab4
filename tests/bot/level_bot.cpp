#include "bot/level_bot.h"

#include <algorithm>
#include <map>

#include "core/currency.h"
#include "core/globals.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "level/cust_popup.h"
#include "level/glv.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "levelselect/kitchen_upgrade.h"
#include "results/won_level.h"
#include "trucks/framework/stations.h"

namespace bot {

namespace {

constexpr float kFrame = engine::testing::Harness::kFrame;

bool tappable(const MSSprite* s) { return isUsable(s) && !s->getIsBusy(); }

// A line's ingredients of a recipe, in the order they go on.
std::vector<int> stepsOf(int recipe) { return getIngredients(recipe, false); }

// Whether a dish holding the first `have` ingredients of `from` can still
// become `recipe`.
bool prefixOf(const std::vector<int>& have, int recipe) {
    const std::vector<int> r = stepsOf(recipe);
    if (have.size() > r.size()) return false;
    return std::equal(have.begin(), have.end(), r.begin());
}

// The most dishes (by ingredients already on them) that can be matched to
// different wanted recipes; every dish in `dishes` is an ingredient list.
int bestMatch(const std::vector<std::vector<int>>& dishes, std::vector<int> wanted,
              std::size_t i = 0) {
    if (i == dishes.size()) return 0;
    int best = bestMatch(dishes, wanted, i + 1) - 1000;  // leaving a dish unmatched costs
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        if (wanted[w] < 0 || !prefixOf(dishes[i], wanted[w])) continue;
        const int r = wanted[w];
        wanted[w] = -1;
        best = std::max(best, int(dishes[i].size()) + bestMatch(dishes, wanted, i + 1));
        wanted[w] = r;
    }
    return best;
}

}  // namespace

void recordWin(int truck, int globalLevel, int tier, int coins) {
    // The bot skips the complete screen's coin flight but stores the level
    // by the same rule as that screen.
    INCCoin(coins, false);
    storeWonLevel(truck, localLevelOf(truck, globalLevel), tier);
}

void buyUpgrades(int truck) {
    for (;;) {
        int best = -1, price = 0;
        for (int item = ItemStart; item <= ItemEnd; ++item) {
            const UpgradeQuote q = quoteUpgrade(truck, item);
            if (!q.upgradable || !q.affordable || q.diamondsNeeded > 0) continue;
            if (best < 0 || q.coinPrice < price) {
                best = item;
                price = q.coinPrice;
            }
        }
        if (best < 0 || !buyKitchenUpgrade(truck, best)) return;
    }
}

bool LevelBot::tapSprite(MSSprite* s) {
    if (!s) return false;
    h.tap(s);
    clock += 2 * kFrame;
    return true;
}

bool LevelBot::doubleTap(MSSprite* s) {
    h.step(30);  // an earlier tap must not pair with the first of these
    clock += 30 * kFrame;
    tapSprite(s);
    tapSprite(s);
    h.step(30);  // past the double-tap window, so the next tap starts fresh
    clock += 30 * kFrame;
    return true;
}

std::vector<int> LevelBot::wantedDishes() const {
    std::vector<int> out;
    PATopPanel* panel = kitchen->getTopPanel();
    for (int s = 0; s < PATopPanel::kSlots; ++s) {
        CustPopup* b = panel->getCustPopup(s);
        if (!b || !b->isOccupied || !b->isOrderShown || b->isDone) continue;
        for (int r : b->getActivityList()) out.push_back(r);
    }
    return out;
}

bool LevelBot::followTutorial() {
    if (HintIdentity != lastHint) {
        lastHint = HintIdentity;
        hintSince = clock;
    }
    // The overlay swallows taps for a moment after each step shows.
    if (HintIdentity < 0 || clock - hintSince < 0.35f) return false;
    for (const KitchenLine& line : kitchen->getKitchenLines()) {
        std::vector<MSSprite*> all = line.dishes;
        for (const LineStep& st : line.steps) {
            all.push_back(st.source);
            all.insert(all.end(), st.cookers.begin(), st.cookers.end());
        }
        for (MSSprite* s : all)
            if (s && s->getIdentity() == HintIdentity && isUsable(s)) {
                tapSprite(s);
                hintSince = clock;  // give the step time to change
                return true;
            }
    }
    return false;
}

bool LevelBot::actOnLine(const KitchenLine& line, const std::vector<int>& waiting,
                         const std::vector<int>& planned) {
    // Serve what somebody waits for.
    for (MSSprite* d : line.dishes) {
        if (!tappable(d) || !d->getIsItemReady()) continue;
        if (std::find(waiting.begin(), waiting.end(), d->getReceipe()) == waiting.end()) continue;
        return tapSprite(d);
    }
    if (line.steps.empty()) return false;

    // Dishes of this line wanted now or soon, and what lies on its dishes.
    std::vector<int> need;
    for (int r : planned)
        if (std::find(line.recipes.begin(), line.recipes.end(), r) != line.recipes.end())
            need.push_back(r);
    auto contents = [&](MSSprite* d) {
        std::vector<int> have;
        for (int k = 0; k < d->getActionStep() && k < int(line.steps.size()); ++k)
            have.push_back(line.steps[k].item);
        return have;
    };
    std::vector<std::vector<int>> onDishes;
    std::vector<MSSprite*> used;
    int freeDishes = 0;
    for (MSSprite* d : line.dishes) {
        if (!isUsable(d)) continue;
        if (d->getActionStep() == 0) {
            ++freeDishes;
            continue;
        }
        onDishes.push_back(contents(d));
        used.push_back(d);
    }
    const int now = bestMatch(onDishes, need);

    // Burnt food goes to the dustbin (unless the dustbin is off limits).
    for (const LineStep& st : line.steps)
        for (MSSprite* c : st.cookers)
            if (isUsable(c) && c->getIsBurned() && !c->getIsBusy() && !noDustbin)
                return doubleTap(c);

    // Cooked food goes onto a free dish before it can burn.
    for (const LineStep& st : line.steps)
        for (MSSprite* c : st.cookers)
            if (freeDishes > 0 && isUsable(c) && c->getIsItemReady() && !c->getIsBurned() &&
                !c->getIsBusy())
                return tapSprite(c);

    // A topping where it brings a wanted dish closer: it lands on the first
    // dish holding exactly the steps before it.
    for (std::size_t k = 1; k < line.steps.size(); ++k) {
        MSSprite* src = line.steps[k].source;
        if (!tappable(src) || !line.steps[k].cookers.empty()) continue;
        MSSprite* target = nullptr;
        for (MSSprite* d : line.dishes)
            if (isUsable(d) && !d->getIsBusy() && d->getActionStep() == int(k)) {
                target = d;
                break;
            }
        if (!target) continue;
        std::vector<std::vector<int>> after = onDishes;
        for (std::size_t i = 0; i < used.size(); ++i)
            if (used[i] == target) after[i].push_back(line.steps[k].item);
        if (bestMatch(after, need) > now) return tapSprite(src);
    }

    // Start cooking the base when dishes will be wanted that nothing covers.
    const LineStep& base = line.steps[0];
    int pending = 0, freeCookers = 0;
    for (MSSprite* c : base.cookers) {
        if (!isUsable(c)) continue;
        if (c->getIsBusy() || c->getIsItemReady())
            ++pending;
        else
            ++freeCookers;
    }
    const int uncovered = int(need.size()) - std::min(need.size(), onDishes.size()) - pending;
    if (uncovered > 0 && freeCookers > 0 && tappable(base.source)) {
        // Never more food than free dishes to take it, or it burns.
        const bool fillsAll = base.cookers.size() > 1;
        const int starts = fillsAll ? freeCookers : 1;
        if (freeDishes - pending >= (noBurn ? starts : 1)) return tapSprite(base.source);
    }

    // A finished dish nobody wants blocks the line: throw it away.
    if (freeDishes == 0 && line.throwable && !noDustbin)
        for (MSSprite* d : line.dishes)
            if (tappable(d) && d->getActionStep() > 0 && bestMatch({contents(d)}, need) <= 0)
                return doubleTap(d);
    return false;
}

// A message the level shows before it starts (welcome, a new goal) waits for
// a tap anywhere.
bool LevelBot::closeMessages() {
    std::vector<engine::Node*> nodes{kitchen};
    while (!nodes.empty()) {
        engine::Node* n = nodes.back();
        nodes.pop_back();
        for (engine::Node* c : n->getChildren()) nodes.push_back(c);
        auto* w = dynamic_cast<Walkthrough*>(n);
        if (!w || !w->isVisible() || !w->isTapToClose() ||
            w == kitchen->getChildByTag(kTagWalkthrough))
            continue;
        if (clock - messageSince < 1.0f) return false;
        messageSince = clock;
        h.tapAt(engine::Vec2(568, 320));
        clock += 2 * kFrame;
        return true;
    }
    messageSince = clock;
    return false;
}

// Dishes of the customers due next: the script is known, so a good cook
// starts on them before they sit down.
std::vector<int> LevelBot::upcomingDishes(int customers) const {
    std::vector<int> out;
    const int next = kitchen->getTopPanel()->getNextOrderIndex();
    for (int i = next; i < next + customers && i < kCustOrderLists; ++i)
        for (int r : CustOrder[i]) out.push_back(r);
    return out;
}

bool LevelBot::act() {
    if (closeMessages()) return true;
    if (isHintAvailable && kitchen->getChildByTag(kTagWalkthrough)) return followTutorial();
    const std::vector<int> waiting = wantedDishes();
    std::vector<int> planned = waiting;
    for (int r : upcomingDishes(2)) planned.push_back(r);
    for (const KitchenLine& line : kitchen->getKitchenLines())
        if (actOnLine(line, waiting, planned)) return true;
    return false;
}

LevelResult LevelBot::play(int globalLevel, int tier, float timeLimit) {
    LevelResult r;
    r.globalLevel = globalLevel;
    r.tier = tier;
    noDustbin = LevelGoalType.size() > 2 && LevelGoalType[2] == 2;
    noBurn = LevelGoalType.size() > 2 && LevelGoalType[2] == 4;
    bool tutorialSeen = false;
    while (clock < timeLimit) {
        if (isHintAvailable) tutorialSeen = r.hadTutorial = true;
        if (tutorialSeen && !isHintAvailable && r.tutorialSeconds == 0) r.tutorialSeconds = clock;
        if (engine::Node* result = kitchen->getChildByTag(kTagResultPopup)) {
            r.won = result->getGameClassName() == "CompleteScreen";
            if (!r.won) {
                PATopPanel* p = kitchen->getTopPanel();
                r.why = result->getGameClassName() + " goal " +
                        std::to_string(p->getGoalProgress()) + "/" +
                        std::to_string(p->getGoalTarget()) + " customers " +
                        std::to_string(p->getCustomersDone()) + " dishes " +
                        std::to_string(p->getTotalDishServed());
            }
            break;
        }
        if (GLV::getInstance()->getFailReason() == kFailRestriction) {
            r.why = "restriction broken";
            break;
        }
        if (!act()) {
            h.step(2);
            clock += 2 * kFrame;
        }
    }
    if (clock >= timeLimit) r.why = "out of time";
    r.coins = kitchen->getTopPanel()->getEarnCoin();
    r.seconds = clock;
    return r;
}

}  // namespace bot

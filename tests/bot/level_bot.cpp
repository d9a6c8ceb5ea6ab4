#include "bot/level_bot.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/currency.h"
#include "core/globals.h"
#include "core/goals.h"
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
#include "trucks/framework/stock_buffer.h"

namespace bot {

// One dish row and what feeds it.
struct Row {
    const Station* dishes = nullptr;
    std::vector<const Station*> cookers, toppings;
    // What a tap starts to fill the row's free dishes by themselves: a
    // machine's own sprite, or a storage that feeds the machine; the tap
    // waits while that machine runs.
    struct Starter {
        MSSprite* button;
        MSSprite* machine;
    };
    std::vector<Starter> starters;
    std::vector<const RecipeRule*> rules;
};

namespace {

constexpr float kFrame = engine::testing::Harness::kFrame;
constexpr float kPatienceToSpare = 40;  // percent of the bar; angry below 15
constexpr int kComboRunStart = 3;       // the shortest run that pays
constexpr int kComboRunEnd = 5;         // the longest run that pays
constexpr float kMessageLookEvery = 0.25f;

bool tappable(const MSSprite* s) { return isUsable(s) && !s->getIsBusy(); }

// What lies on a dish, as a player sees it: each part and how many portions.
using Parts = std::map<int, int>;
Parts partsOn(MSSprite* dish) {
    Parts parts;
    for (engine::Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (part && part->getTag() >= 0 && part->getActionStep() > 0)
            parts[part->getTag()] = std::max(parts[part->getTag()], part->getActionStep());
    }
    return parts;
}
int countOf(const Parts& parts, int tag) {
    const auto it = parts.find(tag);
    return it == parts.end() ? 0 : it->second;
}
bool acceptsParts(const ToppingRule& rule, const Parts& parts) {
    if (countOf(parts, rule.part) >= rule.atMost) return false;
    for (int tag : rule.needs)
        if (countOf(parts, tag) == 0) return false;
    for (int tag : rule.excludes)
        if (countOf(parts, tag) > 0) return false;
    return true;
}

// Whether a dish holding `parts` can still become the rule's recipe by
// toppings alone, in an order their rules allow.
bool canBecome(const Parts& parts, const RecipeRule& rule, const Row& row) {
    for (int tag : rule.without)
        if (countOf(parts, tag) > 0) return false;
    Parts sim = parts;
    for (bool added = true; added;) {
        added = false;
        for (int tag : rule.need) {
            if (countOf(sim, tag) > 0) continue;
            for (const Station* t : row.toppings)
                if (t->topping && t->part == tag && acceptsParts(*t->topping, sim)) {
                    sim[tag] = 1;
                    added = true;
                }
            // A cooker whose food goes on a part laid first (a roll on its shell).
            for (const Station* c : row.cookers)
                if (c->topping && c->part == tag && acceptsParts(*c->topping, sim)) {
                    sim[tag] = 1;
                    added = true;
                }
        }
    }
    for (int tag : rule.need)
        if (countOf(sim, tag) == 0) return false;
    return true;
}

const RecipeRule* ruleOf(const Row& row, int recipe) {
    for (const RecipeRule* r : row.rules)
        if (r->recipe == recipe) return r;
    return nullptr;
}

int portions(const Parts& parts) {
    int n = 0;
    for (const auto& [tag, count] : parts) n += count;
    return n;
}

// The most dishes (weighted by what is already on them) that can be matched
// to different wanted recipes; leaving a dish unmatched costs.
int bestMatch(const std::vector<Parts>& dishes, std::vector<int> wanted, const Row& row,
              std::size_t i = 0) {
    if (i == dishes.size()) return 0;
    int best = bestMatch(dishes, wanted, row, i + 1) - 1000;
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        const RecipeRule* rule = wanted[w] < 0 ? nullptr : ruleOf(row, wanted[w]);
        if (!rule || !canBecome(dishes[i], *rule, row)) continue;
        const int r = wanted[w];
        wanted[w] = -1;
        best = std::max(best, portions(dishes[i]) + bestMatch(dishes, wanted, row, i + 1));
        wanted[w] = r;
    }
    return best;
}

bool holds(const std::vector<MSSprite*>& list, const MSSprite* s) {
    return s && std::find(list.begin(), list.end(), s) != list.end();
}

std::vector<Row> rowsOf(const StationRegistry& stations) {
    std::vector<Row> rows;
    for (const Station& d : stations.all()) {
        if (d.role != StationRole::Dish || d.slots.empty()) continue;
        Row row;
        row.dishes = &d;
        if (d.rules)
            for (const RecipeRule& r : *d.rules) row.rules.push_back(&r);
        for (const Station& s : stations.all()) {
            if (!holds(s.targets, d.slots[0])) continue;
            if (s.role == StationRole::Cooker) row.cookers.push_back(&s);
            if (s.role == StationRole::Topping) row.toppings.push_back(&s);
            if (s.role == StationRole::Machine && s.tap && !s.slots.empty())
                row.starters.push_back({s.slots[0], s.slots[0]});
        }
        for (const Station& s : stations.all()) {
            const Station* fed = s.role == StationRole::Storage ? stations.find(s.feeds) : nullptr;
            if (fed && fed->role == StationRole::Machine && holds(fed->targets, d.slots[0]) &&
                !s.slots.empty())
                row.starters.push_back({s.slots[0], stations.sprite(s.feeds)});
        }
        rows.push_back(row);
    }
    return rows;
}

// The storage whose tap starts the cooker, or null.
const Station* storageOf(const StationRegistry& stations, const Station& cooker) {
    for (const Station& s : stations.all())
        if (s.role == StationRole::Storage && !cooker.slots.empty() && cooker.slots[0] &&
            s.feeds == cooker.slots[0]->getIdentity())
            return &s;
    return nullptr;
}

// For a cooker fed by several storages, the input whose food the orders on
// screen lack most: wanted by those orders less what lies on the dishes and
// what its slots cook or hold. Null when every food is covered.
const CookerInput* lackingInput(const Station& cooker, const Row& row, const std::vector<int>& need,
                                const std::vector<Parts>& onDishes) {
    const CookerInput* best = nullptr;
    int most = 0;
    for (const CookerInput& in : cooker.inputs) {
        int lack = 0;
        for (int r : need)
            for (int tag : ruleOf(row, r)->need) lack += tag == in.part;
        for (const Parts& parts : onDishes) lack -= countOf(parts, in.part) > 0;
        for (MSSprite* c : cooker.slots)
            lack -= isUsable(c) && !c->getIsBurned() && (c->getIsBusy() || c->getIsItemReady()) &&
                    c->getReceipe() == in.carries;
        if (lack > most) {
            most = lack;
            best = &in;
        }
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
    MSSprite* s = kitchen->getStations().sprite(HintIdentity);
    if (!s || !isUsable(s)) return false;
    tapSprite(s);
    hintSince = clock;  // give the step time to change
    return true;
}

// On a coin level three to five serves in a row, each within the combo
// window of the last, pay a bonus. So ready dishes wait for company while no
// run is on, fewer than three wanted dishes are ready and every customer who
// wants one still has patience to spare, and company can still come: once the
// last customer has ordered, fewer than three orders make no run. On a level
// against the clock the customers keep coming while it runs, so every serve
// goes out at once there.
bool LevelBot::holdServes(const std::vector<Row>& rows, std::vector<int> wanted) const {
    if (LevelGoalType.empty() || LevelGoalType[0] != kGoalCoins) return false;
    if (std::find(LevelGoalType.begin(), LevelGoalType.end(), kGoalTime) != LevelGoalType.end())
        return false;
    PATopPanel* panel = kitchen->getTopPanel();
    // A serve after the fifth of a run starts a new one.
    const int run = panel->getComboCount();
    if (run > 0 && run < kComboRunEnd) return false;
    // Once every customer has come and shown the order, a run needs its
    // orders on screen.
    bool allCame = LevelGoalType.size() > 1 && LevelGoalType[1] == kGoalCustomers &&
                   panel->getSpawnedCount() >= panel->getLevelLimit();
    for (int s = 0; s < PATopPanel::kSlots; ++s) {
        CustPopup* b = panel->getCustPopup(s);
        if (b && b->isOccupied && !b->isOrderShown) allCame = false;
    }
    if (allCame && int(wanted.size()) < kComboRunStart) return false;
    std::vector<int> ready;
    for (const Row& row : rows)
        for (MSSprite* d : row.dishes->slots) {
            if (!tappable(d) || !d->getIsItemReady()) continue;
            const auto w = std::find(wanted.begin(), wanted.end(), d->getReceipe());
            if (w == wanted.end()) continue;
            ready.push_back(*w);
            wanted.erase(w);
        }
    if (int(ready.size()) >= kComboRunStart) return false;
    for (int s = 0; s < PATopPanel::kSlots; ++s) {
        CustPopup* b = panel->getCustPopup(s);
        if (!b || !b->isOccupied || !b->isOrderShown || b->isDone) continue;
        if (b->getCustPercentage() >= kPatienceToSpare) continue;
        for (int r : b->getActivityList())
            if (std::find(ready.begin(), ready.end(), r) != ready.end()) return false;
    }
    return true;
}

bool LevelBot::actOnRow(const Row& row, const std::vector<int>& wanted, bool hold) {
    const Station& station = *row.dishes;
    // Serve what somebody waits for; a dish held for a run waits only while
    // its row has room for the other orders it makes.
    int taken = 0, free = 0, orders = 0;
    for (MSSprite* d : station.slots) {
        if (!isUsable(d)) continue;
        if (d->getActionStep() == 0 && !d->getIsBusy())
            ++free;
        else
            ++taken;
    }
    for (int r : wanted) orders += ruleOf(row, r) != nullptr;
    const bool blocked = free == 0 && orders > taken;
    for (MSSprite* d : station.slots) {
        if (hold && !blocked) break;
        if (!tappable(d) || !d->getIsItemReady()) continue;
        if (std::find(wanted.begin(), wanted.end(), d->getReceipe()) == wanted.end()) continue;
        return tapSprite(d);
    }

    // The orders on screen this row can make, and what lies on its dishes.
    std::vector<int> need;
    for (int r : wanted)
        if (ruleOf(row, r)) need.push_back(r);
    std::vector<Parts> onDishes;
    std::vector<MSSprite*> used;
    int freeDishes = 0;
    for (MSSprite* d : station.slots) {
        if (!isUsable(d)) continue;
        if (d->getActionStep() == 0 && !d->getIsBusy()) {
            ++freeDishes;
            continue;
        }
        onDishes.push_back(partsOn(d));
        used.push_back(d);
    }
    const int now = bestMatch(onDishes, need, row);
    const bool careful = noBurn || noDustbin;

    // The dishes a cooker's food can go on now: the free ones, or for food
    // that goes on a part laid first, those that hold it.
    auto takers = [&](const Station* cooker) {
        if (!cooker->topping) return freeDishes;
        int n = 0;
        for (MSSprite* d : station.slots)
            n += isUsable(d) && !d->getIsBusy() && cooker->topping->accepts(d);
        return n;
    };
    for (const Station* cooker : row.cookers) {
        // Burnt food goes to the dustbin (unless the dustbin is off limits).
        for (MSSprite* c : cooker->slots)
            if (isUsable(c) && c->getIsBurned() && !c->getIsBusy() && !noDustbin)
                return doubleTap(c);
        // Cooked food goes onto a free dish before it can burn.
        for (MSSprite* c : cooker->slots)
            if (takers(cooker) > 0 && isUsable(c) && c->getIsItemReady() && !c->getIsBurned() &&
                !c->getIsBusy())
                return tapSprite(c);
    }

    // A machine the player starts fills the free dishes: start it while it is
    // idle and more of its dishes are wanted than are ready.
    int ready = 0;
    for (MSSprite* d : station.slots) ready += isUsable(d) && d->getIsItemReady();
    for (const Row::Starter& m : row.starters)
        if (freeDishes > 0 && int(need.size()) > ready && tappable(m.button) && m.machine &&
            !m.machine->getIsBusy())
            return tapSprite(m.button);

    // A topping where it brings a wanted dish closer: it lands on the first
    // dish its rule accepts.
    for (const Station* t : row.toppings) {
        MSSprite* storage = t->slots.at(0);
        if (!tappable(storage) || !t->topping || (t->stock && t->stock->isEmpty())) continue;
        MSSprite* target = nullptr;
        for (MSSprite* d : t->targets)
            if (isUsable(d) && !d->getIsBusy() && t->topping->accepts(d)) {
                target = d;
                break;
            }
        if (!target) continue;
        std::vector<Parts> after = onDishes;
        bool onUsed = false;
        for (std::size_t i = 0; i < used.size(); ++i)
            if (used[i] == target) {
                after[i][t->part] += 1;
                onUsed = true;
            }
        // The part a cooker's food goes on, laid on a free dish first.
        bool base = false;
        for (const Station* c : row.cookers)
            base = base || (c->topping && t->topping->needs.empty() &&
                            std::find(c->topping->needs.begin(), c->topping->needs.end(),
                                      t->part) != c->topping->needs.end());
        if (!onUsed && base) after.push_back(Parts{{t->part, 1}});
        if (bestMatch(after, need, row) > now) return tapSprite(storage);
    }

    // A topping that comes from a stock: keep the stock's machine cooking
    // while the stock has room and an order on screen needs that part.
    for (const Station* t : row.toppings) {
        if (!t->stock || t->stock->stocked() >= t->stock->capacity()) continue;
        bool needed = false;
        for (int r : need)
            for (int tag : ruleOf(row, r)->need) needed = needed || tag == t->part;
        if (!needed) continue;
        for (const Station& m : kitchen->getStations().all())
            if (m.role == StationRole::Machine && m.stock == t->stock && m.tap &&
                tappable(m.slots.at(0)))
                return tapSprite(m.slots.at(0));
    }

    // Cook ahead, but never more than the free dishes can take.
    for (const Station* cooker : row.cookers) {
        const Station* feeder = storageOf(kitchen->getStations(), *cooker);
        if (!cooker->inputs.empty()) {
            // Fed by several storages: the one whose food is lacking.
            const CookerInput* in = lackingInput(*cooker, row, need, onDishes);
            feeder = in ? kitchen->getStations().find(in->storage) : nullptr;
        }
        MSSprite* storage = feeder ? feeder->slots.at(0) : nullptr;
        if (!tappable(storage)) continue;
        int pending = 0, freeSlots = 0;
        for (MSSprite* c : cooker->slots) {
            if (!isUsable(c)) continue;
            if (c->getIsBusy() || c->getIsItemReady())
                ++pending;
            else
                ++freeSlots;
        }
        // Where nothing may burn, every slot a tap starts needs its dish; food
        // that goes on a part laid first may count the dishes that hold it.
        const int started = feeder->startsOneSlot ? 1 : freeSlots;
        // (where nothing may burn, a free dish counts only for an order on
        // screen that no dish is making yet, and for one more ahead).
        int room = freeDishes;
        if (cooker->topping) {
            int lacking = 0;
            for (int r : need)
                for (int tag : ruleOf(row, r)->need) lacking += tag == cooker->part;
            for (const Parts& parts : onDishes) {
                bool making = countOf(parts, cooker->part) > 0;
                for (int tag : cooker->topping->needs) making = making || countOf(parts, tag) > 0;
                lacking -= making;
            }
            room = takers(cooker) + (careful ? std::clamp(lacking + 1, 0, freeDishes) : freeDishes);
        }
        if (freeSlots > 0 && room - pending >= (careful ? started : 1)) return tapSprite(storage);
    }

    // A full row whose dishes cannot make an order on screen blocks it: the
    // dish that can make none of them goes.
    if (freeDishes == 0 && station.throwable && !noDustbin && bestMatch(onDishes, need, row) < 0 &&
        !need.empty())
        for (std::size_t i = 0; i < used.size(); ++i) {
            if (!tappable(used[i])) continue;
            bool useful = false;
            for (int r : need) useful = useful || canBecome(onDishes[i], *ruleOf(row, r), row);
            if (!useful) return doubleTap(used[i]);
        }
    return false;
}

// A message the level shows before it starts (welcome, a new goal) waits for
// a tap anywhere.
bool LevelBot::closeMessages() {
    // The scene walk is the bot's dearest step: it looks a few times a second,
    // and skips the kitchen's play area, which holds stations only.
    if (clock < nextMessageLook) return false;
    nextMessageLook = clock + kMessageLookEvery;
    std::vector<engine::Node*> nodes{kitchen};
    while (!nodes.empty()) {
        engine::Node* n = nodes.back();
        nodes.pop_back();
        for (engine::Node* c : n->getChildren())
            if (c != kitchen->getPlayArea()) nodes.push_back(c);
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

bool LevelBot::act() {
    if (closeMessages()) return true;
    if (isHintAvailable && kitchen->getChildByTag(kTagWalkthrough)) return followTutorial();
    const std::vector<int> wanted = wantedDishes();
    const std::vector<Row> rows = rowsOf(kitchen->getStations());
    const bool hold = holdServes(rows, wanted);
    for (const Row& row : rows)
        if (actOnRow(row, wanted, hold)) return true;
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

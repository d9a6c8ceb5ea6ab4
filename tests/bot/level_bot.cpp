#include "bot/level_bot.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "bridge/android_jni.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/goals.h"
#include "core/level_numbers.h"
#include "core/lookups.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "level/cust_popup.h"
#include "level/pa_top_panel.h"
#include "level/results/second_chance.h"
#include "level/results/won_level.h"
#include "level/walkthrough.h"
#include "levelselect/kitchen_upgrade.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/topping_rules.h"

namespace bot {

// One dish row and what feeds it.
struct Row {
    const Station* dishes = nullptr;
    std::vector<const Station*> cookers, toppings;
    // Storages whose food a cooker that follows its input puts on the row's
    // dishes, each with its own part and rule.
    std::vector<const Station*> inputs;
    // What a tap starts to fill the row's free dishes by themselves: a
    // machine's own sprite, or a storage that feeds the machine; the tap
    // waits while that machine runs.
    struct Starter {
        MSSprite* button;
        MSSprite* machine;
    };
    std::vector<Starter> starters;
    std::vector<const RecipeRule*> rules;
    // The cooker the row's dishes go into to finish, and are served from
    // (a tart baked in the oven); null where the dishes themselves are served.
    const Station* finisher = nullptr;
    // What is served: the finisher's slots, else the dishes.
    const std::vector<MSSprite*>& served() const {
        return finisher ? finisher->slots : dishes->slots;
    }
};

namespace {

constexpr float kFrame = engine::testing::Harness::kFrame;
constexpr float kPatienceToSpare = 40;  // percent of the bar; angry below 15
constexpr int kComboRunStart = 3;       // the shortest run that pays
constexpr int kComboRunEnd = 5;         // the longest run that pays
constexpr int kLastHoldSeconds = 9;     // against the clock, no newcomer waited for from here
constexpr int kLastServeSeconds = 3;    // against the clock, served at once from here
constexpr float kIdleBeforeTwo = 4;     // seconds with nothing to do before two toppings
constexpr float kMessageLookEvery = 0.25f;

bool tappable(const MSSprite* s) { return isUsable(s) && !s->getIsBusy(); }
// Food that may be served: ready and not burnt.
bool servable(const MSSprite* s) { return tappable(s) && s->getIsItemReady() && !s->getIsBurned(); }

// What lies on a dish, as a player sees it: each part and how many portions
// (for a part counted in pieces, a cake's layers, how many pieces are placed).
using Parts = std::map<int, int>;
Parts partsOn(MSSprite* dish, const Row& row) {
    Parts parts;
    for (engine::Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (part && part->getTag() >= 0 && part->getActionStep() > 0)
            parts[part->getTag()] = std::max(parts[part->getTag()], part->getActionStep());
    }
    for (const Station* t : row.toppings)
        if (t->output.topping && t->output.topping->byPieces &&
            piecesPlaced(dish, t->output.part) > 0)
            parts[t->output.part] = piecesPlaced(dish, t->output.part);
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
    if (rule.capMost > 0 && std::count_if(rule.capOf.begin(), rule.capOf.end(), [&parts](int tag) {
                                return countOf(parts, tag) > 0;
                            }) >= rule.capMost)
        return false;
    return rule.needsOneOf.empty() ||
           std::any_of(rule.needsOneOf.begin(), rule.needsOneOf.end(),
                       [&parts](int tag) { return countOf(parts, tag) > 0; });
}

int portions(const Parts& parts) {
    int n = 0;
    for (const auto& [tag, count] : parts) n += count;
    return n;
}

// Whether a dish holding `parts` takes the cooker's food: it holds what the
// cooker's food goes on and not the food yet (an empty dish, for most).
bool takesCooked(const Station& cooker, const Parts& parts) {
    if (countOf(parts, cooker.output.part) > 0) return false;
    if (cooker.output.needsOnDish.empty()) return portions(parts) == 0;
    for (int tag : cooker.output.needsOnDish)
        if (countOf(parts, tag) == 0) return false;
    return true;
}

// The parts a cooker's food cannot bring to a dish as the row stands: the
// food goes onto the first dish that takes it, so while an empty dish
// before it takes the food (an empty plate takes a toasted bread, and the
// next one again once it is served), the later one waits for it in vain.
using Unreachable = std::set<int>;

// Whether a dish holding `parts` can still become the rule's recipe by
// toppings alone (and a cooker's food that goes on a base), in an order
// their rules allow; the cooked parts in `cut` cannot reach it.
bool canBecome(const Parts& parts, const RecipeRule& rule, const Row& row,
               const Unreachable& cut = {}) {
    const auto reaches = [&row, &cut](const std::vector<const Station*>* from, int part) {
        return from == &row.toppings || cut.count(part) == 0;
    };
    for (int tag : rule.without)
        if (countOf(parts, tag) > 0) return false;
    for (const PieceCount& c : rule.pieces)
        if (countOf(parts, c.tag) > c.pieces) return false;
    Parts sim = parts;
    // Counted pieces go on first: the parts that finish a dish may shut them out.
    for (const PieceCount& c : rule.pieces)
        for (bool added = true; added && countOf(sim, c.tag) < c.pieces;) {
            added = false;
            for (const auto* from : {&row.toppings, &row.cookers, &row.inputs})
                for (const Station* t : *from)
                    if (!added && t->output.topping && t->output.part == c.tag &&
                        reaches(from, t->output.part) && acceptsParts(*t->output.topping, sim)) {
                        sim[c.tag] += 1;
                        added = true;
                    }
        }
    for (const PieceCount& c : rule.pieces)
        if (countOf(sim, c.tag) != c.pieces) return false;
    for (bool added = true; added;) {
        added = false;
        for (int tag : rule.need) {
            if (countOf(sim, tag) > 0) continue;
            // A cooker whose rule takes dishes already holding food, or a
            // storage that gives a cooker its input, adds its part too.
            for (const auto* from : {&row.toppings, &row.cookers, &row.inputs})
                for (const Station* t : *from)
                    if (t->output.topping && t->output.part == tag && reaches(from, tag) &&
                        acceptsParts(*t->output.topping, sim)) {
                        sim[tag] = 1;
                        added = true;
                    }
            // A cooker whose food goes on a dish holding its base (a tikki
            // on a bun).
            for (const Station* c : row.cookers)
                if (!c->output.needsOnDish.empty() && c->output.part == tag &&
                    cut.count(tag) == 0 && takesCooked(*c, sim)) {
                    sim[tag] = 1;
                    added = true;
                }
        }
    }
    for (int tag : rule.need)
        if (countOf(sim, tag) == 0) return false;
    return true;
}

// Whether a dish holding `parts` is one of the wanted recipes as it stands.
bool makesWanted(const Parts& parts, const std::vector<int>& wanted, const Row& row);

const RecipeRule* ruleOf(const Row& row, int recipe) {
    for (const RecipeRule* r : row.rules)
        if (r->recipe == recipe) return r;
    return nullptr;
}

bool makesWanted(const Parts& parts, const std::vector<int>& wanted, const Row& row) {
    for (int r : wanted) {
        const RecipeRule* rule = ruleOf(row, r);
        if (!rule) continue;
        bool fits = true;
        for (int tag : rule->need) fits = fits && countOf(parts, tag) > 0;
        for (int tag : rule->without) fits = fits && countOf(parts, tag) == 0;
        for (const PieceCount& c : rule->pieces) fits = fits && countOf(parts, c.tag) == c.pieces;
        if (fits) return true;
    }
    return false;
}

// The most dishes (weighted by what is already on them) that can be matched
// to different wanted recipes; leaving a dish unmatched costs. `cuts` holds,
// dish by dish, the cooked parts that cannot reach it (none where it is short).
int bestMatchFrom(const std::vector<Parts>& dishes, std::vector<int>& wanted, const Row& row,
                  const std::vector<Unreachable>& cuts, std::size_t i) {
    if (i == dishes.size()) return 0;
    static const Unreachable kNone;
    const Unreachable& cut = i < cuts.size() ? cuts[i] : kNone;
    int best = bestMatchFrom(dishes, wanted, row, cuts, i + 1) - 1000;
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        const RecipeRule* rule = wanted[w] < 0 ? nullptr : ruleOf(row, wanted[w]);
        if (!rule || !canBecome(dishes[i], *rule, row, cut)) continue;
        const int r = wanted[w];
        wanted[w] = -1;
        best =
            std::max(best, portions(dishes[i]) + bestMatchFrom(dishes, wanted, row, cuts, i + 1));
        wanted[w] = r;
    }
    return best;
}
int bestMatch(const std::vector<Parts>& dishes, std::vector<int> wanted, const Row& row,
              const std::vector<Unreachable>& cuts = {}) {
    return bestMatchFrom(dishes, wanted, row, cuts, 0);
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
        if (d.dish.rules)
            for (const RecipeRule& r : *d.dish.rules) row.rules.push_back(&r);
        for (const Station& s : stations.all()) {
            if (!holds(s.output.targets, d.slots[0])) continue;
            if (s.role == StationRole::Cooker) row.cookers.push_back(&s);
            if (s.role == StationRole::Topping) row.toppings.push_back(&s);
            if (s.role == StationRole::Machine && s.tap && !s.slots.empty())
                row.starters.push_back({s.slots[0], s.slots[0]});
        }
        const Station* finisher = stations.find(d.dish.loadsInto);
        if (finisher && finisher->role == StationRole::Cooker && finisher->cooking.served)
            row.finisher = finisher;
        // A storage that names its own targets starts its machine for
        // those dishes only (a pan that two raw inputs share).
        for (const Station& s : stations.all()) {
            const Station* fed =
                s.role == StationRole::Storage ? stations.find(s.feeds.station) : nullptr;
            if (fed && fed->role == StationRole::Cooker && fed->output.partOf &&
                holds(fed->output.targets, d.slots[0]))
                row.inputs.push_back(&s);
            if (fed && fed->role == StationRole::Machine &&
                holds(s.output.targets.empty() ? fed->output.targets : s.output.targets,
                      d.slots[0]) &&
                !s.slots.empty())
                row.starters.push_back({s.slots[0], stations.sprite(s.feeds.station)});
        }
        rows.push_back(row);
    }
    return rows;
}

// Whether the station's stock is a holding storage whose places are the
// station's own slots, each tapped itself.
bool placesAreSlots(const Station& t) {
    const auto* places = dynamic_cast<const StockBuffer*>(t.stock.portions);
    return places && places->getPlaces() == t.slots;
}

// What a tap on a topping takes from: a holding storage's first full place
// (its places are its slots, each tapped itself), else its storage.
MSSprite* toppingSource(const Station& t) {
    if (!placesAreSlots(t)) return t.slots.at(0);
    for (MSSprite* place : t.slots)
        if (tappable(place) && place->getIsItemReady()) return place;
    return nullptr;
}

// Whether a newcomer can still bring an order: a seat is free, its customer
// was served and is leaving (a newcomer takes it next), or the customer on it
// is still walking in and has not shown the order yet.
bool seatForNewcomer(PATopPanel* panel) {
    for (int s = 0; s < PATopPanel::kSlots; ++s) {
        const CustPopup* b = panel->getCustPopup(s);
        if (!b || !b->isOccupied || b->isDone || !b->isOrderShown) return true;
    }
    return false;
}

}  // namespace

std::vector<const Station*> storagesOf(const StationRegistry& stations, const Station& cooker) {
    std::vector<const Station*> feeders;
    if (cooker.slots.empty() || !cooker.slots[0]) return feeders;
    if (cooker.feeds.station == cooker.slots[0]->getIdentity()) return {&cooker};
    for (const Station& s : stations.all())
        if (s.role == StationRole::Storage && s.feeds.station == cooker.slots[0]->getIdentity())
            feeders.push_back(&s);
    return feeders;
}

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
    if (onTap) onTap(clock, s);
    h.tap(s);
    clock += 2 * kFrame;
    return true;
}

bool LevelBot::takeContinue(engine::Node* result) {
    auto* offer = dynamic_cast<SecondChance*>(result);
    if (!offer) return false;
    // The popup takes no tap while it comes in; the video then plays, its
    // reward arrives and the popup leaves as the level goes on.
    const auto wait = [&](float seconds) {
        const int frames = int(seconds / kFrame);
        h.step(frames);
        clock += frames * kFrame;
    };
    const auto offerShown = [&] {
        engine::Node* shown = kitchen->getChildByTag(kTagResultPopup);
        return shown && shown->getGameClassName() == "SecondChance";
    };
    wait(1);
    h.tap(offer->getVideoButton());
    AndroidJNI_getReward();  // the host: the video was watched to its end
    for (int tries = 0; tries < 20 && offerShown(); ++tries) wait(0.25f);
    return !offerShown();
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
// last customer has ordered, fewer than three orders make no run.
bool LevelBot::holdServes(const std::vector<Row>& rows, std::vector<int> wanted) const {
    if (LevelGoalType.empty() || LevelGoalType[0] != kGoalCoins) return false;
    PATopPanel* panel = kitchen->getTopPanel();
    // Against the clock the customers keep coming while a seat is free: where
    // plain serves cannot reach the goal, ready dishes wait for a newcomer's
    // order while one can still come in time (a seat for a newcomer, and
    // kLastHoldSeconds left); after that for the orders on screen, three at
    // least; in the last kLastServeSeconds everything goes, as whoever sits
    // there pays only once served. (Serving at once from 15 s before the
    // close, the nachos truck's eleven customers of level 27 tier 2 lost
    // their last runs and the level by a few coins.)
    const bool againstClock =
        std::find(LevelGoalType.begin(), LevelGoalType.end(), kGoalTime) != LevelGoalType.end();
    const int totalWanted = int(wanted.size());
    bool newcomersCome = false;
    if (againstClock) {
        const int left = panel->getRemainningSeconds();
        if (!chaseOnTime || left < kLastServeSeconds) return false;
        newcomersCome = seatForNewcomer(panel) && left >= kLastHoldSeconds;
        if (!newcomersCome && totalWanted < kComboRunStart) return false;
    }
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
    // Where runs of four cannot reach the goal, the dishes wait for a run
    // of five while a newcomer can still bring an order for it (a seat for
    // a newcomer: a customer who leaves makes room too), else for as many as
    // the orders on screen make.
    const bool seatOpen = seatForNewcomer(panel);
    const int runWanted = !longRuns ? kComboRunStart
                          : seatOpen && !allCame
                              ? kComboRunEnd
                              : std::clamp(int(wanted.size()), kComboRunStart, kComboRunEnd);
    std::vector<int> ready;
    for (const Row& row : rows)
        for (MSSprite* d : row.served()) {
            if (!servable(d)) continue;
            const auto w = std::find(wanted.begin(), wanted.end(), d->getReceipe());
            if (w == wanted.end()) continue;
            ready.push_back(*w);
            wanted.erase(w);
        }
    // Where a run must pay for the goal, cooked food waiting in a cooker
    // joins it: once its dish is served, it is plated and served in the window.
    // A batch that fills every free dish brings a dish for each of them.
    for (const Row& row : rows)
        for (const Station* cooker : row.cookers)
            for (MSSprite* c : cooker->slots) {
                if (!chaseCombos || !isUsable(c) || !c->getIsItemReady() || c->getIsBurned() ||
                    c->getIsBusy())
                    continue;
                int portions = 1;
                if (cooker->output.everyFreeDish) {
                    portions = 0;
                    for (MSSprite* d : row.dishes->slots)
                        portions += isUsable(d) && d->getActionStep() == 0 && !d->getIsBusy();
                }
                for (int n = 0; n < portions; ++n) {
                    const auto w = std::find_if(wanted.begin(), wanted.end(), [&row](int r) {
                        return ruleOf(row, r) != nullptr;
                    });
                    if (w == wanted.end()) break;
                    ready.push_back(*w);
                    wanted.erase(w);
                }
            }
    // Against the clock the customers come one at a time, a few seconds
    // apart, so ready dishes wait for a run of the full length, which pays
    // the most bonus a serve, while a newcomer can still come; then for all
    // the orders on screen make (while every customer has patience to spare).
    const int clockRun = newcomersCome ? kComboRunEnd : std::min(totalWanted, kComboRunEnd);
    if (int(ready.size()) >= (againstClock ? clockRun : runWanted)) return false;
    for (int s = 0; s < PATopPanel::kSlots; ++s) {
        CustPopup* b = panel->getCustPopup(s);
        if (!b || !b->isOccupied || !b->isOrderShown || b->isDone) continue;
        if (b->getCustPercentage() >= kPatienceToSpare) continue;
        for (int r : b->getActivityList())
            if (std::find(ready.begin(), ready.end(), r) != ready.end()) return false;
    }
    return true;
}

// What the orders on screen and the customers still to come pay served one
// by one (each dish's coins and its tips), and where `run` is a run's length,
// in runs of that length (each run's bonus), against what the goal still asks.
bool LevelBot::plainServesFallShort(const std::vector<int>& wanted, int run) const {
    if (LevelGoalType.size() < 2 || LevelGoalType[0] != kGoalCoins ||
        LevelGoalType[1] != kGoalCustomers)
        return false;
    const int times = GLV::getInstance()->isBoosterEnable(kBoosterDoubleCoins) ? 2 : 1;
    int dishes = 0;
    auto pays = [times, &dishes](int recipe) {
        ++dishes;
        return times * (getActivityCoin(recipe) + int(getIngredients(recipe, false).size()));
    };
    PATopPanel* panel = kitchen->getTopPanel();
    int coming = 0;
    for (int r : wanted) coming += pays(r);
    int scripted = 0;
    while (scripted < 50 && !CustOrder[scripted].empty()) ++scripted;
    for (int c = panel->getSpawnedCount(); scripted > 0 && c < panel->getLevelLimit(); ++c)
        for (int r : CustOrder[c % scripted]) coming += pays(r);
    if (run > 0) {
        int bonus = 0;  // what a run of that length pays: each serve's bonus in it
        for (int k = 1; k <= run; ++k) bonus += getComboPrice(k);
        coming += times * bonus * (dishes / run);
    }
    return panel->getGoalProgress() + coming < panel->getGoalTarget();
}

// A full row while the kitchen has nothing else to do, where no one
// topping brings a wanted dish closer, may finish one with two: the first
// lands on the first dish its rule takes, which the second then makes a
// wanted dish (an egg, then asparagus, on the first lamb of a full row, when
// the lamb that lacks only the egg is not the first the egg goes to). Only
// the first is tapped; the next look sees where it went.
bool LevelBot::finishWithTwo(const Row& row, const std::vector<int>& wanted) {
    if (row.finisher) return false;
    std::vector<int> need;
    for (int r : wanted)
        if (ruleOf(row, r)) need.push_back(r);
    std::vector<Parts> onDishes;
    std::vector<MSSprite*> used;
    for (MSSprite* d : row.dishes->slots) {
        if (!isUsable(d)) continue;
        if (d->getActionStep() == 0 && !d->getIsBusy()) return false;  // not full
        onDishes.push_back(partsOn(d, row));
        used.push_back(d);
    }
    if (need.empty() || used.empty()) return false;
    const int now = bestMatch(onDishes, need, row);
    auto usableTopping = [this](const Station* t) {
        return t->output.topping && !placesAreSlots(*t) && tappable(t->slots.at(0)) &&
               !(t->stock.portions && t->stock.portions->isEmpty()) &&
               !(t->stock.supply && t->stock.supply->isEmpty());
    };
    // The used dish the topping lands on with these parts, or -1.
    auto landsOn = [&used](const Station* t, const std::vector<Parts>& parts) {
        for (MSSprite* d : t->output.targets) {
            if (!isUsable(d) || d->getIsBusy()) continue;
            const auto at = std::find(used.begin(), used.end(), d);
            if (at == used.end()) continue;
            const auto i = std::size_t(at - used.begin());
            if (acceptsParts(*t->output.topping, parts[i])) return int(i);
        }
        return -1;
    };
    for (const Station* first : row.toppings) {
        if (!usableTopping(first)) continue;
        const int i = landsOn(first, onDishes);
        if (i < 0) continue;
        std::vector<Parts> once = onDishes;
        once[std::size_t(i)][first->output.part] += 1;
        for (const Station* second : row.toppings) {
            if (!usableTopping(second)) continue;
            const int j = landsOn(second, once);
            if (j < 0) continue;
            std::vector<Parts> twice = once;
            twice[std::size_t(j)][second->output.part] += 1;
            if (makesWanted(twice[std::size_t(j)], need, row) && bestMatch(twice, need, row) > now)
                return tapSprite(first->slots.at(0));
        }
    }
    return false;
}

// The same against the clock: the orders on screen and the customers who can
// still come at the level's pace before the close, each served alone.
bool LevelBot::timedServesFallShort(const std::vector<int>& wanted) const {
    if (LevelGoalType.size() < 2 || LevelGoalType[0] != kGoalCoins ||
        LevelGoalType[1] != kGoalTime || NextCustTime <= 0 ||
        std::find(LevelGoalType.begin(), LevelGoalType.end(), kGoalLoseNone) != LevelGoalType.end())
        return false;
    PATopPanel* panel = kitchen->getTopPanel();
    int coming = 0;
    for (int r : wanted) coming += getActivityCoin(r) + int(getIngredients(r, false).size());
    int scripted = 0;
    while (scripted < 50 && !CustOrder[scripted].empty()) ++scripted;
    const int more = int(float(panel->getRemainningSeconds()) / NextCustTime);
    for (int c = panel->getSpawnedCount(); scripted > 0 && c < panel->getSpawnedCount() + more; ++c)
        for (int r : CustOrder[c % scripted])
            coming += getActivityCoin(r) + int(getIngredients(r, false).size());
    return panel->getGoalProgress() + coming < panel->getGoalTarget();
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
    // Food in a cooker that finishes the row's dishes may burn: it is never
    // held. Burnt food there goes to the dustbin (unless that is off limits).
    if (row.finisher)
        for (MSSprite* c : row.finisher->slots)
            if (tappable(c) && c->getIsBurned() && !noDustbin) return doubleTap(c);
    for (MSSprite* d : row.served()) {
        if (hold && !blocked && !row.finisher) break;
        if (!servable(d)) continue;
        if (std::find(wanted.begin(), wanted.end(), d->getReceipe()) == wanted.end()) continue;
        return tapSprite(d);
    }

    // The orders on screen this row can make, and what lies on its dishes;
    // what a finishing cooker already holds is on its way.
    std::vector<int> need;
    for (int r : wanted)
        if (ruleOf(row, r)) need.push_back(r);
    int freeFinishers = 0;
    if (row.finisher)
        for (MSSprite* c : row.finisher->slots) {
            if (!isUsable(c)) continue;
            if (c->getIsBusy() || c->getIsItemReady() || c->getIsBurned()) {
                const auto w = std::find(need.begin(), need.end(), c->getReceipe());
                if (w != need.end() && !c->getIsBurned()) need.erase(w);
            } else {
                ++freeFinishers;
            }
        }
    // Where nothing may burn, cooked food nobody wants leaves before it can.
    if (row.finisher && noBurn)
        for (MSSprite* c : row.finisher->slots)
            if (servable(c) &&
                std::find(wanted.begin(), wanted.end(), c->getReceipe()) == wanted.end())
                return doubleTap(c);
    std::vector<Parts> onDishes;
    std::vector<MSSprite*> used;
    int freeDishes = 0;
    for (MSSprite* d : station.slots) {
        if (!inPlay(station, d)) continue;
        if (d->getActionStep() == 0 && !d->getIsBusy()) {
            ++freeDishes;
            continue;
        }
        onDishes.push_back(partsOn(d, row));
        used.push_back(d);
    }
    // The cooked parts each used dish waits for in vain: an empty dish
    // before it in the row takes them first, and again each time it is
    // served (dishes in the making before it only make it wait its turn).
    const auto unreachableOn = [&](const MSSprite* dish) {
        Unreachable cut;
        for (const auto* from : {&row.cookers, &row.inputs})
            for (const Station* c : *from)
                for (MSSprite* d : station.slots) {
                    if (d == dish) break;
                    if (!isUsable(d) || d->getIsBusy() || d->getActionStep() > 0 ||
                        (!c->output.targets.empty() && !holds(c->output.targets, d)))
                        continue;
                    const Parts on;
                    if (c->output.topping ? acceptsParts(*c->output.topping, on)
                                          : takesCooked(*c, on)) {
                        cut.insert(c->output.part);
                        break;
                    }
                }
        return cut;
    };
    std::vector<Unreachable> cuts;
    for (MSSprite* d : used) cuts.push_back(unreachableOn(d));
    const int now = bestMatch(onDishes, need, row, cuts);
    int readyWanted = 0;
    for (MSSprite* d : station.slots)
        readyWanted += tappable(d) && d->getIsItemReady() &&
                       std::find(wanted.begin(), wanted.end(), d->getReceipe()) != wanted.end();
    const bool careful = noBurn || noDustbin;
    // What a cooker's food adds and which dishes take it: its own part and
    // rule, or, where its slots follow their input, the part of what a slot
    // holds and the rule of the storage that gives it.
    auto feederOf = [&](const Station* cooker, int part) -> const Station* {
        for (const Station* s : storagesOf(kitchen->getStations(), *cooker))
            if (s->output.part == part) return s;
        return nullptr;
    };
    auto partOf = [&](const Station* cooker, MSSprite* slot) {
        return cooker->output.partOf ? cooker->output.partOf(slot) : cooker->output.part;
    };
    // The storages that start a cooker, in the order to cook from: where a
    // slot's food follows its input, the food the orders on screen lack most
    // first (wanted by them less what lies on the dishes and what the slots
    // cook or hold), so one food does not take every slot ahead of another;
    // food that starts a dish of its own (no rule: an empty dish) only while
    // it is lacking, as a spare would hold a dish the other food needs. Each
    // comes with how many the orders lack (1 where the slots do not follow
    // their input).
    auto feedersByLack = [&](const Station& cooker) {
        std::vector<std::pair<const Station*, int>> feeders;
        if (!cooker.output.partOf) {
            for (const Station* f : storagesOf(kitchen->getStations(), cooker))
                feeders.push_back({f, 1});
            return feeders;
        }
        // (lack, slots cooking or holding the food, feeder)
        std::vector<std::tuple<int, int, const Station*>> byLack;
        for (const Station* f : storagesOf(kitchen->getStations(), cooker)) {
            int lack = 0, inSlots = 0;
            for (int r : need)
                for (int tag : ruleOf(row, r)->need) lack += tag == f->output.part;
            for (MSSprite* d : station.slots)
                lack -= isUsable(d) && partCount(d, f->output.part) > 0;
            for (MSSprite* c : cooker.slots)
                inSlots +=
                    isUsable(c) && !c->getIsBurned() && cooker.output.partOf(c) == f->output.part;
            lack -= inSlots;
            if (lack > 0 || f->output.topping) byLack.push_back({lack, inSlots, f});
        }
        // Of foods lacking alike, the one fewer slots cook goes first: the
        // next dish needs both (an egg beside the bread, not a second egg).
        std::stable_sort(byLack.begin(), byLack.end(), [](const auto& a, const auto& b) {
            return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b)
                                                    : std::get<1>(a) < std::get<1>(b);
        });
        for (const auto& entry : byLack)
            feeders.push_back({std::get<2>(entry), std::get<0>(entry)});
        return feeders;
    };
    auto ruleOfPart = [&](const Station* cooker, int part) -> const ToppingRule* {
        if (!cooker->output.partOf) return cooker->output.topping;
        const Station* feeder = feederOf(cooker, part);
        return feeder ? feeder->output.topping : nullptr;
    };
    // The dishes a cooker's food can go onto: the free ones; where a rule
    // says so, every dish that rule takes (two cookers onto one dish); for
    // food that goes on a base (a tikki on its bun), the dishes holding the
    // base and not the food yet.
    auto takers = [&](const Station* cooker, const ToppingRule* rule) {
        int n = 0;
        if (rule) {
            for (MSSprite* d : station.slots)
                n += tappable(d) && acceptsParts(*rule, partsOn(d, row));
            return n;
        }
        if (cooker->output.needsOnDish.empty()) return freeDishes;
        for (std::size_t i = 0; i < used.size(); ++i)
            n += !used[i]->getIsBusy() && takesCooked(*cooker, onDishes[i]);
        return n;
    };
    auto canMakeNeed = [&](const Parts& parts) {
        for (int r : need)
            if (const RecipeRule* wantedRule = ruleOf(row, r);
                wantedRule && canBecome(parts, *wantedRule, row))
                return true;
        return false;
    };
    auto landsOn = [&](const ToppingRule* rule) -> MSSprite* {
        for (MSSprite* d : station.slots)
            if (tappable(d) && acceptsParts(*rule, partsOn(d, row))) return d;
        return nullptr;
    };
    // Whether a part landing on a dish holding `before` spoils a dish that
    // can still become an order on screen (an egg on the bread somebody
    // waits for).
    auto spoilsOn = [&](const Parts& before, int part) {
        Parts after = before;
        after[part] += 1;
        return !canMakeNeed(after) && portions(before) > 0 && canMakeNeed(before);
    };
    // Where the dustbin is off limits, a ruled cooker's food goes on the first
    // dish its rule takes only if that dish can still become an order on
    // screen, and every dish still has an order of its own: a dish it
    // spoils, or a second dish for an order another one makes, could not be
    // thrown away. Elsewhere it waits while it would spoil a dish still on
    // its way to an order: that dish goes out first, and the food lands on
    // the next. Not where nothing may burn: there food leaves the pan once
    // cooked.
    auto spoils = [&](const ToppingRule* rule, int part) {
        MSSprite* d = rule ? landsOn(rule) : nullptr;
        if (!d) return false;
        if (noDustbin) {
            Parts after = partsOn(d, row);
            after[part] += 1;
            if (!canMakeNeed(after)) return true;
            std::vector<Parts> dishes = onDishes;
            std::vector<Unreachable> dishCuts = cuts;
            const auto at = std::find(used.begin(), used.end(), d);
            if (at == used.end()) {
                dishes.push_back(after);
                dishCuts.push_back(unreachableOn(d));
            } else {
                dishes[std::size_t(at - used.begin())] = after;
            }
            return now >= 0 && bestMatch(dishes, need, row, dishCuts) < 0;
        }
        return !noBurn && spoilsOn(partsOn(d, row), part);
    };
    // The same before food is cooked: the food the cooker already cooks or
    // holds lands first, each on the first dish its rule takes.
    auto landingSpoils = [&](const Station& cooker, const ToppingRule& rule, int part) {
        std::vector<Parts> dishes;
        for (MSSprite* d : station.slots)
            if (tappable(d)) dishes.push_back(partsOn(d, row));
        for (MSSprite* c : cooker.slots) {
            if (!isUsable(c) || c->getIsBurned() || !(c->getIsBusy() || c->getIsItemReady()))
                continue;
            const int onIt = partOf(&cooker, c);
            const ToppingRule* itsRule = ruleOfPart(&cooker, onIt);
            if (!itsRule) continue;
            for (Parts& d : dishes)
                if (acceptsParts(*itsRule, d)) {
                    d[onIt] += 1;
                    break;
                }
        }
        for (const Parts& before : dishes)
            if (acceptsParts(rule, before)) return spoilsOn(before, part);
        return false;
    };
    for (const Station* cooker : row.cookers) {
        // Burnt food goes to the dustbin (unless the dustbin is off limits).
        for (MSSprite* c : cooker->slots)
            if (isUsable(c) && c->getIsBurned() && !c->getIsBusy() && !noDustbin)
                return doubleTap(c);
        // Cooked food goes onto a free dish before it can burn.
        for (MSSprite* c : cooker->slots) {
            if (!isUsable(c) || !c->getIsItemReady() || c->getIsBurned() || c->getIsBusy())
                continue;
            const int part = partOf(cooker, c);
            const ToppingRule* rule = ruleOfPart(cooker, part);
            if (takers(cooker, rule) > 0 && !spoils(rule, part)) {
                // A dish that can become no order on screen, with the food
                // or without, would swallow food an order needs: it goes first.
                MSSprite* d =
                    rule && !noDustbin && station.dish.throwable ? landsOn(rule) : nullptr;
                if (d && portions(partsOn(d, row)) > 0 && canMakeNeed(Parts{{part, 1}})) {
                    Parts after = partsOn(d, row);
                    after[part] += 1;
                    if (!canMakeNeed(partsOn(d, row)) && !canMakeNeed(after)) return doubleTap(d);
                }
                return tapSprite(c);
            }
        }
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
    // dish its rule accepts. A dish that any part may start (a mix plate)
    // aims at an order of the customer with the least patience, so scarce
    // portions go where they are needed most: a fresh dish of such a row
    // starts with a part of it. Where the row has one such dish only, each
    // portion waits for the one plate, so the plate keeps to its aim until it
    // is served, and aims first at an order whose missing parts are all at
    // hand (the plate never stands waiting while another order could go out).
    const bool anyPartStarts = std::any_of(
        row.toppings.begin(), row.toppings.end(),
        [](const Station* t) { return t->output.topping && t->output.topping->needs.empty(); });
    const bool onePlate = onDishes.size() + std::size_t(freeDishes) == 1;
    const auto atHand = [&row](const RecipeRule& rule, const Parts& parts) {
        for (int tag : rule.need) {
            if (countOf(parts, tag) > 0) continue;
            for (const Station* t : row.toppings)
                if (t->output.part == tag && t->stock.portions && t->stock.portions->isEmpty())
                    return false;
        }
        return true;
    };
    const auto aimOf = [&](const Parts& parts) -> const RecipeRule* {
        if (!anyPartStarts) return nullptr;
        // With one plate: a customer short of patience first, then an order
        // whose missing parts are all at hand; then the least patience.
        const RecipeRule* aim = nullptr;
        std::tuple<bool, bool, float> best{true, true, 1e9f};
        PATopPanel* panel = kitchen->getTopPanel();
        for (int s = 0; s < PATopPanel::kSlots; ++s) {
            CustPopup* b = panel->getCustPopup(s);
            if (!b || !b->isOccupied || !b->isOrderShown || b->isDone) continue;
            const float patience = b->getCustPercentage();
            for (int r : b->getActivityList()) {
                const RecipeRule* rule = ruleOf(row, r);
                if (!rule || (!parts.empty() && !canBecome(parts, *rule, row))) continue;
                const std::tuple<bool, bool, float> rank{onePlate && patience >= kPatienceToSpare,
                                                         onePlate && !atHand(*rule, parts),
                                                         patience};
                if (rank >= best) continue;
                aim = rule;
                best = rank;
            }
        }
        return aim;
    };
    // Of the toppings that bring a wanted dish closer, the one for the
    // customer with the least patience goes first (cucumber for the burger
    // of a customer about to leave before tomato for a newcomer's): the
    // patience of the most pressed customer whose order needs the topping's
    // part and the dish it lands on can still become.
    const auto urgencyOf = [&](const Station* t, const Parts& landed) {
        float least = 1e9f;
        PATopPanel* panel = kitchen->getTopPanel();
        for (int s = 0; s < PATopPanel::kSlots; ++s) {
            CustPopup* b = panel->getCustPopup(s);
            if (!b || !b->isOccupied || !b->isOrderShown || b->isDone) continue;
            for (int r : b->getActivityList()) {
                const RecipeRule* rule = ruleOf(row, r);
                if (rule &&
                    std::find(rule->need.begin(), rule->need.end(), t->output.part) !=
                        rule->need.end() &&
                    canBecome(landed, *rule, row))
                    least = std::min(least, b->getCustPercentage());
            }
        }
        return least;
    };
    MSSprite* firstTopping = nullptr;
    float firstUrgency = 0;
    for (const Station* t : row.toppings) {
        // A topping cooked in its own pan goes onto every dish its rule takes:
        // it cooks, and is put on, while that brings a wanted dish closer
        // (where nothing may burn or be thrown, it goes on once cooked).
        if (t->stock.spreads) {
            MSSprite* pan = t->slots.at(0);
            if (!isUsable(pan) || pan->getIsBusy() || !t->output.topping) continue;
            if (pan->getIsBurned()) {
                if (!noDustbin) return doubleTap(pan);
                continue;
            }
            std::vector<Parts> after = onDishes;
            bool takes = false, onUsed = false;
            for (MSSprite* d : t->output.targets) {
                if (!isUsable(d) || d->getIsBusy() || !t->output.topping->accepts(d)) continue;
                takes = true;
                for (std::size_t i = 0; i < used.size(); ++i)
                    if (used[i] == d) {
                        after[i][t->output.part] += 1;
                        onUsed = true;
                    }
            }
            if (!takes) continue;
            // The free dishes it also lands on wait for later orders; one counts.
            if (!onUsed) after.push_back(Parts{{t->output.part, 1}});
            if (bestMatch(after, need, row, cuts) > now || (pan->getIsItemReady() && careful))
                return tapSprite(firstTopping ? firstTopping : pan);
            continue;
        }
        MSSprite* storage = toppingSource(*t);
        if (!tappable(storage) || !t->output.topping ||
            (t->stock.portions && t->stock.portions->isEmpty()) ||
            (t->stock.supply && t->stock.supply->isEmpty()))
            continue;
        MSSprite* target = nullptr;
        for (MSSprite* d : t->output.targets)
            if (isUsable(d) && !d->getIsBusy() && t->output.topping->accepts(d)) {
                target = d;
                break;
            }
        if (!target) continue;
        // A topping that any dish takes first (a mix plate's portions) may
        // start a free dish: the plan then holds one more.
        std::vector<Parts> after = onDishes;
        bool onUsed = false;
        for (std::size_t i = 0; i < used.size(); ++i)
            if (used[i] == target) {
                after[i][t->output.part] += 1;
                onUsed = true;
            }
        if (!onUsed || onePlate) {
            const Parts before = onUsed ? partsOn(target, row) : Parts{};
            const RecipeRule* aim = aimOf(before);
            if (aim &&
                std::find(aim->need.begin(), aim->need.end(), t->output.part) == aim->need.end())
                continue;
        }
        // A topping that starts a dish on an empty one (a cake's first
        // layer, a tart's base).
        std::vector<Unreachable> afterCuts = cuts;
        if (!onUsed) {
            after.push_back(Parts{{t->output.part, 1}});
            afterCuts.push_back(unreachableOn(target));
        }
        if (bestMatch(after, need, row, afterCuts) <= now) continue;
        Parts landed = onUsed ? partsOn(target, row) : Parts{};
        landed[t->output.part] += 1;
        const float urgency = urgencyOf(t, landed);
        if (!firstTopping || urgency < firstUrgency) {
            firstTopping = storage;
            firstUrgency = urgency;
        }
    }
    if (firstTopping) return tapSprite(firstTopping);

    // A finished dish somebody waits for goes into a free finishing cooker.
    if (row.finisher && freeFinishers > 0)
        for (MSSprite* d : station.slots)
            if (servable(d) && std::find(need.begin(), need.end(), d->getReceipe()) != need.end())
                return tapSprite(d);

    // A topping whose supply of uses ran out: its own tap makes the next
    // batch while an order on screen needs that part.
    for (const Station* t : row.toppings) {
        MSSprite* storage = t->slots.at(0);
        if (!t->stock.supply || !t->stock.supply->isEmpty() || !tappable(storage)) continue;
        bool needed = false;
        for (int r : need)
            for (int tag : ruleOf(row, r)->need) needed = needed || tag == t->output.part;
        if (needed) return tapSprite(storage);
    }

    // A topping or cooked food that comes from a stock (a holding storage):
    // keep the stock's machine cooking while the stock has room and an order
    // on screen needs that part.
    std::vector<const Station*> stocked = row.toppings;
    stocked.insert(stocked.end(), row.cookers.begin(), row.cookers.end());
    // A holding storage a cooker fills (the cooker's station names its
    // stock) is kept full, whatever is wanted: its portions never burn, so
    // cooked food goes in while it has room, burnt food out, and the cooker
    // starts again from its storage once it is idle and the stock has room
    // (nothing else fills it, so its food finds room when it is ready).
    for (const Station* t : stocked) {
        if (!t->stock.portions) continue;
        for (const Station& c : kitchen->getStations().all()) {
            // (A holding storage whose places are its own slots is no cooker of it.)
            if (c.role != StationRole::Cooker || c.stock.portions != t->stock.portions ||
                placesAreSlots(c))
                continue;
            bool idle = true;
            for (MSSprite* s : c.slots) {
                if (!isUsable(s)) continue;
                idle = idle && !s->getIsBusy() && !s->getIsItemReady() && !s->getIsBurned();
                if (s->getIsBusy()) continue;
                if (s->getIsBurned()) {
                    if (!noDustbin) return doubleTap(s);
                } else if (s->getIsItemReady() &&
                           t->stock.portions->stocked() < t->stock.portions->capacity()) {
                    return tapSprite(s);
                }
            }
            if (!idle || t->stock.portions->stocked() >= t->stock.portions->capacity()) continue;
            for (const Station* feeder : storagesOf(kitchen->getStations(), c))
                if (tappable(feeder->slots.at(0))) return tapSprite(feeder->slots.at(0));
        }
    }
    for (const Station* t : stocked) {
        if (!t->stock.portions || t->stock.portions->stocked() >= t->stock.portions->capacity())
            continue;
        bool needed = false;
        for (int r : need)
            for (int tag : ruleOf(row, r)->need) needed = needed || tag == t->output.part;
        if (!needed) continue;
        for (const Station& m : kitchen->getStations().all())
            if (m.role == StationRole::Machine && m.stock.portions == t->stock.portions && m.tap &&
                tappable(m.slots.at(0)))
                return tapSprite(m.slots.at(0));
    }

    // Cook ahead, but never more than the free dishes can take; where several
    // storages feed one cooker, each for an order on screen that needs its part.
    for (const Station* cooker : row.cookers) {
        int freeSlots = 0;
        for (MSSprite* c : cooker->slots)
            freeSlots += inPlay(*cooker, c) && !c->getIsBusy() && !c->getIsItemReady();
        if (freeSlots == 0) continue;
        for (const auto& [feeder, lack] : feedersByLack(*cooker)) {
            MSSprite* storage = feeder->slots.empty() ? nullptr : feeder->slots[0];
            if (!tappable(storage)) continue;
            const int part = cooker->output.partOf ? feeder->output.part : cooker->output.part;
            // The food on its way: for food the orders lack where slots
            // follow their input, only the slots cooking or holding this food
            // (an egg cooking leaves the bread's dish free); a spare counts
            // every slot's food.
            int pending = 0;
            for (MSSprite* c : cooker->slots)
                pending +=
                    isUsable(c) && (c->getIsBusy() || c->getIsItemReady()) &&
                    (!cooker->output.partOf || lack <= 0 || cooker->output.partOf(c) == part);
            const ToppingRule* rule = ruleOfPart(cooker, part);
            bool wantedPart = !rule;
            for (int r : need)
                for (int tag : ruleOf(row, r)->need) wantedPart = wantedPart || tag == part;
            if (!wantedPart) continue;
            // Food that would land on, and spoil, a dish still on its way to
            // an order waits until that dish is out (counting where the food
            // already cooking lands first).
            if (rule && landingSpoils(*cooker, *rule, part)) continue;
            // Where nothing may be thrown away, food that joins other food on a
            // dish is cooked only while the orders on screen want more of it
            // than lies on the dishes and cooks, one ahead at most: spares burn.
            if (noDustbin && rule) {
                int wantedOf = 0, have = pending;
                for (int r : need)
                    for (int tag : ruleOf(row, r)->need) wantedOf += tag == part;
                for (MSSprite* d : station.slots) have += isUsable(d) && partCount(d, part) > 0;
                if (wantedOf < have) continue;
            }
            // Where nothing may burn, every slot a tap starts needs its dish.
            const int started = feeder->feeds.oneSlot ? 1 : freeSlots;
            if (takers(cooker, rule) - pending >= (careful ? started : 1))
                return tapSprite(storage);
            // While the row's dishes wait for a run the goal needs, one more
            // cooks for it.
            if (hold && chaseCombos && !careful && pending == 0 && readyWanted > 0)
                return tapSprite(storage);
        }
    }

    // A full row whose dishes cannot make an order on screen blocks it: the
    // dish that can make none of them goes.
    if (freeDishes == 0 && station.dish.throwable && !noDustbin &&
        bestMatch(onDishes, need, row) < 0 && !need.empty())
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
        if (onTap) onTap(clock, nullptr);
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
    // Only a kitchen of one dish row, with fewer dishes than a run, needs
    // the cookers' food for one; with more rows, plain play makes its runs.
    int dishes = 0;
    for (const Row& row : rows)
        for (MSSprite* d : row.dishes->slots) dishes += isUsable(d);
    if (!chaseDecided && !wanted.empty()) {
        // Decided once, at the first orders: a level plain serves reach from
        // there is left to plain play, which makes some runs by itself.
        chaseDecided = true;
        chaseCombos = dishes < kComboRunStart && plainServesFallShort(wanted, 0);
        longRuns = dishes >= kComboRunEnd && plainServesFallShort(wanted, kComboRunEnd - 1);
        chaseOnTime = timedServesFallShort(wanted);
    }
    const bool hold = holdServes(rows, wanted);
    for (const Row& row : rows)
        if (actOnRow(row, wanted, hold)) {
            idleSince = -1;
            return true;
        }
    // Only a kitchen left idle for a while looks two toppings ahead.
    if (idleSince < 0) idleSince = clock;
    if (clock - idleSince < kIdleBeforeTwo) return false;
    for (const Row& row : rows)
        if (finishWithTwo(row, wanted)) {
            idleSince = -1;
            return true;
        }
    return false;
}

LevelResult LevelBot::play(int globalLevel, int tier, float timeLimit) {
    LevelResult r;
    r.globalLevel = globalLevel;
    r.tier = tier;
    chaseDecided = false;
    chaseCombos = false;
    longRuns = false;
    chaseOnTime = false;
    idleSince = -1;
    noDustbin = levelRestricts(kGoalNoDustbin);
    noBurn = levelRestricts(kGoalNoBurn);
    bool tutorialSeen = false;
    bool inPlaySeen = false;
    while (clock < timeLimit) {
        if (isHintAvailable) tutorialSeen = r.hadTutorial = true;
        if (!inPlaySeen && !isHintAvailable && !wantedDishes().empty()) {
            inPlaySeen = true;
            if (onKitchenInPlay) onKitchenInPlay();
        }
        if (tutorialSeen && !isHintAvailable && r.tutorialSeconds == 0) r.tutorialSeconds = clock;
        if (engine::Node* result = kitchen->getChildByTag(kTagResultPopup)) {
            if (r.continues < continuesAllowed && takeContinue(result)) {
                ++r.continues;
                continue;
            }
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
    r.goal = kitchen->getTopPanel()->getGoalProgress();
    r.target = kitchen->getTopPanel()->getGoalTarget();
    r.seconds = clock;
    return r;
}

}  // namespace bot

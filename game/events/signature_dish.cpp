/*
 * Keeps the progress of the signature dish in the settings store: units and a placed flag for each
 * ingredient, and one flag for the cooked dish. Units rise by won levels or gifts up to the total;
 * placing and cooking are separate steps that the caller orders, as the setters do not check that
 * the step before was done.
 */
#include "events/signature_dish.h"

#include <array>
#include <vector>

#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/event_keys.h"
#include "events/event_registry.h"

namespace {
constexpr std::array<int, kSignatureIngredients> kEarnable{7, 5, 4, 5};
bool valid(int n) { return n >= 1 && n <= kSignatureIngredients; }
}  // namespace

int getSDEIngredientValue(int n) { return store::getInt(keys::sdeIngredientValue(n)); }

int getSDEIngredientEarnable(int n) { return valid(n) ? kEarnable[n - 1] : 0; }

// 0 stands for both a bad number and a table not filled yet, so callers need one test for the two.
int sdeIngredientTotal(int n) {
    return valid(n) && int(SDishTotalIngredient.size()) >= n ? SDishTotalIngredient[n - 1] : 0;
}

void setSDEIngredientValue(int n, int add) {
    const int total = sdeIngredientTotal(n);
    if (total <= 0) {
        engine::log("SignatureDish: no ingredient %d to add %d units to", n, add);
        return;
    }
    // The larger amount wins, so an add of 0 still grants the earnable units. Ingredient 1 at 396
    // of 400 gains 7, and the sum of 403 is stored as 400.
    const int gain = add > getSDEIngredientEarnable(n) ? add : getSDEIngredientEarnable(n);
    // Adds in 64 bits: a huge grant caps at the total instead of wrapping.
    const int64_t sum = int64_t(getSDEIngredientValue(n)) + gain;
    store::setInt(keys::sdeIngredientValue(n), sum > total ? total : int(sum));
}

void SDEIngredientValueReset() {
    for (int n = 1; n <= kSignatureIngredients; ++n) {
        store::setInt(keys::sdeIngredientValue(n), 0);
        store::setInt(keys::sdeIngredientDone(n), 0);
    }
    store::setBool(keys::kSignatureDishComplete, false);
}

void activateSDishEvent() { openTimedEvent(events::kSignatureDish, SDEIngredientValueReset); }

// Without the test for a positive total, an empty table would make 0 units count as full.
bool sdeIngredientFull(int n) {
    const int total = sdeIngredientTotal(n);
    return total > 0 && getSDEIngredientValue(n) >= total;
}

bool sdeIngredientPlaced(int n) { return store::getInt(keys::sdeIngredientDone(n)) >= 1; }

void sdePlaceIngredient(int n) {
    if (valid(n)) store::setInt(keys::sdeIngredientDone(n), 1);
}

bool sdeAllPlaced() {
    for (int n = 1; n <= kSignatureIngredients; ++n)
        if (!sdeIngredientPlaced(n)) return false;
    return true;
}

bool sdeDishCooked() { return store::getBool(keys::kSignatureDishComplete); }
void sdeCookDish() { store::setBool(keys::kSignatureDishComplete, true); }

// Only ingredients below their totals enter the draw, each with one place in the list. With 2 and
// 4 open, the index 0 or 1 picks between them.
int addWonLevelIngredient(int* units) {
    std::vector<int> open;
    for (int n = 1; n <= int(SDishTotalIngredient.size()) && n <= kSignatureIngredients; ++n)
        if (!sdeIngredientFull(n)) open.push_back(n);
    if (open.empty()) return 0;
    const int n = open[engine::Random::get().rand() % int(open.size())];
    // Reports the full earnable amount, even where the cap lets fewer units in.
    if (units) *units = getSDEIngredientEarnable(n);
    // The 0 makes setSDEIngredientValue fall back to the earnable amount.
    setSDEIngredientValue(n, 0);
    return n;
}

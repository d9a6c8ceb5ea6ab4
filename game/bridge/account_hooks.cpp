#include "bridge/account_hooks.h"

#include <utility>

#include "core/game_state.h"

namespace bridge {
namespace {

AccountHooks& hooks() {
    static AccountHooks h;
    return h;
}

const StateReset kReset([] { hooks() = AccountHooks{}; });

}  // namespace

void setAccountHooks(AccountHooks h) { hooks() = std::move(h); }

const AccountHooks& accountHooks() { return hooks(); }

}  // namespace bridge

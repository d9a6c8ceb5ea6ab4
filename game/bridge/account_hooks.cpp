#include "bridge/account_hooks.h"

#include <utility>

namespace bridge {
namespace {

AccountHooks& hooks() {
    static AccountHooks h;
    return h;
}

}  // namespace

void setAccountHooks(AccountHooks h) { hooks() = std::move(h); }

const AccountHooks& accountHooks() { return hooks(); }

}  // namespace bridge

#pragma once

#include <functional>

// What the sign-in callbacks hand on to the cloud documents: the account
// left, or the signed-in account id changed. The online services install
// them at start (an empty hook does nothing). Game thread only.
namespace bridge {

struct AccountHooks {
    std::function<void()> signedOut;
    std::function<void()> accountChanged;
};

AccountHooks& accountHooks();
void resetAccountHooks();

}  // namespace bridge

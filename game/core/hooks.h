#pragma once

#include <functional>

// The one mechanism behind every <Owner>Hooks seam: a process-wide set of
// hooks made from its defaults on first use, and a reset back to them. An
// owner's accessor and reset are one line each over these.
template <class Hooks, Hooks (*MakeDefaults)()>
Hooks& hooksOf() {
    static Hooks hooks = MakeDefaults();
    return hooks;
}

template <class Hooks, Hooks (*MakeDefaults)()>
void resetHooksOf() {
    hooksOf<Hooks, MakeDefaults>() = MakeDefaults();
}

// The defaults of a set whose hooks start empty (each caller checks).
template <class Hooks>
Hooks emptyHooks() {
    return Hooks{};
}

// A hook whose owner installs the body at start-up (the game's registration
// installs every one). Uninstalled, it does nothing and answers the type's
// empty value, so a screen built without its neighbours (a test) still runs.
template <class Sig>
struct Unset;
template <class R, class... A>
struct Unset<R(A...)> {
    R operator()(A...) const { return R(); }
};
template <class Sig>
void unset(std::function<Sig>& hook) {
    hook = Unset<Sig>{};
}
// Whether no owner has installed the hook: empty, or still Unset.
template <class Sig>
bool isUnset(const std::function<Sig>& hook) {
    return !hook || hook.template target<Unset<Sig>>() != nullptr;
}

#pragma once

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

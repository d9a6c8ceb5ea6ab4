#pragma once

// The game's process-wide state (globals, hooks, registries, flags kept
// between screens) goes back to its start values through one call, so a
// second run of the game in one process (a test after another) starts as the
// first did. Whatever holds such state registers its reset beside it: a file
// defines `const StateReset kReset(&resetMine);`; an <Owner>Hooks set
// registers its reset<Owner>Hooks so (hooksOf registers nothing itself).
class StateReset {
public:
    explicit StateReset(void (*reset)());
};

// Runs every registered reset, in the order they were registered.
void resetGameState();

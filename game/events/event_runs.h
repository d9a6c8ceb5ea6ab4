#pragma once

#include <string>

// Switches for scripts and the sandbox host: start an event's run now (its
// values reset, its slot stamped on the clock, its flag on) or end it (its
// slot off; the flag of an untimed event off). False for an unknown event.
bool startEventRun(int event);
bool endEventRun(int event);
// What a won level hands to the events (the complete screen's credit).
void creditEventsAsWonLevel();

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// One line of an automation script, parsed but not run.
struct ScriptCommand {
    enum class Kind {
        Wait,           // seconds
        Tap,            // x, y (design coordinates)
        TapPixel,       // x, y (screenshot pixels, origin top left)
        TapOn,          // selector
        Drag,           // x, y, x2, y2, seconds
        Expect,         // selector, seconds
        ExpectNo,       // selector, seconds
        Screenshot,     // name
        Dump,           // name
        ClockAdvance,   // delta
        ClockSet,       // epoch
        SettingGet,     // key
        SettingSet,     // key, type, value
        Host,           // text (the rest of the line)
        SettingExpect,  // key, value ("unset": the key must be absent)
        Background,     // seconds
        Back,           // the phone's back key
        CheckScreen,    // the screen check on what shows now; number 1: and the stations' food
        Type,           // text typed into the focused text field
        Memory,         // name: the process's memory printed under it
        ScreenChecks,   // number 1 / 0: the check of each new screen before a touch on or off
        Until,          // selector, seconds; jump: the index of its End
        End,            // jump: the index of its Until
        Quit,
    };
    Kind kind = Kind::Quit;
    int line = 0;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    float seconds = 0;
    int64_t clock = 0;
    double number = 0;  // setting value of an int, float or double, checked when parsed
    std::string selector;
    std::string name;      // screenshot / dump name, setting key
    std::string type;      // setting type: int | bool | float | double | string
    std::string text;      // setting value, host line
    std::size_t jump = 0;  // Until and End: the index of the other end of the loop
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    bool ok = true;
    int errorLine = 0;
    std::string error;
};

constexpr float kDefaultExpectSeconds = 5;
// A selector that starts so matches hidden nodes too: what lies under a
// cover (the gift under a covered plate).
constexpr const char* kHiddenTooPrefix = "hidden:";
// The longest a `wait` or an `expect` may run: an hour of play (216,000
// frames). A longer one would keep a run going for hours, and a far longer
// one has more frames than the driver can count.
constexpr float kMaxWaitSeconds = 3600;
// The longest `background`: the clock moves by whole seconds, about 31 years.
constexpr float kMaxBackgroundSeconds = 1e9f;

// Parses a whole script: one command a line, '#' starts a comment line, blank
// lines are skipped. Stops at the first bad line (ok false, its number and why)
// so a typo late in a long script fails before anything runs.
ParsedScript parseScript(const std::string& text);

// A screenshot or dump name from a script becomes a file in the shots folder:
// plain names only, never a path that leaves it.
bool isSafeShotName(const std::string& name);

}  // namespace host

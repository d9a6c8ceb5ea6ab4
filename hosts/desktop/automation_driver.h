#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "automation_script.h"
#include "screen_check/motion_start.h"
#include "screen_check/screen_check.h"

namespace engine {
class ManualClock;
class Node;
class Widget;
}  // namespace engine

namespace host {

// Why the game would drop a touch on a node right now by its own rule (a
// popup still opening, a kitchen item in its first-time unlock highlight, a
// locked slot); `why` (naming the node and the rule) is empty when it takes
// the touch. `passes`: the moment ends by itself, so a tap-on waits for it.
struct TouchRefusal {
    std::string why;
    bool passes = false;
};

// What the driver needs from the program that runs the game: a frame, a
// picture of it, the app's background/foreground handlers and the sandbox
// host. Touches, node queries, settings and the clock go straight to the engine.
class DriverTarget {
public:
    virtual ~DriverTarget() = default;
    // One fixed 1/60 s frame of the game.
    virtual void stepFrame() = 0;
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual bool hostCommand(const std::string& line, std::string& error) = 0;
    // The game (or the window) asked to stop.
    virtual bool isEnding() const = 0;
    // The picture that names what a node holds, as a player reads it
    // elsewhere (a plate's finished dish: the order bubble's picture of it);
    // "" when it holds nothing. "holds=" selectors read it.
    virtual std::string heldPicture(const engine::Node*) const { return {}; }
    // Whether a node takes every touch that reaches it while it runs (a
    // screen or popup of the game: a tap meant for what it is drawn over
    // never gets there).
    virtual bool takesEveryTouch(const engine::Node*) const { return false; }
    // Whether a node is a dish of the kitchen (a plate, a glass, a bowl),
    // whose parts the motion check judges as they are laid.
    virtual bool isDish(const engine::Node*) const { return false; }
    // Whether the game takes a touch on the node now, else why not.
    virtual TouchRefusal touchRefusal(const engine::Node*) const { return {}; }
    // Whether the run measures the game's frames (--measure): the figures
    // are the game's alone, so the motion check, a test's work, stays out.
    virtual bool measuresFrames() const { return false; }
};

// Runs a parsed script against a target, one command at a time. Simulated
// time moves the manual wall clock with it, whole seconds at a time, so
// wall-clock timers of the game see the waits.
class AutomationDriver {
public:
    static constexpr int kFramesPerSecond = 60;
    // The longest a tap-on waits for its match to take touches (the game's
    // longest such moment, an item's unlock highlight, takes about 2 s).
    static constexpr float kTouchWaitSeconds = 3;

    AutomationDriver(DriverTarget& target, std::shared_ptr<engine::ManualClock> clock,
                     std::string shotsDir, std::ostream& out);

    // True when the script ran to its end or a quit. Otherwise `error` is
    // "script line N: what failed".
    bool run(const ParsedScript& script, std::string& error);
    bool runCommand(const ScriptCommand& cmd, std::string& error);

    uint64_t framesRun() const { return frames_; }
    // The name the motion check's pending list knows this run by (the
    // script's file name without its folder and ".txt").
    void setRunName(std::string name) { runName_ = std::move(name); }

private:
    // An `until` or `end` at `at`: moves `at` so that the run goes on at the
    // loop's next pass or past its end; false, with the reason, when the
    // until's selector has not matched within its seconds (`started`: each
    // running loop's first frame).
    bool loop(const ParsedScript& script, std::size_t& at, std::map<std::size_t, uint64_t>& started,
              std::string& error);
    void frame();
    void frames(float seconds);
    void touch(int phase, float x, float y);
    bool waitFor(const ScriptCommand& cmd, bool present, std::string& error);
    bool setting(const ScriptCommand& cmd, std::string& error);
    std::string shotPath(const std::string& name, const char* ext) const;
    // The screen check on what shows now; `judgeInFlight` false leaves the
    // pieces in flight out (the check before an input).
    bool checkScreen(std::string& error, bool judgeInFlight = true, bool kitchen = false);
    // Whether a touch at design point (x, y) lands on the screen; else why not.
    bool onScreen(const ScriptCommand& cmd, float x, float y, std::string& error);
    // The design screen, in the game's coordinates.
    engine::Rect screenRect() const;
    // The asset generator's pictures.tsv, read on first use.
    const screen_check::PictureTable& pictures();
    // The visible matches of a selector in draw order ("shows=" steps read
    // pictures(), "holds=" steps the name shown on the target's heldPicture);
    // hidden ones too after a leading "hidden:" (a gift under a covered plate).
    std::vector<engine::Node*> matches(const std::string& selector);
    engine::Node* firstVisible(const std::string& selector);
    // The selector with each "${KEY}" replaced by KEY's stored value as the
    // line runs (a prize drawn at random, as the store credited it), and each
    // "${frame:SELECTOR}" by the picture the first visible match of SELECTOR
    // at rest shows (the food a settled thought bubble asks for). NoPicture
    // (with the reason) while no such match shows, Bad for a key not stored
    // or no "}".
    enum class Fill { Filled, NoPicture, Bad };
    Fill fillSelector(const std::string& selector, std::string& out, std::string& error);
    // The clipping ancestor (a scroll view) of `node` that hides `point`, or null.
    static const engine::Widget* clippedAt(const engine::Node* node, const engine::Vec2& point);
    // The screen or popup drawn over `node` that takes a touch before it
    // could reach it, or null.
    const engine::Node* touchTakenAbove(const engine::Node* node) const;
    // The screen check of a screen not checked yet, before a touch on it,
    // and the parts laid on the dishes still seen (on every screen).
    bool checkBeforeTouch(std::string& error);
    // A tap-on: its match pressed once the game takes a touch on it.
    bool tapOn(const ScriptCommand& cmd, std::string& error);
    // Runs frames while the first visible match of `selector` is refused a
    // touch for a moment that passes (target_.touchRefusal), at most
    // kTouchWaitSeconds, and says so in the log; the refusal that stands then.
    TouchRefusal waitToTakeTouch(const ScriptCommand& cmd);
    // The script's commands in turn (run() judges their motions).
    // `motions` is null in a run that measures its frames.
    bool runCommands(const ParsedScript& script, screen_check::MotionStartCheck* motions,
                     screen_check::Faults& unseen, std::string& error);
    // Keeps the faults of the motions started since the last command in
    // `unseen`, while the checks are on.
    void keepMotionFaults(screen_check::MotionStartCheck* motions, screen_check::Faults& unseen);
    // The screen check on a screen not checked yet (checkedScreen_).
    bool checkNewScreen(std::string& error);

    DriverTarget& target_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::string shotsDir_;
    std::ostream& out_;
    uint64_t frames_ = 0;
    uint64_t passFrames_ = 0;  // frames_ when the innermost loop's pass began
    bool quit_ = false;
    screen_check::PictureTable pictures_;
    bool picturesLoaded_ = false;
    std::optional<std::string> checkedScreen_;  // the signature of the screen checked last
    bool checkNewScreens_ = true;               // `screen-checks off` turns it off
    // The run's motion check while it runs (null: a run that measures).
    screen_check::MotionStartCheck* motions_ = nullptr;
    std::string runName_;
};

}  // namespace host

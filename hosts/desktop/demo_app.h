#pragma once

#include "engine/application.h"

namespace host {

// A tiny application for the host itself: a background picture, a box to
// tap and a label that counts the taps. `--demo` runs it instead of the game.
class DemoApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace host

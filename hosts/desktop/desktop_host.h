#pragma once

#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "automation_driver.h"
#include "engine/render.h"
#include "frame_meter.h"
#include "host_options.h"

namespace engine {
class Application;
class ManualClock;
}  // namespace engine

namespace host {

class CommandDrawer;
class SdlSoundBackend;

// The game on a desktop: an SDL2 window (or, headless, a software renderer on
// an offscreen surface that is drawn only for screenshots), the mouse as the
// one finger, Escape as the back key, typing into the focused edit box, and
// the window's focus as the app's foreground. Frames are fixed 1/60 s ticks.
class DesktopHost : public DriverTarget {
public:
    explicit DesktopHost(HostOptions options);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Sets up SDL, files, clock, seed and the view, then launches the app.
    bool start(engine::Application& app, std::string& error);
    // Whether start failed on a flag's file (a cloud or records file the
    // sandbox cannot read), which the program refuses as it does a bad flag.
    bool flagRefused() const { return flagRefused_; }
    // Until the window closes or the game ends; returns the exit status.
    int runInteractive();
    // The --script file through the automation driver; 0 when it ran to the end.
    int runScript(std::ostream& out, std::ostream& err);

    void stepFrame() override;
    bool screenshot(const std::string& path, std::string& error) override;
    void enterBackground() override;
    void enterForeground() override;
    bool hostCommand(const std::string& line, std::string& error) override;
    bool isEnding() const override;
    std::string heldPicture(const engine::Node* node) const override;
    bool takesEveryTouch(const engine::Node* node) const override;
    bool isDish(const engine::Node* node) const override;
    TouchRefusal touchRefusal(const engine::Node* node) const override;
    bool measuresFrames() const override { return meter_ != nullptr; }

private:
    bool openDisplay(std::string& error);
    void pumpEvents(bool interactive);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void touch(int phase, int windowX, int windowY);
    void drawFrame();
    void tickFrame();
    void requestQuit();
    void shutdown();

    HostOptions options_;
    engine::Application* app_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CommandDrawer> drawer_;
    std::shared_ptr<SdlSoundBackend> sound_;
    std::shared_ptr<engine::ManualClock> clock_;
    bool sdlStarted_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
    bool quitRequested_ = false;
    bool flagRefused_ = false;
    std::unique_ptr<FrameMeter> meter_;  // with --measure
    engine::Renderer measuredList_;      // reused, so its buffers are kept
};

}  // namespace host

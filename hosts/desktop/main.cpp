// The desktop program: the game in a window, or headless under a script.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "demo_app.h"
#include "desktop_host.h"
#include "engine/application.h"
#include "game_log.h"
#include "host_options.h"

namespace {

// The game comes up the way the phone's glue brings it up: through its native
// start entry, which owns the one GameApp.
engine::Application* makeApp(bool demo, std::unique_ptr<engine::Application>& owned) {
    if (!demo) {
        GameAppNativeStart(nullptr);
        return GameAppNativeInstance();
    }
    owned = std::make_unique<host::DemoApp>();
    return owned.get();
}

// With GAME_MEASURE_DIR in the environment, a run given no --measure file
// measures its frames into that folder, under its script's name and its
// process id: a benchmark measures every run a test makes, restarts and
// devices included.
void measureIntoEnvironmentFolder(host::HostOptions& options) {
    const char* dir = std::getenv("GAME_MEASURE_DIR");
    if (!options.measureFile.empty() || !dir || !*dir) return;
    const std::string script = options.scriptFile.empty()
                                   ? std::string("interactive")
                                   : std::filesystem::path(options.scriptFile).stem().string();
    options.measureFile =
        std::string(dir) + "/" + script + "-" + std::to_string(::getpid()) + ".txt";
}

}  // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parseHostOptions(argc, argv, options, error)) {
        std::cerr << error << "\n" << host::hostUsage();
        return 2;
    }
    if (options.help) {
        std::cout << host::hostUsage() << host::hostHelp();
        return 0;
    }
    if (!host::checkHostPaths(options, error)) {
        std::cerr << "foodtruck: " << error << "\n";
        return 2;
    }
    measureIntoEnvironmentFolder(options);
    // Before the game's first line.
    host::routeGameLog(options.dataDir.empty() ? host::defaultDataDir() : options.dataDir,
                       options.verbose);
    std::unique_ptr<engine::Application> owned;
    engine::Application* app = makeApp(options.demo, owned);
    host::DesktopHost desktop(options);
    if (!desktop.start(*app, error)) {
        std::cerr << "foodtruck: " << error << "\n";
        return desktop.flagRefused() ? 2 : 1;
    }
    if (!options.scriptFile.empty()) return desktop.runScript(std::cout, std::cerr);
    return desktop.runInteractive();
}

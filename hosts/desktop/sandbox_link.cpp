/*
 * Holds one shared SandboxHost for the process and passes each call on to it. Installing comes
 * first: a packs folder set or a start asked for earlier is dropped, not kept for later. The two
 * calls that return bool report a missing host through their error text.
 */
#include "sandbox_link.h"

#include <memory>

#include "sandbox/sandbox_host.h"

namespace host {

namespace {
std::shared_ptr<bridge::SandboxHost>& sandbox() {
    static std::shared_ptr<bridge::SandboxHost> s;
    return s;
}
}  // namespace

void installSandboxHost() {
    // A second call keeps the host already installed, with its state.
    if (sandbox()) return;
    sandbox() = std::make_shared<bridge::SandboxHost>();
    engine::HostCalls::install(sandbox());
}

void setSandboxPacksFolder(const std::string& folder) {
    if (sandbox()) sandbox()->setPacksFolder(folder);
}

void startSandboxHost() {
    if (sandbox()) sandbox()->start();
}

void tickSandboxHost(float dt) {
    if (sandbox()) sandbox()->tick(dt);
}

void finishSandboxWork() {
    if (sandbox()) sandbox()->finishWork();
}

bool sandboxCommand(const std::string& line, std::string& error) {
    if (!sandbox()) {
        error = "no sandbox host";
        return false;
    }
    return sandbox()->command(line, error);
}

bool setSandboxCloudFile(const std::string& path, std::string& error) {
    if (!sandbox()) {
        error = "no sandbox host";
        return false;
    }
    return sandbox()->setCloudFile(path, error);
}

}  // namespace host

#include "sandbox_link.h"

#include <memory>

#if __has_include("bridge/sandbox_host.h")
#include "bridge/sandbox_host.h"
#define HOST_HAS_SANDBOX 1
#endif

namespace host {

#ifdef HOST_HAS_SANDBOX
namespace {
std::shared_ptr<bridge::SandboxHost>& sandbox() {
    static std::shared_ptr<bridge::SandboxHost> s;
    return s;
}
}  // namespace

void installSandboxHost() {
    if (sandbox()) return;
    sandbox() = std::make_shared<bridge::SandboxHost>();
    engine::HostCalls::install(sandbox());
}

void startSandboxHost() {
    if (sandbox()) sandbox()->start();
}

void tickSandboxHost(float dt) {
    if (sandbox()) sandbox()->tick(dt);
}

bool sandboxCommand(const std::string& line, std::string& error) {
    if (!sandbox()) {
        error = "no sandbox host";
        return false;
    }
    return sandbox()->command(line, error);
}
#else
void installSandboxHost() {}
void startSandboxHost() {}
void tickSandboxHost(float) {}
bool sandboxCommand(const std::string&, std::string& error) {
    error = "no sandbox host";
    return false;
}
#endif

}  // namespace host

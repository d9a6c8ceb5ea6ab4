#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "bridge/account_hooks.h"
#include "bridge/bridge_globals.h"
#include "core/cloud_save_hooks.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "core/store.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "game/core/core_fixture.h"
#include "level/results/result_hooks.h"
#include "levelselect/level_select_hooks.h"
#include "levelselect/truck_scene_registry.h"
#include "online/cloud_callbacks.h"
#include "online/cloud_globals.h"
#include "online/data_save.h"
#include "online/online_hooks.h"
#include "online/online_keys.h"
#include "sandbox/sandbox_host.h"
#include "worldmap/map_hooks.h"

namespace onlinetest {

// The game's content registered (trucks, hub bar, cloud hooks) and the
// sandbox host with an in-memory cloud (the account and cloud state at start:
// resetGameState ran before the test).
class OnlineTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::GameThreadQueue::get().drain();
        // A read an earlier test asked and never heard back from is not this one's.
        DataSave::resetReadMarkers();
        sandbox = std::make_shared<bridge::SandboxHost>();
        engine::HostCalls::install(sandbox);
        registerGameContent();
        storeStandardLevelCounts();
        setTruckStatus(1, 1);
    }

    void TearDown() override {
        engine::GameThreadQueue::get().drain();
        engine::HostCalls::install(nullptr);
        CoreTest::TearDown();
    }

    // Frames as the desktop host runs them: the host answers, then the frame.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sandbox->tick(kFrame);
            step(1);
        }
    }

    // Signs in as account and lets the sign-in and "GlobalData" answers land.
    void signInAs(const std::string& account) {
        sandbox->switchAccount(account, "");
        frames(6);
    }

    // A document in the account's cloud, written as another device would.
    void putCloud(const std::string& account, const std::string& document,
                  const std::vector<std::string>& keys, const std::vector<int>& values) {
        ASSERT_TRUE(sandbox->cloud().write(account, document, keys, values));
    }

    int cloudValue(const std::string& account, const std::string& document,
                   const std::string& key) {
        auto doc = sandbox->cloud().read(account, document, {key});
        return doc && !doc->empty() ? doc->front().second : -12345;
    }

    std::size_t asked(const std::string& method) const { return sandbox->countRequests(method); }

    // The requests of a method, as the sandbox recorded their arguments.
    std::vector<std::vector<std::string>> argsOf(const std::string& method) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& r : sandbox->requests())
            if (r.method == method) out.push_back(r.args);
        return out;
    }

    static int logLines(const std::string& text) {
        int n = 0;
        for (const std::string& line : engine::recentLogLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    static int stored(const std::string& key) { return store::getInt(key); }
    static bool has(const std::string& key) { return store::hasKey(key); }

    std::shared_ptr<bridge::SandboxHost> sandbox;
};

}  // namespace onlinetest

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "bridge/bridge_globals.h"
#include "core/aleart_msg_common.h"
#include "core/cloud_save_hooks.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "core/store.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/node_query.h"
#include "engine/sprite_frame.h"
#include "game/core/core_fixture.h"
#include "hub/ui_top_panel.h"
#include "levelselect/level_select_hooks.h"
#include "levelselect/truck_scene_registry.h"
#include "online/online_hooks.h"
#include "worldmap/map_hooks.h"

namespace hubtest {

// A host that answers the connection and version checks and records every
// method the game calls.
class FakeHost : public engine::HostCalls {
public:
    bool online = true;
    // The host's version check: true when the store has a newer version.
    bool updateAvailable = false;
    std::vector<std::string> calls;

    bool hasMethod(const std::string&, const std::string&, const std::string&) override {
        return true;
    }
    engine::HostValue call(const std::string&, const std::string& method, const std::string&,
                           const std::vector<engine::HostValue>&) override {
        calls.push_back(method);
        if (method == "isInternetConnected") return engine::HostValue::ofBool(online);
        if (method == "CheckInstalledAppVersion") return engine::HostValue::ofBool(updateAvailable);
        return {};
    }
    // Work handed off the game thread runs at once; its outcome comes on the
    // next frame.
    void runOffGameThread(OffThreadWork work) override {
        if (work) engine::GameThreadQueue::get().post(work());
    }
    int count(const std::string& method) const {
        return int(std::count(calls.begin(), calls.end(), method));
    }
};

// The engine booted with the game's content registered and a fake host (the
// game's state is at its start values: resetGameState ran before the test).
class HubTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resetShared();
        host = std::make_shared<FakeHost>();
        engine::HostCalls::install(host);
        registerGameContent();
        storeStandardLevelCounts();
        setTruckStatus(1, 1);
        setReachLevel(1, 1);
    }
    void TearDown() override {
        engine::HostCalls::install(nullptr);
        CoreTest::TearDown();
    }
    // Where the hub's tests differ from a new process: a phone of the wide
    // kind, no hint step chosen, no world downloadable yet.
    static void resetShared() {
        SelectedHintActivity = 0;
        TruckNumberDownloadable.assign(10, 0);
        isIphone5 = true;
    }

    // Trucks 1..last unlocked with every key of the trucks before last.
    static void unlockUpTo(int last) {
        for (int t = 1; t <= last; ++t) {
            setTruckStatus(t, 1);
            if (t < last)
                for (int level = 1; level <= getTruckLevels(t); ++level)
                    setLevelKeyAnim(t, level, 3);
        }
    }

    // A hub bar on a bare layer in the running scene.
    UI_TopPanel* addHubBar() {
        auto* bar = UI_TopPanel::create();
        add(bar);
        return bar;
    }

    // A stand-in popup class that records its extra calls.
    struct Recorded {
        int tag;
        PopupArgs args;
    };
    std::vector<Recorded> extras;
    void registerStandIn(const std::string& className, const char* gameClass = nullptr) {
        std::string name = gameClass ? gameClass : className;
        registerPopupClass(className, {[name]() -> engine::Node* {
                                           engine::Node* node = engine::Layer::create();
                                           node->setGameClassName(name);
                                           return node;
                                       },
                                       [this](engine::Node* popup, const PopupArgs& args) {
                                           extras.push_back({popup->getTag(), args});
                                       }});
    }

    std::shared_ptr<FakeHost> host;
};

}  // namespace hubtest

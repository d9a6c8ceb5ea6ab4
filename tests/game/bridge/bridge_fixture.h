#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/host_call.h"
#include "bridge/record_hooks.h"
#include "core/globals.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "sandbox/sandbox_host.h"
#include "support/harness.h"

namespace bridgetest {

// The engine booted headless with the sandbox host installed (the bridge's
// state is at its start values: resetGameState ran before the test).
class BridgeTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        engine::GameThreadQueue::get().drain();
        engine::clearLogRing();
        sandbox = std::make_shared<bridge::SandboxHost>();
        engine::HostCalls::install(sandbox);
    }

    void TearDown() override {
        // A purchase report on the host's thread uses the store, which closes.
        sandbox->finishWork();
        engine::GameThreadQueue::get().drain();
        engine::HostCalls::install(nullptr);
        HarnessTest::TearDown();
    }

    // Frames as the desktop host runs them: the host answers, then the
    // director's frame applies what the callbacks posted.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sandbox->tick(kFrame);
            step(1);
        }
    }

    std::vector<std::string> methodsAsked() const {
        std::vector<std::string> out;
        for (const auto& r : sandbox->requests()) out.push_back(r.method);
        return out;
    }

    // The native message boxes shown so far (text of each).
    std::vector<std::string> messagesShown() const {
        std::vector<std::string> out;
        for (const auto& r : sandbox->requests()) {
            if (r.method == "showDialog" && r.args.size() == 2) out.push_back(r.args[1]);
        }
        return out;
    }

    std::shared_ptr<bridge::SandboxHost> sandbox;
};

// The sandbox host, but the work the game hands off its thread (a pack's
// unpacking) waits until the test runs it, so a test acts while it is under
// way.
class HoldingSandbox : public bridge::SandboxHost {
public:
    void runOffGameThread(OffThreadWork work) override { held.push_back(std::move(work)); }
    // Runs the held work on a thread of its own; the outcomes reach the game
    // on the next frame.
    void runHeld() {
        std::vector<OffThreadWork> work;
        work.swap(held);
        std::vector<std::function<void()>> outcomes;
        std::thread host([&] {
            for (OffThreadWork& w : work) outcomes.push_back(w());
        });
        host.join();
        for (auto& outcome : outcomes) engine::GameThreadQueue::get().post(std::move(outcome));
    }
    std::vector<OffThreadWork> held;
};

// A host that has every method and records each call, answering `answer`.
class RecordingHost : public engine::HostCalls {
public:
    struct Call {
        std::string cls, method, signature;
        std::vector<engine::HostValue> args;
    };
    bool hasMethod(const std::string&, const std::string&, const std::string&) override {
        return true;
    }
    engine::HostValue call(const std::string& cls, const std::string& method,
                           const std::string& signature,
                           const std::vector<engine::HostValue>& args) override {
        calls.push_back({cls, method, signature, args});
        engine::HostValue a = answer;
        char r = bridge::hostReturnKind(signature);
        a.type = r == 'Z'   ? engine::HostValue::Type::Bool
                 : r == 'F' ? engine::HostValue::Type::Float
                            : engine::HostValue::Type::Void;
        return a;
    }
    std::vector<Call> calls;
    engine::HostValue answer = engine::HostValue::ofBool(true);
};

// The online services' side of the record callbacks, as seen by a test.
class RecordCallbacks : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        bridge::RecordHooks h;
        h.LBSaveUserFirstTime = [this] { firstTimeSaves++; };
        h.LBUpdateUser = [this](const std::string& user, const std::vector<std::string>& f,
                                const std::vector<std::string>& v) {
            userUpdates.push_back(user + ":" + f.at(0) + "=" + v.at(0));
        };
        h.setDefaultTRMData = [this] { busyDuringTournamentSetUp = isUserMAPUpdating; };
        h.LBChatShort = [this](const ChatLines& lines) { chatHandedOn.push_back(lines); };
        bridge::recordHooks() = h;
    }

    int firstTimeSaves = 0;
    std::vector<std::string> userUpdates;
    bool busyDuringTournamentSetUp = false;
    std::vector<ChatLines> chatHandedOn;
};

}  // namespace bridgetest

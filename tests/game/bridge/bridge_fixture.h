#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// The engine booted headless with the sandbox host installed and the
// bridge's state back at its start values.
class BridgeTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        engine::GameThreadQueue::get().drain();
        engine::clearLogRing();
        resetState();
        sandbox = std::make_shared<bridge::SandboxHost>();
        engine::HostCalls::install(sandbox);
    }

    void TearDown() override {
        engine::GameThreadQueue::get().drain();
        engine::HostCalls::install(nullptr);
        bridge::resetRecordHooks();
        resetState();
        HarnessTest::TearDown();
    }

    static void resetState() {
        IsSignInRunning = isSignInSetupDone = IsUpdateCompulsary = IsFullAdDisplayed = false;
        isMAPValueChange = IsLbDataFirstTimeFromListener = isDownloadStart = isDownloadCancel =
            false;
        DW_Percentage = 0;
        CurrentVersion.clear();
        isSignIn = isSignIn_OutCalled = isDataSyncFirstTime = IsSubscriptionActive = false;
        BannerAdDisplay = isUserMAPUpdating = isTeamMAPUpdating = false;
        FullAdShowCount = 5;
        UserID.clear();
        LBUserID.clear();
        SignedInAccountName.clear();
        FirstName.clear();
        LastName.clear();
        UserEmail.clear();
        UserCountry.clear();
        InAppIDList.clear();
        InAppPriceList.clear();
        FBUserDetails.clear();
        LBUserDetailsNew.clear();
        LBTeamDetailsNew.clear();
        LBTChatDetailsNew.clear();
        LBTChatHeartRequest.clear();
        bridge::clearRewardRequest();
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

}  // namespace bridgetest

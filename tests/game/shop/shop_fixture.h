#pragma once

#include <memory>

#include "bridge/in_app_products.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "engine/host_calls.h"
#include "game/popups/popups_fixture.h"
#include "sandbox/sandbox_host.h"

namespace shoptest {

// The hub's set-up with the sandbox store answering purchases and videos.
class ShopTest : public popupstest::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        sandbox = std::make_shared<bridge::SandboxHost>();
        engine::HostCalls::install(sandbox);
        InAppIDList.clear();
        InAppPriceList.clear();
        // The quantity a host writes before it reports a purchase, for the
        // cases that set a purchase flag themselves.
        store::setInt(keys::kInAppQuantity, 1);
    }
    void TearDown() override {
        // A purchase report on the host's thread uses the store, which closes.
        sandbox->finishWork();
        engine::GameThreadQueue::get().drain();
        InAppIDList.clear();
        InAppPriceList.clear();
        PopupsTest::TearDown();
    }
    // Lets the sandbox deliver what is due, one frame at a time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            sandbox->tick(kFrame);
            step(1);
        }
    }
    static std::string flag(const char* suffix) { return bridge::purchaseFlag(suffix); }

    std::shared_ptr<bridge::SandboxHost> sandbox;
};

}  // namespace shoptest

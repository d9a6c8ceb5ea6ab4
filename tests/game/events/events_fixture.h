#pragma once

#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"
#include "events/event_registry.h"
#include "game/hub/hub_fixture.h"
#include "level/results/result_hooks.h"

namespace eventstest {

// The hub's test set-up with the events installed and the target tables as
// start-up leaves them.
class EventsTest : public hubtest::HubTest {
protected:
    void TearDown() override {
        resetResultHooks();
        events::resetEventOpeners();
        DBTargetScore.clear();
        SDishTotalIngredient.clear();
        BPEventFlowerTarget.clear();
        HubTest::TearDown();
    }
    // Unlocks the play order up to the truck, which becomes the newest.
    static void reachTruck(int truck) {
        for (int t : TruckSequence) {
            setTruckStatus(t, 1);
            if (t == truck) break;
        }
    }
    void advance(int64_t seconds) { clock().advance(seconds); }
};

}  // namespace eventstest

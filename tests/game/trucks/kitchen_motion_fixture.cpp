/*
 * Judges a running kitchen's picture and motion faults and turns them into test failures.
 * watchMotions must succeed first, since it builds the watcher that judge and finish use. Each
 * judge call looks at the running scene as it stands and empties the watcher's findings, and
 * finish then settles the pending list after the last of them.
 */
#include "game/trucks/kitchen_motion_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/popup_base.h"
#include "engine/director.h"
#include "engine/node_query.h"
#include "screen_check/game_screen_options.h"

namespace trucktest {

namespace {

// Every place on the stage, an anchor parked off the screen too.
screen_check::ScreenCheckOptions anyPlace() {
    screen_check::ScreenCheckOptions options;
    options.screen = engine::Rect();
    return options;
}

}  // namespace

void KitchenMotionTest::watchMotions(const std::string& run, const std::string& truckName) {
    // The table is loaded first because the watcher is built from it; a failed load returns before
    // the steps that need it.
    ASSERT_TRUE(pictures.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv"));
    motions.emplace(pictures);
    ASSERT_TRUE(motions->loadExceptions(std::string(TEST_DATA_DIR) + "/motion_exceptions.txt"));
    // The pending list is read for one run and truck, joined as "run/truck".
    ASSERT_TRUE(motions->loadPending(std::string(TEST_DATA_DIR) + "/motion_pending.txt",
                                     run + "/" + truckName));
#ifdef GAME_SCREEN_BOXES
    motions->drawWith(&boxes);
#endif
    motions->frontWith(takesEveryTouch);
    // The parts laid on the kitchen's dishes are judged as they land.
    motions->dishesWith(isKitchenDish);
}

void KitchenMotionTest::judge(const std::string& when) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    // `seen` remembers each fault's text, so a fault that lasts over many calls fails the test
    // once, under the first `when`.
    for (const std::string& fault :
         screen_check::checkClearMotion(screen_check::ScreenView(scene, pictures, anyPlace())))
        if (seen.insert(fault).second) ADD_FAILURE() << when << ": " << fault;
    if (wholeCheck) {
        // The check the driver runs before each touch, pieces in flight left out.
        const screen_check::ScreenCheckOptions options = screen_check::gameScreenOptions(
            screen_check::ScreenCheckOptions{}.screen, false, false);
        // Comes before take below, so what it finds can be reported in this same call.
        motions->judgeDishes();
        const screen_check::ScreenView view(scene, pictures, options);
        for (const screen_check::NamedCheck& check : screen_check::checksFor(options))
            if (check.check != screen_check::checkClearMotion)  // judged above, the stage whole
                for (const std::string& fault : check.check(view))
                    motions->report(check.rule, fault);
    }
    for (const std::string& fault : motions->take())
        ADD_FAILURE() << when << ": " << fault
                      << " (mend it, or list it in tests/data/motion_exceptions.txt with its "
                         "reason, or in tests/data/motion_pending.txt with the fix due)";
    // Known faults are only printed; they do not fail the test.
    for (const std::string& fault : motions->takeKnown())
        std::cout << "a known fault (motion_pending.txt): " << fault << "\n";
}

void KitchenMotionTest::finish() {
    // A pending line that no longer matches a fault fails, so the list cannot keep stale entries.
    for (const std::string& line : motions->pendingUnmet())
        ADD_FAILURE() << "listed in tests/data/motion_pending.txt but no longer met (remove "
                         "the line): "
                      << line;
    // An unset or empty variable writes nothing. The file is opened to append, so several runs can
    // gather their lines in one place.
    if (const char* found = std::getenv("GAME_MOTION_FOUND"); found && *found) {
        std::ofstream add(found, std::ios::app);
        for (const std::string& line : motions->pendingLines()) add << line << "\n";
    }
}

// The result holds references, so the nodes stay alive while the caller steps the scene, even if
// the kitchen drops them.
std::vector<engine::RefPtr<engine::Node>> KitchenMotionTest::stations() const {
    std::vector<engine::RefPtr<engine::Node>> out;
    for (engine::Node* n : findAll("name=kitchen")) {
        std::vector<engine::Node*> todo{n};
        while (!todo.empty()) {
            engine::Node* m = todo.back();
            todo.pop_back();
            // Skipping a hidden node before its children are queued drops its whole subtree.
            if (!m->isVisible()) continue;
            // Children are queued even under a tap target, so targets nested in one another are
            // all listed. The last child is taken first, so the order is not the drawing order.
            todo.insert(todo.end(), m->getChildren().begin(), m->getChildren().end());
            const screen_check::PictureInfo* info = pictures.find(m->getDisplayFrameName());
            if (info && info->tapTarget) out.push_back(m);
        }
    }
    return out;
}

}  // namespace trucktest

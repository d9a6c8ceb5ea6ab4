// Every dish family of every built truck, drawn as the screen shows it: each
// part laid on a dish is seen as it lands (its own box changes, whatever was
// laid before) in every order the kitchen's stations allow, and every part of
// a finished dish stays seen (most of what it shows alone still shows). A
// family that fails today is listed in tests/data/plate_parts_hidden.txt
// with its reason; a listed family that passes fails, so the list stays true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/node_query.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "startup/default_configuration.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/topping_rules.h"
#ifdef GAME_SCREEN_BOXES
#include "screen_boxes.h"
#endif

namespace {

// A part lands seen when its box changes by this share of what it shows laid
// alone on the empty dish, and stays seen when hiding it from the finished
// dish changes that share again: most of it uncovered.
constexpr float kSeenShare = 0.5f;

// The listed families of a truck: "NUMBER<TAB>PICTURE<TAB>REASON" a line.
std::map<std::string, std::string> listedFamilies(int truck) {
    std::map<std::string, std::string> out;
    std::ifstream in(std::string(TEST_DATA_DIR) + "/plate_parts_hidden.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string number, picture, reason;
        std::getline(row, number, '\t');
        std::getline(row, picture, '\t');
        std::getline(row, reason);
        if (number == std::to_string(truck)) out[picture] = reason;
    }
    return out;
}

std::vector<engine::Node*> piecesOf(MSSprite* dish, int tag) {
    std::vector<engine::Node*> out;
    for (engine::Node* child : dish->getChildren())
        if (child->getTag() == tag && dynamic_cast<MSSprite*>(child)) out.push_back(child);
    return out;
}

class PlatePartsSeen : public trucktest::KitchenTest,
                       public ::testing::WithParamInterface<BuiltTruck> {
protected:
#ifdef GAME_SCREEN_BOXES
    // The boxes as drawn now.
    std::vector<screen_check::BoxPixels> drawn(const std::vector<engine::Rect>& boxes) {
        std::vector<screen_check::BoxPixels> out;
        EXPECT_TRUE(drawer.draw(boxes, out));
        out.resize(boxes.size());
        return out;
    }

    // Whether a station that lays `part` on `dish` takes it as the dish
    // stands; true where no station names the part (it goes on any time).
    bool stationTakes(MSSprite* dish, int part, const std::set<int>& family) const {
        bool named = false;
        for (const Station& s : layer->getStations().all()) {
            const auto& t = s.output.targets;
            const bool onDish = std::find(t.begin(), t.end(), dish) != t.end();
            const int gives = s.output.topping ? s.output.topping->part : s.output.part;
            if (!onDish || gives != part) continue;
            named = true;
            if (s.output.topping) {
                if (s.output.topping->accepts(dish)) return true;
            } else if (!s.output.needsOnDish.empty()) {
                if (std::all_of(s.output.needsOnDish.begin(), s.output.needsOnDish.end(),
                                [dish](int tag) { return hasPart(dish, tag); }))
                    return true;
            } else if (s.role == StationRole::Topping ||
                       std::none_of(family.begin(), family.end(),
                                    [dish](int tag) { return hasPart(dish, tag); })) {
                return true;  // a cooker or machine fills an empty dish
            }
        }
        return !named;
    }

    // What fails on the family of `dish`, one line each; empty: all seen.
    std::vector<std::string> faultsOf(MSSprite* dish, const std::vector<RecipeRule>& rules) {
        std::set<std::vector<int>> sets;
        std::set<int> family;
        for (const RecipeRule& r : rules) {
            std::vector<int> need = r.need;
            std::sort(need.begin(), need.end());
            need.erase(std::unique(need.begin(), need.end()), need.end());
            if (!need.empty()) sets.insert(need);
            family.insert(need.begin(), need.end());
        }
        // A part drawn by the dish's own picture (a glass that fills) lays no
        // piece of its own and is judged with the dish, not here.
        std::vector<int> tags;
        for (int tag : family)
            if (!piecesOf(dish, tag).empty()) tags.push_back(tag);
        auto judged = [&](int tag) { return std::count(tags.begin(), tags.end(), tag) > 0; };
        std::vector<engine::Rect> boxes;
        auto lay = [&](int tag) {
            addPart(dish, tag);
            dish->setVisible(true);
        };
        auto empty = [&] {
            layer->resetItem(dish);
            dish->setVisible(true);
        };
        // Each part's box: where its pieces stand once laid.
        empty();
        for (int tag : tags) {
            lay(tag);
            engine::Rect box;
            bool any = false;
            for (engine::Node* p : piecesOf(dish, tag)) {
                const engine::Rect b = engine::worldBoundingBox(p);
                box = any ? box.unionWithRect(b) : b;
                any = true;
            }
            boxes.push_back(box);
        }
        std::map<int, std::size_t> boxAt;
        for (std::size_t k = 0; k < tags.size(); ++k) boxAt[tags[k]] = k;
        auto boxOf = [&](int tag) { return boxAt.at(tag); };
        std::vector<std::string> faults;
        // What each part shows alone on the empty dish.
        empty();
        const auto bare = drawn(boxes);
        std::map<int, int> alone;
        for (int tag : tags) {
            empty();
            lay(tag);
            const std::size_t k = boxOf(tag);
            alone[tag] = screen_check::pixelsChanged(bare[k], drawn(boxes)[k]);
            const engine::Rect& b = boxes[k];
            if (alone[tag] > 0 &&
                !screen_check::changeSeen(alone[tag], b.size.width * b.size.height))
                faults.push_back("part " + std::to_string(tag) + " shows " +
                                 std::to_string(alone[tag]) + " pixels on the empty dish");
        }
        // Pieces that show only as their machine fades or grows them in (a
        // glass's drink) are that motion's to show, which the motion check
        // judges.
        std::erase_if(tags, [&](int tag) { return alone[tag] == 0; });
        std::set<std::string> met;
        for (const std::vector<int>& set : sets) {
            std::vector<int> order = set;
            do {
                empty();
                auto before = drawn(boxes);
                std::string way;
                for (int tag : order) {
                    if (!stationTakes(dish, tag, family)) break;
                    lay(tag);
                    way += (way.empty() ? "" : " ") + std::to_string(tag);
                    if (!judged(tag)) {
                        before = drawn(boxes);
                        continue;
                    }
                    const auto after = drawn(boxes);
                    const std::size_t k = boxOf(tag);
                    const int changed = screen_check::pixelsChanged(before[k], after[k]);
                    if (changed < kSeenShare * alone[tag] &&
                        met.insert("lands " + std::to_string(tag)).second)
                        faults.push_back("part " + std::to_string(tag) + " laid in the order " +
                                         way + " changes " + std::to_string(changed) + " of its " +
                                         std::to_string(alone[tag]) + " pixels");
                    before = after;
                }
            } while (std::next_permutation(order.begin(), order.end()));
            // The finished dish: each part, hidden, takes most of itself away.
            empty();
            for (int tag : set) lay(tag);
            const auto whole = drawn(boxes);
            for (int tag : order) {
                if (!judged(tag)) continue;
                for (engine::Node* p : piecesOf(dish, tag)) p->setVisible(false);
                const std::size_t k = boxOf(tag);
                const int shows = screen_check::pixelsChanged(whole[k], drawn(boxes)[k]);
                for (engine::Node* p : piecesOf(dish, tag)) p->setVisible(true);
                if (shows < kSeenShare * alone[tag] &&
                    met.insert("stays " + std::to_string(tag)).second) {
                    std::string with;
                    for (int other : set) with += " " + std::to_string(other);
                    faults.push_back("part " + std::to_string(tag) + " on the dish of" + with +
                                     " shows " + std::to_string(shows) + " of its " +
                                     std::to_string(alone[tag]) + " pixels");
                }
            }
        }
        empty();
        return faults;
    }

    host::ScreenBoxes drawer;
#endif
};

TEST_P(PlatePartsSeen, EveryPartLandsSeenAndStaysSeen) {
#ifndef GAME_SCREEN_BOXES
    GTEST_SKIP() << "the desktop host's drawer is not built";
#else
    loadCommonSheets();
    bootTruck(GetParam().number);
    enterLastLevelOwningEverything(1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    std::map<std::string, std::string> listed = listedFamilies(truck);
    std::set<std::string> families;
    for (const Station& s : layer->getStations().all()) {
        if (s.role != StationRole::Dish || !s.dish.rules) continue;
        MSSprite* dish = nullptr;
        for (MSSprite* slot : s.slots)
            if (slot && inPlay(s, slot)) {
                dish = slot;
                break;
            }
        if (!dish) continue;
        const std::string family = dish->getDisplayFrameName();
        if (!families.insert(family).second) continue;
        const std::vector<std::string> faults = faultsOf(dish, *s.dish.rules);
        std::string said;
        for (const std::string& f : faults) said += "\n  " + f;
        const auto known = listed.find(family);
        if (known == listed.end()) {
            EXPECT_TRUE(faults.empty())
                << "truck " << truck << ", " << family << ":" << said
                << "\n(mend it, or list it in tests/data/plate_parts_hidden.txt with its reason)";
        } else {
            EXPECT_FALSE(faults.empty())
                << "truck " << truck << ", " << family
                << " is listed in plate_parts_hidden.txt but every part shows: drop its line";
            if (!faults.empty())
                std::printf("[plate parts] known: truck %d %s (%s)%s\n", truck, family.c_str(),
                            known->second.c_str(), said.c_str());
            listed.erase(known);
        }
    }
    for (const auto& [family, reason] : listed)
        ADD_FAILURE() << "plate_parts_hidden.txt lists truck " << truck << " " << family
                      << ", which its kitchen does not build as a dish";
#endif
}

INSTANTIATE_TEST_SUITE_P(Trucks, PlatePartsSeen, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace

// Every built truck's kitchen, with all its stations built, preloads only
// sounds and pictures the asset catalog holds, each in one row of its kind: a
// name it lacks would load nothing at the level's start and fall to the
// first play or show, and a name listed twice would be two assets where the
// kitchen asks for one. The sounds played but not listed load on their
// first play (their rows in tests/data/asset_exceptions.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"

namespace {

// The catalog's rows by name: the kind of each row that bears it.
using CatalogKinds = std::map<std::string, std::vector<std::string>>;

const CatalogKinds& catalogKinds() {
    static const CatalogKinds kinds = [] {
        CatalogKinds out;
        std::ifstream in(TEST_DATA_DIR "/../../assets/catalog.tsv");
        EXPECT_TRUE(in) << "no asset catalog beside the test data";
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream cols(line);
            std::string name, kind;
            std::getline(cols, name, '\t');
            std::getline(cols, kind, '\t');
            out[name].push_back(kind);
        }
        return out;
    }();
    return kinds;
}

// How many rows of the kinds given bear `name`, and how many rows at all.
struct RowsOf {
    int ofKind = 0;
    int all = 0;
};

RowsOf rowsOf(const std::string& name, const std::vector<std::string>& kinds) {
    RowsOf rows;
    const auto it = catalogKinds().find(name);
    if (it == catalogKinds().end()) return rows;
    for (const std::string& kind : it->second) {
        ++rows.all;
        for (const std::string& k : kinds) rows.ofKind += kind == k;
    }
    return rows;
}

class PreloadListTest : public trucktest::KitchenTest,
                        public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void expectOneRowEach(const std::vector<std::string>& names,
                          const std::vector<std::string>& kinds, const char* what) {
        for (const std::string& name : names) {
            const RowsOf rows = rowsOf(name, kinds);
            EXPECT_EQ(rows.ofKind, 1)
                << what << " '" << name << "' is in " << rows.ofKind << " catalog rows of its kind";
            EXPECT_EQ(rows.all, rows.ofKind) << what << " '" << name << "' is also another kind";
        }
    }
};

TEST_P(PreloadListTest, EveryPreloadedSoundAndPictureIsOneCatalogRow) {
    bootTruck(GetParam().number);
    enterLastLevelOwningEverything(2);
    ASSERT_NE(startKitchen(), nullptr);
    expectOneRowEach(layer->truckSounds(), {"sound"}, "sound");
    expectOneRowEach(layer->truckTextures(), {"png", "frame"}, "picture");
}

INSTANTIATE_TEST_SUITE_P(Trucks, PreloadListTest, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace

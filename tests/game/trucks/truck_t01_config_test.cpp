// The donut truck's configuration against an independent copy of its level
// tables (tests/data/t01_donut_levels.txt), plus the facts its callers rely
// on: fixed global levels 1 to 10 and being the fallback of the dispatch.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "game/core/core_fixture.h"
#include "trucks/t01_donut/t1_cfg.h"
#include "trucks/t01_donut/t1_register.h"

namespace {

std::vector<int> csv(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) out.push_back(std::stoi(part));
    return out;
}

// The level data file as rows of words, by their first word; "full" rows keep
// the rest of the line as one word.
using Rows = std::vector<std::vector<std::string>>;
std::map<std::string, Rows> loadDesign() {
    std::map<std::string, Rows> rows;
    std::ifstream file(std::string(TEST_DATA_DIR) + "/t01_donut_levels.txt");
    EXPECT_TRUE(file.good());
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::vector<std::string> words;
        std::string w;
        in >> w;
        const std::string kind = w;
        if (kind == "full") {
            std::string level, tier, rest;
            in >> level >> tier;
            std::getline(in, rest);
            words = {level, tier, rest.substr(rest.find_first_not_of(' '))};
        } else {
            while (in >> w) words.push_back(w);
        }
        rows[kind].push_back(words);
    }
    return rows;
}

std::string ordersText() {
    std::string got;
    for (int i = 0; i < 50 && !CustOrder[i].empty(); ++i) {
        if (i) got += "; ";
        for (std::size_t k = 0; k < CustOrder[i].size(); ++k)
            got += (k ? "+" : "") + std::to_string(CustOrder[i][k]);
    }
    return got;
}

class DonutConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerDonutTruck();
        cfg = T1_Cfg::getInstance();
        cfg->Init();
        for (const auto& r : design["unlock"]) unlock[std::stoi(r[0])] = std::stoi(r[1]);
    }
    T1_Cfg* cfg = nullptr;
    std::map<std::string, Rows> design = loadDesign();
    std::map<int, int> unlock;
};

TEST_F(DonutConfigTest, EveryGoalRowMatchesTheDesign) {
    ASSERT_EQ(design["goals"].size(), 30u);
    for (const auto& g : design["goals"]) {
        const int level = std::stoi(g[0]), tier = std::stoi(g[1]);
        SCOPED_TRACE(testing::Message() << "level " << level << " tier " << tier);
        cfg->setLevelTarget(level, tier);
        EXPECT_EQ(LevelGoalType, csv(g[2]));
        EXPECT_EQ(LevelGoalValue, csv(g[3]));
        EXPECT_EQ(Multiplier, std::stoi(g[4]));
        EXPECT_EQ(ICustSpawn, std::stoi(g[5]));
        EXPECT_FLOAT_EQ(CustWaitTime, std::stof(g[6]));
        EXPECT_FLOAT_EQ(NextCustTime, std::stof(g[7]));
        EXPECT_FLOAT_EQ(FCustSpawn, std::stof(g[8]));
        EXPECT_FLOAT_EQ(TimeVariation, std::stof(g[9]));
        EXPECT_EQ(Multiplier, LevelGoalType[0] == 1 ? 0 : 10);
        // Nobody ever leaves this truck, so "lose no customer" would be free.
        for (int code : LevelGoalType) EXPECT_NE(code, 3);
    }
}

TEST_F(DonutConfigTest, EveryOrderListHonoursItsShape) {
    ASSERT_EQ(design["shape"].size(), 30u);
    std::set<int> taught;
    for (const auto& r : design["taught"]) taught.insert(std::stoi(r[0]));
    for (const auto& s : design["shape"]) {
        const int level = std::stoi(s[0]), tier = std::stoi(s[1]);
        SCOPED_TRACE(testing::Message() << "level " << level << " tier " << tier);
        cfg->generateOrders(level, tier);
        int customers = 0, dishes = 0;
        int split[4] = {};
        std::set<int> seen;
        for (int i = 0; i < 50; ++i) {
            const auto& order = CustOrder[i];
            if (order.empty()) {
                EXPECT_GE(i, std::stoi(s[2])) << "a gap in the script";
                continue;
            }
            ++customers;
            dishes += int(order.size());
            ASSERT_LE(order.size(), 3u);
            ++split[order.size()];
            for (int r : order) {
                seen.insert(r);
                ASSERT_TRUE(unlock.count(r)) << r;
                EXPECT_GE(level, unlock.at(r)) << r << " ordered before it unlocks";
            }
        }
        EXPECT_EQ(customers, std::stoi(s[2]));
        EXPECT_EQ(split[1], std::stoi(s[3]));
        EXPECT_EQ(split[2], std::stoi(s[4]));
        EXPECT_EQ(split[3], std::stoi(s[5]));
        EXPECT_EQ(dishes, std::stoi(s[6]));
        const std::vector<int> set = csv(s[7]);
        EXPECT_EQ(seen, std::set<int>(set.begin(), set.end()));
        for (int r : taught)
            if (tier == 1 && unlock.at(r) == level)
                EXPECT_EQ(CustOrder[0], std::vector<int>{r}) << "its tutorial seats that customer";

        cfg->setLevelTarget(level, tier);
        ASSERT_GE(LevelGoalValue.size(), 2u);
        EXPECT_EQ(LevelGoalValue[1], customers);
        if (LevelGoalType[0] == 6) EXPECT_LE(LevelGoalValue[0], dishes);
        if (LevelGoalType[0] == 5) EXPECT_LE(LevelGoalValue[0], customers);
    }
}

TEST_F(DonutConfigTest, RowsGivenInFullAreKept) {
    for (const auto& f : design["full"]) {
        SCOPED_TRACE(f[2]);
        cfg->generateOrders(std::stoi(f[0]), std::stoi(f[1]));
        EXPECT_EQ(ordersText(), f[2]);
    }
}

TEST_F(DonutConfigTest, OutsideItsTenLevelsNothingIsScripted) {
    struct Case {
        int level, tier;
    };
    for (Case c : {Case{0, 1}, Case{11, 1}, Case{1, 0}, Case{1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.tier);
        cfg->generateOrders(1, 1);
        cfg->generateOrders(c.level, c.tier);
        cfg->setLevelTarget(c.level, c.tier);
        for (const auto& order : CustOrder) EXPECT_TRUE(order.empty());
        EXPECT_TRUE(LevelGoalType.empty());
        EXPECT_TRUE(LevelGoalValue.empty());
        EXPECT_EQ(Multiplier, 0);
    }
}

TEST_F(DonutConfigTest, PerLevelTablesThroughTheDispatch) {
    std::map<std::string, std::vector<int>> perLevel;
    for (const char* kind : {"keys", "extra", "hard", "stations"})
        for (const std::string& v : design[kind].at(0)) perLevel[kind].push_back(std::stoi(v));
    for (int n = 0; n <= 11; ++n) {
        const bool in = n >= 1 && n <= 10;
        EXPECT_EQ(CMNGetKeyIndex(n, 1), in ? perLevel["keys"][n - 1] : 0) << n;
        EXPECT_EQ(CMNGetHardLevelIndex(n, 1), 0) << n;
        EXPECT_EQ(cfg->ExtraShiftIndex(n), 0) << n;
        if (in) EXPECT_EQ(perLevel["extra"][n - 1] + perLevel["hard"][n - 1], 0);
    }
    EXPECT_EQ(CMNGetKeyStations(1), perLevel["stations"]);
    EXPECT_EQ(CMNGetKeyStations(1), (std::vector<int>{3, 10}));
}

TEST_F(DonutConfigTest, RecordsNamesPicturesAndIngredients) {
    RunningTruck = 1;
    setReachLevel(1, 10);
    CMNCfgOnLevelScreen(1, false);
    EXPECT_EQ(cfg->getItemDetails(3).name, "Dough");
    for (int above : {9, 12, 19}) EXPECT_EQ(cfg->getItemDetails(above).name, "Donut Fryer");

    struct Name {
        int id;
        const char* want;
    };
    for (Name n :
         {Name{0, "Donut Fryer"}, Name{8, "Cherry"}, Name{501, "Plain Donut"},
          Name{506, "Cherry Donut"}, Name{9, "Item"}, Name{500, "Item"}, Name{507, "Item"}})
        EXPECT_EQ(cfg->getItemName(n.id), n.want) << n.id;

    struct Picture {
        int id, kind;
        const char* want;
    };
    for (Picture p :
         {Picture{0, 0, "T1DN_M_DonutFryer.png"}, Picture{501, 0, "T1DN_R_Donut.png"},
          Picture{501, 2, "T1DN_RB_Donut.png"}, Picture{506, 2, "T1DN_RB_CherryDonut.png"},
          Picture{0, 2, ""}, Picture{9, 0, ""}, Picture{507, 2, ""}})
        EXPECT_EQ(cfg->getImageNameT(p.id, p.kind), p.want) << p.id << " kind " << p.kind;

    struct Ingredients {
        int recipe;
        bool withBase;
        std::vector<int> want;
    };
    for (const Ingredients& c :
         {Ingredients{506, true, {3, 1, 4, 5, 8}}, Ingredients{506, false, {3, 4, 5, 8}},
          Ingredients{501, true, {3, 1}}, Ingredients{502, true, {6}},
          Ingredients{505, true, {6, 7}}, Ingredients{507, true, {}}})
        EXPECT_EQ(cfg->getIngredients(c.recipe, c.withBase), c.want) << c.recipe;
    EXPECT_EQ(getActivityCoin(501), 5);
    EXPECT_EQ(getActivityCoin(506), 13);
}

TEST_F(DonutConfigTest, UnknownTrucksFallBackToTheDonutTruck) {
    RunningTruck = 1;
    setReachLevel(1, 10);
    CMNCfgOnLevelScreen(1, false);
    for (int truck : {0, 36, 99}) {
        SCOPED_TRACE(truck);
        EXPECT_EQ(CMNGetItemDetails(3, truck).name, "Dough");
        EXPECT_EQ(CMNGetItemDetails(12, truck).name, "Donut Fryer");
        EXPECT_EQ(CMNGetKeyStations(truck), (std::vector<int>{3, 10}));
        EXPECT_EQ(CMNGetKeyIndex(3, truck), 1);
    }
    RunningTruck = 0;
    WhichLevel = 2;
    WhichSubLevel = 1;
    OrderGenerate(0);
    cfg->generateOrders(2, 1);
    const std::string want = ordersText();
    OrderGenerate(0);
    EXPECT_EQ(ordersText(), want);
    EXPECT_FALSE(want.empty());
}

TEST_F(DonutConfigTest, SeedingUnlockingAndRanges) {
    RunningTruck = 1;
    setReachLevel(1, 1);
    cfg->CMNCfgOnLevelScreenT();
    EXPECT_EQ(ItemStart, 0);
    EXPECT_EQ(ItemEnd, 8);
    EXPECT_EQ(RecipeStart, 501);
    EXPECT_EQ(RecipeEnd, 506);
    // A new player owns the first level's kitchen and nothing else.
    for (int id : {0, 1, 3, 501}) EXPECT_EQ(getItemLevel(1, id), 1) << id;
    for (int id : {2, 4, 5, 6, 7, 8, 502, 503, 504, 505, 506})
        EXPECT_EQ(getItemLevel(1, id), -1) << id;
    EXPECT_EQ(getTruckLevels(1), 10);

    setReachLevel(1, 5);
    setItemLevel(1, 0, 2);
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 501, 502, 503, 504})
        EXPECT_GE(getItemLevel(1, id), 1) << id;
    for (int id : {7, 8, 505, 506}) EXPECT_EQ(getItemLevel(1, id), -1) << id;
    EXPECT_EQ(getItemLevel(1, 0), 2) << "an upgrade is kept";

    // A second seeding writes nothing: upgrades and scores stay.
    store::setInt("HUDTruckScore_1_3", 77);
    cfg->setCommonConfig();
    EXPECT_EQ(getItemLevel(1, 0), 2);
    EXPECT_EQ(store::getInt("HUDTruckScore_1_3"), 77);
}

}  // namespace

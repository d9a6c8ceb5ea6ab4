// The noodles truck's configuration against an independent copy of its level
// tables (tests/data/t02_noodles_levels.txt), plus its item rules.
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
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_register.h"

namespace {

std::vector<int> ints(const std::string& csv) {
    std::vector<int> out;
    std::stringstream in(csv);
    for (std::string part; std::getline(in, part, ',');) out.push_back(std::stoi(part));
    return out;
}

struct Design {
    struct Goals {
        std::vector<int> codes, values;
        int multiplier, icust;
        float wait, next, first, variation;
    };
    struct Shape {
        int customers, one, two, three, dishes;
        std::set<int> recipes;
    };
    std::map<std::pair<int, int>, Goals> goals;
    std::map<std::pair<int, int>, Shape> shapes;
    std::map<std::pair<int, int>, std::string> full;
    std::map<std::string, std::vector<int>> perLevel;
    std::map<int, int> unlock;
    std::vector<int> taught;

    static Design load() {
        Design d;
        std::ifstream file(std::string(TEST_DATA_DIR) + "/t02_noodles_levels.txt");
        EXPECT_TRUE(file.good());
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream in(line);
            std::string kind;
            in >> kind;
            if (kind == "goals") {
                int level, tier;
                std::string codes, values;
                Goals g;
                in >> level >> tier >> codes >> values >> g.multiplier >> g.icust >> g.wait >>
                    g.next >> g.first >> g.variation;
                g.codes = ints(codes);
                g.values = ints(values);
                d.goals[{level, tier}] = g;
            } else if (kind == "shape") {
                int level, tier;
                std::string recipes;
                Shape s;
                in >> level >> tier >> s.customers >> s.one >> s.two >> s.three >> s.dishes >>
                    recipes;
                for (int r : ints(recipes)) s.recipes.insert(r);
                d.shapes[{level, tier}] = s;
            } else if (kind == "full") {
                int level, tier;
                in >> level >> tier;
                std::string rest;
                std::getline(in, rest);
                d.full[{level, tier}] = rest.substr(rest.find_first_not_of(' '));
            } else if (kind == "unlock") {
                int recipe, level;
                in >> recipe >> level;
                d.unlock[recipe] = level;
            } else if (kind == "taught") {
                int recipe;
                in >> recipe;
                d.taught.push_back(recipe);
            } else {
                for (int v; in >> v;) d.perLevel[kind].push_back(v);
            }
        }
        return d;
    }
};

class NoodlesConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        registerNoodlesTruck();
        cfg = T2_Cfg::getInstance();
        cfg->Init();
    }
    T2_Cfg* cfg = nullptr;
    Design design = Design::load();
};

TEST_F(NoodlesConfigTest, EveryGoalRowMatchesTheDesign) {
    ASSERT_EQ(design.goals.size(), 60u);
    for (const auto& [key, g] : design.goals) {
        SCOPED_TRACE(testing::Message() << "level " << key.first << " tier " << key.second);
        cfg->setLevelTarget(key.first, key.second);
        EXPECT_EQ(LevelGoalType, g.codes);
        EXPECT_EQ(LevelGoalValue, g.values);
        EXPECT_EQ(Multiplier, g.multiplier);
        EXPECT_EQ(ICustSpawn, g.icust);
        EXPECT_FLOAT_EQ(CustWaitTime, g.wait);
        EXPECT_FLOAT_EQ(NextCustTime, g.next);
        EXPECT_FLOAT_EQ(FCustSpawn, g.first);
        EXPECT_FLOAT_EQ(TimeVariation, g.variation);
        // Dish and like rows pay ten per unit; coin rows pay nothing extra.
        EXPECT_EQ(Multiplier, g.codes[0] == 1 ? 0 : 10);
    }
}

TEST_F(NoodlesConfigTest, EveryOrderListHonoursItsShape) {
    ASSERT_EQ(design.shapes.size(), 60u);
    for (const auto& [key, s] : design.shapes) {
        const auto [level, tier] = key;
        SCOPED_TRACE(testing::Message() << "level " << level << " tier " << tier);
        cfg->generateOrders(level, tier);
        int customers = 0, dishes = 0;
        int split[4] = {};
        std::set<int> seen;
        for (int i = 0; i < 50; ++i) {
            const auto& order = CustOrder[i];
            if (order.empty()) {
                EXPECT_GE(i, s.customers) << "a gap in the script";
                continue;
            }
            ++customers;
            dishes += int(order.size());
            ASSERT_LE(order.size(), 3u);
            ++split[order.size()];
            for (int r : order) {
                seen.insert(r);
                EXPECT_GE(level, design.unlock.at(r)) << r << " ordered before it unlocks";
            }
        }
        EXPECT_EQ(customers, s.customers);
        EXPECT_EQ(split[1], s.one);
        EXPECT_EQ(split[2], s.two);
        EXPECT_EQ(split[3], s.three);
        EXPECT_EQ(dishes, s.dishes);
        EXPECT_EQ(seen, s.recipes);
        for (int r : design.taught) {
            if (tier == 1 && design.unlock.at(r) == level) {
                EXPECT_EQ(CustOrder[0], std::vector<int>{r}) << "the tutorial needs it first";
            }
        }

        cfg->setLevelTarget(level, tier);
        ASSERT_EQ(LevelGoalValue.size(), 2u);
        EXPECT_EQ(LevelGoalValue[1], customers);
        if (LevelGoalType[0] == 6) {
            EXPECT_LE(LevelGoalValue[0], dishes);
        }
        if (LevelGoalType[0] == 5) {
            EXPECT_LE(LevelGoalValue[0], customers);
        }
    }
}

TEST_F(NoodlesConfigTest, RowsGivenInFullAreKept) {
    for (const auto& [key, text] : design.full) {
        SCOPED_TRACE(text);
        cfg->generateOrders(key.first, key.second);
        std::string got;
        for (int i = 0; i < 50 && !CustOrder[i].empty(); ++i) {
            if (i) got += "; ";
            for (std::size_t k = 0; k < CustOrder[i].size(); ++k)
                got += (k ? "+" : "") + std::to_string(CustOrder[i][k]);
        }
        EXPECT_EQ(got, text);
    }
}

TEST_F(NoodlesConfigTest, OutsideTheTablesNothingIsScripted) {
    cfg->generateOrders(11, 1);
    struct Case {
        int level, tier;
    };
    for (Case c : {Case{1, 1}, Case{31, 1}, Case{11, 0}, Case{11, 4}}) {
        CustWaitTime = 0;
        NextCustTime = -1;
        FCustSpawn = 7;
        cfg->generateOrders(c.level, c.tier);
        cfg->setLevelTarget(c.level, c.tier);
        for (const auto& order : CustOrder) EXPECT_TRUE(order.empty());
        EXPECT_TRUE(LevelGoalType.empty());
        EXPECT_TRUE(LevelGoalValue.empty());
        EXPECT_EQ(Multiplier, 0);
        EXPECT_FLOAT_EQ(CustWaitTime, 20);
        EXPECT_FLOAT_EQ(NextCustTime, 3);
        EXPECT_FLOAT_EQ(FCustSpawn, 7);
    }
}

TEST_F(NoodlesConfigTest, PerLevelTablesThroughTheDispatch) {
    for (int n = 0; n <= 21; ++n) {
        const bool in = n >= 1 && n <= 20;
        EXPECT_EQ(CMNGetKeyIndex(n, 2), in ? design.perLevel["keys"][n - 1] : 0) << n;
        EXPECT_EQ(CMNGetHardLevelIndex(n, 2), in ? design.perLevel["hard"][n - 1] : 0) << n;
        EXPECT_EQ(cfg->ExtraShiftIndex(n), in ? design.perLevel["extra"][n - 1] : 0) << n;
    }
    EXPECT_EQ(CMNGetKeyStations(2), design.perLevel["stations"]);
}

TEST_F(NoodlesConfigTest, IngredientsNamesAndIcons) {
    struct Case {
        int recipe;
        bool withBase;
        std::vector<int> want;
    };
    for (const Case& c : {Case{506, true, {9, 3, 5, 12, 13}}, Case{506, false, {9, 5, 12, 13}},
                          Case{501, true, {11}}, Case{502, true, {10, 4, 6}}, Case{508, false, {}}})
        EXPECT_EQ(cfg->getIngredients(c.recipe, c.withBase), c.want) << c.recipe;
    EXPECT_EQ(cfg->getItemName(15), "Item");
    EXPECT_EQ(cfg->getItemName(1), "Spaghetti Fryer");
    EXPECT_EQ(cfg->getItemName(506), "BeanBowl Combo");
    EXPECT_EQ(cfg->getImageNameT(15, 0), "");
    EXPECT_EQ(cfg->getImageNameT(3, 2), "T2ND_M_BreadPlate.png");
}

TEST_F(NoodlesConfigTest, SeedingUnlockingAndPrices) {
    RunningTruck = 2;
    setReachLevel(2, 1);  // truck 2 just opened
    CMNCfgOnLevelScreen(2, false);
    EXPECT_EQ(ItemEnd, 14);
    EXPECT_EQ(RecipeEnd, 507);
    EXPECT_EQ(getItemLevel(2, 0), 1);   // level 11 is reached
    EXPECT_EQ(getItemLevel(2, 1), -1);  // 12 is not

    setReachLevel(2, 4);  // global 14
    setItemLevel(2, 0, 2);
    cfg->everyInit();
    for (int id : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 501, 502, 504, 505})
        EXPECT_GE(getItemLevel(2, id), 1) << id;
    for (int id : {7, 8, 13, 14, 503, 506, 507}) EXPECT_EQ(getItemLevel(2, id), -1) << id;
    EXPECT_EQ(getItemLevel(2, 0), 2);

    // A second seeding writes nothing: upgrades and scores stay.
    store::setInt("HUDTruckScore_2_3", 77);
    cfg->setCommonConfig();
    EXPECT_EQ(getItemLevel(2, 0), 2);
    EXPECT_EQ(store::getInt("HUDTruckScore_2_3"), 77);

    for (int id : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 501, 502, 504, 505, 506})
        setItemLevel(2, id, 1);
    cfg->setItemConfig();
    EXPECT_EQ(getActivityCoin(504), 8);
    EXPECT_EQ(getActivityCoin(506), 12);
}

}  // namespace

// Every built truck's configuration against an independent copy of its level
// design, tests/data/tNN_<name>_levels.txt: goals and pacing, order shapes,
// rows given in full, per-level tables, unlocking by reach, seeding, and what
// lies outside the truck's levels. A truck's exceptions to the family's rules
// are lines of its data file, each with its reason; a truck's exceptions found
// after its copy was written stand in tests/data/design_exceptions.txt, as
// lines of the same kinds behind the truck's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "game/core/core_fixture.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/orders_text.h"
#include "game/trucks/running_truck.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/table_config.h"

namespace {

using trucktest::ordersText;

std::vector<int> csv(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) out.push_back(std::stoi(part));
    return out;
}

// The design file. Lines: "goals", "shape", "full" (the rest of the line is
// the customers), per-level lists ("keys", "extra",
// "hard", "stations"), "unlock", "taught", the rules inside one customer's list ("grouped": equal
// dishes stand together; "last RECIPE": it comes last in a list it shares;
// "first RECIPE": it comes first in a list it shares),
// and exceptions, each with its reason: "never-goal CODE REASON...",
// "multiplier GLOBAL TIER VALUE REASON..." (a row that pays otherwise than its
// main goal says), "customers GLOBAL TIER COUNT REASON..." (a count of
// customers who come that is not the script's length) and "early GLOBAL
// TIER RECIPE REASON..." (a dish a row orders before the level it unlocks)
// and "keeps-icust REASON..." (the level rows leave ICustSpawn as it was).
// "drink RECIPE" is a list rule too: in a list it shares with food it stands
// after all the food. "places RECIPE COUNT LEAD" is the mix of the scripts:
// the dish stands in about COUNT places of all rows (within 5 %), more than
// LEAD times as often as any other dish. Where the truck leaves the design,
// a mend says so, each with its reason: "mended GLOBAL TIER FIELD VALUE
// REASON..." (a goal row's field as the truck has it: codes, values,
// multiplier, icust, wait, next, first or variation) and "drops GLOBAL TIER
// RECIPE REASON..." (a dish the design's row orders that the truck's does
// not). The verifier prints every exception with its reason.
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
    std::map<int, std::string> neverGoal;     // goal code -> why the truck never sets it
    std::map<std::pair<int, int>, int> come;  // customers who come, where not the script's length
    std::map<std::pair<int, int>, int> multiplier;  // pay per unit, where not the main goal's
    std::set<std::tuple<int, int, int>> early;      // level, tier, recipe ordered before its unlock
    std::set<std::tuple<int, int, int>> drops;  // level, tier, recipe the truck's row leaves out
    std::map<std::pair<int, int>, std::map<std::string, std::string>> mended;  // field -> value
    struct Places {
        int count;
        float lead;
    };
    std::map<int, Places> places;  // recipe -> its places over all scripts
    bool grouped = false;
    bool keepsIcust = false;  // the level rows leave ICustSpawn as it was
    std::vector<int> last, first, drinks;
    // An exception line: its kind, level and tier (none for "never-goal"),
    // the number it names (count, multiplier, recipe or goal code), a mend's
    // field and value, and its reason.
    struct Exception {
        std::string kind, field, value, reason, line;
        int level = 0, tier = 0, number = 0;
        bool readable = true;
    };
    std::vector<Exception> exceptions;  // every exception line, as written
    std::vector<std::string> faults;

    // The goal row as the truck has it: the design's, with its mends.
    Goals mendedGoals(std::pair<int, int> key) const {
        Goals g = goals.at(key);
        const auto row = mended.find(key);
        if (row == mended.end()) return g;
        for (const auto& [field, value] : row->second) {
            if (field == "codes") g.codes = csv(value);
            if (field == "values") g.values = csv(value);
            if (field == "multiplier") g.multiplier = std::stoi(value);
            if (field == "icust") g.icust = std::stoi(value);
            if (field == "wait") g.wait = std::stof(value);
            if (field == "next") g.next = std::stof(value);
            if (field == "first") g.first = std::stof(value);
            if (field == "variation") g.variation = std::stof(value);
        }
        return g;
    }

    // What one customer's list breaks of the list rules ("" nothing).
    std::string listFault(const std::vector<int>& order) const {
        std::ostringstream out;
        for (std::size_t i = 0; grouped && i < order.size(); ++i)
            for (std::size_t j = i + 2; j < order.size(); ++j)
                if (order[j] == order[i] && order[j - 1] != order[i])
                    out << "the " << order[i] << "s do not stand together; ";
        for (int r : last)
            if (order.size() > 1 && order.back() != r &&
                std::find(order.begin(), order.end(), r) != order.end())
                out << r << " is not last; ";
        for (int r : first)
            if (order.size() > 1 && order.front() != r &&
                std::find(order.begin(), order.end(), r) != order.end())
                out << r << " is not first; ";
        const auto isDrink = [this](int r) {
            return std::find(drinks.begin(), drinks.end(), r) != drinks.end();
        };
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            if (isDrink(order[i]) && !isDrink(order[i + 1]))
                out << order[i] << " is before the food; ";
        return out.str();
    }

    static std::string fileOf(const BuiltTruck& t) {
        std::string name = t.name;
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        char file[96];
        std::snprintf(file, sizeof file, "t%02d_%s_levels.txt", t.number, name.c_str());
        return file;
    }

    // Reads an exception line ("customers 36 1 12 REASON..."); false for a
    // line of another kind. The reason is what follows, trimmed.
    static bool readException(const std::string& line, Exception& e) {
        std::istringstream in(line);
        in >> e.kind;
        static const std::set<std::string> kinds{"never-goal", "customers", "multiplier", "early",
                                                 "drops",      "mended",    "keeps-icust"};
        if (!kinds.count(e.kind)) return false;
        e.line = line;
        if (e.kind == "never-goal")
            in >> e.number;
        else if (e.kind == "mended")
            in >> e.level >> e.tier >> e.field >> e.value;
        else if (e.kind != "keeps-icust")
            in >> e.level >> e.tier >> e.number;
        e.readable = !in.fail();
        std::getline(in, e.reason);
        const std::size_t from = e.reason.find_first_not_of(' ');
        e.reason = from == std::string::npos ? "" : e.reason.substr(from);
        return true;
    }

    // The truck's copy, then its lines of the later exceptions file.
    static Design load(const std::string& path, const std::string& laterPath, int truck) {
        Design d;
        std::ifstream file(path);
        if (!file.good()) d.faults.push_back("cannot read " + path);
        int lineNo = 0;
        for (std::string line; std::getline(file, line);) {
            ++lineNo;
            if (line.empty() || line[0] == '#') continue;
            d.read(line, path + " line " + std::to_string(lineNo));
        }
        std::ifstream later(laterPath);
        if (!later.good()) d.faults.push_back("cannot read " + laterPath);
        lineNo = 0;
        for (std::string line; std::getline(later, line);) {
            ++lineNo;
            std::istringstream in(line);
            int number = 0;
            if (line.empty() || line[0] == '#' || !(in >> number) || number != truck) continue;
            std::string rest;
            std::getline(in, rest);
            const std::size_t from = rest.find_first_not_of(' ');
            d.read(from == std::string::npos ? "" : rest.substr(from),
                   laterPath + " line " + std::to_string(lineNo));
        }
        return d;
    }

    // One line of a design file; `where` names it in a fault.
    void read(const std::string& line, const std::string& where) {
        Design& d = *this;
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        int level = 0, tier = 0;
        if (kind == "goals") {
            std::string codes, values;
            Goals g;
            in >> level >> tier >> codes >> values >> g.multiplier >> g.icust >> g.wait >> g.next >>
                g.first >> g.variation;
            g.codes = csv(codes);
            g.values = csv(values);
            d.goals[{level, tier}] = g;
        } else if (kind == "shape") {
            std::string recipes;
            Shape s;
            in >> level >> tier >> s.customers >> s.one >> s.two >> s.three >> s.dishes >> recipes;
            for (int r : csv(recipes)) s.recipes.insert(r);
            d.shapes[{level, tier}] = s;
        } else if (kind == "full") {
            in >> level >> tier;
            std::string rest;
            std::getline(in, rest);
            d.full[{level, tier}] = rest.substr(rest.find_first_not_of(' '));
        } else if (kind == "unlock") {
            int recipe;
            in >> recipe >> level;
            d.unlock[recipe] = level;
        } else if (kind == "taught") {
            int recipe;
            in >> recipe;
            d.taught.push_back(recipe);
        } else if (kind == "grouped") {
            d.grouped = true;
        } else if (kind == "last" || kind == "first" || kind == "drink") {
            int recipe;
            in >> recipe;
            (kind == "last" ? d.last : kind == "first" ? d.first : d.drinks).push_back(recipe);
        } else if (kind == "places") {
            int recipe;
            Places p;
            in >> recipe >> p.count >> p.lead;
            d.places[recipe] = p;
        } else if (Exception e; readException(line, e)) {
            if (!e.readable) d.faults.push_back(where + ": cannot read \"" + line + "\"");
            if (e.reason.empty()) d.faults.push_back(where + ": an exception without its reason");
            d.exceptions.push_back(e);
            const std::pair<int, int> key{e.level, e.tier};
            if (e.kind == "never-goal")
                d.neverGoal[e.number] = e.reason;
            else if (e.kind == "early")
                d.early.insert({e.level, e.tier, e.number});
            else if (e.kind == "drops")
                d.drops.insert({e.level, e.tier, e.number});
            else if (e.kind == "mended")
                d.mended[key][e.field] = e.value;
            else if (e.kind == "keeps-icust")
                d.keepsIcust = true;
            else
                (e.kind == "customers" ? d.come : d.multiplier)[key] = e.number;
            return;
        } else {
            for (int v; in >> v;) d.perLevel[kind].push_back(v);
        }
        if (in.fail() && !in.eof()) d.faults.push_back(where + ": cannot read \"" + line + "\"");
    }
};

// What the truck plays for an exception's level and tier.
struct Plays {
    std::vector<int> codes, values;  // the goal row
    int multiplier = 0, icust = 0;
    float wait = 0, next = 0, first = 0, variation = 0;
    int scripted = 0;      // the script's lists
    int keyTier = 1;       // the tier whose win opens the next level (1 to 3)
    std::string dishName;  // the name of the dish an early or dropped row names
};

// Whether a reason names the number: as a whole number of its words
// ("12 customers", "level 10's"), not as a part of another ("120").
bool namesNumber(const std::string& reason, const std::string& number) {
    for (std::size_t at = reason.find(number); at != std::string::npos;
         at = reason.find(number, at + 1)) {
        const auto digitAt = [&](std::size_t i) {
            return i < reason.size() && (std::isdigit(static_cast<unsigned char>(reason[i])) ||
                                         (reason[i] == '.' && i + 1 < reason.size() &&
                                          std::isdigit(static_cast<unsigned char>(reason[i + 1]))));
        };
        if ((at == 0 || !digitAt(at - 1)) && !digitAt(at + number.size())) return true;
    }
    return false;
}

// Whether a reason names the dish, in any case ("the swamp potion").
bool namesDish(const std::string& reason, const std::string& name) {
    const auto lower = [](std::string t) {
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    return !name.empty() && lower(reason).find(lower(name)) != std::string::npos;
}

std::string numberText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// What is wrong with an exception line, given what the truck plays ("" nothing):
// its value must be what plays, and its reason must hold for the row. A count
// names the script's length and says whether lists are never reached (fewer
// come) or the script starts again (more come); a multiplier is the coin
// row's, which the controller never reads, and the reason names it; an early
// dish is played only once the next level, which owns it, is reached (the
// tier comes after the key tier); a dropped dish would be ordered before the
// player can own it (the tier is at or before the key tier); a mend names
// the design's value it changes.
std::string exceptionFault(const Design& d, const Design::Exception& e, const Plays& p) {
    std::ostringstream out;
    const auto unlock = d.unlock.find(e.number);
    if (e.kind == "customers") {
        if (p.values.size() < 2 || p.values[1] != e.number)
            out << "the truck seats " << (p.values.size() < 2 ? 0 : p.values[1]) << "; ";
        if (!namesNumber(e.reason, std::to_string(p.scripted)))
            out << "the reason does not name the script's " << p.scripted << " lists; ";
        const auto says = [&](std::initializer_list<const char*> words) {
            for (const char* w : words)
                if (e.reason.find(w) != std::string::npos) return true;
            return false;
        };
        const bool never = says({"never reached", "only when"});
        const bool again = says({"again", "order what", "orders what", "repeats"});
        if (e.number < p.scripted && (!never || again))
            out << "fewer come than the script holds, but lists are not said never reached; ";
        if (e.number > p.scripted && (never || !again))
            out << "more come than the script holds, but it is not said to start again; ";
    } else if (e.kind == "multiplier") {
        if (p.multiplier != e.number) out << "the truck pays " << p.multiplier << "; ";
        if (p.codes.empty() || p.codes[0] != 1) out << "not a coin row; ";
        if (!namesNumber(e.reason, std::to_string(e.number)))
            out << "the reason does not name " << e.number << "; ";
    } else if (e.kind == "early" || e.kind == "drops") {
        if (unlock == d.unlock.end()) return "no dish " + std::to_string(e.number);
        if (unlock->second <= e.level) out << e.number << " is open on this level; ";
        const bool playedLater = e.tier > p.keyTier && unlock->second <= e.level + 1;
        if (e.kind == "early" && !playedLater)
            out << "tier " << e.tier << " is played before " << e.number << " is owned; ";
        if (e.kind == "drops" && playedLater)
            out << "tier " << e.tier << " is played once " << e.number
                << " is owned: the design's row stands; ";
        if (e.kind == "drops" && !namesNumber(e.reason, std::to_string(e.number)) &&
            !namesDish(e.reason, p.dishName))
            out << "the reason does not name " << e.number << "; ";
    } else if (e.kind == "mended") {
        const auto row = d.goals.find({e.level, e.tier});
        if (row == d.goals.end()) return "a mend of no row";
        const Design::Goals& g = row->second;
        const Design::Goals m = [&] {
            Design one;
            one.goals[{e.level, e.tier}] = g;
            one.mended[{e.level, e.tier}][e.field] = e.value;
            return one.mendedGoals({e.level, e.tier});
        }();
        std::vector<std::string> given;
        if (e.field == "codes" || e.field == "values") {
            const std::vector<int>& design = e.field == "codes" ? g.codes : g.values;
            const std::vector<int>& truck = e.field == "codes" ? m.codes : m.values;
            for (int v : design) given.push_back(std::to_string(v));
            if ((e.field == "codes" ? p.codes : p.values) != truck)
                out << "the truck plays other " << e.field << "; ";
        } else {
            const std::map<std::string, std::pair<float, float>> fields{
                {"multiplier", {float(g.multiplier), float(p.multiplier)}},
                {"icust", {float(g.icust), float(p.icust)}},
                {"wait", {g.wait, p.wait}},
                {"next", {g.next, p.next}},
                {"first", {g.first, p.first}},
                {"variation", {g.variation, p.variation}}};
            const auto f = fields.find(e.field);
            if (f == fields.end()) return "a mend of no field: " + e.field;
            given.push_back(numberText(f->second.first));
            if (numberText(f->second.second) != e.value)
                out << "the truck plays " << numberText(f->second.second) << "; ";
        }
        for (const std::string& v : given)
            if (!namesNumber(e.reason, v))
                out << "the reason does not name the design's " << v << "; ";
    }
    return out.str();
}

// The list rules refuse a list that breaks them, and pass one that keeps them.
TEST(TruckConfigDesign, ListRulesRefuseABrokenList) {
    Design d;
    d.grouped = true;
    d.last = {501};
    d.first = {507};
    d.drinks = {510, 511};
    struct Case {
        std::vector<int> order;
        std::string fault;
    };
    for (const Case& c :
         {Case{{506, 506, 501}, ""}, Case{{501}, ""}, Case{{501, 501}, ""},
          Case{{506, 508, 506}, "the 506s do not stand together; "},
          Case{{501, 506}, "501 is not last; "},
          Case{{501, 506, 501}, "the 501s do not stand together; "}, Case{{507, 506, 501}, ""},
          Case{{506, 507}, "507 is not first; "}, Case{{506, 510, 511}, ""}, Case{{511, 510}, ""},
          Case{{510}, ""}, Case{{510, 506}, "510 is before the food; "},
          Case{{506, 511, 506},
               "the 506s do not stand together; "
               "511 is before the food; "}})
        EXPECT_EQ(d.listFault(c.order), c.fault) << ::testing::PrintToString(c.order);
}

// An exception line whose value is not what plays, or whose reason does not
// hold for its row, is refused; a sound one passes.
TEST(TruckConfigDesign, ExceptionChecksRefuseAWrongRow) {
    Design d;
    d.unlock = {{501, 1}, {507, 3}};
    d.goals[{2, 3}] = {{1, 0}, {249, 65}, 0, 0, 21, 5, 2.5f, 0.1f};
    Plays coin;  // a coin row of 8 lists for 8 customers, key tier 1
    coin.codes = {1, 0};
    coin.values = {249, 8};
    coin.wait = 21;
    coin.scripted = 8;
    Plays moreCome = coin;
    moreCome.values = {249, 10};
    Plays fewerCome = coin;
    fewerCome.values = {249, 6};
    Plays pays10 = coin;
    pays10.multiplier = 10;
    Plays dishRow = pays10;
    dishRow.codes = {6, 0};
    Plays keyLast = coin;
    keyLast.keyTier = 3;
    Plays sizzlerLast = keyLast;
    sizzlerLast.dishName = "Sizzler";
    Plays mendedValues = coin;
    mendedValues.values = {175, 65};
    Plays mendedWait = coin;
    mendedWait.wait = 23;
    struct Case {
        std::string line;
        const Plays& plays;
        std::string fault;  // "" sound, else a part of the fault
    };
    const char* early = "early 2 3 507 level 2's key tier is its first: tier 3 comes later";
    const char* drops = "drops 2 3 507 level 2's key tier is its third: 507 is not owned yet";
    const Case cases[] = {
        {"customers 2 3 10 10 customers come for 8 scripted lists: the script starts again",
         moreCome, ""},
        {"customers 2 3 10 ten customers come for eight lists: the script starts again", moreCome,
         "does not name the script's 8 lists"},
        {"customers 2 3 10 10 come for 8 lists: lists 9 to 10 are never reached", moreCome,
         "not said to start again"},
        {"customers 2 3 6 6 come for 8 lists: lists 7 to 8 are never reached", fewerCome, ""},
        {"customers 2 3 6 6 come for 8 lists: the script starts again", fewerCome,
         "not said never reached"},
        {"customers 2 3 6 6 come for 8 lists: the last two come only when a booster adds them",
         fewerCome, ""},
        {"customers 2 3 9 9 come for 8 lists: the script starts again", moreCome,
         "the truck seats 10"},
        {"multiplier 2 3 10 a coin row whose multiplier of 10 is never read", pays10, ""},
        {"multiplier 2 3 10 a coin row that pays ten a dish", pays10, "does not name 10"},
        {"multiplier 2 3 10 a coin row whose multiplier of 10 is never read", coin,
         "the truck pays 0"},
        {"multiplier 2 3 10 a dish row whose multiplier of 10 is read", dishRow, "not a coin row"},
        {early, coin, ""},
        {early, keyLast, "played before 507 is owned"},
        {drops, keyLast, ""},
        {drops, coin, "the design's row stands"},
        {"drops 2 3 501 level 2's key tier is its third: 501 is not owned yet", keyLast,
         "501 is open on this level"},
        {"drops 2 3 507 level 2's key tier is its third: the dish is not owned yet", keyLast,
         "does not name 507"},
        {"drops 2 3 507 level 2's key tier is its third: the Sizzler is not owned yet", sizzlerLast,
         ""},
        {"mended 2 3 values 175,65 249 coins asked in 65 s are more than a kitchen earns",
         mendedValues, ""},
        {"mended 2 3 values 175,65 the coins asked are more than a kitchen earns", mendedValues,
         "does not name the design's 249"},
        {"mended 2 3 values 175,65 249 coins asked in 65 s are more than a kitchen earns", coin,
         "the truck plays other values"},
        {"mended 2 3 wait 23 21 s of patience lose a customer the rows around keep", mendedWait,
         ""},
        {"mended 2 3 wait 23 21 s of patience lose a customer the rows around keep", coin,
         "the truck plays 21"},
        {"mended 2 3 wait 23 too little patience", mendedWait, "does not name the design's 21"},
    };
    for (const Case& c : cases) {
        Design::Exception e;
        ASSERT_TRUE(Design::readException(c.line, e)) << c.line;
        const std::string fault = exceptionFault(d, e, c.plays);
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "") << c.line;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.line << "\n  got: " << fault;
        }
    }
}

class TruckConfigVerifier : public coretest::CoreTest,
                            public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        GetParam().registerTruck();
        cfg = dynamic_cast<TableTruckConfig*>(findTruckConfig(truck));
        ASSERT_NE(cfg, nullptr);
        cfg->Init();
        design = Design::load(std::string(TEST_DATA_DIR) + "/" + Design::fileOf(GetParam()),
                              std::string(TEST_DATA_DIR) + "/design_exceptions.txt", truck);
        ASSERT_TRUE(design.faults.empty()) << design.faults.front();
        levels = getTruckLevels(truck);
        base = getLevelNumPref(truck);
    }
    const int truck = GetParam().number;
    TableTruckConfig* cfg = nullptr;
    Design design;
    int levels = 0, base = 0;
};

TEST_P(TruckConfigVerifier, EveryGoalRowMatchesTheDesign) {
    ASSERT_EQ(design.goals.size(), std::size_t(3 * levels));
    for (const auto& [key, given] : design.goals) {
        SCOPED_TRACE(testing::Message() << "level " << key.first << " tier " << key.second);
        const Design::Goals g = design.mendedGoals(key);
        ICustSpawn = -7;
        cfg->setLevelTarget(key.first, key.second);
        EXPECT_EQ(LevelGoalType, g.codes);
        EXPECT_EQ(LevelGoalValue, g.values);
        EXPECT_EQ(Multiplier, g.multiplier);
        EXPECT_EQ(ICustSpawn, design.keepsIcust ? -7 : g.icust);
        EXPECT_FLOAT_EQ(CustWaitTime, g.wait);
        EXPECT_FLOAT_EQ(NextCustTime, g.next);
        EXPECT_FLOAT_EQ(FCustSpawn, g.first);
        EXPECT_FLOAT_EQ(TimeVariation, g.variation);
        // Dish and like rows pay ten per unit; coin rows pay nothing extra
        // (a coin row's counter never reads it, so some carry 10 all the same).
        ASSERT_FALSE(LevelGoalType.empty());
        const auto own = design.multiplier.find(key);
        EXPECT_EQ(Multiplier, own != design.multiplier.end() ? own->second
                              : LevelGoalType[0] == 1        ? 0
                                                             : 10);
        if (own != design.multiplier.end()) {
            EXPECT_NE(own->second, LevelGoalType[0] == 1 ? 0 : 10)
                << "an exception for a multiplier that is the family's";
        }
        for (int code : LevelGoalType)
            EXPECT_EQ(design.neverGoal.count(code), 0u)
                << "goal " << code << ":" << design.neverGoal[code];
    }
    // A mend changes a field of a row the design has, to another value.
    for (const auto& [key, fields] : design.mended) {
        SCOPED_TRACE(testing::Message() << "mended " << key.first << " tier " << key.second);
        ASSERT_TRUE(design.goals.count(key)) << "a mend of no row";
        const Design::Goals& a = design.goals.at(key);
        Design mendsOne = design;
        for (const auto& [field, value] : fields) {
            mendsOne.mended[key] = {{field, value}};
            const Design::Goals b = mendsOne.mendedGoals(key);
            EXPECT_TRUE(std::tie(a.codes, a.values, a.multiplier, a.icust, a.wait, a.next, a.first,
                                 a.variation) != std::tie(b.codes, b.values, b.multiplier, b.icust,
                                                          b.wait, b.next, b.first, b.variation))
                << field << " " << value << ": a mend to the design's own value, or of no field";
        }
    }
}

TEST_P(TruckConfigVerifier, EveryOrderListHonoursItsShape) {
    ASSERT_EQ(design.shapes.size(), std::size_t(3 * levels));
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
            EXPECT_EQ(design.listFault(order), "") << "customer " << i + 1;
            for (int r : order) {
                seen.insert(r);
                ASSERT_TRUE(design.unlock.count(r)) << r;
                if (!design.early.count({level, tier, r})) {
                    EXPECT_GE(level, design.unlock.at(r)) << r << " ordered before it unlocks";
                }
            }
        }
        EXPECT_EQ(customers, s.customers);
        EXPECT_EQ(split[1], s.one);
        EXPECT_EQ(split[2], s.two);
        EXPECT_EQ(split[3], s.three);
        EXPECT_EQ(dishes, s.dishes);
        std::set<int> asked = s.recipes;
        for (const auto& [l, t, r] : design.drops)
            if (l == level && t == tier) {
                EXPECT_EQ(asked.erase(r), 1u)
                    << "a drop of a dish the design's row leaves out: " << r;
            }
        EXPECT_EQ(seen, asked);
        // Each dish taught here is ordered alone by the next of the first
        // customers, in the order of the lessons: its tutorial seats them.
        int seat = 0;
        for (int r : design.taught) {
            if (tier == 1 && design.unlock.at(r) == level) {
                EXPECT_EQ(CustOrder[seat++], std::vector<int>{r}) << "taught " << r;
            }
        }

        cfg->setLevelTarget(level, tier);
        ASSERT_GE(LevelGoalValue.size(), 2u);
        ASSERT_GE(LevelGoalType.size(), 2u);
        if (LevelGoalType[1] == 7) {
            // A time row: customers keep coming while the time lasts.
            EXPECT_GT(LevelGoalValue[1], 0) << "a time row without its seconds";
            EXPECT_EQ(design.come.count(key), 0u) << "a time row has no customer count";
            continue;
        }
        const auto exception = design.come.find(key);
        const int come = exception == design.come.end() ? customers : exception->second;
        if (exception != design.come.end()) {
            EXPECT_NE(come, customers) << "an exception for a count that is the script's";
        }
        EXPECT_EQ(LevelGoalValue[1], come);
        // The customers who come, the script starting again when it runs out.
        int carried = 0;
        for (int c = 0; customers > 0 && c < come; ++c)
            carried += int(CustOrder[c % customers].size());
        if (LevelGoalType[0] == 6) {
            EXPECT_LE(LevelGoalValue[0], carried);
        }
        if (LevelGoalType[0] == 5) {
            EXPECT_LE(LevelGoalValue[0], come);
        }
    }
    for (const auto& [level, tier, recipe] : design.early) {
        EXPECT_LT(level, design.unlock.at(recipe))
            << "an exception for a dish ordered once it is open: " << level << "/" << tier << " "
            << recipe;
    }
    for (const auto& [key, count] : design.come)
        EXPECT_TRUE(design.shapes.count(key))
            << "an exception for no level: " << key.first << "/" << key.second << " " << count;
}

// The scripts together order each dish the design counts about as often as
// it says, and more than the given times as often as any other dish.
TEST_P(TruckConfigVerifier, TheScriptsOrderTheDesignsMix) {
    std::map<int, int> placesOf;
    for (const auto& [key, s] : design.shapes) {
        cfg->generateOrders(key.first, key.second);
        for (const auto& order : CustOrder)
            for (int r : order) ++placesOf[r];
    }
    for (const auto& [recipe, want] : design.places) {
        SCOPED_TRACE(testing::Message() << "recipe " << recipe);
        const int got = placesOf[recipe];
        EXPECT_NEAR(got, want.count, 0.05 * want.count);
        for (const auto& [other, n] : placesOf)
            if (other != recipe) {
                EXPECT_GT(got, want.lead * n) << "against " << other << " in " << n << " places";
            }
    }
}

// Every exception of the truck's design file, with its reason, in the log;
// each holds what the truck plays and a reason that is true of the row.
TEST_P(TruckConfigVerifier, ReportsItsExceptions) {
    for (const Design::Exception& e : design.exceptions) {
        std::printf("[design] %s: %s\n", GetParam().name, e.line.c_str());
        // The goal rows are checked for these.
        if (e.kind == "never-goal" || e.kind == "keeps-icust") continue;
        Plays p;
        cfg->setLevelTarget(e.level, e.tier);
        p.codes = LevelGoalType;
        p.values = LevelGoalValue;
        p.multiplier = Multiplier;
        p.icust = ICustSpawn;
        p.wait = CustWaitTime;
        p.next = NextCustTime;
        p.first = FCustSpawn;
        p.variation = TimeVariation;
        cfg->generateOrders(e.level, e.tier);
        while (p.scripted < 50 && !CustOrder[p.scripted].empty()) ++p.scripted;
        p.keyTier = CMNGetKeyIndex(e.level - base, truck) + 1;
        if (e.kind == "early" || e.kind == "drops") p.dishName = cfg->getItemName(e.number);
        EXPECT_EQ(exceptionFault(design, e, p), "") << e.line;
    }
}

TEST_P(TruckConfigVerifier, RowsGivenInFullAreKept) {
    for (const auto& [key, text] : design.full) {
        SCOPED_TRACE(text);
        cfg->generateOrders(key.first, key.second);
        EXPECT_EQ(ordersText(), text);
    }
}

// Outside its levels and tiers a truck scripts nothing and sets no goal; the
// pacing keeps what the last level set unless it could stall the level.
TEST_P(TruckConfigVerifier, OutsideItsLevelsNothingIsScripted) {
    struct Case {
        int level, tier;
    };
    for (Case c :
         {Case{base, 1}, Case{base + levels + 1, 1}, Case{base + 1, 0}, Case{base + 1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.tier);
        cfg->generateOrders(base + 1, 1);
        CustWaitTime = 0;
        NextCustTime = -1;
        FCustSpawn = 7;
        TimeVariation = std::numeric_limits<float>::quiet_NaN();
        cfg->generateOrders(c.level, c.tier);
        cfg->setLevelTarget(c.level, c.tier);
        for (const auto& order : CustOrder) EXPECT_TRUE(order.empty());
        EXPECT_TRUE(LevelGoalType.empty());
        EXPECT_TRUE(LevelGoalValue.empty());
        EXPECT_EQ(Multiplier, 0);
        EXPECT_FLOAT_EQ(CustWaitTime, 20);
        EXPECT_FLOAT_EQ(NextCustTime, 3);
        EXPECT_FLOAT_EQ(FCustSpawn, 7);
        EXPECT_FLOAT_EQ(TimeVariation, 0.1f) << "not a number";
    }
}

TEST_P(TruckConfigVerifier, PerLevelTablesThroughTheDispatch) {
    for (const char* kind : {"keys", "extra", "hard"})
        ASSERT_EQ(design.perLevel[kind].size(), std::size_t(levels)) << kind;
    for (int n = 0; n <= levels + 1; ++n) {
        const bool in = n >= 1 && n <= levels;
        EXPECT_EQ(CMNGetKeyIndex(n, truck), in ? design.perLevel["keys"][n - 1] : 0) << n;
        EXPECT_EQ(CMNGetHardLevelIndex(n, truck), in ? design.perLevel["hard"][n - 1] : 0) << n;
        EXPECT_EQ(cfg->ExtraShiftIndex(n), in ? design.perLevel["extra"][n - 1] : 0) << n;
    }
    EXPECT_EQ(CMNGetKeyStations(truck), design.perLevel["stations"]);
}

// Each step of reach owns exactly the recipes unlocked by then; an upgrade
// and the scores survive a second seeding.
TEST_P(TruckConfigVerifier, UnlockingByReachAndSeedingOnce) {
    trucktest::runTruck(truck);
    setReachLevel(truck, 1);
    CMNCfgOnLevelScreen(truck, false);
    setItemLevel(truck, 0, 2);
    for (int reach = 1; reach <= levels; ++reach) {
        setReachLevel(truck, reach);
        cfg->everyInit();
        for (const auto& [recipe, unlock] : design.unlock)
            EXPECT_EQ(getItemLevel(truck, recipe) >= 1, unlock <= base + reach)
                << "recipe " << recipe << " at reach " << reach;
    }
    EXPECT_EQ(getItemLevel(truck, 0), 2) << "an upgrade is kept";

    const std::string score = "HUDTruckScore_" + std::to_string(truck) + "_3";
    store::setInt(score, 77);
    cfg->setCommonConfig();
    EXPECT_EQ(getItemLevel(truck, 0), 2);
    EXPECT_EQ(store::getInt(score), 77);
    EXPECT_EQ(getTruckLevels(truck), levels);
}

INSTANTIATE_TEST_SUITE_P(Trucks, TruckConfigVerifier, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace

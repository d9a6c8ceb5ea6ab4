#include "core/labels.h"
#include "core/multi_language.h"
#include "core/store.h"
#include "core/translation_journal.h"
#include "core/ui_keys.h"
#include "engine/log.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;

class TextTest : public CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        ASSERT_TRUE(loadMultiLanguage());
    }
};

TEST_F(TextTest, LookupFallsBackToEnglish) {
    towerPositions["Short list"] =
        engine::ValueVector{engine::Value("Short list"), engine::Value("Liste courte")};
    struct Case {
        int language;
        const char* text;
        const char* shown;
        bool logged;
    };
    // clang-format off
    const Case cases[] = {
        {0,  "Coins",              "Coins",        false},
        {1,  "Coins",              "Pièces",       false},
        {2,  "Coins",              "Münzen",       false},
        {1,  "Not in the file",    "Not in the file", false},
        {1,  "Short list",         "Liste courte", false},
        {5,  "Short list",         "Short list",   true},   // no entry 5
        {40, "Coins",              "Coins",        true},   // not a language
        {-1, "Coins",              "Coins",        true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.text);
        LanguageID = c.language;
        engine::clearLogRing();
        EXPECT_EQ(MultiLanguage(c.text), c.shown);
        EXPECT_EQ(!engine::recentLogLines().empty(), c.logged);
    }
}

// A row is a whole text. A text made up with a number or a name that has
// no row of its own shows as written in every language, even where the
// dictionary has a row for its words; one with its own row reads that row.
// The journal takes such a made-up text for what it is meant to be, and names
// only a text with no row that nothing made up.
TEST_F(TextTest, ATextWithoutItsOwnRowShowsAsWritten) {
    auto row = [](const char* en, const char* fr) {
        towerPositions[en] = engine::ValueVector{engine::Value(en), engine::Value(fr)};
    };
    row("Customers %d", "Clients %d");
    row("LEVEL %d-%d", "NIVEAU %d-%d");
    row("Serve 12 now", "Servez-en 12");
    row("Wants a %s. Cook!", "Veut : %s. Cuisinez !");
    row("Tea", "Thé");
    row("Wants a Tea. Now!", "Un thé, vite !");
    row("Give %s %s", "Donnez %s %s");
    struct Case {
        const char* text;
        const char* french;
        const char* left;  // what the journal names left in English
    };
    // clang-format off
    const Case cases[] = {
        {"Customers 10",                 "Customers 10",                 ""},
        {"LEVEL 30-3",                   "LEVEL 30-3",                   ""},
        {"Dishes 4 and 5",               "Dishes 4 and 5",               "Dishes 4 and 5"},  // no row for its words
        {"Serve 12 now",                 "Servez-en 12",                 ""},                // its own row
        {"Wants a Tea. Cook!",           "Wants a Tea. Cook!",           ""},
        {"Wants a Tea with milk. Cook!", "Wants a Tea with milk. Cook!", ""},
        {"Wants a Tea. Now!",            "Un thé, vite !",               ""},                // its own row
        {"Give a b",                     "Give a b",                     "Give a b"},        // two names: no sentence
        {"Cooks",                        "Cooks",                        "Cooks"},
    };
    // clang-format on
    setTranslationJournal(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int language : {0, 1, 2}) {
            LanguageID = language;
            const std::string shown = MultiLanguage(c.text);
            EXPECT_EQ(shown, language == 1 ? c.french : c.text) << "language " << language;
            EXPECT_EQ(keyLeftInEnglish(shown), c.left) << "language " << language;
        }
    }
    setTranslationJournal(false);
}

// While the journal is on, a shown text leads back to the English the game
// looked up; only a text with words and no row is left in English.
TEST_F(TextTest, JournalNamesTheTextsWithoutARow) {
    towerPositions["Customers %d"] =
        engine::ValueVector{engine::Value("Customers %d"), engine::Value("Clients %d")};
    LanguageID = 0;
    MultiLanguage("Not journaled");
    setTranslationJournal(true);
    for (const char* text : {"Coins", "Customers 10", "No row here", "v.1.0", "X10"})
        MultiLanguage(text);
    EXPECT_EQ(MultiLanguageWithNumber("Collect %d things", 3), "Collect 3 things");
    EXPECT_EQ(keyLeftInEnglish("Coins"), "");
    EXPECT_EQ(keyLeftInEnglish("Customers 10"), "");
    EXPECT_EQ(keyLeftInEnglish("No row here"), "No row here");
    EXPECT_EQ(keyLeftInEnglish("Collect 3 things"), "Collect %d things");
    EXPECT_EQ(keyLeftInEnglish("v.1.0"), "");
    EXPECT_EQ(keyLeftInEnglish("X10"), "");
    EXPECT_EQ(keyLeftInEnglish("Not journaled"), "");
    // A text joined from parts shows its part without a row, as whole words,
    // also when the whole is made up from a row ("Tip: %s").
    EXPECT_EQ(keyLeftInEnglish("Coins : No row here"), "No row here");
    towerPositions["Tip: %s"] =
        engine::ValueVector{engine::Value("Tip: %s"), engine::Value("Astuce : %s")};
    MultiLanguage("Tip: " + MultiLanguage("No row here"));
    EXPECT_EQ(keyLeftInEnglish("Tip: No row here"), "No row here");
    MultiLanguage("Tip: " + MultiLanguage("Coins"));
    EXPECT_EQ(keyLeftInEnglish("Tip: Coins"), "");
    // A translated text put together with a number is no English left.
    LanguageID = 2;
    MultiLanguage(MultiLanguage("Coins") + " 12");
    EXPECT_EQ(keyLeftInEnglish("Münzen 12"), "");
    MultiLanguage(MultiLanguage("No row here") + " 12");
    EXPECT_EQ(keyLeftInEnglish("No row here 12"), "No row here 12");
    LanguageID = 0;
    EXPECT_EQ(keyLeftInEnglish("Coins : No row heresy"), "");
    EXPECT_EQ(keyLeftInEnglish("Coins : No row here", {"No row here"}), "");
    // An English label upper-cased after it was made still leads back.
    engine::Label* title = createLabelTTF(nullptr, "no row title", "LatinotypeMediumDEMO.otf", 30,
                                          {200, 50}, {0, 0}, {}, 0);
    StringConvertToUpperCase(title);
    EXPECT_EQ(keyLeftInEnglish("NO ROW TITLE"), "no row title");
    // A caption of a translated word looked up once more is that word's.
    LanguageID = 1;
    towerPositions["Create"] = engine::ValueVector{engine::Value("Create"), engine::Value("Créer")};
    EXPECT_EQ(MultiLanguage(MultiLanguage("Create")), "Créer");
    EXPECT_EQ(keyLeftInEnglish("Créer"), "");
    // A sentence joined from translations reads as translated even where a
    // shorter translation stands inside a longer one.
    towerPositions["Week"] = engine::ValueVector{engine::Value("Week"), engine::Value("semaine")};
    towerPositions["per week. Cancel anytime."] = engine::ValueVector{
        engine::Value("per week. Cancel anytime."), engine::Value("par semaine. Résiliable.")};
    MultiLanguage("Week");
    const std::string price = MultiLanguage("4,99 € " + MultiLanguage("per week. Cancel anytime."));
    EXPECT_EQ(keyLeftInEnglish(price), "");
    LanguageID = 0;
    setTranslationJournal(false);
    EXPECT_EQ(keyLeftInEnglish("No row here"), "");
}

TEST_F(TextTest, StoredLanguageOutsideTheRangeIsEnglish) {
    struct Case {
        int stored, used;
    };
    for (const Case c : {Case{3, 3}, Case{31, 31}, Case{32, 0}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored);
        SetMultilanguage(c.stored);
        EXPECT_EQ(GetMultilanguage(), c.stored);
        EXPECT_EQ(loadLanguageID(), c.used);
    }
}

TEST_F(TextTest, FactoriesCapSizesAndTranslate) {
    engine::Layer* layer = addLayer();
    LanguageID = 1;
    engine::Label* system =
        createLabelSystemFONT(layer, "Coins", "x.ttf", 60, {200, 50}, {10, 10}, {}, 0);
    engine::Label* ttf =
        createLabelTTF(layer, "Coins", "LatinotypeMediumDEMO.otf", 60, {200, 50}, {10, 10}, {}, 4);
    engine::Label* plain =
        createLabel(layer, "Coins", "LatinotypeMediumDEMO.otf", 5, 6, 50, {}, 77);
    for (engine::Label* label : {system, ttf, plain}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), layer);
        EXPECT_EQ(label->getString(), "Pièces");
        EXPECT_TRUE(label->isSystemFont());
        EXPECT_EQ(label->getSystemFontName(), kSystemFontName);
    }
    EXPECT_EQ(system->getFontSize(), 44);
    EXPECT_EQ(system->getOverflow(), engine::LabelOverflow::SHRINK);
    EXPECT_EQ(ttf->getFontSize(), 60);
    EXPECT_EQ(ttf->getLineSpacing(), 0);  // spacing is for English only
    EXPECT_EQ(plain->getFontSize(), 44);
    EXPECT_EQ(plain->getAnchorPoint(), engine::Vec2(0.5f, 0.7f));
    EXPECT_EQ(plain->getLocalZOrder(), 1);
    EXPECT_EQ(plain->getTag(), 77);
}

TEST_F(TextTest, EnglishLabelsKeepTheirFontFile) {
    engine::Label* ttf =
        createLabelTTF(nullptr, "Coins", "LatinotypeMediumDEMO.otf", 30, {200, 50}, {0, 0}, {}, 4);
    EXPECT_FALSE(ttf->isSystemFont());
    EXPECT_EQ(ttf->getFontFile(), "LatinotypeMediumDEMO.otf");
    EXPECT_EQ(ttf->getLineSpacing(), 4);
}

TEST_F(TextTest, UpperCaseOnlyInEnglishAndOnlyAsciiLetters) {
    engine::Label* label = createLabelTTF(nullptr, "café 7x", "LatinotypeMediumDEMO.otf", 30,
                                          {200, 50}, {0, 0}, {}, 0);
    StringConvertToUpperCase(label);
    EXPECT_EQ(label->getString(), "CAFé 7X");

    LanguageID = 2;
    label->setString("münzen");
    StringConvertToUpperCase(label);
    EXPECT_EQ(label->getString(), "münzen");
    StringConvertToUpperCase(nullptr);
}

TEST_F(TextTest, UnknownGoalKindsReadAsCustomers) {
    EXPECT_EQ(getGoalImageName(9, true), "BGoal_Customer.png");
    EXPECT_EQ(getGoalImageName(-1, false), "Goal_Customer.png");
    EXPECT_EQ(getGoalName(-1), "Customers");
    EXPECT_EQ(getGoalName(5), "Customers");
    EXPECT_EQ(getGoalImageName(5, false), "Goal_Like.png");
}

}  // namespace

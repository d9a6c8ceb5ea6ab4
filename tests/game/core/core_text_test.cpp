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

// A label that joins numbers to its words finds the row of its words, and
// keeps its own numbers in the translation.
TEST_F(TextTest, NumbersInATextFindTheirWordsRow) {
    auto row = [](const char* en, const char* fr) {
        towerPositions[en] = engine::ValueVector{engine::Value(en), engine::Value(fr)};
    };
    row("Customers %d", "Clients %d");
    row("LEVEL %d-%d", "NIVEAU %d-%d");
    row("Size : %d MB", "Taille : %d Mo");
    row("Serve 12 now", "Servez-en 12");
    struct Case {
        int language;
        const char* text;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Customers 10",   "Clients 10"},
        {0, "Customers 10",   "Customers 10"},
        {1, "LEVEL 30-3",     "NIVEAU 30-3"},
        {1, "Size : 50.8 MB", "Taille : 50.8 Mo"},
        {1, "Serve 12 now",   "Servez-en 12"},    // its own row first
        {1, "Cooks",          "Cooks"},           // no number, no row
        {1, "Dishes 4 and 5", "Dishes 4 and 5"},  // no row for its words
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.text);
        LanguageID = c.language;
        EXPECT_EQ(MultiLanguage(c.text), c.shown);
    }
}

// A sentence joined with a name finds the sentence's row with the name as
// "%s", the longest that encloses it, and the name's own row; a name without
// one is what the journal then calls left in English.
TEST_F(TextTest, ANameInASentenceFindsTheSentencesRow) {
    auto row = [](const char* en, const char* fr) {
        towerPositions[en] = engine::ValueVector{engine::Value(en), engine::Value(fr)};
    };
    row("Wants a %s. Cook!", "Veut : %s. Cuisinez !");
    row("Wants %s. Cook!", "Il veut : %s. Cuisinez !");
    row("Wants a %s", "Veut un %s");
    row("Tea", "Thé");
    row("Wants a Tea. Now!", "Un thé, vite !");
    row("Give %s %s", "Donnez %s %s");
    struct Case {
        int language;
        const char* text;
        const char* shown;
        const char* left;  // what the journal names left in English
    };
    // clang-format off
    const Case cases[] = {
        {1, "Wants a Tea. Cook!",           "Veut : Thé. Cuisinez !",           ""},
        {0, "Wants a Tea. Cook!",           "Wants a Tea. Cook!",               ""},
        {1, "Wants a Tea. Now!",            "Un thé, vite !",                   ""},  // its own row first
        {1, "Wants a Tea with milk. Cook!", "Veut : Tea with milk. Cuisinez !", "Tea with milk"},
        {1, "Wants a Hot Tea",              "Veut un Hot Tea",                  "Hot Tea"},
        {1, "Wants  Tea. Cook!",            "Il veut :  Tea. Cuisinez !",       " Tea"},
        {1, "Give a b",                     "Give a b",                         "Give a b"},  // one name a row
        {1, "Nothing like it",              "Nothing like it",                  "Nothing like it"},
    };
    // clang-format on
    setTranslationJournal(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.text);
        LanguageID = c.language;
        const std::string shown = MultiLanguage(c.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(keyLeftInEnglish(shown), c.left);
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
    // A text joined from parts shows its part without a row, as whole words.
    EXPECT_EQ(keyLeftInEnglish("Coins : No row here"), "No row here");
    EXPECT_EQ(keyLeftInEnglish("Coins : No row heresy"), "");
    EXPECT_EQ(keyLeftInEnglish("Coins : No row here", {"No row here"}), "");
    // An English label upper-cased after it was made still leads back.
    engine::Label* title = createLabelTTF(nullptr, "no row title", "LatinotypeMediumDEMO.otf", 30,
                                          {200, 50}, {0, 0}, {}, 0);
    StringConvertToUpperCase(title);
    EXPECT_EQ(keyLeftInEnglish("NO ROW TITLE"), "no row title");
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

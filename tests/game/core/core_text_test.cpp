#include "core/labels.h"
#include "core/multi_language.h"
#include "core/store.h"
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

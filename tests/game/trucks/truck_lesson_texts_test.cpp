// Every text a kitchen's lessons and a level's hints show reads in each
// language the dictionary carries (French, German, Spanish): each has a row
// of its own (the lookup reads whole texts only; a sentence's row with its
// dish as "%s" does not translate it), and English still shows it as
// written. The names the scripts' language check lets stand
// (tests/data/language_names.txt) pass here too.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/goals.h"
#include "core/multi_language.h"
#include "core/translation_journal.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/level_hints.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_layer.h"

namespace {

const std::set<std::string>& listedNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        std::ifstream in(TEST_DATA_DIR "/language_names.txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out.insert(line);
        return out;
    }();
    return names;
}

// "" when `text` reads in every translated language and shows as written in
// English; else what is wrong with it.
std::string untranslated(const std::string& text) {
    LanguageID = 0;
    if (MultiLanguage(text) != text) return "English shows \"" + MultiLanguage(text) + "\"";
    if (!towerPositions.count(text) && !listedNames().count(text)) return "no row of its own";
    for (int language : {1, 2, 3}) {
        LanguageID = language;
        const std::string left = keyLeftInEnglish(MultiLanguage(text), listedNames());
        if (!left.empty())
            return "language " + std::to_string(language) + " leaves \"" + left + "\"";
    }
    return {};
}

void expectTranslated(const std::vector<std::string>& texts) {
    ASSERT_TRUE(loadMultiLanguage());
    ASSERT_FALSE(listedNames().empty());
    setTranslationJournal(true);
    for (const std::string& text : texts) EXPECT_EQ(untranslated(text), "") << "\"" << text << "\"";
    setTranslationJournal(false);
    LanguageID = 0;
}

class LessonTexts : public trucktest::KitchenTest,
                    public ::testing::WithParamInterface<BuiltTruck> {};

// On the last level with every item owned, so the kitchen builds the lessons
// of all its stations.
TEST_P(LessonTexts, EveryStepReadsInEachLanguage) {
    bootTruck(GetParam().number);
    enterLastLevelOwningEverything(1);
    layer = startKitchen();
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> texts{level_hints::welcomeMessage(truck)};
    for (const TutorialScript& script : layer->tutorials())
        for (const TutorialRow& row : script.rows)
            for (const char* text : {row.message, row.title})
                if (text && *text) texts.emplace_back(text);
    ASSERT_GT(texts.size(), 1u) << "truck " << truck << " has no lessons";
    expectTranslated(texts);
}

INSTANTIATE_TEST_SUITE_P(Trucks, LessonTexts, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

class LevelHintTexts : public coretest::CoreVisTest {};

TEST_F(LevelHintTexts, GoalAndBoosterHintsReadInEachLanguage) {
    std::vector<std::string> texts;
    for (int kind : {kGoalLikes, kGoalDishes})
        if (const level_hints::GoalHintRow* row = level_hints::goalHintFor(kind))
            texts.emplace_back(row->message);
    for (int booster : level_hints::kTutorialBoosters)
        for (int step = 0;
             const level_hints::TutorialStepRow* row = level_hints::tutorialStep(booster, step);
             ++step)
            texts.emplace_back(row->message);
    ASSERT_GE(texts.size(), 8u);
    expectTranslated(texts);
}

}  // namespace

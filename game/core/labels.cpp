/*
 * Makes the game's text labels and answers the name and pictures of a level goal. The three label
 * makers translate the text first, give up with null if the engine makes no label, then style it
 * and add it to the parent. With a null parent the label comes back unattached and the caller has
 * to add it. LanguageID 0 is English, and fonts, line spacing and upper-casing depend on it.
 */
#include "core/labels.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/globals.h"
#include "core/multi_language.h"
#include "core/translation_journal.h"

namespace {

// A row's position in the table below is its goal code, so rows must keep the order of GoalCode.
// Two rows may share a name: codes 0 and 5 both read "Customers" and differ by picture.
struct GoalKind {
    const char* name;
    const char* icon;
    const char* largeIcon;
};

// clang-format off
constexpr std::array<GoalKind, 8> kGoalKinds = {{
    {"Customers",            "Goal_Customer.png",          "BGoal_Customer.png"},
    {"Coins",                "Goal_Coin.png",              "BGoal_Coin.png"},
    {"Don't Use Dustbin",    "Goal_DontUseDustbin.png",    "BGoal_DontUseDustbin.png"},
    {"Don't Loose Customer", "Goal_DontLooseCustomer.png", "BGoal_DontLooseCustomer.png"},
    {"No Burn Food",         "Goal_NoBurn.png",            "BGoal_NoBurn.png"},
    {"Customers",            "Goal_Like.png",              "BGoal_Like.png"},
    {"Dishes",               "Goal_Dish.png",              "BGoal_Dish.png"},
    {"Time",                 "Goal_Timer.png",             "BGoal_Timer.png"},
}};
// clang-format on

const GoalKind& goalKind(int kind) {
    // The range is tested while the value is still signed, because -1 cast to size_t would become
    // a huge index. Both -1 and 8 fall back to row 0.
    if (kind < 0 || kind >= static_cast<int>(kGoalKinds.size())) return kGoalKinds[0];
    return kGoalKinds[static_cast<std::size_t>(kind)];
}

// Labels made from a font file are switched afterwards, so the file is still named at creation in
// every language.
void useSystemFontOutsideEnglish(engine::Label* label) {
    if (LanguageID != 0) label->setSystemFontName(kSystemFontName);
}

// A box of the given size whose text is centred and shrinks to fit.
engine::LabelBox shrinkingBox(const engine::Vec2& box, float lineSpacing) {
    // SHRINK lets a long translation get smaller instead of spilling out of the box.
    return {engine::Size(box.x, box.y), engine::TextHAlign::Center, engine::TextVAlign::Center,
            engine::LabelOverflow::SHRINK, lineSpacing};
}

}  // namespace

engine::Label* createLabelSystemFONT(engine::Node* parent, const std::string& text,
                                     const std::string& /*font*/, int size, const engine::Vec2& box,
                                     const engine::Vec2& position, const engine::Color4B& color,
                                     float /*spacing*/) {
    // A size of 60 is drawn at 44, while 30 stays 30; shrinking into the box can reduce it
    // further.
    const float fontSize = std::min(static_cast<float>(size), kMaxLabelSize);
    engine::Label* label = engine::Label::createWithSystemFont(MultiLanguage(text), kSystemFontName,
                                                               fontSize, shrinkingBox(box, 0));
    if (!label) return nullptr;
    label->setPosition(position);
    label->setTextColor(color);
    if (parent) parent->addChild(label);
    return label;
}

engine::Label* createLabelTTF(engine::Node* parent, const std::string& text,
                              const std::string& fontFile, int size, const engine::Vec2& box,
                              const engine::Vec2& position, const engine::Color4B& color,
                              float lineSpacing) {
    // Laid out once, in its box; the line spacing is English's alone.
    engine::Label* label =
        engine::Label::createWithTTF(MultiLanguage(text), fontFile, static_cast<float>(size),
                                     shrinkingBox(box, LanguageID == 0 ? lineSpacing : 0));
    if (!label) return nullptr;
    useSystemFontOutsideEnglish(label);
    label->setPosition(position);
    label->setTextColor(color);
    if (parent) parent->addChild(label);
    return label;
}

engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float x, float y, float size,
                           const engine::Color3B& /*color*/, int tag) {
    // No box is passed here, so unlike the two makers above a long translation is not shrunk to
    // fit.
    engine::Label* label =
        engine::Label::createWithTTF(MultiLanguage(text), fontFile, std::min(size, kMaxLabelSize));
    if (!label) return nullptr;
    useSystemFontOutsideEnglish(label);
    // The given y falls at 70% of the label's height: a label 40 high has 28 below the point and
    // 12 above it.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.7f));
    label->setPosition(x, y);
    label->setTag(tag);
    if (parent) parent->addChild(label, 1);
    return label;
}

// Works on the text already in the label, so it has to run after the label is made, and again if
// the text is later replaced.
void StringConvertToUpperCase(engine::Label* label) {
    if (!label || LanguageID != 0 || label->getString().empty()) return;
    std::string text = label->getString();
    // Through unsigned char: bytes of multi-byte characters are negative as char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The journal gets the old and the new text as a pair, so this must come before setString,
    // after which getString would return the upper-case text.
    journalShownAs(label->getString(), text);
    label->setString(text);
}

std::string countText(int count) {
    std::string text = "X";
    text += std::to_string(count);
    return text;
}

// The name is returned in English; passing it to a label maker translates it.
std::string getGoalName(int kind) { return goalKind(kind).name; }

std::string getGoalImageName(int kind, bool large) {
    return large ? goalKind(kind).largeIcon : goalKind(kind).icon;
}

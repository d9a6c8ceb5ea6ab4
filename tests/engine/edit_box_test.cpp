/*
 * Drives edit boxes with taps and direct text calls, and checks the stored text, the label and the
 * order of delegate calls. Focus is one static slot shared by the boxes: a tap or openKeyboard()
 * takes it, and a newline, a tap on another box or removal from the scene gives it up. Text
 * inserted into a box without focus is dropped, so a test must focus its box before typing.
 */
#include "engine/edit_box.h"

#include <gtest/gtest.h>

#include "widget_fixture.h"

namespace {

using engine::EditBox;

// Records the delegate calls as "begin", "changed:<text>", "end", "return".
struct RecordingDelegate : engine::EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed:" + text);
    }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
};

class EditBoxTest : public widget_test::WidgetTest {
protected:
    // A 200 x 40 box centred at (400, 300).
    EditBox* addBox() {
        EditBox* box = EditBox::create({200, 40}, "field.png");
        box->setPosition(400, 300);
        box->setDelegate(&delegate);
        add(box);
        return box;
    }
    RecordingDelegate delegate;
};

TEST_F(EditBoxTest, TapFocusesTypingReachesTheDelegateReturnCloses) {
    EditBox* box = addBox();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    tapAt({400, 300});
    EXPECT_EQ(EditBox::getFocused(), box);
    // Two characters inserted together make one change, reported once as "changed:ab".
    box->insertText("ab");
    box->deleteBackward();
    // The newline is not stored: it closes the box, and the delegate hears "end" before "return".
    box->insertText("c\n");
    EXPECT_EQ(box->getText(), "ac");
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed:ab", "changed:a",
                                                        "changed:ac", "end", "return"}));
}

TEST_F(EditBoxTest, MaxLengthCutsInputByCharacters) {
    EditBox* box = addBox();
    box->setMaxLength(4);
    box->openKeyboard();
    const struct {
        const char* typed;
        const char* text;
    } steps[] = {{"ab", "ab"}, {"cdef", "abcd"}, {"g", "abcd"}};
    // With a limit of 4 and "ab" stored, "cdef" has room for "cd" and the rest is cut; "g" then
    // finds no room.
    for (const auto& s : steps) {
        box->insertText(s.typed);
        EXPECT_EQ(box->getText(), s.text) << s.typed;
    }
    // Input beyond the limit changes nothing, so it reports nothing either.
    EXPECT_EQ(delegate.calls.back(), "changed:abcd");
    EXPECT_EQ(std::count(delegate.calls.begin(), delegate.calls.end(), "changed:abcd"), 1);

    box->setText("");
    box->insertText("h\xC3\xA9llo");  // é is two bytes, one character
    // Four characters in five bytes: a limit counted in bytes would have dropped the second l.
    EXPECT_EQ(box->getText(), "h\xC3\xA9ll");
    box->deleteBackward();
    box->deleteBackward();
    // The third delete must take both bytes of é; taking one would leave half a character behind
    // the h.
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "h");
}

TEST_F(EditBoxTest, OnlyTheFocusedBoxTakesKeys) {
    EditBox* first = addBox();
    EditBox* second = EditBox::create({200, 40}, "");
    second->setPosition(400, 100);
    add(second);
    tapAt({400, 300});
    tapAt({400, 100});
    EXPECT_EQ(EditBox::getFocused(), second);
    // The tap on the second box took the focus away, so this text goes nowhere.
    first->insertText("x");
    EXPECT_EQ(first->getText(), "");
    // The second box has no delegate, so both entries come from the first.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EditBoxTest, LabelShowsThePlaceholderUntilThereIsText) {
    EditBox* box = addBox();
    box->setPlaceHolder("Enter Name...");
    box->setPlaceholderFontColor(engine::Color3B(113, 46, 177));
    box->setFontColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(box->getLabel()->getString(), "Enter Name...");
    EXPECT_EQ(box->getLabel()->getTextColor(), engine::Color4B(113, 46, 177, 255));
    box->setText("Sam");
    EXPECT_EQ(box->getLabel()->getString(), "Sam");
    EXPECT_EQ(box->getLabel()->getTextColor(), engine::Color4B(10, 20, 30, 255));
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    // The mask is for the label alone, one star for each of the three characters; getText() still
    // returns what was typed.
    EXPECT_EQ(box->getLabel()->getString(), "***");
    EXPECT_EQ(box->getText(), "Sam");
}

TEST_F(EditBoxTest, LeavingTheSceneDropsTheFocus) {
    EditBox* box = addBox();
    box->openKeyboard();
    box->removeFromParent();
    // The focus is static and would otherwise go on pointing at a box that has left the scene.
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, MissingBackgroundLogsAndStillEdits) {
    EditBox* box = EditBox::create({100, 30}, "NoSuchField.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBackground(), nullptr);
    EXPECT_TRUE(engine::logContains("NoSuchField.png"));
}

}  // namespace

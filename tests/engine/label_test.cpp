/*
 * Checks how a label measures, wraps, shrinks, aligns and draws its text. Most tests name a font
 * file that does not exist, so the label falls back to the bundled font, and they take expected
 * sizes from other labels instead of writing down font metrics. widthOf measures a text on a label
 * without a box, and textOf renders a label and returns its text command, where line positions,
 * colours and effects can be read. The getters are expected to reflect a change at once, with no
 * layout call in between.
 */
#include "engine/label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "picture_fixture.h"

using namespace engine;

namespace {

class LabelTest : public picture_test::PictureTest {
protected:
    static float widthOf(const std::string& text, float size = 20) {
        return Label::createWithTTF(text, "missing.ttf", size)->getContentSize().width;
    }
    // A label with text is expected to draw exactly one command. If it draws none, an empty
    // command is returned, so the test fails on its checks instead of indexing an empty list.
    static TextCommand textOf(Label* label) {
        auto cmds = render(label);
        EXPECT_EQ(cmds.size(), 1u);
        return cmds.empty() ? TextCommand() : cmds[0].text;
    }
};

TEST_F(LabelTest, MeasuredSizeFollowsTheText) {
    Label* label = Label::createWithTTF("Hi", "missing.ttf", 20);
    ASSERT_TRUE(label);
    // This is a copy, so it keeps the one-line size while the label's text changes below.
    const Size one = label->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 20);  // a line is taller than the em

    label->setString("Hi there");
    EXPECT_GT(label->getContentSize().width, one.width);
    EXPECT_EQ(label->getContentSize().height, one.height);
    EXPECT_EQ(label->getDisplayText(), "Hi there");

    // Advances add up (no kerning) and scale with the size.
    EXPECT_NEAR(widthOf("ab"), widthOf("a") + widthOf("b"), 1e-3);
    EXPECT_NEAR(widthOf("ab", 40), 2 * widthOf("ab", 20), 1e-3);

    label->setString("Hi\nthere");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_NEAR(label->getContentSize().height, 2 * one.height, 1e-3);
    // Spacing goes between lines and not after the last, so two lines gain 5 once.
    label->setLineSpacing(5);
    EXPECT_NEAR(label->getContentSize().height, 2 * one.height + 5, 1e-3);
}

TEST_F(LabelTest, MissingAndSystemFontsFallBackToTheBundledFont) {
    Label* missing = Label::createWithTTF("Menu", "Bernhardt CG Bold Regular.otf", 30);
    Label* system = Label::createWithSystemFont("Menu", "Arial Rounded MT Bold", 30);
    EXPECT_FALSE(missing->getResolvedFontFile().empty());
    EXPECT_TRUE(std::filesystem::exists(missing->getResolvedFontFile()));
    // An unknown system font name and a missing file end at the same fallback file; the label
    // still remembers that it was created from a system font.
    EXPECT_EQ(system->getResolvedFontFile(), missing->getResolvedFontFile());
    EXPECT_EQ(system->getContentSize(), missing->getContentSize());
    EXPECT_TRUE(system->isSystemFont());

    Label* bold = Label::createWithTTF("Menu", "missing.ttf", 30);
    // Bold on the fallback font selects another font file, whose letters are wider.
    bold->enableBold();
    EXPECT_NE(bold->getResolvedFontFile(), missing->getResolvedFontFile());
    EXPECT_GT(bold->getContentSize().width, missing->getContentSize().width);

    // A font found on the search path is used as it is.
    std::filesystem::create_directories(assets());
    // The bold file is copied because its width differs from the regular fallback's: matching it
    // below shows that the copy was really used for measuring.
    std::filesystem::copy_file(bold->getResolvedFontFile(), assets() + "Custom.ttf");
    Label* custom = Label::createWithTTF("Menu", "Custom.ttf", 30);
    EXPECT_EQ(custom->getResolvedFontFile(), assets() + "Custom.ttf");
    EXPECT_EQ(custom->getContentSize().width, bold->getContentSize().width);
}

TEST_F(LabelTest, TheFontFileIsLookedUpWhenTheFontChangesNotTheText) {
    Label* fallback = Label::createWithTTF("x", "missing.ttf", 30);
    std::filesystem::create_directories(assets());
    std::filesystem::copy_file(fallback->getResolvedFontFile(), assets() + "Own.ttf");
    Label* label = Label::createWithTTF("Menu", "Own.ttf", 30);
    ASSERT_EQ(label->getResolvedFontFile(), assets() + "Own.ttf");
    // With the file gone, a text change would fall back if it looked again.
    std::filesystem::rename(assets() + "Own.ttf", assets() + "Gone.ttf");
    label->setString("Menu again");
    EXPECT_EQ(label->getResolvedFontFile(), assets() + "Own.ttf");
    // The name is the same as before, but setting it searches again; the file has been renamed by
    // now, so the fallback is found.
    label->setFontFile("Own.ttf");  // naming the font looks it up afresh
    EXPECT_EQ(label->getResolvedFontFile(), fallback->getResolvedFontFile());
}

TEST_F(LabelTest, ShrinkLowersTheFontUntilTheTextFits) {
    struct Case {
        const char* text;
        Size box;
        bool shrinks;
    };
    // A side of 0 leaves that direction unlimited. With no width there is nothing to fit the line
    // to, so the last case keeps its size although its box is only 100 high.
    const Case cases[] = {
        {"Collect Likes to beat the level before the time runs out", Size(200, 50), true},
        {"Customers", Size(60, 0), true},  // no box height: one line fitted to the width
        {"Hi", Size(200, 60), false},
        {"Two words", Size(0, 100), false},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, "missing.ttf", 40);
        label->setDimensions(c.box.width, c.box.height);
        label->setOverflow(LabelOverflow::SHRINK);
        // The requested size stays as it was set; the size reached by shrinking is reported
        // separately.
        EXPECT_EQ(label->getFontSize(), 40) << c.text;
        if (!c.shrinks) {
            EXPECT_EQ(label->getRenderingFontSize(), 40) << c.text;
            continue;
        }
        EXPECT_LT(label->getRenderingFontSize(), 40) << c.text;
        // Fits now, and one size larger would not.
        Label* probe = Label::createWithTTF(c.text, "missing.ttf", label->getRenderingFontSize());
        // The probe has the box's width but no height and does not shrink, so its content height
        // is what the wrapped text needs at that size. The bigger one below does the same at one
        // size more.
        probe->setDimensions(c.box.width, 0);
        if (c.box.height > 0) {
            EXPECT_LE(probe->getContentSize().height, c.box.height) << c.text;
            Label* bigger =
                Label::createWithTTF(c.text, "missing.ttf", label->getRenderingFontSize() + 1);
            bigger->setDimensions(c.box.width, 0);
            EXPECT_GT(bigger->getContentSize().height, c.box.height) << c.text;
        } else {
            EXPECT_LE(widthOf(c.text, label->getRenderingFontSize()), c.box.width) << c.text;
            EXPECT_GT(widthOf(c.text, label->getRenderingFontSize() + 1), c.box.width) << c.text;
        }
        // The label reports its box as its size, however far the text has shrunk. Without a box
        // height only the width is pinned down, since the height is compared with itself.
        EXPECT_EQ(
            label->getContentSize(),
            Size(c.box.width, c.box.height > 0 ? c.box.height : label->getContentSize().height));
        EXPECT_EQ(textOf(label).fontSize, label->getRenderingFontSize());
    }

    // A shorter text grows back to the font size.
    Label* label = Label::createWithTTF(cases[0].text, "missing.ttf", 40, Size(200, 50));
    label->setOverflow(LabelOverflow::SHRINK);
    // Shrinking starts from the requested 40 for each new text, not from the size the long text
    // had reached.
    label->setString("Go");
    EXPECT_EQ(label->getRenderingFontSize(), 40);
}

TEST_F(LabelTest, WrapsAtWordsInsideTheBoxWidth) {
    // The box holds the longest wanted line with one unit to spare, but not "one two three", so
    // the break has to come after "two".
    const float box = widthOf("three four") + 1;
    Label* label =
        Label::createWithTTF("one two three four\nfive", "missing.ttf", 20, Size(box, 0));
    std::vector<std::string> want = {"one two", "three four", "five"};
    EXPECT_EQ(label->getLines(), want);
    EXPECT_EQ(label->getContentSize().width, box);

    // A word wider than the line breaks between characters.
    label->setString("abcdefghijklmnopqrstuvwxyz");
    ASSERT_GT(label->getStringNumLines(), 1);
    // Breaking inside the word must still leave each piece within the box; the small margin allows
    // for float rounding.
    for (const std::string& line : label->getLines()) EXPECT_LE(widthOf(line), box + 1e-3);

    // Without a box a maximum line width wraps too; spaces at a break vanish.
    Label* free = Label::createWithTTF("one   two", "missing.ttf", 20);
    // The three spaces at the break neither begin the second line nor count towards the width of
    // the first.
    free->setMaxLineWidth(widthOf("one") + 1);
    want = {"one", "two"};
    EXPECT_EQ(free->getLines(), want);
    EXPECT_NEAR(free->getContentSize().width, widthOf("one"), 1e-3);

    // Wrapping off, a paragraph stays one line in a box it is too wide for;
    // shrinking, it then takes the box's width, not its two lines' height.
    Label* one = Label::createWithTTF("Download All", "missing.ttf", 45, Size(120, 200));
    one->setOverflow(LabelOverflow::SHRINK);
    ASSERT_EQ(one->getStringNumLines(), 2);
    one->enableWrap(false);
    want = {"Download All"};
    EXPECT_EQ(one->getLines(), want);
    EXPECT_LE(widthOf("Download All", one->getRenderingFontSize()), 120);
    EXPECT_GT(widthOf("Download All", one->getRenderingFontSize() + 1), 120);
    // Turning wrapping back on restores the two lines, so switching it off has not altered the
    // text itself.
    one->enableWrap(true);
    EXPECT_EQ(one->getStringNumLines(), 2);
}

// The ink box runs from the first line's highest letter to the last line's
// lowest, inside the lines' box; a text without ink keeps the lines' box.
TEST_F(LabelTest, InkBoundsHoldTheLettersOnly) {
    Label* low = Label::createWithTTF("ace", "missing.ttf", 40);
    Label* tall = Label::createWithTTF("Hg", "missing.ttf", 40);
    Label* lines = Label::createWithTTF("Hg\nace", "missing.ttf", 40);
    for (Label* l : {low, tall, lines}) {
        const Rect ink = l->getInkBounds(), box = l->getTextBounds();
        EXPECT_GE(ink.getMinY(), box.getMinY() - 1e-3) << l->getString();
        EXPECT_LE(ink.getMaxY(), box.getMaxY() + 1e-3) << l->getString();
        // Ink bounds are tightened only vertically; the left edge and the width stay those of the
        // text.
        EXPECT_EQ(ink.getMinX(), box.getMinX()) << l->getString();
        EXPECT_EQ(ink.size.width, box.size.width) << l->getString();
    }
    EXPECT_LT(low->getInkBounds().getMaxY(), tall->getInkBounds().getMaxY()) << "no capital";
    EXPECT_GT(low->getInkBounds().getMinY(), tall->getInkBounds().getMinY()) << "no descender";
    // Two lines: the capital on top, the short letters at the foot.
    EXPECT_NEAR(lines->getInkBounds().getMaxY(),
                lines->getTextBounds().getMaxY() -
                    (tall->getTextBounds().getMaxY() - tall->getInkBounds().getMaxY()),
                1e-3);
    Label* blank = Label::createWithTTF("   ", "missing.ttf", 40);
    EXPECT_EQ(blank->getInkBounds(), blank->getTextBounds());
}

TEST_F(LabelTest, OverflowClampAndResizeHeight) {
    const std::string text = "a\nb\nc\nd";
    const float line = Label::createWithTTF("a", "missing.ttf", 20)->getContentSize().height;

    // Two and a half lines of height leave room for two whole lines, and a line that would only
    // partly fit is dropped.
    Label* clamp = Label::createWithTTF(text, "missing.ttf", 20, Size(100, line * 2.5f));
    clamp->setOverflow(LabelOverflow::CLAMP);
    EXPECT_EQ(clamp->getStringNumLines(), 2);

    Label* grow = Label::createWithTTF(text, "missing.ttf", 20, Size(100, 10));
    // The height of 10 gives way to the four lines while the width stays at 100.
    grow->setOverflow(LabelOverflow::RESIZE_HEIGHT);
    EXPECT_NEAR(grow->getContentSize().height, 4 * line, 1e-3);
    EXPECT_EQ(grow->getContentSize().width, 100);

    // Without an overflow mode the label keeps both its box and all its lines, so the text may
    // reach outside the box.
    Label* none = Label::createWithTTF(text, "missing.ttf", 20, Size(100, 10));
    EXPECT_EQ(none->getStringNumLines(), 4);
    EXPECT_EQ(none->getContentSize(), Size(100, 10));
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheBox) {
    const float w = widthOf("Hi");
    const float line = Label::createWithTTF("Hi", "missing.ttf", 20)->getContentSize().height;
    Label* label = Label::createWithTTF("Hi", "missing.ttf", 20, Size(200, 100), TextHAlign::Left,
                                        TextVAlign::Top);
    // Y runs upwards, so the top of the box is 100 and the first baseline lies within one line's
    // height below it.
    const float topBaseline = textOf(label).lineOrigins.at(0).y;
    EXPECT_EQ(textOf(label).lineOrigins[0].x, 0);
    EXPECT_LT(topBaseline, 100);
    EXPECT_GT(topBaseline, 100 - line);

    label->setAlignment(TextHAlign::Right, TextVAlign::Bottom);
    Vec2 o = textOf(label).lineOrigins.at(0);
    EXPECT_NEAR(o.x, 200 - w, 1e-3);
    // Bottom alignment lowers the line by the unused height, 100 - line, and centring by half of
    // that. Comparing with the top baseline avoids having to know where the baseline sits within a
    // line.
    EXPECT_NEAR(o.y, topBaseline - (100 - line), 1e-3);

    label->setAlignment(TextHAlign::Center, TextVAlign::Center);
    o = textOf(label).lineOrigins.at(0);
    EXPECT_NEAR(o.x, (200 - w) / 2, 1e-3);
    EXPECT_NEAR(o.y, topBaseline - (100 - line) / 2, 1e-3);

    // The text's own box: the line, not the wider and taller box around it;
    // with two lines, the widest across and both lines down.
    Rect text = label->getTextBounds();
    EXPECT_NEAR(text.getMinX(), (200 - w) / 2, 1e-3);
    EXPECT_NEAR(text.size.width, w, 1e-3);
    EXPECT_NEAR(text.getMinY(), (100 - line) / 2, 1e-3);
    EXPECT_NEAR(text.size.height, line, 1e-3);
    label->setString("Hi\nHi Hi");
    text = label->getTextBounds();
    EXPECT_NEAR(text.size.width, widthOf("Hi Hi"), 1e-3);
    EXPECT_NEAR(text.size.height, 2 * line, 1e-3);
    // However many lines there are, the block stays centred on the middle of the box, 100 / 2.
    EXPECT_NEAR(text.getMidY(), 50, 1e-3);
}

TEST_F(LabelTest, DrawEmitsTheTextWithItsEffects) {
    Label* label = Label::createWithTTF("Chef", "missing.ttf", 40);
    label->setTextColor(Color4B(200, 100, 50, 255));
    label->setColor(Color3B(255, 0, 255));
    label->setOpacity(128);
    label->enableOutline(Color4B(66, 3, 145, 255), 3);
    label->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    label->enableUnderline();
    label->setPosition(300, 200);

    TextCommand t = textOf(label);
    EXPECT_EQ(t.fontFile, label->getResolvedFontFile());
    EXPECT_EQ(t.fontSize, 40);
    EXPECT_EQ(t.lines, std::vector<std::string>{"Chef"});
    // The text colour is multiplied by the node's colour and opacity, channel by channel: red 200
    // and blue 50 meet 255 and stay, green 100 meets 0 and vanishes, and alpha 255 becomes 128.
    EXPECT_EQ(t.color, Color4B(200, 0, 50, 128));
    EXPECT_EQ(t.outlineWidth, 3);
    EXPECT_EQ(t.outlineColor.r, 66);
    EXPECT_TRUE(t.shadow);
    EXPECT_EQ(t.shadowOffset, Vec2(2, -2));
    EXPECT_TRUE(t.underline);
    // Anchored at its centre: the label's origin is half its size left and below.
    const Size s = label->getContentSize();
    EXPECT_TRUE(t.toWorld.apply(Vec2(0, 0))
                    .equalsWithin(Vec2(300 - s.width / 2, 200 - s.height / 2), 1e-3f));

    // An empty text draws no command at all, so textOf, which expects one, cannot be used here.
    label->setString("");
    EXPECT_TRUE(render(label).empty());
}

TEST_F(LabelTest, MalformedUtf8IsMeasuredNotFatal) {
    // The byte ff cannot occur in UTF-8, and c3 announces a second byte that does not follow. Both
    // must still take up some width, and getString must return the four bytes unchanged.
    Label* label = Label::createWithTTF(std::string("ok\xff\xc3", 4), "missing.ttf", 20);
    EXPECT_GT(label->getContentSize().width, widthOf("ok"));
    EXPECT_EQ(label->getString().size(), 4u);
}

}  // namespace

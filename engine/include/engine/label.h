#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/render.h"

namespace engine {

// What a label does with text that does not fit its box.
enum class LabelOverflow {
    NONE,           // draws past the box
    CLAMP,          // drops the lines below the box
    SHRINK,         // lowers the font size until the text fits
    RESIZE_HEIGHT,  // the box grows to the text's height
};

// The box a label's text is laid out in, given with the text so that a new
// label is laid out once (each setter of Label lays its text out again).
struct LabelBox {
    Size dimensions;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    LabelOverflow overflow = LabelOverflow::NONE;
    float lineSpacing = 0;
};

// Text measured with FreeType from the real font file. A font that cannot be
// found through FileUtils (and every system font name) falls back to the
// bundled DejaVu Sans, so sizes are real and the same on every machine.
//
// The content size is the box (dimensions) where one is set, else the
// measured text. Lines break at "\n" and, inside a box width or a maximum
// line width, at spaces (a word wider than the line breaks by characters).
class Label : public Node {
public:
    using Overflow = LabelOverflow;

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlign hAlign = TextHAlign::Left,
                                TextVAlign vAlign = TextVAlign::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlign hAlign = TextHAlign::Left,
                                       TextVAlign vAlign = TextVAlign::Top);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const LabelBox& box);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const LabelBox& box);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // Switches to a TrueType / OpenType file.
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    // Switches to a system font by name.
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return systemFont_; }
    bool isSystemFont() const { return system_; }
    void setFontSize(float size);
    void setSystemFontSize(float size) { setFontSize(size); }
    float getFontSize() const { return fontSize_; }
    // The size drawn: the font size, or less after SHRINK.
    float getRenderingFontSize() const { return renderingSize_; }
    // The font file actually measured and drawn.
    const std::string& getResolvedFontFile() const { return resolvedFont_; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    // Wraps without a box; a box width wins.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    // Off: each paragraph stays one line, whatever the box's width (a
    // shrinking label then shrinks it to the width).
    void enableWrap(bool wrap);
    bool isWrapEnabled() const { return wrap_; }

    void setAlignment(TextHAlign h) { setAlignment(h, vAlign_); }
    void setAlignment(TextHAlign h, TextVAlign v);
    void setHorizontalAlignment(TextHAlign h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlign v) { setAlignment(hAlign_, v); }
    TextHAlign getHorizontalAlignment() const { return hAlign_; }
    TextVAlign getVerticalAlignment() const { return vAlign_; }

    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return lineSpacing_; }

    // The text's own colour; the node colour and opacity tint it further.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int width = -1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blur = 0);
    void enableBold();
    void enableUnderline();
    void disableEffect();
    bool isBold() const { return bold_; }
    float getOutlineWidth() const { return outlineWidth_; }
    bool hasShadow() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Vec2& getShadowOffset() const { return shadowOffset_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }

    // The laid-out lines (after wrapping and clamping).
    const std::vector<std::string>& getLines() const { return lines_; }
    int getStringNumLines() const { return int(lines_.size()); }
    // The box the laid-out lines take in the label's own coordinates: from
    // the left of its leftmost line to the right of its widest, from the top
    // of the first line to the bottom of the last. Narrower than the content
    // size where a box (dimensions) is wider than the text.
    const Rect& getTextBounds() const { return textBounds_; }
    // The same box from the top of the first line's highest letter to the
    // bottom of the last line's lowest: what the letters' ink takes, where
    // the lines' boxes also hold room for accents and descenders the text
    // may not have.
    const Rect& getInkBounds() const { return inkBounds_; }

    std::string getDisplayText() const override { return text_; }
    const char* getClassName() const override { return "Label"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    static Label* createLaidOut(const std::string& text, const std::string& fontFile,
                                const std::string* systemFont, float fontSize, const LabelBox& box);
    void relayout();

    std::string text_;
    std::string fontFile_;
    std::string systemFont_;
    bool system_ = false;
    float fontSize_ = 12;
    Size dimensions_;
    float maxLineWidth_ = 0;
    bool wrap_ = true;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    Overflow overflow_ = Overflow::NONE;
    float lineSpacing_ = 0;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_;
    float outlineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_;
    Vec2 shadowOffset_;
    bool bold_ = false;
    bool underline_ = false;

    // The font file found for the font name, looked up when the name or the
    // weight changes, not on every text change (a lookup is a file-system call).
    void resolveFont();
    bool fontResolved_ = false;
    bool resolvedBold_ = false;

    // Layout results.
    std::string resolvedFont_;
    float renderingSize_ = 12;
    std::vector<std::string> lines_;
    std::vector<Vec2> lineOrigins_;
    Rect textBounds_;
    Rect inkBounds_;
};

}  // namespace engine

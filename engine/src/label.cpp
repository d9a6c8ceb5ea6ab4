/*
 * Lays text out in lines within an optional box and hands the result to the renderer. Setters that
 * affect the measures end in relayout(), which picks the font, breaks the lines, shrinks the size
 * where asked, aligns the block and stores the lines, their origins, the bounds and the content
 * size. draw() only passes that stored state on, so a change to text, font or box that skipped
 * relayout() would show the old layout. Outline, shadow and underline are read at draw time and
 * need no new layout.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "font_metrics.h"

namespace engine {

namespace {

// One decoded character and where its bytes start.
struct Glyph {
    char32_t cp;
    std::size_t byte;
    // Filled in by relayout(); stays 0 when there is no font.
    float advance = 0;  // font units
};

// UTF-8 to code points; a malformed byte reads as U+FFFD and is skipped alone.
std::vector<Glyph> decodeUtf8(const std::string& s) {
    std::vector<Glyph> out;
    for (std::size_t i = 0, len = 0; i < s.size(); i += len) {
        out.push_back({utf8::decode(s, i, len), i, 0});
    }
    return out;
}

const char* fallbackFont(bool bold) {
    return bold ? ENGINE_FALLBACK_BOLD_FONT : ENGINE_FALLBACK_FONT;
}

// One attempt at breaking the text at one size. lines and widths run in parallel, and lines holds
// an empty string per line when only the measures were asked for.
struct Layout {
    float size = 0;
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
    std::vector<std::string> lines;
    std::vector<float> widths;
    float width = 0;         // widest line
    bool brokeWord = false;  // a word did not fit the line width
    // Spacing goes between lines only: three lines of 20 with spacing 4 take 68. The empty check
    // also keeps size() - 1 from wrapping round.
    float blockHeight(float spacing) const {
        if (lines.empty()) return 0;
        return float(lines.size()) * lineHeight + float(lines.size() - 1) * spacing;
    }
};

// Breaks the text into lines at `size`; the glyphs carry their advances, so
// trying another size costs no font lookups. Without `withText` only the
// measures are kept (a size tried while shrinking), not the lines' text.
Layout layoutLines(const std::string& text, const std::vector<Glyph>& glyphs,
                   const FontMetrics::Font* font, float size, float wrapWidth,
                   bool withText = true) {
    Layout out;
    out.size = size;
    if (!font) return out;
    const float scale = size / font->unitsPerEm;
    out.ascender = font->ascender * scale;
    out.descender = font->descender * scale;
    out.lineHeight = font->height * scale;

    auto byteAt = [&](std::size_t i) { return i < glyphs.size() ? glyphs[i].byte : text.size(); };
    auto emit = [&](std::size_t from, std::size_t to, float width) {
        out.lines.push_back(withText ? text.substr(byteAt(from), byteAt(to) - byteAt(from))
                                     : std::string());
        out.widths.push_back(width);
        out.width = std::max(out.width, width);
    };

    std::size_t lineBegin = 0;
    float w = 0;
    // The last run of spaces after a word of the line (a break opportunity):
    // where it starts, the width before it, and where the next word starts
    // with the width there.
    bool seenWord = false, haveBreak = false, inSpace = false;
    std::size_t spaceAt = 0, wordAt = 0;
    float widthBeforeSpace = 0, widthAtWord = 0;
    // Runs one past the last glyph so the end closes a line just as a newline does. Empty text
    // thus gives one empty line, and a text ending in a newline gets an empty last line.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        if (i == glyphs.size() || glyphs[i].cp == U'\n') {
            if (inSpace)  // trailing spaces take no room
                emit(lineBegin, spaceAt, widthBeforeSpace);
            else
                emit(lineBegin, i, w);
            lineBegin = i + 1;
            w = 0;
            seenWord = haveBreak = inSpace = false;
            continue;
        }
        const char32_t cp = glyphs[i].cp;
        const float adv = glyphs[i].advance * scale;
        if (cp == U' ') {
            // Spaces before the first word offer no break and keep their width.
            if (seenWord && !inSpace) {
                inSpace = haveBreak = true;
                spaceAt = i;
                widthBeforeSpace = w;
            }
            w += adv;
            continue;
        }
        if (inSpace) {
            inSpace = false;
            wordAt = i;
            widthAtWord = w;
        }
        // The test on i keeps at least one glyph on a line, so a width narrower than a single
        // glyph still moves forward. Spaces never reach this test, so they may hang over the edge.
        if (wrapWidth > 0 && w + adv > wrapWidth && i > lineBegin) {
            if (haveBreak) {
                // With glyphs 10 wide and a width of 50, "aaa bbb" overflows at the second b.
                // "aaa" is emitted with width 30, the next line begins at the first b, and w drops
                // from 50 to 10, the part of the word already passed.
                emit(lineBegin, spaceAt, widthBeforeSpace);
                lineBegin = wordAt;
                w -= widthAtWord;
            } else {
                emit(lineBegin, i, w);
                // The line offers no break, so the word is cut here. fitsBox() turns such a layout
                // down when the box has a height, which makes the search go on to smaller sizes.
                out.brokeWord = true;
                lineBegin = i;
                w = 0;
            }
            // The break belonged to the line just emitted; using it again would cut at the wrong
            // place.
            haveBreak = false;
        }
        seenWord = true;
        w += adv;
    }
    return out;
}

// Whether a layout fits a box; a box without height only limits the width.
bool fitsBox(const Layout& layout, const Size& box, float lineSpacing, bool wrapped) {
    const float W = box.width, H = box.height;
    // Wrapped lines keep to the width; an unwrapped one may not.
    if (H > 0)
        return !layout.brokeWord && layout.blockHeight(lineSpacing) <= H &&
               (wrapped || W <= 0 || layout.width <= W);
    return W <= 0 || layout.width <= W;
}

}  // namespace

Label* Label::create() { return makeAutoreleased<Label>(); }

// Fills the fields directly so the text is laid out once with everything set, where the setters
// would do it for each change. A null systemFont selects the font file.
Label* Label::createLaidOut(const std::string& text, const std::string& fontFile,
                            const std::string* systemFont, float fontSize, const LabelBox& box) {
    Label* label = create();
    if (!label) return nullptr;
    label->fontFile_ = fontFile;
    if (systemFont) {
        label->systemFont_ = *systemFont;
        label->system_ = true;
    }
    label->fontSize_ = fontSize;
    label->text_ = text;
    label->dimensions_ = box.dimensions;
    label->hAlign_ = box.hAlign;
    label->vAlign_ = box.vAlign;
    label->overflow_ = box.overflow;
    label->lineSpacing_ = box.lineSpacing;
    // Forces relayout() to look the font up again, as the names have just changed.
    label->fontResolved_ = false;
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    return createLaidOut(text, fontFile, nullptr, fontSize, {dimensions, hAlign, vAlign});
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const LabelBox& box) {
    return createLaidOut(text, fontFile, nullptr, fontSize, box);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions, TextHAlign hAlign,
                                   TextVAlign vAlign) {
    return createLaidOut(text, std::string(), &fontName, fontSize, {dimensions, hAlign, vAlign});
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const LabelBox& box) {
    return createLaidOut(text, std::string(), &fontName, fontSize, box);
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    system_ = false;
    fontResolved_ = false;
    relayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    systemFont_ = fontName;
    system_ = true;
    fontResolved_ = false;
    relayout();
}

// The setters below lay the text out again only when a value changes.
void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    if (width == dimensions_.width && height == dimensions_.height) return;
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    relayout();
}

void Label::enableWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    relayout();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    relayout();
}

void Label::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    relayout();
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? float(width) : 0;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blur*/) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = Vec2(offset.width, offset.height);
}

void Label::enableBold() {
    if (bold_) return;
    bold_ = true;
    relayout();  // the fallback font has a wider bold face
}

void Label::enableUnderline() { underline_ = true; }

void Label::disableEffect() {
    outlineWidth_ = 0;
    shadow_ = false;
    underline_ = false;
    // Bold is the one effect here that can change the font and so the measures.
    if (bold_) {
        bold_ = false;
        relayout();
    }
}

// A name that cannot be found, or a file FontMetrics gives no font for, ends in the fallback font.
// Only a missing font file is logged, once per name for the whole process; a missing system font
// is replaced quietly.
void Label::resolveFont() {
    const std::string name = system_ ? systemFont_ : fontFile_;
    std::string path =
        name.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty() || !FontMetrics::instance().font(path)) {
        static std::set<std::string> reported;
        if (!system_ && !name.empty() && reported.insert(name).second)
            log("Label: font '%s' not found, using the fallback font", name.c_str());
        path = fallbackFont(bold_);
    }
    resolvedFont_ = path;
    // Kept so relayout() notices when the bold setting has changed since, and resolves again.
    resolvedBold_ = bold_;
    fontResolved_ = true;
}

void Label::relayout() {
    if (!fontResolved_ || resolvedBold_ != bold_) resolveFont();

    const bool shrink = overflow_ == Overflow::SHRINK;
    // A shrinking label without a box height keeps one line per paragraph.
    float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    if ((shrink && dimensions_.height <= 0) || !wrap_) wrapWidth = 0;

    FontMetrics::Font* font = FontMetrics::instance().font(resolvedFont_);
    std::vector<Glyph> glyphs = decodeUtf8(text_);
    if (font)
        for (Glyph& g : glyphs) g.advance = font->advance(g.cp);

    Layout layout = layoutLines(text_, glyphs, font, fontSize_, wrapWidth);
    if (shrink && (dimensions_.width > 0 || dimensions_.height > 0) &&
        !fitsBox(layout, dimensions_, lineSpacing_, wrap_)) {
        // Sizes go down in whole points. A smaller size never needs more
        // lines, so the largest size that fits is found by bisection.
        const int steps = int(std::ceil(fontSize_)) - 1;  // down to about 1 point
        // hi stands for the size in best: the largest known to fit, or the floor before any has
        // fitted. With size 24, hi starts at 23 and best at 1. If 12 fits, best becomes 12 and the
        // next try is 24 - 6 = 18. When nothing fits, the floor is used anyway.
        int lo = 1, hi = std::max(steps, 1);              // hi always tried last
        float best = std::max(fontSize_ - float(hi), 1.f);
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            const float size = fontSize_ - float(mid);
            const Layout trial = layoutLines(text_, glyphs, font, size, wrapWidth, false);
            if (fitsBox(trial, dimensions_, lineSpacing_, wrap_)) {
                best = size;
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        // The trials kept no text, so the chosen size is laid out once more.
        layout = layoutLines(text_, glyphs, font, best, wrapWidth);
    }
    renderingSize_ = layout.size;

    const float blockH = layout.blockHeight(lineSpacing_);
    const float W = dimensions_.width > 0 ? dimensions_.width : layout.width;
    const float H = (overflow_ == Overflow::RESIZE_HEIGHT || dimensions_.height <= 0)
                        ? blockH
                        : dimensions_.height;
    // y runs up from the bottom edge, and top is the upper edge of the block. For H = 100 and a
    // block of 40, Top gives 100, Center 70 and the last case 40.
    float top = vAlign_ == TextVAlign::Top      ? H
                : vAlign_ == TextVAlign::Center ? (H + blockH) * 0.5f
                                                : blockH;

    lines_.clear();
    lineOrigins_.clear();
    float left = W, right = 0, bottom = top;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        float lineTop = top - float(i) * (layout.lineHeight + lineSpacing_);
        // Drops this line and those after it once its bottom falls below the box; the slack
        // absorbs float rounding. Top-aligned lines of 20 without spacing in a height of 50 have
        // bottoms at 30, 10 and -10, so two remain.
        if (overflow_ == Overflow::CLAMP && dimensions_.height > 0 &&
            lineTop - layout.lineHeight < -0.01f)
            break;
        float free = W - layout.widths[i];
        float x = hAlign_ == TextHAlign::Left     ? 0
                  : hAlign_ == TextHAlign::Center ? free * 0.5f
                                                  : free;
        lines_.push_back(layout.lines[i]);
        // Origins lie on the baseline, one ascender below the line's top.
        lineOrigins_.push_back(Vec2(x, lineTop - layout.ascender));
        left = std::min(left, x);
        right = std::max(right, x + layout.widths[i]);
        bottom = lineTop - layout.lineHeight;
    }
    textBounds_ = lines_.empty() ? Rect() : Rect(left, bottom, right - left, top - bottom);
    // Stands as the answer when the first or last line has no ink, as with a blank line.
    inkBounds_ = textBounds_;
    if (font && !lines_.empty()) {
        const float scale = layout.size / font->unitsPerEm;
        // The highest ink of a line above its baseline, or the lowest below.
        auto reach = [&](const std::string& line, bool up) {
            float most = 0;
            bool any = false;
            for (const Glyph& g : decodeUtf8(line)) {
                const auto [over, under] = font->ink(g.cp);
                if (over == 0 && under == 0) continue;
                // The first glyph with ink sets the value rather than being compared with 0, so a
                // line whose ink lies wholly below the baseline gives a negative top.
                most = !any ? (up ? over : under)
                       : up ? std::max(most, over)
                            : std::min(most, under);
                any = true;
            }
            return std::pair{any, most * scale};
        };
        const auto [topInk, inkTop] = reach(lines_.front(), true);
        const auto [bottomInk, inkBottom] = reach(lines_.back(), false);
        if (topInk && bottomInk) {
            const float high = lineOrigins_.front().y + inkTop;
            const float low = lineOrigins_.back().y + inkBottom;
            if (high > low) inkBounds_ = Rect(left, low, right - left, high - low);
        }
    }
    // The content size is the whole box where one is given, while the text and ink bounds follow
    // the lines themselves.
    setContentSize(Size(W, H));
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Empty text still has one empty line, hence the second test.
    if (lines_.empty() || text_.empty()) return;
    TextCommand& cmd = renderer.addText();
    cmd.fontFile = resolvedFont_;
    cmd.fontSize = renderingSize_;
    cmd.lines = lines_;
    cmd.lineOrigins = lineOrigins_;
    // Multiplies two 0-255 values as fractions and rounds to the nearest: 255 leaves the other
    // unchanged, and 128 with 128 gives 64.
    auto tint = [](uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * b + 127) / 255); };
    cmd.color =
        Color4B(tint(textColor_.r, displayedColor_.r), tint(textColor_.g, displayedColor_.g),
                tint(textColor_.b, displayedColor_.b), tint(textColor_.a, displayedOpacity_));
    // Outline and shadow keep their own colour and take only the node's opacity.
    cmd.outlineColor = outlineColor_;
    cmd.outlineColor.a = tint(outlineColor_.a, displayedOpacity_);
    cmd.outlineWidth = outlineWidth_;
    cmd.shadow = shadow_;
    cmd.shadowColor = shadowColor_;
    cmd.shadowColor.a = tint(shadowColor_.a, displayedOpacity_);
    cmd.shadowOffset = shadowOffset_;
    cmd.bold = bold_;
    cmd.underline = underline_;
    cmd.toWorld = nodeToWorld;
}

}  // namespace engine

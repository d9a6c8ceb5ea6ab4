/*
 * Implements a single-line text field whose one label shows either the text, a masked form of it
 * or the placeholder. Setters store their value and call refreshLabel, which rebuilds the label's
 * font, colour and string from the stored fields. At most one box has the focus, held in
 * g_focused; typing, deleting and return act only on that box and report to the delegate. Text is
 * UTF-8, and lengths are counted in code points rather than bytes.
 */
#include "engine/edit_box.h"

#include "create_with.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite_frame.h"

namespace engine {
namespace {

EditBox* g_focused = nullptr;

constexpr float kTextPadding = 5;

// UTF-8 continuation bytes have the bit pattern 10xxxxxx; any other byte starts a new character.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += !isContinuation(c);
    return n;
}

// The first `count` characters of `s`.
std::string firstCodePoints(const std::string& s, std::size_t count) {
    // Cuts just before the start byte of character count + 1, so a multi-byte character is never
    // split. With count 2, "héllo" is cut at byte 3 and gives "hé". A string that is short enough
    // comes back whole.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i])) && seen++ == count)
            return s.substr(0, i);
    }
    return s;
}

bool isFontFile(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    // The comparison is exact: a name ending in ".Ttf" is treated as a system font name.
    const std::string ext = name.substr(dot);
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

Scale9Sprite* loadBackground(const std::string& name) {
    // An empty name means no background and is not logged. Otherwise an existing file wins over a
    // sprite frame of the same name. A failed load also yields null, and init then builds the box
    // without a background.
    if (name.empty()) return nullptr;
    Scale9Sprite* s = FileUtils::getInstance()->isFileExist(name)
                          ? Scale9Sprite::create(name)
                          : Scale9Sprite::createWithSpriteFrameName(name);
    if (!s) log("EditBox: no picture or frame named '%s'", name.c_str());
    return s;
}

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& background) {
    Scale9Sprite* bg = loadBackground(background);
    return createWith<EditBox>([&](EditBox& e) { return e.init(size, bg); });
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createWith<EditBox>([&](EditBox& e) { return e.init(size, background); });
}

EditBox::~EditBox() {
    // Keeps g_focused from dangling; the delegate is not told.
    if (g_focused == this) g_focused = nullptr;
}

bool EditBox::init(const Size& size, Scale9Sprite* background) {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    background_ = background;
    if (background_) {
        background_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        background_->setPosition(Vec2::ZERO);
        addChild(background_, -1);
    }
    label_ = Label::create();
    if (!label_) return false;
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    label_->setAlignment(TextHAlign::Left, TextVAlign::Center);
    label_->setOverflow(Label::Overflow::CLAMP);
    addChild(label_, 1);
    // Must follow the creation of both children, since this call gives them their size and
    // position.
    setContentSize(size);
    refreshLabel();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (background_) background_->setPreferredSize(size);
    if (label_) {
        // The padding is taken off both sides, and the clamp stops a box narrower than 10 from
        // getting a negative width, which would happen at width 8.
        label_->setDimensions(std::max(0.0f, size.width - 2 * kTextPadding), size.height);
        label_->setPosition(kTextPadding, size.height / 2);
    }
}

void EditBox::applyFont(const std::string& name, float size) {
    // An empty name leaves the label's current font alone and changes just the size.
    if (!name.empty()) {
        if (isFontFile(name))
            label_->setFontFile(name);
        else
            label_->setSystemFontName(name);
    }
    label_->setFontSize(size);
}

void EditBox::refreshLabel() {
    // Setters may run before init has made the label; their values are kept and shown when init
    // calls this.
    if (!label_) return;
    if (text_.empty()) {
        applyFont(placeholderFontName_.empty() ? fontName_ : placeholderFontName_,
                  placeholderFontSize_);
        label_->setTextColor(placeholderColor_);
        label_->setString(placeholder_);
        return;
    }
    applyFont(fontName_, fontSize_);
    label_->setTextColor(fontColor_);
    // The mask has one star per code point, so "é", two bytes long, shows a single star.
    label_->setString(inputFlag_ == InputFlag::PASSWORD ? std::string(codePoints(text_), '*')
                                                        : text_);
}

void EditBox::setText(const std::string& text) {
    // A limit of zero or less means no limit. Unlike insertText, this needs no focus and does not
    // notify the delegate.
    text_ = maxLength_ > 0 ? firstCodePoints(text, static_cast<std::size_t>(maxLength_)) : text;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
    refreshLabel();
}

void EditBox::setFontName(const std::string& name) { setFont(name, fontSize_); }
void EditBox::setFontSize(float size) { setFont(fontName_, size); }

void EditBox::setFontColor(const Color4B& color) {
    fontColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderFontName_ = name;
    placeholderFontSize_ = size;
    refreshLabel();
}

void EditBox::setPlaceholderFontName(const std::string& name) {
    setPlaceholderFont(name, placeholderFontSize_);
}
void EditBox::setPlaceholderFontSize(float size) { setPlaceholderFont(placeholderFontName_, size); }

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
}

EditBox* EditBox::getFocused() { return g_focused; }

void EditBox::openKeyboard() {
    if (g_focused == this) return;
    // The old box gives up the focus and reports its end before the new one reports its beginning.
    if (g_focused) g_focused->closeKeyboard();
    g_focused = this;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (g_focused != this) return;
    // Focus is cleared before the callback, so a delegate that calls closeKeyboard again returns
    // at once.
    g_focused = nullptr;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::pressReturn() {
    if (g_focused != this) return;
    RefPtr<EditBox> keepAlive(this);  // the delegate may close the popup holding us
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::insertText(const std::string& utf8) {
    if (g_focused != this) return;
    // Only the part before the first line break is typed, and the break then acts as return:
    // "ab\ncd" adds "ab" and drops "cd".
    const auto newline = utf8.find_first_of("\r\n");
    std::string typed = utf8.substr(0, newline);
    std::string next = text_ + typed;
    if (maxLength_ > 0) next = firstCodePoints(next, static_cast<std::size_t>(maxLength_));
    RefPtr<EditBox> keepAlive(this);
    // At the length limit the cut can give back the same text, and then the delegate hears
    // nothing.
    if (next != text_) {
        text_ = next;
        refreshLabel();
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
    }
    // If the delegate took the focus away in editBoxTextChanged, pressReturn does nothing.
    if (newline != std::string::npos) pressReturn();
}

void EditBox::deleteBackward() {
    if (g_focused != this || text_.empty()) return;
    // Steps back over continuation bytes to the start of the last character, so deleting "é"
    // removes both of its bytes.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    text_.erase(cut);
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::onExit() {
    // Leaving the scene drops the focus quietly: the delegate may be going too.
    if (g_focused == this) g_focused = nullptr;
    Widget::onExit();
}

}  // namespace engine

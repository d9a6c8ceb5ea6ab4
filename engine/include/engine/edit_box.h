#pragma once

#include <string>

#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/widget.h"

namespace engine {

class EditBox;

// What an edit box tells its owner. All have empty defaults.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

// A one-line text field over an optional nine-slice background. A tap focuses
// it (one box at a time); the host then feeds the keyboard to the focused box
// with insertText / deleteBackward / pressReturn on the game thread. The text,
// or the placeholder while the text is empty, is shown through a Label.
// Lengths count characters (UTF-8 code points), not bytes.
class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // The background is a file when one exists, else a sprite frame; "" for none.
    static EditBox* create(const Size& size, const std::string& background = "");
    static EditBox* create(const Size& size, Scale9Sprite* background);
    using Widget::init;
    bool init(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // Cut to the maximum length; no delegate call.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
    void setFontColor(const Color4B& color);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color3B& color) {
        setPlaceholderFontColor(Color4B(color, 255));
    }
    void setPlaceholderFontColor(const Color4B& color);

    // At most this many characters; 0 or less for no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    // Kept for the host's keyboard; a password box shows one '*' per character.
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Focus: the box being edited, or null.
    static EditBox* getFocused();
    bool isEditing() const { return getFocused() == this; }
    // Takes the focus (ending another box's editing first).
    void openKeyboard();
    // Ends editing without a return.
    void closeKeyboard();

    // Keyboard input for the focused box. A newline in the text acts as the
    // return key after the text before it.
    void insertText(const std::string& utf8);
    void deleteBackward();
    // Ends editing, then reports the return.
    void pressReturn();

    Label* getLabel() const { return label_; }
    Scale9Sprite* getBackground() const { return background_; }
    const char* getClassName() const override { return "EditBox"; }
    std::string getDisplayText() const override { return text_; }
    void setContentSize(const Size& size) override;
    void onExit() override;

protected:
    void onClicked() override { openKeyboard(); }

private:
    void refreshLabel();
    void applyFont(const std::string& name, float size);

    Scale9Sprite* background_ = nullptr;
    Label* label_ = nullptr;
    std::string text_;
    std::string placeholder_;
    std::string fontName_, placeholderFontName_;
    float fontSize_ = 20, placeholderFontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_{128, 128, 128, 255};  // reads on a white field
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine

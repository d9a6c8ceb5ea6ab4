#pragma once

#include <string>

#include "engine/sprite.h"

namespace engine {

// A nine-slice picture: the corners keep their size, the edges stretch one
// way and the centre both ways to fill the preferred (content) size.
//
// Cap insets are the picture's own borders: Rect(left, top, centre width,
// centre height) in picture pixels, or Rect::ZERO for a third of each side.
// Single insets set one by one override one side; a value of 0 or less drops
// the override, so that side uses the picture's own border again.
class Scale9Sprite : public Sprite {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                   const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame,
                                               const Rect& capInsets = Rect::ZERO);

    bool initWithFile(const std::string& file) override { return initWithFile(file, Rect::ZERO); }
    virtual bool initWithFile(const std::string& file, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& name) override {
        return initWithSpriteFrameName(name, Rect::ZERO);
    }
    virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame) override {
        return initWithSpriteFrame(frame, Rect::ZERO);
    }
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Sets the picture's own borders and drops single-side overrides.
    void setCapInsets(const Rect& capInsets);
    // The borders in effect, as Rect(left, top, centre width, centre height).
    Rect getCapInsets() const;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    void setInsetLeft(float v) { overrideLeft_ = v > 0 ? v : 0; }
    void setInsetRight(float v) { overrideRight_ = v > 0 ? v : 0; }
    void setInsetTop(float v) { overrideTop_ = v > 0 ? v : 0; }
    void setInsetBottom(float v) { overrideBottom_ = v > 0 ? v : 0; }
    float getInsetLeft() const { return borders().left; }
    float getInsetRight() const { return borders().right; }
    float getInsetTop() const { return borders().top; }
    float getInsetBottom() const { return borders().bottom; }

    const char* getClassName() const override { return "Scale9Sprite"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    // A new picture keeps a preferred size once one was set.
    void onPictureChanged() override;

private:
    struct Borders {
        float left, right, top, bottom;
    };
    Borders borders() const;

    Rect capInsets_;
    float overrideLeft_ = 0, overrideRight_ = 0, overrideTop_ = 0, overrideBottom_ = 0;
    bool preferredSet_ = false;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widget.h"

namespace engine {

// A tappable picture with a normal, a pressed and a disabled look. Each
// picture is loaded as a file when such a file exists, else as a sprite frame
// of the loaded sheets; an empty pressed or disabled name shows the normal
// picture. The button takes the normal picture's size and, by default, the
// anchor (0.5, 0.5).
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    // A name that is neither a file nor a frame logs and keeps that picture.
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    const std::string& getNormalFile() const { return normalName_; }
    Sprite* getRendererNormal() const { return normal_; }
    Sprite* getRendererClicked() const { return pressed_; }
    Sprite* getRendererDisabled() const { return disabled_; }

    // Pressing zooms the picture by the zoom scale (a fraction of its size).
    void setPressedActionEnabled(bool on);
    bool isPressedActionEnabled() const { return zoomOnPress_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // Title text, centred on the button; made on first use.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& name);
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    Label* getTitleRenderer() const { return title_; }
    Label* getTitleLabel() const { return title_; }

    const char* getClassName() const override { return "Button"; }
    std::string getDisplayFrameName() const override { return normalName_; }
    std::string getDisplayText() const override { return getTitleText(); }

protected:
    void onPressStateChanged() override;

private:
    void loadPicture(const std::string& name, Sprite* current);
    void layoutPictures();
    Label* title();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    std::string normalName_, pressedName_, disabledName_;
    Label* title_ = nullptr;
    std::string titleFont_;
    float titleFontSize_ = 14;
    bool zoomOnPress_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace engine

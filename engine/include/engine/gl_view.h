#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design area shows, stretched to the frame.
    EXACT_FIT,
    // The frame is filled, keeping the aspect; parts of the design area are cut.
    NO_BORDER,
    // The whole design area shows, keeping the aspect; borders around it.
    SHOW_ALL,
    // The design height fills the frame; the design width follows the frame's aspect.
    FIXED_HEIGHT,
    // The design width fills the frame; the design height follows the frame's aspect.
    FIXED_WIDTH,
    UNKNOWN,
};

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The window (or the phone's surface): frame size in pixels and the mapping
// from the design resolution to it. Headless: nothing is opened.
class GLView : public Ref {
public:
    static constexpr float kDefaultWidth = 1136;
    static constexpr float kDefaultHeight = 640;

    // A view with the default frame (1136 x 640).
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect,
                                  float frameZoomFactor = 1.0f);
    static GLView* createWithFullScreen(const std::string& viewName);

    const std::string& getViewName() const { return viewName_; }
    void setViewName(const std::string& n) { viewName_ = n; }

    // Frame size in pixels. Setting it re-applies the design resolution.
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(float width, float height);
    float getFrameZoomFactor() const { return zoom_; }

    // The design size after the policy is applied (FIXED_HEIGHT / FIXED_WIDTH
    // adapt one side to the frame's aspect exactly, without rounding, so the
    // design area fills the frame).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const;
    // Pixels per design unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels (origin bottom-left).
    const Rect& getViewPortRect() const { return viewPort_; }

    // View pixels (origin top-left) to design coordinates (origin bottom-left).
    Vec2 convertViewToDesign(const Vec2& viewPoint) const;
    Vec2 convertDesignToView(const Vec2& designPoint) const;

    bool isOpenGLReady() const { return true; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    void swapBuffers() {}
    void pollEvents() {}
    void setIMEKeyboardState(bool) {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    GLView() = default;
    bool init(const std::string& viewName, const Rect& rect, float zoom);

private:
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_{kDefaultWidth, kDefaultHeight};
    Size requestedDesign_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    float scaleX_ = 1, scaleY_ = 1;
    float zoom_ = 1;
    Rect viewPort_;
    bool ended_ = false;
};

}  // namespace engine

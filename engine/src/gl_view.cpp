/*
 * Fits a design area into the frame and converts points between the two. updateDesignResolution()
 * derives the scales, the design size and the centred viewport from the frame size, the requested
 * size and the policy, and the getters and converters only read those results. Both setters
 * therefore end by recomputing. While the policy is UNKNOWN, setFrameSize() makes the design area
 * equal the frame at scale 1.
 */
#include "engine/gl_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
GLContextAttrs g_contextAttrs;
}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

GLView* GLView::create(const std::string& viewName) {
    return makeAutoreleased<GLView>(viewName, Rect(0, 0, kDefaultWidth, kDefaultHeight), 1.0f);
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect,
                               float frameZoomFactor) {
    return makeAutoreleased<GLView>(viewName, rect, frameZoomFactor);
}

GLView* GLView::createWithFullScreen(const std::string& viewName) { return create(viewName); }

bool GLView::init(const std::string& viewName, const Rect& rect, float zoom) {
    viewName_ = viewName;
    zoom_ = zoom > 0 ? zoom : 1.0f;
    frameSize_ = rect.size;
    requestedDesign_ = rect.size;
    designSize_ = rect.size;
    viewPort_ = Rect(0, 0, frameSize_.width, frameSize_.height);
    return true;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    if (policy_ == ResolutionPolicy::UNKNOWN) {
        designSize_ = frameSize_;
        requestedDesign_ = frameSize_;
        viewPort_ = Rect(0, 0, width, height);
        scaleX_ = scaleY_ = 1;
    } else {
        updateDesignResolution();
    }
}

// A size that is not positive is ignored together with its policy, since the scales divide by it.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    requestedDesign_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    if (policy_ == ResolutionPolicy::UNKNOWN) return;
    const float fw = frameSize_.width, fh = frameSize_.height;
    // Starts from the requested size, not designSize_: the FIXED policies alter the latter, and a
    // later resize must not build on an earlier result.
    Size design = requestedDesign_;
    scaleX_ = fw / design.width;
    scaleY_ = fh / design.height;
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER:
            // Frame 1920x1080 and design 960x640 give scales 2 and 1.6875. The larger, 2, makes a
            // 1920x1280 viewport starting at y = -100, so the top and bottom are cut.
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::SHOW_ALL:
            // With the same numbers 1.6875 gives a 1620x1080 viewport and bars 150 wide at the
            // sides.
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            design.width = fw / scaleX_;  // exact: the design area fills the frame
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            design.height = fh / scaleY_;
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    designSize_ = design;
    const float vw = design.width * scaleX_, vh = design.height * scaleY_;
    viewPort_ = Rect((fw - vw) / 2, (fh - vh) / 2, vw, vh);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

// In the 960x640 example 540 units of height stay visible, starting at (640 - 540) / 2 = 50.
Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Vec2((designSize_.width - frameSize_.width / scaleX_) / 2,
                    (designSize_.height - frameSize_.height / scaleY_) / 2);
    return Vec2::ZERO;
}

Rect GLView::getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

Vec2 GLView::convertViewToDesign(const Vec2& p) const {
    // The viewport's origin is given bottom-left; from the top it is the same
    // offset because the viewport is centred.
    const float x = (p.x - viewPort_.origin.x) / scaleX_;
    // View y runs down and design y up, hence the flip below.
    const float yFromTop = (p.y - viewPort_.origin.y) / scaleY_;
    return Vec2(x, designSize_.height - yFromTop);
}

Vec2 GLView::convertDesignToView(const Vec2& d) const {
    const float x = d.x * scaleX_ + viewPort_.origin.x;
    const float y = (designSize_.height - d.y) * scaleY_ + viewPort_.origin.y;
    return Vec2(x, y);
}

}  // namespace engine

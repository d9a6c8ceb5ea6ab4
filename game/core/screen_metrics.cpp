#include "core/screen_metrics.h"

#include <cmath>

#include "core/globals.h"
#include "engine/log.h"

ScreenFit computeScreenFit(float frameWidth, float frameHeight) {
    // A view that reports no size yet (or a broken one) would make every
    // position infinite: the design fit stands in until a real frame.
    if (!(frameWidth > 0) || !(frameHeight > 0) || !std::isfinite(frameWidth) ||
        !std::isfinite(frameHeight)) {
        engine::log("Frame of %g x %g refused: the screen keeps the design fit", frameWidth,
                    frameHeight);
        return ScreenFit{};
    }
    // Single precision on purpose: the layouts were tuned on these numbers.
    const float ratio = kDesignWidth / kDesignHeight;
    const float frame = frameWidth / frameHeight;
    ScreenFit fit;
    if (frame > ratio) {
        fit.width = kDesignWidth * frame / ratio;
        fit.height = kDesignHeight;
    } else if (frame < ratio) {
        fit.width = kDesignWidth;
        fit.height = kDesignHeight * ratio / frame;
    }
    fit.widthAdjust = (fit.width - kDesignWidth) * 0.5f;
    if (fit.widthAdjust < 0) fit.widthAdjust = 0;
    fit.heightAdjust = fit.height - kDesignHeight;
    if (frame >= ratio) {
        fit.designWidth = fit.width;
        fit.designHeight = kDesignHeight;
        fit.policy = engine::ResolutionPolicy::FIXED_HEIGHT;
    } else {
        // Screens centre on 640 units; the extra height stays in heightAdjust
        // for the top-anchored parts.
        fit.height = kDesignHeight;
        fit.widthAdjust = 0;
        fit.designWidth = kDesignWidth;
        fit.designHeight = kDesignHeight;
        fit.policy = engine::ResolutionPolicy::FIXED_WIDTH;
    }
    return fit;
}

void applyScreenFit(const ScreenFit& fit, engine::GLView* view) {
    IPAD_WIDTH = fit.width;
    IPAD_HEIGHT = fit.height;
    WidthAdjust = fit.widthAdjust;
    HeightAdjust = fit.heightAdjust;
    isIphone5 = true;
    IPAD_ADJUST = isIphone5 ? 0 : 107;
    if (view) view->setDesignResolutionSize(fit.designWidth, fit.designHeight, fit.policy);
}

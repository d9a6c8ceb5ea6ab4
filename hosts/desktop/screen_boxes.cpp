#include "screen_boxes.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "command_drawer.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/log.h"

namespace host {

ScreenBoxes::ScreenBoxes() {
    // Text is drawn with SDL_ttf; a test that draws no window starts it here.
    if (!TTF_WasInit()) startedFonts_ = TTF_Init() == 0;
}

ScreenBoxes::~ScreenBoxes() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (startedFonts_) TTF_Quit();
}

bool ScreenBoxes::ready() {
    const engine::GLView* running = engine::Director::getInstance()->getOpenGLView();
    if (!running) return false;
    const engine::Size design = running->getDesignResolutionSize();
    const int w = int(std::lround(design.width)), h = int(std::lround(design.height));
    if (w <= 0 || h <= 0) return false;
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        engine::hostLog("motion check: cannot draw the screen's boxes: %s", SDL_GetError());
        return false;
    }
    view_ = engine::GLView::createWithRect("motion check", engine::Rect(0, 0, float(w), float(h)));
    tileDrawn_.clear();  // the new surface holds no tile yet
    drawer_ = std::make_unique<CommandDrawer>(renderer_, kTextureBudget);
    return true;
}

bool ScreenBoxes::draw(const std::vector<engine::Rect>& boxes,
                       std::vector<screen_check::BoxPixels>& out) {
    out.clear();
    if (!ready()) return false;
    engine::Director::getInstance()->render(list_);
    const int w = surface_->w, h = surface_->h;
    const int across = (w + kTile - 1) / kTile, down = (h + kTile - 1) / kTile;
    std::vector<SDL_Rect> regions;
    regions.reserve(boxes.size());
    std::vector<bool> needed(std::size_t(across) * std::size_t(down), false);
    for (const engine::Rect& box : boxes) {
        // Design coordinates (origin bottom-left) to the surface's rows.
        const int left = std::clamp(int(std::floor(box.getMinX())), 0, w);
        const int right = std::clamp(int(std::ceil(box.getMaxX())), 0, w);
        const int top = std::clamp(h - int(std::ceil(box.getMaxY())), 0, h);
        const int bottom = std::clamp(h - int(std::floor(box.getMinY())), 0, h);
        const SDL_Rect& region =
            regions.emplace_back(SDL_Rect{left, top, right - left, bottom - top});
        if (region.w <= 0 || region.h <= 0) continue;
        for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty)
            for (int tx = left / kTile; tx <= (right - 1) / kTile; ++tx)
                needed[std::size_t(ty) * std::size_t(across) + std::size_t(tx)] = true;
    }
    // Each tile a box meets is drawn once for all of them. A tile is always
    // drawn in its own fixed clip, so a pixel comes out the same whichever
    // boxes are asked for: a scaled blit cut by a clip samples its picture
    // from where the clip starts, and a clip that moved would change pixels
    // that never moved on the screen.
    // A tile whose commands are those it was last drawn from still holds
    // their pixels: most of a kitchen stands still from one call to the next.
    drawer_->tilePrints(list_.commands(), *view_, kTile, across, down, prints_);
    tileDrawn_.resize(prints_.size(), 0);
    for (int ty = 0; ty < down; ++ty) {
        for (int tx = 0; tx < across; ++tx) {
            const std::size_t i = std::size_t(ty) * std::size_t(across) + std::size_t(tx);
            if (!needed[i] || tileDrawn_[i] == prints_[i]) continue;
            const SDL_Rect tile{tx * kTile, ty * kTile, std::min(kTile, w - tx * kTile),
                                std::min(kTile, h - ty * kTile)};
            drawer_->drawRegion(list_.commands(), *view_, tile);
            tileDrawn_[i] = prints_[i];
        }
    }
    for (const SDL_Rect& region : regions) {
        screen_check::BoxPixels& pixels = out.emplace_back();
        if (region.w <= 0 || region.h <= 0) continue;
        pixels.w = region.w;
        pixels.h = region.h;
        pixels.argb.resize(std::size_t(region.w) * std::size_t(region.h));
        if (SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                                 region.w * 4) != 0)
            return false;
        ++drawn_;
    }
    return true;
}

}  // namespace host

#include "command_drawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/freed_memory.h"
#include "engine/gl_view.h"
#include "engine/image_info.h"
#include "engine/log.h"
#include "engine/sprite_frame.h"
#include "png_file.h"

namespace host {
namespace {

// Text unused for this many frames is freed: labels that count down would
// otherwise pile up one texture per value.
constexpr uint64_t kTextKeepFrames = 3;

std::size_t pictureBytes(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }

SDL_Color toSdl(const engine::Color4B& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// The least alpha of any pixel: 255 for a picture that covers all of its box.
uint8_t minAlphaOf(SDL_Surface* s) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return 0;
    uint8_t least = 255;
    for (int y = 0; y < argb->h && least > 0; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch));
        for (int x = 0; x < argb->w; ++x) least = std::min<uint8_t>(least, uint8_t(row[x] >> 24));
    }
    SDL_FreeSurface(argb);
    return least;
}

// Twice the area of a mesh's triangles, in world units.
float doubledArea(const engine::MeshCommand& mesh) {
    float area = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto* tri = &mesh.indices[t];
        if (tri[0] >= mesh.vertices.size() || tri[1] >= mesh.vertices.size() ||
            tri[2] >= mesh.vertices.size())
            continue;
        const engine::Vec2 a = mesh.vertices[tri[0]].pos, b = mesh.vertices[tri[1]].pos,
                           c = mesh.vertices[tri[2]].pos;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

// Pixels of a picture around a part that are decoded with it.
constexpr int kPartMargin = 4;

// The pixels of a picture of w x h a mesh's texture coordinates cover, with
// kPartMargin more on each side, inside the picture; empty when they lie
// outside it.
SDL_Rect textureBox(const engine::MeshCommand& mesh, int w, int h) {
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const engine::Vertex& v : mesh.vertices) {
        left = std::min(left, v.uv.x);
        right = std::max(right, v.uv.x);
        top = std::min(top, v.uv.y);
        bottom = std::max(bottom, v.uv.y);
    }
    if (!(left <= right) || !(top <= bottom)) return SDL_Rect{0, 0, 0, 0};
    const int l = std::clamp(int(std::floor(left)) - kPartMargin, 0, w);
    const int r = std::clamp(int(std::ceil(right)) + kPartMargin, 0, w);
    const int t = std::clamp(int(std::floor(top)) - kPartMargin, 0, h);
    const int b = std::clamp(int(std::ceil(bottom)) + kPartMargin, 0, h);
    return SDL_Rect{l, t, r - l, b - t};
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_FPoint toWindow(const engine::GLView& view, const engine::Vec2& design) {
    const engine::Vec2 p = view.convertDesignToView(design);
    return SDL_FPoint{p.x, p.y};
}

}  // namespace

CommandDrawer::CommandDrawer(SDL_Renderer* renderer, std::size_t textureBudget, Frames frames)
    : renderer_(renderer), textureBudget_(textureBudget), frames_(frames) {}

CommandDrawer::~CommandDrawer() { releaseAll(); }

std::size_t CommandDrawer::loadedPictureCount() const {
    return std::size_t(std::count_if(pictures_.begin(), pictures_.end(),
                                     [](const auto& entry) { return entry.second.texture; }));
}

const CommandDrawer::Picture& CommandDrawer::picture(const std::string& key) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) {
        it->second.lastFrame = frame_;
        it->second.lastUse = ++uses_;
        return it->second;
    }
    Picture p;
    p.lastFrame = frame_;
    p.lastUse = ++uses_;
    p.texture = loadPicture(key, p.w, p.h);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        textureBytes_ += pictureBytes(p.w, p.h);
        framePeakBytes_ = std::max(framePeakBytes_, textureBytes_);
    } else {
        // A picture that does not load is remembered as missing, logged once.
        engine::hostLog("host: cannot load picture %s: %s", key.c_str(), IMG_GetError());
    }
    return pictures_.emplace(key, p).first->second;
}

uint8_t CommandDrawer::minAlpha(const std::string& key) {
    auto it = minAlphas_.find(key);
    if (it != minAlphas_.end()) return it->second;
    // Read once from the file: textures are decoded without a surface, and
    // only the few pictures that shape a clip are asked. A PNG is read a row
    // at a time (a truck's sheet decoded whole is tens of MB); SDL_image
    // decodes the other kinds.
    if (!engine::readLoadablePicture(key, "host")) return minAlphas_.emplace(key, 0).first->second;
    if (const int least = pngLeastAlpha(key); least >= 0)
        return minAlphas_.emplace(key, uint8_t(least)).first->second;
    SDL_Surface* s = IMG_Load(key.c_str());
    const uint8_t least = s ? minAlphaOf(s) : 0;
    if (s) SDL_FreeSurface(s);
    return minAlphas_.emplace(key, least).first->second;
}

SDL_Texture* CommandDrawer::loadPicture(const std::string& key, int& w, int& h) {
    // Checked before decoding: SDL_image reads and decodes the file whole.
    const auto info = engine::readLoadablePicture(key, "host");
    if (!info) return nullptr;
    // Older pictures go first, so a new picture does not load on top of
    // pictures over the budget.
    makeRoom(pictureBytes(info->width, info->height));
    SDL_Texture* texture = nullptr;
    if (info->format == engine::ImageInfo::Format::Png)
        texture = loadPngTexture(renderer_, key, w, h);
    if (texture) return texture;
    SDL_Surface* s = IMG_Load(key.c_str());
    if (!s) return nullptr;
    texture = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return texture;
}

SDL_Rect CommandDrawer::partBox(const engine::MeshCommand& mesh, const LargePicture& large,
                                const engine::GLView& view) {
    const SDL_Rect box = textureBox(mesh, large.w, large.h);
    if (mesh.indices.size() != 6) return box;
    planned_.clear();
    for (const engine::Vertex& v : mesh.vertices) {
        SDL_Vertex out{};
        out.position = toWindow(view, v.pos);
        out.color = toSdl(v.color);
        planned_.push_back(out);
    }
    UprightQuad q;
    SDL_Rect src, dst;
    if (!uprightQuad(mesh, planned_, mesh.indices.data(), q) || !cutToOutput(q, src, dst) ||
        SDL_RectEmpty(&src))
        return box;
    const int l = std::clamp(src.x - kPartMargin, 0, large.w);
    const int r = std::clamp(src.x + src.w + kPartMargin, 0, large.w);
    const int t = std::clamp(src.y - kPartMargin, 0, large.h);
    const int b = std::clamp(src.y + src.h + kPartMargin, 0, large.h);
    const SDL_Rect cut{l, t, r - l, b - t};
    SDL_Rect shown;
    return SDL_IntersectRect(&cut, &box, &shown) ? shown : box;
}

void CommandDrawer::planParts(const engine::DrawList& commands, const engine::GLView& view) {
    std::unordered_map<std::string, bool> checked;  // by picture: whether it is large
    auto plan = [&](const engine::MeshCommand& mesh) {
        if (mesh.texture.empty() || mesh.vertices.empty()) return;
        auto [it, first] = checked.emplace(mesh.texture, false);
        if (first) {
            const auto info = engine::readImageInfoFromFile(mesh.texture);
            if (info && info->format == engine::ImageInfo::Format::Png &&
                pictureBytes(info->width, info->height) > textureBudget_) {
                it->second = true;
                LargePicture& large = large_[mesh.texture];
                large.w = info->width;
                large.h = info->height;
            }
        }
        if (!it->second) return;
        LargePicture& large = large_[mesh.texture];
        const SDL_Rect box = partBox(mesh, large, view);
        if (!SDL_RectEmpty(&box)) plannedParts_.push_back(PlannedPart{&large, box});
    };
    for (const engine::DrawCommand& cmd : commands) {
        if (cmd.kind == engine::DrawCommand::Kind::Mesh) plan(cmd.mesh);
        // A shaped clip draws its stencil's pictures at its end (at a
        // threshold of 1 as flat boxes).
        if (cmd.kind == engine::DrawCommand::Kind::Clip && cmd.clip.begin &&
            cmd.clip.alphaThreshold < 1)
            for (const engine::MeshCommand& mesh : cmd.clip.stencil) plan(mesh);
    }
}

CommandDrawer::Picture* CommandDrawer::loadedPart(LargePicture& large, const SDL_Rect& box,
                                                  SDL_Point& origin) {
    for (auto it = large.loaded.begin(); it != large.loaded.end();) {
        auto held = pictures_.find(it->key);
        if (held == pictures_.end()) {  // freed for room since
            it = large.loaded.erase(it);
            continue;
        }
        if (holds(it->rect, box)) {
            origin = SDL_Point{it->rect.x, it->rect.y};
            return &held->second;
        }
        ++it;
    }
    return nullptr;
}

const CommandDrawer::Picture* CommandDrawer::part(const engine::MeshCommand& mesh,
                                                  LargePicture& large, const engine::GLView& view) {
    const SDL_Rect box = partBox(mesh, large, view);
    if (SDL_RectEmpty(&box)) return nullptr;
    // Where this draw stands in the frame's plan (a stencil's pictures, planned
    // where its clip begins, are drawn at its end: not found, the plan stays).
    for (std::size_t i = nextPart_; i < plannedParts_.size(); ++i)
        if (plannedParts_[i].picture == &large && SDL_RectEquals(&plannedParts_[i].box, &box)) {
            nextPart_ = i + 1;
            break;
        }
    if (Picture* held = loadedPart(large, box, partOrigin_)) {
        held->lastFrame = frame_;
        held->lastUse = ++uses_;
        return held;
    }
    // One pass over the file loads this part and the ones of it drawn next,
    // in the frame's order, as many as the budget holds together with the
    // loaded parts those draws meet on the way (kept, freed last).
    for (auto& entry : pictures_) entry.second.wanted = false;
    std::vector<SDL_Rect> batch{box};
    std::size_t bytes = pictureBytes(box.w, box.h), keptBytes = 0;
    for (std::size_t i = nextPart_; i < plannedParts_.size() && bytes < textureBudget_; ++i) {
        const PlannedPart& next = plannedParts_[i];
        if (next.picture == &large &&
            std::any_of(batch.begin(), batch.end(),
                        [&next](const SDL_Rect& b) { return holds(b, next.box); }))
            continue;
        SDL_Point origin;
        Picture* held = loadedPart(*next.picture, next.box, origin);
        if (held ? held->wanted : next.picture != &large) continue;  // another's: its own read
        const std::size_t size =
            held ? pictureBytes(held->w, held->h) : pictureBytes(next.box.w, next.box.h);
        if (bytes + size > textureBudget_) continue;  // a smaller one may fit
        bytes += size;
        if (held) {
            held->wanted = true;
            keptBytes += size;
        } else {
            batch.push_back(next.box);
        }
    }
    makeRoom(bytes - keptBytes);
    std::vector<SDL_Texture*> textures;
    ++framePartReads_;
    if (!loadPngParts(renderer_, mesh.texture, batch, textures)) {
        large.whole = true;
        return nullptr;
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const SDL_Rect& r = batch[i];
        Picture p;
        p.texture = textures[i];
        p.w = r.w;
        p.h = r.h;
        p.lastFrame = frame_;
        p.lastUse = ++uses_;
        p.wanted = i > 0;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        std::string key = mesh.texture + "#" + std::to_string(r.x) + "," + std::to_string(r.y) +
                          "," + std::to_string(r.w) + "," + std::to_string(r.h);
        if (auto old = pictures_.find(key); old != pictures_.end()) {
            // The same part loaded again after it was freed and its entry kept.
            textureBytes_ -= pictureBytes(old->second.w, old->second.h);
            if (old->second.texture) SDL_DestroyTexture(old->second.texture);
            pictures_.erase(old);
        }
        textureBytes_ += pictureBytes(r.w, r.h);
        pictures_.emplace(key, p);
        large.loaded.push_back(LargePicture::Part{r, std::move(key)});
    }
    framePeakBytes_ = std::max(framePeakBytes_, textureBytes_);
    partOrigin_ = SDL_Point{box.x, box.y};
    return &pictures_.find(large.loaded[large.loaded.size() - batch.size()].key)->second;
}

TTF_Font* CommandDrawer::face(const FontSize& size) {
    auto it = faces_.find(*size.file);
    if (it == faces_.end()) {
        Face f;
        f.font = TTF_OpenFont(size.file->c_str(), size.pixels);
        f.pixels = size.pixels;
        if (!f.font)
            engine::hostLog("host: cannot open font %s: %s", size.file->c_str(), TTF_GetError());
        it = faces_.emplace(*size.file, f).first;
    }
    Face& f = it->second;
    if (!f.font) return nullptr;
    if (f.pixels != size.pixels && TTF_SetFontSize(f.font, size.pixels) == 0)
        f.pixels = size.pixels;
    if (f.pixels != size.pixels) return nullptr;
    if (f.outline != size.outline) {
        TTF_SetFontOutline(f.font, size.outline);
        f.outline = size.outline;
    }
    return f.font;
}

int CommandDrawer::ascent(const FontSize& size) {
    const auto key = std::make_pair(*size.file, size.pixels);
    auto it = ascents_.find(key);
    if (it != ascents_.end()) return it->second;
    TTF_Font* f = face(FontSize{size.file, size.pixels, 0});
    if (!f) return 0;
    return ascents_.emplace(key, TTF_FontAscent(f)).first->second;
}

const CommandDrawer::RenderedText* CommandDrawer::text(const FontSize& size,
                                                       const std::string& line, SDL_Color color) {
    std::string key = *size.file + "|" + std::to_string(size.pixels) + "," +
                      std::to_string(size.outline) + "|" + std::to_string(color.r) + "," +
                      std::to_string(color.g) + "," + std::to_string(color.b) + "," +
                      std::to_string(color.a) + "|" + line;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = face(size);
        if (!f) return nullptr;
        SDL_Color opaque = color;
        opaque.a = 255;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), opaque);
        if (!s) return nullptr;
        RenderedText t;
        t.texture = SDL_CreateTextureFromSurface(renderer_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t.texture, color.a);
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastFrame = frame_;
    return &it->second;
}

void CommandDrawer::draw(const engine::DrawList& commands, const engine::GLView& view) {
    drawCommands(commands, view, nullptr);
}

void CommandDrawer::drawRegion(const engine::DrawList& commands, const engine::GLView& view,
                               const SDL_Rect& region) {
    drawCommands(commands, view, &region);
}

void CommandDrawer::drawCommands(const engine::DrawList& commands, const engine::GLView& view,
                                 const SDL_Rect* region) {
    ++frame_;
    framePeakBytes_ = textureBytes_;
    clips_.clear();
    masks_.clear();
    region_.reset();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (region) {
        // The region is the outermost clip: every clip inside it is cut to it.
        region_ = *region;
        clips_.push_back(*region);
        masks_.emplace_back();
        applyClip();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, region);
    } else {
        applyClip();
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    large_.clear();
    plannedParts_.clear();
    nextPart_ = 0;
    framePartReads_ = 0;
    if (frames_ == Frames::Occasional) planParts(commands, view);
    for (const engine::DrawCommand& cmd : commands) {
        switch (cmd.kind) {
            case engine::DrawCommand::Kind::Mesh:
                if (meetsRegion(cmd.mesh, view)) drawMesh(cmd.mesh, view);
                break;
            case engine::DrawCommand::Kind::Text:
                if (meetsRegion(cmd.text, view)) drawText(cmd.text, view);
                break;
            case engine::DrawCommand::Kind::Clip:
                if (cmd.clip.begin)
                    beginClip(cmd.clip, view);
                else
                    endClip(view);
                break;
        }
    }
    // A list that left a clip open; the region's own clip goes last.
    while (clips_.size() > (region ? 1u : 0u)) endClip(view);
    clips_.clear();
    masks_.clear();
    region_.reset();
    applyClip();
    if (frames_ == Frames::Occasional) {
        releaseAll();
        return;
    }
    dropStaleText();
    makeRoom(0);
}

void CommandDrawer::releaseAll() {
    for (auto& [key, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pictures_.clear();
    textureBytes_ = 0;
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
    for (auto& [file, f] : faces_)
        if (f.font) TTF_CloseFont(f.font);
    faces_.clear();
    ascents_.clear();
    // A shaped clip's screen-sized textures and pixel rows (about 3 MB each).
    for (SDL_Texture** t : {&shapeTexture_, &putBack_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    std::vector<uint32_t>().swap(shapePixels_);
    std::vector<uint32_t>().swap(drawnPixels_);
    // The next screen the game builds would otherwise sit on top of it.
    engine::returnFreedMemory();
}

namespace {

// FNV-1a over raw bytes: the commands' fields are plain numbers and strings.
constexpr uint64_t kPrintStart = 1469598103934665603ull;
void addBytes(uint64_t& h, const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}
template <class T>
void addValue(uint64_t& h, const T& v) {
    addBytes(h, &v, sizeof v);
}
void addString(uint64_t& h, const std::string& s) {
    addValue(h, s.size());
    addBytes(h, s.data(), s.size());
}
void addMesh(uint64_t& h, const engine::MeshCommand& mesh) {
    addString(h, mesh.texture);
    addValue(h, mesh.vertices.size());
    for (const engine::Vertex& v : mesh.vertices) {
        addValue(h, v.pos);
        addValue(h, v.uv);
        addValue(h, v.color);
    }
    addValue(h, mesh.indices.size());
    addBytes(h, mesh.indices.data(), mesh.indices.size() * sizeof(uint16_t));
}
void addText(uint64_t& h, const engine::TextCommand& text) {
    addString(h, text.fontFile);
    addValue(h, text.fontSize);
    for (const std::string& line : text.lines) addString(h, line);
    for (const engine::Vec2& o : text.lineOrigins) addValue(h, o);
    addValue(h, text.color);
    addValue(h, text.outlineColor);
    addValue(h, text.outlineWidth);
    addValue(h, text.shadow);
    addValue(h, text.shadowColor);
    addValue(h, text.shadowOffset);
    addValue(h, text.bold);
    addValue(h, text.underline);
    addValue(h, text.toWorld);
}

}  // namespace

void CommandDrawer::tilePrints(const engine::DrawList& commands, const engine::GLView& view,
                               int tile, int across, int down, std::vector<uint64_t>& out) const {
    out.assign(std::size_t(across) * std::size_t(down), kPrintStart);
    const float t = float(tile);
    // Into every tile a window box may meet, as meetsRegion counts meeting
    // (edges touching count), or a wider set: a print changed for nothing
    // only draws a tile again.
    auto addToTiles = [&](float left, float top, float right, float bottom, auto&& add) {
        if (!(left <= right && top <= bottom)) return;
        const int x0 = std::max(0, int(std::ceil(left / t)) - 1);
        const int x1 = std::min(across - 1, int(std::floor(right / t)));
        const int y0 = std::max(0, int(std::ceil(top / t)) - 1);
        const int y1 = std::min(down - 1, int(std::floor(bottom / t)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                add(out[std::size_t(y) * std::size_t(across) + std::size_t(x)]);
    };
    for (const engine::DrawCommand& cmd : commands) {
        switch (cmd.kind) {
            case engine::DrawCommand::Kind::Mesh: {
                float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
                for (const engine::Vertex& v : cmd.mesh.vertices) {
                    const SDL_FPoint p = toWindow(view, v.pos);
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    top = std::min(top, p.y);
                    bottom = std::max(bottom, p.y);
                }
                addToTiles(left, top, right, bottom, [&](uint64_t& h) { addMesh(h, cmd.mesh); });
                break;
            }
            case engine::DrawCommand::Kind::Text: {
                // The union of meetsRegion's boxes round its lines.
                const engine::TextCommand& text = cmd.text;
                const engine::AffineTransform& m = text.toWorld;
                const float size =
                    text.fontSize * std::sqrt(m.a * m.a + m.b * m.b) * view.getScaleX() +
                    2 * text.outlineWidth + std::fabs(text.shadowOffset.x) +
                    std::fabs(text.shadowOffset.y);
                float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
                const std::size_t n = std::min(text.lines.size(), text.lineOrigins.size());
                for (std::size_t i = 0; i < n; ++i) {
                    const SDL_FPoint base = toWindow(view, m.apply(text.lineOrigins[i]));
                    const float reach = size * float(text.lines[i].size() + 2);
                    left = std::min(left, base.x - reach);
                    right = std::max(right, base.x + reach);
                    top = std::min(top, base.y - reach);
                    bottom = std::max(bottom, base.y + reach);
                }
                addToTiles(left, top, right, bottom, [&](uint64_t& h) { addText(h, text); });
                break;
            }
            case engine::DrawCommand::Kind::Clip:
                // Clips are few: each goes into every tile's print.
                for (uint64_t& h : out) {
                    addValue(h, cmd.clip.begin);
                    addValue(h, cmd.clip.worldRect);
                    addValue(h, cmd.clip.inverted);
                    addValue(h, cmd.clip.alphaThreshold);
                    for (const engine::MeshCommand& mesh : cmd.clip.stencil) addMesh(h, mesh);
                }
                break;
        }
    }
}

bool CommandDrawer::meetsRegion(const engine::MeshCommand& mesh, const engine::GLView& view) const {
    if (!region_) return true;
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const engine::Vertex& v : mesh.vertices) {
        const SDL_FPoint p = toWindow(view, v.pos);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right >= float(region_->x) && left <= float(region_->x + region_->w) &&
           bottom >= float(region_->y) && top <= float(region_->y + region_->h);
}

bool CommandDrawer::meetsRegion(const engine::TextCommand& text, const engine::GLView& view) const {
    if (!region_) return true;
    // A generous box round each line: its size on the screen, a glyph's
    // height above and below its baseline and each byte a glyph wide.
    const engine::AffineTransform& m = text.toWorld;
    const float size = text.fontSize * std::sqrt(m.a * m.a + m.b * m.b) * view.getScaleX() +
                       2 * text.outlineWidth + std::fabs(text.shadowOffset.x) +
                       std::fabs(text.shadowOffset.y);
    const std::size_t n = std::min(text.lines.size(), text.lineOrigins.size());
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint base = toWindow(view, m.apply(text.lineOrigins[i]));
        const float reach = size * float(text.lines[i].size() + 2);
        if (base.x + reach >= float(region_->x) &&
            base.x - reach <= float(region_->x + region_->w) &&
            base.y + reach >= float(region_->y) && base.y - reach <= float(region_->y + region_->h))
            return true;
    }
    return false;
}

void CommandDrawer::drawMesh(const engine::MeshCommand& mesh, const engine::GLView& view) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    if (!clips_.empty() && SDL_RectEmpty(&clips_.back())) return;
    SDL_Texture* texture = nullptr;
    float tw = 1, th = 1;
    partOrigin_ = SDL_Point{0, 0};
    if (!mesh.texture.empty()) {
        const Picture* p = nullptr;
        if (auto big = large_.find(mesh.texture); big != large_.end() && !big->second.whole)
            p = part(mesh, big->second, view);
        if (!p) p = &picture(mesh.texture);
        if (!p->texture) return;
        texture = p->texture;
        tw = float(p->w);
        th = float(p->h);
    }
    vertices_.clear();
    for (const engine::Vertex& v : mesh.vertices) {
        SDL_Vertex out;
        out.position = toWindow(view, v.pos);
        out.color = toSdl(v.color);
        out.tex_coord =
            SDL_FPoint{(v.uv.x - float(partOrigin_.x)) / tw, (v.uv.y - float(partOrigin_.y)) / th};
        vertices_.push_back(out);
    }
    if (drawUprightQuads(mesh, texture)) return;
    // Whole triangles only, spelled out: a triangle naming a vertex that does
    // not exist is dropped.
    triangles_.clear();
    const std::size_t count = vertices_.size();
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto* tri = &mesh.indices[t];
        if (tri[0] >= count || tri[1] >= count || tri[2] >= count) continue;
        for (int k = 0; k < 3; ++k) triangles_.push_back(vertices_[tri[k]]);
    }
    if (texture) {  // a blit may have left its tint on the shared texture
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, triangles_.data(), int(triangles_.size()), nullptr, 0);
}

bool CommandDrawer::drawUprightQuads(const engine::MeshCommand& mesh, SDL_Texture* texture) {
    // Most of a screen is unrotated pictures, boxes and nine-slice grids:
    // blits and filled rectangles are many times cheaper than rasterising
    // triangles, above all in the software renderer, and a grid of blits on
    // whole pixels meets edge to edge where the rasteriser leaves gaps.
    if (mesh.indices.size() % 6 != 0) return false;
    quads_.clear();
    for (std::size_t t = 0; t < mesh.indices.size(); t += 6) {
        UprightQuad q;
        if (!uprightQuad(mesh, vertices_, &mesh.indices[t], q)) return false;
        quads_.push_back(q);
    }
    for (const UprightQuad& q : quads_) drawQuad(q, texture);
    return true;
}

bool CommandDrawer::uprightQuad(const engine::MeshCommand& mesh,
                                const std::vector<SDL_Vertex>& window, const uint16_t* tri,
                                UprightQuad& out) {
    // Two triangles over four distinct corners of one rectangle.
    std::size_t ids[4];
    std::size_t n = 0;
    for (int k = 0; k < 6; ++k) {
        if (tri[k] >= window.size()) return false;
        if (std::find(ids, ids + n, tri[k]) != ids + n) continue;
        if (n == 4) return false;
        ids[n++] = tri[k];
    }
    if (n != 4) return false;
    const SDL_Vertex& first = window[ids[0]];
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (std::size_t id : ids) {
        const SDL_Vertex& v = window[id];
        if (v.color.r != first.color.r || v.color.g != first.color.g ||
            v.color.b != first.color.b || v.color.a != first.color.a)
            return false;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // Each corner must sit on the box, and the texture must follow the
    // screen's axes: u with x and v with y (upright or mirrored), or u with y
    // and v with x (a quarter turn, as rotated sheet frames are stored).
    // SDL's own shortcut for such rectangles draws quarter turns wrongly, so
    // both cases are done here and only other shapes reach the rasteriser.
    float uA = NAN, uB = NAN, vA = NAN, vB = NAN;  // upright: left/right, top/bottom
    float uC = NAN, uD = NAN, vC = NAN, vD = NAN;  // turned: top/bottom, left/right
    bool upright = true, turned = true;
    auto claim = [&](float& slot, float value) {
        if (std::isnan(slot)) slot = value;
        return same(slot, value);
    };
    for (std::size_t id : ids) {
        const SDL_Vertex& v = window[id];
        const bool onLeft = same(v.position.x, left), onRight = same(v.position.x, right);
        const bool onTop = same(v.position.y, top), onBottom = same(v.position.y, bottom);
        if (onLeft == onRight || onTop == onBottom) return false;
        const engine::Vec2& uv = mesh.vertices[id].uv;
        upright = upright && claim(onLeft ? uA : uB, uv.x) && claim(onTop ? vA : vB, uv.y);
        turned = turned && claim(onTop ? uC : uD, uv.x) && claim(onLeft ? vC : vD, uv.y);
    }
    if (!upright && !turned) return false;
    // Edges go to whole pixels one by one, so boxes that share an edge share
    // its pixel column and neither leave a gap nor overlap.
    const int l = int(std::lround(left)), r = int(std::lround(right));
    const int tp = int(std::lround(top)), b = int(std::lround(bottom));
    out.box = SDL_Rect{l, tp, r - l, b - tp};
    out.color = first.color;
    out.upright = upright;
    // u0/u1 run along the picture's x, v0/v1 along its y, as seen on the screen.
    out.u0 = upright ? uA : uC;
    out.u1 = upright ? uB : uD;
    out.v0 = upright ? vA : vD;
    out.v1 = upright ? vB : vC;
    return true;
}

SDL_Rect CommandDrawer::quadSource(const UprightQuad& q) {
    return SDL_Rect{int(std::lround(std::min(q.u0, q.u1))), int(std::lround(std::min(q.v0, q.v1))),
                    int(std::lround(std::fabs(q.u1 - q.u0))),
                    int(std::lround(std::fabs(q.v1 - q.v0)))};
}

bool CommandDrawer::cutToOutput(const UprightQuad& q, SDL_Rect& src, SDL_Rect& dst) const {
    const SDL_Rect whole = quadSource(q);
    if (!q.upright || q.u0 > q.u1 || q.v0 > q.v1 || whole.w != q.box.w || whole.h != q.box.h)
        return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect output{0, 0, w, h};
    if (!SDL_IntersectRect(&q.box, &output, &dst)) {
        src = dst = SDL_Rect{0, 0, 0, 0};
        return true;
    }
    src = SDL_Rect{whole.x + dst.x - q.box.x, whole.y + dst.y - q.box.y, dst.w, dst.h};
    return true;
}

void CommandDrawer::drawQuad(const UprightQuad& q, SDL_Texture* texture) {
    if (q.box.w <= 0 || q.box.h <= 0) return;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
        SDL_RenderFillRect(renderer_, &q.box);
        return;
    }
    SDL_Rect src = quadSource(q);
    src.x -= partOrigin_.x;
    src.y -= partOrigin_.y;
    if (src.w <= 0 || src.h <= 0) return;
    int flip = SDL_FLIP_NONE;
    if (q.u0 > q.u1) flip |= SDL_FLIP_HORIZONTAL;
    if (q.v0 > q.v1) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, q.color.r, q.color.g, q.color.b);
    SDL_SetTextureAlphaMod(texture, q.color.a);
    if (SDL_Rect from, to; cutToOutput(q, from, to)) {
        // The same pixels SDL's own cut would copy: a part of a large
        // picture holds only those.
        if (SDL_RectEmpty(&to)) return;
        from.x -= partOrigin_.x;
        from.y -= partOrigin_.y;
        SDL_RenderCopy(renderer_, texture, &from, &to);
    } else if (q.upright && flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, texture, &src, &q.box);
    } else if (q.upright) {
        SDL_RenderCopyEx(renderer_, texture, &src, &q.box, 0, nullptr, SDL_RendererFlip(flip));
    } else {
        // Drawn upright into the box's transpose, then turned a quarter
        // clockwise about the centre: the picture's x runs down the screen and
        // its y to the left, which is why v is read from right to left.
        const float cx = q.box.x + q.box.w / 2.f, cy = q.box.y + q.box.h / 2.f;
        const SDL_FRect dst{cx - q.box.h / 2.f, cy - q.box.w / 2.f, float(q.box.h), float(q.box.w)};
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 90, nullptr, SDL_RendererFlip(flip));
    }
}

void CommandDrawer::drawText(const engine::TextCommand& cmd, const engine::GLView& view) {
    if (cmd.fontFile.empty() || cmd.lines.empty()) return;
    if (!clips_.empty() && SDL_RectEmpty(&clips_.back())) return;
    const engine::AffineTransform& m = cmd.toWorld;
    // Glyphs are rasterised at their size on screen, so text stays sharp at any window size.
    const float scale = std::sqrt(m.a * m.a + m.b * m.b) * view.getScaleX();
    // Text shrunk below a pixel (a label scaled to 0, waiting to pop in) shows
    // nothing, as its pictures do: drawn at one pixel it would leave a speck.
    const int pixels = int(std::lround(cmd.fontSize * scale));
    if (pixels < 1) return;
    const double angle = -std::atan2(m.b, m.a) * 180.0 / M_PI;
    const int outline =
        cmd.outlineWidth > 0 ? std::max(1, int(std::lround(cmd.outlineWidth * scale))) : 0;
    const FontSize body{&cmd.fontFile, pixels, 0}, rim{&cmd.fontFile, pixels, outline};
    const int top = ascent(body);
    if (top <= 0) return;  // the font did not open
    const std::size_t n = std::min(cmd.lines.size(), cmd.lineOrigins.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (cmd.lines[i].empty()) continue;
        const SDL_FPoint base = toWindow(view, m.apply(cmd.lineOrigins[i]));
        if (cmd.shadow) {
            const engine::Vec2 off(cmd.shadowOffset.x * view.getScaleX(),
                                   -cmd.shadowOffset.y * view.getScaleY());
            drawLine(body, cmd.lines[i], toSdl(cmd.shadowColor), {base.x + off.x, base.y + off.y},
                     angle, top);
        }
        if (outline)
            drawLine(rim, cmd.lines[i], toSdl(cmd.outlineColor),
                     {base.x - float(outline), base.y - float(outline)}, angle, top);
        drawLine(body, cmd.lines[i], toSdl(cmd.color), base, angle, top);
    }
}

void CommandDrawer::drawLine(const FontSize& f, const std::string& line, SDL_Color color,
                             SDL_FPoint baseline, double angle, int ascent) {
    if (color.a == 0) return;
    const RenderedText* t = text(f, line, color);
    if (!t) return;
    // The rim font's surface starts `outline` pixels higher and further left,
    // which the caller has already moved the baseline by.
    const float top = baseline.y - float(ascent);
    SDL_FRect dst{baseline.x, top, float(t->w), float(t->h)};
    if (angle == 0) {
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    } else {
        SDL_FPoint pivot{0, float(ascent)};
        SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
    }
}

void CommandDrawer::beginClip(const engine::ClipCommand& clip, const engine::GLView& view) {
    const engine::Rect& r = clip.worldRect;
    const SDL_FPoint a = toWindow(view, r.origin);
    const SDL_FPoint b =
        toWindow(view, engine::Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height));
    SDL_Rect rect{int(std::floor(std::min(a.x, b.x))), int(std::floor(std::min(a.y, b.y))), 0, 0};
    rect.w = int(std::ceil(std::max(a.x, b.x))) - rect.x;
    rect.h = int(std::ceil(std::max(a.y, b.y))) - rect.y;
    const SDL_Rect box = rect;
    // Drawing only outside a rectangle has no SDL clip; such a clip draws
    // everything, unless a stencil shapes it.
    if (clip.inverted) rect = SDL_Rect{0, 0, outputW_, outputH_};
    if (!clips_.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&clips_.back(), &rect, &both)) both = SDL_Rect{0, 0, 0, 0};
        rect = both;
    }
    clips_.push_back(rect);
    Mask mask;
    // A stencil that covers its whole box clips as the box does: no mask
    // (drawing only outside it still needs one).
    if (!clip.stencil.empty() && (clip.inverted || !fillsItsBox(clip))) {
        // The pixels the stencil can shape: inside its box, on the screen
        // and inside the clips around it.
        const SDL_Rect screen{0, 0, outputW_, outputH_};
        SDL_Rect area{0, 0, 0, 0};
        if (SDL_IntersectRect(&box, &rect, &area) && SDL_IntersectRect(&area, &screen, &area)) {
            mask.under.resize(std::size_t(area.w) * std::size_t(area.h));
            if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, mask.under.data(),
                                     area.w * 4) == 0) {
                mask.clip = &clip;
                mask.area = area;
            }
        }
    }
    masks_.push_back(std::move(mask));
    applyClip();
}

void CommandDrawer::endClip(const engine::GLView& view) {
    if (clips_.empty()) return;
    clips_.pop_back();
    const Mask mask = std::move(masks_.back());
    masks_.pop_back();
    if (mask.clip) endMask(mask, view);
    applyClip();
}

bool CommandDrawer::fillsItsBox(const engine::ClipCommand& clip) {
    // Every picture solid above the threshold (at 1 any picture counts
    // whole), and triangles whose areas add up to the box: they tile it.
    const float threshold = clip.alphaThreshold >= 1 ? -1 : clip.alphaThreshold * 255;
    float area = 0;
    for (const engine::MeshCommand& mesh : clip.stencil) {
        if (threshold >= 0 && !mesh.texture.empty() && minAlpha(mesh.texture) <= threshold)
            return false;
        area += doubledArea(mesh) / 2;
    }
    const float box = clip.worldRect.size.width * clip.worldRect.size.height;
    return box > 0 && std::fabs(area - box) <= box * 0.001f;
}

SDL_Texture* CommandDrawer::outputTexture(SDL_Texture*& t, SDL_TextureAccess access) {
    int w = 0, h = 0;
    if (t &&
        (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0 || w != outputW_ || h != outputH_)) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, outputW_, outputH_);
    return t;
}

SDL_Texture* CommandDrawer::putBackTexture(int w, int h) {
    int haveW = 0, haveH = 0;
    if (putBack_ && (SDL_QueryTexture(putBack_, nullptr, nullptr, &haveW, &haveH) != 0 ||
                     haveW < w || haveH < h)) {
        w = std::max(w, haveW);
        h = std::max(h, haveH);
        SDL_DestroyTexture(putBack_);
        putBack_ = nullptr;
    }
    if (!putBack_)
        putBack_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, w, h);
    return putBack_;
}

void CommandDrawer::endMask(const Mask& mask, const engine::GLView& view) {
    const engine::ClipCommand& clip = *mask.clip;
    const SDL_Rect& area = mask.area;
    const std::size_t n = std::size_t(area.w) * std::size_t(area.h);
    const int pitch = area.w * 4;
    drawnPixels_.resize(n);
    shapePixels_.resize(n);
    // An occasional frame's surface keeps alpha: once what the clip drew is
    // read, the stencil is drawn on the frame itself, where a screen-sized
    // texture of its own would add 2.9 MB to a screenshot's peak.
    const bool onFrame = frames_ == Frames::Occasional;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Texture* shape = onFrame ? target : outputTexture(shapeTexture_, SDL_TEXTUREACCESS_TARGET);
    SDL_Texture* back = putBackTexture(area.w, area.h);
    if ((!shape && !onFrame) || !back ||
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, drawnPixels_.data(),
                             pitch) != 0)
        return;  // nothing to mask with: the box alone, as a host without masks
    // The stencil's pictures on a clear canvas; at a threshold of 1 their
    // whole shape counts, so they are drawn as flat boxes. Only their own
    // alpha counts, not their tint or opacity (a stencil may be drawn unseen
    // elsewhere).
    SDL_SetRenderTarget(renderer_, shape);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clips_.push_back(area);  // drawMesh draws nothing under an empty clip
    const bool wholeShape = clip.alphaThreshold >= 1;
    for (engine::MeshCommand mesh : clip.stencil) {
        if (wholeShape) mesh.texture.clear();
        for (engine::Vertex& v : mesh.vertices) v.color = engine::Color4B::WHITE;
        drawMesh(mesh, view);
    }
    clips_.pop_back();
    const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888,
                                           shapePixels_.data(), pitch) == 0;
    SDL_SetRenderTarget(renderer_, target);
    // Where the stencil hides the clip's drawing, what lay there comes back.
    // Every pixel of the area is put back (on the frame the stencil lies there).
    const uint32_t threshold = wholeShape ? 0 : uint32_t(clip.alphaThreshold * 255);
    for (std::size_t i = 0; read && i < n; ++i) {
        const bool covered = (shapePixels_[i] >> 24) > threshold;
        if (covered == clip.inverted) drawnPixels_[i] = mask.under[i];
    }
    const SDL_Rect part{0, 0, area.w, area.h};
    SDL_UpdateTexture(back, &part, drawnPixels_.data(), pitch);
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_RenderCopy(renderer_, back, &part, &area);
}

void CommandDrawer::applyClip() {
    if (clips_.empty() || SDL_RectEmpty(&clips_.back()))
        SDL_RenderSetClipRect(renderer_, nullptr);  // empty clips skip drawing instead
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void CommandDrawer::makeRoom(std::size_t incoming) {
    if (textureBytes_ + incoming <= textureBudget_) return;
    // The least recently drawn go first; parts the frame draws again later, last.
    std::vector<std::tuple<bool, uint64_t, const std::string*>> older;
    for (const auto& [key, p] : pictures_)
        if (p.texture && (frames_ == Frames::Occasional || p.lastFrame != frame_))
            older.emplace_back(p.wanted, p.lastUse, &key);
    std::sort(older.begin(), older.end());
    for (const auto& [wanted, lastUse, key] : older) {
        if (textureBytes_ + incoming <= textureBudget_) break;
        auto it = pictures_.find(*key);
        textureBytes_ -= pictureBytes(it->second.w, it->second.h);
        SDL_DestroyTexture(it->second.texture);
        pictures_.erase(it);  // loaded again when drawn again
    }
}

void CommandDrawer::dropStaleText() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace host

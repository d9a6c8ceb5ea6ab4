#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace host {

// PNG files read and written without a second copy of their pixels: a
// picture decodes row by row straight into its texture, and a screenshot is
// written row by row from the surface that holds it. Big pictures (a truck's
// sheet is up to 26 MB at four bytes a pixel) would otherwise sit in memory
// twice or three times while they load.

// The texture of an 8-bit RGB or RGBA PNG, in the format SDL would give the
// picture (four bytes a pixel), or null when the file is another kind of PNG
// (palette, grey, 16-bit, a transparent colour) or none: SDL_image loads
// those. `w` and `h` are set on success.
SDL_Texture* loadPngTexture(SDL_Renderer* renderer, const std::string& path, int& w, int& h);

// Textures of parts of an 8-bit RGB or RGBA PNG, one per rectangle (inside
// the picture, in its pixels), in the format loadPngTexture gives the whole:
// the file is decoded once, a row at a time, and each row's parts copied out,
// so a big sheet drawn in a few places never sits in memory whole. False,
// with nothing made, for a picture loadPngTexture does not read, an
// interlaced one or a rectangle outside it.
bool loadPngParts(SDL_Renderer* renderer, const std::string& path,
                  const std::vector<SDL_Rect>& parts, std::vector<SDL_Texture*>& textures);

// The least alpha of any pixel of an 8-bit RGB or RGBA PNG (255 for RGB),
// read a row at a time and stopped at the first clear pixel; -1 for any
// other PNG or none (SDL_image decodes those).
int pngLeastAlpha(const std::string& path);

// Writes an ARGB8888 surface as an RGBA PNG; false with a message on failure.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace host

#pragma once

#include <string>

#include "engine/sprite_frame.h"

// Where a picture name is found: a packed sheet frame first, then a file on
// the search paths, then a file in the writable folder (downloaded packs).
struct PictureSource {
    engine::SpriteFrame* frame = nullptr;  // a cached frame, or
    std::string path;                      // the file to load; both empty: none
    bool found() const { return frame || !path.empty(); }
};

PictureSource findPicture(const std::string& name);

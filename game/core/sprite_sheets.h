#pragma once

#include <string>

// Adds the frames of a sheet plist to the sprite-frame cache unless they are
// there already: from the search paths, else from the writable folder (where
// the downloaded world packs live). False when neither has the sheet.
bool addSpriteFramesFromSheet(const std::string& plist);

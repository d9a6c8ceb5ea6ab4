#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The loose pictures (files, not frames of a sheet) the shop screen is built
// with: its tabs, its four pages and its claim overlay. Its first opening
// would find and load each one in the frame that adds it; the hub bar has
// them loaded a few an update beforehand, while nothing of the shop shows.
const std::vector<std::string>& shopPictures();

// Loads up to `count` more of them into the texture cache, from where the
// last call stopped (once a run: the cache keeps them). True once every one
// has been tried.
bool preloadShopPictures(std::size_t count);

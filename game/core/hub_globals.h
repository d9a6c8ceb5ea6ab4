#pragma once

namespace engine {
class SpriteFrameCache;
}

// Process-wide state owned by start-up and the loading overlay.

// The engine's frame cache once the three common sheets are in it.
extern engine::SpriteFrameCache* framecache;
// Set by the first LoadCommonPlists of the process; the whole-account restart
// clears it so the defaults load again.
extern bool LoadDefaultPlistOnce;
// Which tip set the next loading overlay shows: 0 after the title, 2 after a
// completed level, 1 otherwise.
extern int LoadingTextStep;

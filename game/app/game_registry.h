#pragma once

// Makes everything the game looks up by number known: the trucks'
// configurations and scenes, the hub bar's seams of the world maps and the
// level select, and the popup classes of every subsystem that exists. The
// application calls it before the first scene; calling it again is harmless.
// A new subsystem adds its registration call here.
void registerGameContent();

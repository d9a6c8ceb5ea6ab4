// Placeholder translation unit while the game has no sources yet.

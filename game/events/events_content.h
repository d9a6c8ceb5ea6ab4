#pragma once

// Installs the events into the hooks of start-up, the hub bar, level results
// and registers the event popups by class name. Called from
// registerGameContent().
void registerEventsContent();

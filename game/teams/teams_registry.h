#pragma once

// Registers the team screens' popup classes with the hub's dispatcher and
// installs the teams' hub hooks (the mailbox check, the team spinner).
void registerTeamsContent();

#pragma once

// Makes the noodles truck known to the truck dispatch and to the level
// select; start-up calls it once (calling it again is harmless).
void registerNoodlesTruck();

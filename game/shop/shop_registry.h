#pragma once

// Registers the shop's popup classes with the hub's table and installs the
// openers of the level select, the alert popup and the hub bar's offer.
void registerShopContent();

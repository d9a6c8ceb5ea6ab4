#pragma once

// The delivery box (event 3): four bags filled with the chef's tickets.
constexpr int kDeliveryBags = 4;

int DeliveryBoxScoreGet(int bag);
// A bag above its target is clamped to it; otherwise add is added, even past
// the target (199 + 4 holds 203, full). Bags outside 1..4 are ignored.
void DeliveryBoxScoreINC(int bag, int add);
void DeliveryBoxResetScore(int bag);
// The bag's target (DBTargetScore), 0 while the table is empty.
int deliveryBoxTarget(int bag);
bool deliveryBoxFull(int bag);
// From truck 3 on, switches event 3 on for good.
void activateDBEvent();
// A won level: 2 to 4 tickets into one random bag below its target. Returns
// the bag (0 none) and sets added.
int addWonLevelTickets(int* added = nullptr);

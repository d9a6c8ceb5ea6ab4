#pragma once

// Adds n to the stored progress of daily task type 0 to 7; other types are
// ignored.
void incDailyChallangeValue(int taskType, int n);

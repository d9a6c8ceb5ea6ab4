#pragma once

// The host's reports about cloud reads and writes, set by the merge and the
// answers on the game thread, read and cleared by the sync screen and the
// deletion notice. getGlobalDataOnce lives with the account globals.
extern bool isDataRecoverFail;       // a read failed
extern bool isDataRecoverFailNoDoc;  // an own document does not exist
extern bool isDataReadAllDone;       // a whole-account read ended
extern bool isWriteDataDone;         // a write succeeded
extern bool isWriteDataFail;         // a write failed
extern bool isDataDeleteDone;        // the account's documents were deleted
extern bool isDataDeleteFail;        // the deletion failed

// Every flag above back to false.
void clearCloudReports();

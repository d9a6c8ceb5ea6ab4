#pragma once

// The cloud documents that mirror the settings store. Only what the shared
// game services call is here so far; the online services fill in the rest.
class DataSave {
public:
    // Writes the global-data document when signed in and it was read once in
    // this run; asks for it when it was never read; nothing when signed out.
    static void SaveGlobalData();
    // Asks the host for the global-data document when signed in.
    static void getGlobalData();
};

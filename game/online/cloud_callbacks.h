#pragma once

#include <string>
#include <vector>

#include "bridge/android_jni.h"

// The native methods of AndroidJNI for the cloud documents, as plain
// functions the hosts call from any thread. The reports copy their
// arguments and post the work to engine::GameThreadQueue, so every merge
// runs on the game thread next frame. The getters answer at once: they only
// read the settings store (which locks) and build fresh arrays.

// --- Reports ------------------------------------------------------------------
// The cloud sign-in is done: "GlobalData" is asked for unless read in this run.
void AndroidJNI_LoadData();
void AndroidJNI_readDataCallback(const HostText& account, const HostText& document,
                                 const HostTextArray& keys, const std::vector<int>& values);
void AndroidJNI_readDataFailCallback();
// Carries the account the read was for: another account's miss changes nothing.
void AndroidJNI_readDataCallbackNoDocFail(const HostText& account, const HostText& document);
// An older host's form without the account (DataSave::readDataFailNoDocCallback).
void AndroidJNI_readDataCallbackNoDocFail(const HostText& document);
void AndroidJNI_readDataAllDoneCallback();
void AndroidJNI_writeDataCallbackDone();
void AndroidJNI_writeDataCallbackFail();
// The answer to AppActivity.deleteAllDocuments.
void AndroidJNI_deleteDataCallbackDone();
void AndroidJNI_deleteDataCallbackFail();

// --- Getters the host pulls for the whole-account write -------------------------
std::vector<std::string> AndroidJNI_getKeyName(int truck);
std::vector<int> AndroidJNI_getKeyValue(int truck);
std::vector<std::string> AndroidJNI_getScoreKeyName(int truck);
std::vector<int> AndroidJNI_getScoreKeyValue(int truck);
std::vector<std::string> AndroidJNI_getGlobalKeyName();
std::vector<int> AndroidJNI_getGlobalKeyValue();
bool AndroidJNI_checkTruckLoadedOnce(int truck);
bool AndroidJNI_checkTruckScoreLoadedOnce(int truck);
std::string AndroidJNI_getTruckDocumentName(int truck);
std::string AndroidJNI_getTruckScoreDocumentName(int truck);
std::string AndroidJNI_getGlobalDocumentName();
int AndroidJNI_getTotalTrucksNum();

#pragma once

#include <cstddef>
#include <string>

// A ledger of heart messages in the settings store: the chat keys of the
// heart gifts taken or given on this device, so each is paid once across
// restarts whatever the host answers. Game thread only.
namespace teams {

// Each ledger keeps the newest this many keys.
constexpr std::size_t kHeartLedgerSize = 256;

// The chat key is in the ledger stored under ledgerKey.
bool heartLedgerHas(const char* ledgerKey, const std::string& chatKey);
// Adds the chat key, staged: the caller commits it with the goods it pays.
// False (with a log line) for a key that is no valid record id.
bool heartLedgerAdd(const char* ledgerKey, const std::string& chatKey);

}  // namespace teams

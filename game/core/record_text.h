#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/record_maps.h"

// Other players' records come from outside: their texts and numbers are
// read through these, never trusted as they arrive.
namespace bridge {

// Texts from the host (names, team texts, chat) are cut to this many bytes.
constexpr std::size_t kMaxRecordTextBytes = 1024;
// Account and team ids are at most this long.
constexpr std::size_t kMaxRecordIdBytes = 128;

// The text as valid UTF-8 (each malformed sequence becomes U+FFFD, control
// characters other than line breaks and tabs are dropped) of at most
// maxBytes bytes, not cutting a letter in two.
std::string cleanRecordText(std::string_view text, std::size_t maxBytes = kMaxRecordTextBytes);

// The record's field as a whole number: its leading decimal digits after
// leading blanks (a sign allowed), 0 when missing or not a number, held to
// [lo, hi].
int recordNumber(const FieldRecord& record, const std::string& field, int lo, int hi);

// An account or team id: 1 to kMaxRecordIdBytes printable ASCII characters,
// without spaces or commas.
bool isValidRecordId(std::string_view id);

}  // namespace bridge

#pragma once

#include <string>

#include "engine/value.h"

namespace engine {

// The top value of an XML property list, read as the parser streams through
// it: no document tree is built, only the values. Null (logged as "Plist
// NAME: ..." unless `quiet`) when the XML or a value in it is malformed.
Value parsePlist(const std::string& xml, const std::string& name, bool quiet = false);

}  // namespace engine

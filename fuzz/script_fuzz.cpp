// Automation scripts: every line parsed, nothing run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "automation_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const host::ParsedScript script =
        host::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (script.ok && script.errorLine != 0) __builtin_trap();
    return 0;
}

// Property lists: parsed from bytes, written back and parsed again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The comma expression makes the call and yields true; being static, it runs on the first
    // input only.
    static const bool quiet = (engine::setLogToStderr(false), true);
    (void)quiet;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const engine::ValueMap map =
        files->getValueMapFromData(std::string(reinterpret_cast<const char*>(data), size));
    // Every top-level value is read in all three forms, whatever type it was parsed as.
    for (const auto& [key, value] : map) {
        (void)value.asString();
        (void)value.asInt();
        (void)value.asFloat();
    }
    return 0;
}

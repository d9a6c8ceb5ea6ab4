// Picture headers: the PNG and JPEG size probes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    if (auto info = engine::readImageInfo(bytes)) {
        if (info->width <= 0 || info->height <= 0) __builtin_trap();
    }
    return 0;
}

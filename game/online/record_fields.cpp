#include "online/record_fields.h"

#include "core/globals.h"
#include "engine/log.h"

namespace {
template <std::size_t N>
std::string pick(const std::array<std::string, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) {
        engine::log("getStringForEnum: index %d outside a table of %zu", index, N);
        return "";
    }
    return table[index];
}
}  // namespace

std::string getStringForEnum(int table, int index) {
    switch (table) {
        case 0:
            return pick(enum_TeamDetail, index);
        case 1:
            return pick(enum_LBUserDetail, index);
        case 2:
            return pick(enum_UserLoginInfo, index);
        default:
            return "";
    }
}

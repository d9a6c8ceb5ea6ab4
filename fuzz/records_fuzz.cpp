// Record callbacks: any bytes as the host's user, team and chat reports.
// The maps take them without crashing, every stored text stays within its
// cap and valid UTF-8, and the readers of team records stay in bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/android_jni.h"
#include "core/globals.h"
#include "core/record_text.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "online/record_fields.h"

namespace {

// Splits the input into texts at NUL bytes; a text "\x01" stands for null.
HostTextArray texts(const uint8_t* data, std::size_t size, std::size_t& at, std::size_t count) {
    HostTextArray out;
    for (std::size_t k = 0; k < count && at < size; ++k) {
        std::size_t end = at;
        while (end < size && data[end] != 0) ++end;
        std::string t(reinterpret_cast<const char*>(data) + at, end - at);
        out.push_back(t == "\x01" ? HostText() : HostText(t));
        at = end + 1;
    }
    return out;
}

void checkText(const std::string& t) {
    if (t.size() > bridge::kMaxRecordTextBytes || bridge::cleanRecordText(t) != t) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The callbacks log every record they read; the ring still keeps them.
    static const bool quiet = (engine::setLogToStderr(false), true);
    (void)quiet;
    if (size < 2) return 0;
    const std::size_t records = data[0] % 4, fields = data[1] % 8;
    std::size_t at = 2;
    HostTextArray ids = texts(data, size, at, records);
    HostRecordArray names, values;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        names.push_back(texts(data, size, at, fields));
        values.push_back(texts(data, size, at, fields));
    }
    AndroidJNI_LBUserDetails(ids, names, values);
    AndroidJNI_LBTeamDetails(ids, names, values);
    AndroidJNI_LBTeamUpdateDetails(ids, names, values);
    AndroidJNI_LBChatDetails(ids, names, values);
    AndroidJNI_LBChatReadAllHeartReqest(ids, names, values);
    engine::GameThreadQueue::get().drain();
    for (const auto& [id, team] : LBTeamDetailsNew) {
        for (const auto& [k, v] : team) checkText(k), checkText(v);
        if (getTeamMember(team).size() > kMaxTeamMembers) __builtin_trap();
        if (getTeamRequests(team).size() > kMaxTeamMembers) __builtin_trap();
        const int members = bridge::recordNumber(team, "Member", 0, 50);
        if (members < 0 || members > 50) __builtin_trap();
    }
    for (const auto& [key, line] : LBTChatDetailsNew) checkText(line.second);
    LBUserDetailsNew.clear();
    LBTeamDetailsNew.clear();
    LBTChatDetailsNew.clear();
    LBTChatHeartRequest.clear();
    return 0;
}

#pragma once

#include <map>
#include <string>
#include <utility>

#include "bridge/android_jni.h"

namespace bridge {

// The record shape of the leaderboard and chat callbacks, from records keyed
// by id: the ids, and each record's field names and values sorted by name.
struct RecordShape {
    HostTextArray ids;
    HostRecordArray names, values;
    template <class Record>
    void add(const std::string& id, const Record& record) {
        ids.emplace_back(id);
        HostTextArray n, v;
        std::map<std::string, std::string> sorted(record.begin(), record.end());
        for (const auto& [k, val] : sorted) {
            n.emplace_back(k);
            v.emplace_back(val);
        }
        names.push_back(std::move(n));
        values.push_back(std::move(v));
    }
};

}  // namespace bridge

#include "online/cloud_documents.h"

#include <algorithm>
#include <iterator>

#include "core/multi_language.h"
#include "core/progress.h"
#include "core/truck_worlds.h"
#include "core/ui_keys.h"
#include "online/data_save.h"
#include "online/online_keys.h"
#include "startup/default_configuration.h"

namespace cloud {
namespace {

constexpr int kFirstDish = 501;
constexpr int kFallbackItems = 9;
constexpr int kFallbackDishEnd = 507;
constexpr int kFirstTableTruck = 2;

// Per truck from 2 on: kitchen item count and one past the last dish id.
// clang-format off
constexpr TruckRanges kTruckRanges[] = {
    {15, 508},  // truck 2
    {14, 510},  // truck 3
    {12, 510},  // truck 4
    {10, 509},  // truck 5
    {15, 511},  // truck 6
    {14, 511},  // truck 7
    {15, 511},  // truck 8
    {14, 509},  // truck 9
    {15, 512},  // truck 10
    {13, 512},  // truck 11
    {13, 512},  // truck 12
    {16, 511},  // truck 13
    {15, 510},  // truck 14
    {17, 517},  // truck 15
    {18, 514},  // truck 16
    {16, 519},  // truck 17
    {16, 519},  // truck 18
    {15, 515},  // truck 19
    {14, 509},  // truck 20
    {13, 518},  // truck 21
    {18, 510},  // truck 22
    {17, 522},  // truck 23
    {14, 511},  // truck 24
    {15, 511},  // truck 25
    {16, 511},  // truck 26
    {17, 517},  // truck 27
    {17, 514},  // truck 28
    {17, 515},  // truck 29
    {17, 517},  // truck 30
    {17, 524},  // truck 31
    {16, 511},  // truck 32
    {15, 511},  // truck 33
    {19, 515},  // truck 34
    {16, 514},  // truck 35
};
// clang-format on
static_assert(std::size(kTruckRanges) + 1 == std::size(kTruckWorlds),
              "a row for every built truck past the first");

// Sound ranges of the values the documents carry.
constexpr ValueRange kBalance{0, 1000000000};
constexpr ValueRange kFlag{0, 1};
constexpr ValueRange kBoosters{0, 100000};
constexpr ValueRange kCandyStorage{1, 1000};
constexpr ValueRange kLanguage{0, kLanguageCount - 1};
constexpr ValueRange kItemLevel{-1, 100};
constexpr ValueRange kTier{0, 10};
constexpr ValueRange kCounter{0, 1000000};
constexpr ValueRange kScore{0, 1000000000};

int levelBound(int truck) { return std::max(getTruckLevels(truck), defaultTruckLevels(truck)); }

void addGlobal(std::map<std::string, ValueRange>& out) {
    const std::vector<std::string> names = DataSave::GlobalDataEntry();
    for (const std::string& key : names) out.emplace(key, kFlag);
    out[keys::kCoin] = kBalance;
    out[keys::kDiamond] = kBalance;
    out[keys::kLanguageID] = kLanguage;
    for (int id = 5000; id <= 5008; ++id) out[keys::boosterCount(id)] = kBoosters;
    out[keys::kCandyStorage] = kCandyStorage;
}

// Every key of a truck's document with its range, in the document's order.
template <typename Visit>
void visitTruckKeys(int truck, Visit&& visit) {
    const int levels = levelBound(truck);
    visit(keys::truckInitOnce(truck), kFlag);
    visit(keys::reachLevel(truck), ValueRange{0, levels + 1});
    const TruckRanges r = truckRanges(truck);
    for (int dish = kFirstDish; dish < r.dishEnd; ++dish)
        visit(keys::itemLevel(truck, dish), kItemLevel);
    for (int item = 0; item < r.items; ++item) visit(keys::itemLevel(truck, item), kItemLevel);
    for (int level = 1; level <= levels; ++level) {
        visit(keys::truckSubLevels(truck, level), kTier);
        visit(keys::levelKeyAnim(truck, level), kTier);
    }
}

template <typename Visit>
void visitScoreKeys(int truck, Visit&& visit) {
    for (int level = 1, levels = levelBound(truck); level <= levels; ++level)
        visit(keys::truckScore(truck, level), kScore);
}

// The truck of "<prefix><n><suffix>" with n written canonically (no sign,
// no leading zero), 0 when the name has another shape or n is not a truck.
int truckNumber(const std::string& text, const std::string& prefix, const std::string& suffix) {
    if (text.size() <= prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix))
        return 0;
    const std::string digits =
        text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    if (digits.size() > 2 || digits[0] == '0') return 0;
    int truck = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        truck = truck * 10 + (c - '0');
    }
    return truck <= kTruckCount ? truck : 0;
}

// The numbers written in a key, in order (runs of digits); false for more
// than two or one longer than any truck, level or item number.
bool keyNumbers(const std::string& key, int (&numbers)[2], int& count) {
    constexpr int kMaxDigits = 4;
    count = 0;
    for (std::size_t i = 0; i < key.size();) {
        if (key[i] < '0' || key[i] > '9') {
            ++i;
            continue;
        }
        if (count == 2) return false;
        int value = 0, digits = 0;
        for (; i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i, ++digits) {
            if (digits == kMaxDigits) return false;
            value = value * 10 + (key[i] - '0');
        }
        numbers[count++] = value;
    }
    return true;
}

}  // namespace

DocName parseDocName(const std::string& document) {
    if (document == keys::kGlobalDoc) return {DocKind::Global, 0};
    if (document == keys::kInAppDoc) return {DocKind::InApp, 0};
    if (document == keys::kShareInfoDoc) return {DocKind::ShareInfo, 0};
    if (int t = truckNumber(document, "TruckDoc_", "")) return {DocKind::Truck, t};
    if (int t = truckNumber(document, "Truck_", "_ScoreDoc")) return {DocKind::Score, t};
    return {};
}

TruckRanges truckRanges(int truck) {
    const unsigned index = static_cast<unsigned>(truck - kFirstTableTruck);
    if (index < std::size(kTruckRanges)) return kTruckRanges[index];
    return {kFallbackItems, kFallbackDishEnd};
}

std::map<std::string, ValueRange> allowedKeys(const std::string& document) {
    std::map<std::string, ValueRange> out;
    const auto emplace = [&out](std::string key, ValueRange range) {
        out.emplace(std::move(key), range);
    };
    const DocName name = parseDocName(document);
    switch (name.kind) {
        case DocKind::Global:
            addGlobal(out);
            break;
        case DocKind::Truck:
            visitTruckKeys(name.truck, emplace);
            break;
        case DocKind::Score:
            visitScoreKeys(name.truck, emplace);
            break;
        case DocKind::InApp:
            for (const std::string& key : DataSave::InAppDataEntry(false))
                out.emplace(key, kCounter);
            break;
        case DocKind::ShareInfo:
            out.emplace(keys::kTopLevel, ValueRange{0, 100000});
            out.emplace(keys::kReachTruck, ValueRange{0, kTruckCount});
            out.emplace(keys::kReachTruckLevel, ValueRange{0, 100000});
            break;
        case DocKind::Unknown:
            break;
    }
    return out;
}

void forEachTruckDocumentKey(int truck, const std::function<void(const std::string&)>& visit) {
    const auto key = [&visit](const std::string& name, ValueRange) { visit(name); };
    visitTruckKeys(truck, key);
    visitScoreKeys(truck, key);
}

AllowedKeys::AllowedKeys(const std::string& document) : name_(parseDocName(document)) {
    switch (name_.kind) {
        case DocKind::Truck:
            ranges_ = truckRanges(name_.truck);
            levels_ = levelBound(name_.truck);
            break;
        case DocKind::Score:
            levels_ = levelBound(name_.truck);
            break;
        default:
            listed_ = allowedKeys(document);
            break;
    }
}

// A truck's or score document's keys are its truck's: "<name>_<truck>" or
// "<name>_<truck>_<n>" written as the key functions write them, n within
// the document's ranges. The key is compared with the function's own text,
// so a number written otherwise (a leading zero) is not the key.
std::optional<ValueRange> AllowedKeys::find(const std::string& key) const {
    if (name_.kind != DocKind::Truck && name_.kind != DocKind::Score) {
        auto it = listed_.find(key);
        if (it == listed_.end()) return std::nullopt;
        return it->second;
    }
    const int truck = name_.truck;
    int n[2] = {0, 0};
    int count = 0;
    if (!keyNumbers(key, n, count) || count == 0 || n[0] != truck) return std::nullopt;
    const bool level = count == 2 && n[1] >= 1 && n[1] <= levels_;
    if (name_.kind == DocKind::Score) {
        if (level && key == keys::truckScore(truck, n[1])) return kScore;
        return std::nullopt;
    }
    if (count == 1) {
        if (key == keys::truckInitOnce(truck)) return kFlag;
        if (key == keys::reachLevel(truck)) return ValueRange{0, levels_ + 1};
        return std::nullopt;
    }
    const int item = n[1];
    const bool itemOrDish =
        (item >= kFirstDish && item < ranges_.dishEnd) || (item >= 0 && item < ranges_.items);
    if (itemOrDish && key == keys::itemLevel(truck, item)) return kItemLevel;
    if (level &&
        (key == keys::truckSubLevels(truck, item) || key == keys::levelKeyAnim(truck, item)))
        return kTier;
    return std::nullopt;
}

}  // namespace cloud

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// What a cloud document may carry: its kind, and for every key that belongs
// to it the range a sound value lies in. The merge takes nothing else.
namespace cloud {

enum class DocKind { Global, Truck, Score, InApp, ShareInfo, Unknown };

struct DocName {
    DocKind kind = DocKind::Unknown;
    int truck = 0;  // Truck and Score documents
};
// "GlobalData", "TruckDoc_7", "Truck_7_ScoreDoc", ... ; Unknown otherwise.
DocName parseDocName(const std::string& document);

// Kitchen items 0..items-1 and dish ids 501..dishEnd-1 of a truck's document.
struct TruckRanges {
    int items;
    int dishEnd;
};
// The document table's row of the truck (trucks 2..kTruckCount); truck 1
// and numbers outside 2..kTruckCount get 9 items and dishes 501-506. Every
// built truck's own kitchen and menu lie within its row (checked by the
// documents test).
TruckRanges truckRanges(int truck);

struct ValueRange {
    int low;
    int high;
    bool holds(int v) const { return v >= low && v <= high; }
    int clamp(int v) const { return v < low ? low : v > high ? high : v; }
};
// Every key the document may carry, with its range (what play can reach: a
// value outside it is refused, never taken held to it). A truck document allows
// the level keys up to the larger of the stored and the default level count,
// so a device that has not set the truck up yet still takes them.
std::map<std::string, ValueRange> allowedKeys(const std::string& document);

// Every key of allowedKeys of a truck's document and of its score document
// (truck 1..kTruckCount), one at a time, without the lists being built.
void forEachTruckDocumentKey(int truck, const std::function<void(const std::string&)>& visit);

// The same keys and ranges as allowedKeys, asked for one key at a time: a
// merge looks up each delivered key, and a truck's or score document's keys
// are told by their numbers, without naming all the document may carry. The
// level count and ranges are taken when it is made, as allowedKeys takes them.
class AllowedKeys {
public:
    explicit AllowedKeys(const std::string& document);
    // The key's range when the document may carry it.
    std::optional<ValueRange> find(const std::string& key) const;

private:
    DocName name_;
    int levels_ = 0;
    TruckRanges ranges_{};
    std::map<std::string, ValueRange> listed_;  // the other documents' keys
};

}  // namespace cloud

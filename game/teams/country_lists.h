#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/record_maps.h"
#include "engine/label.h"
#include "engine/node.h"
#include "teams/team_list.h"

class MSSprite;

// The two lists of a ranking tab, "Global" and "India", one shown at a time
// and picked by the two selector buttons above them.
class CountryLists {
public:
    static constexpr int kGlobal = 0;
    static constexpr int kIndia = 1;
    static constexpr const char* kCountry = "India";  // the "Country" the second list shows

    // Where the two selector buttons stand: the first at `first`, the second
    // `spacing` to its right. Each tab sets its own.
    struct Selectors {
        engine::Vec2 first;
        float spacing;
    };
    void create(engine::Node* page, const engine::Vec2& centre, const engine::Size& size,
                const Selectors& selectors);
    TeamList& list(int k) { return lists_[k]; }
    const TeamList& list(int k) const { return lists_[k]; }
    TeamList& shown() { return lists_[selected_]; }
    int selected() const { return selected_; }
    // The selector buttons look their state; the other list is parked.
    void select(int k);
    MSSprite* selector(int k) const { return selectors_[k]; }
    // Selects the list whose selector `tapped` says was hit (`tapped` gives
    // the tap its sound and effect); false when neither was.
    bool tapSelector(const std::function<bool(engine::Node*)>& tapped);
    // A message in the middle of each list, shown while that list is empty.
    void setEmptyText(const std::string& text);
    void showEmpty(int k, bool empty);
    // Whether a player or team record belongs in the India list.
    static bool inIndia(const FieldRecord& record);

private:
    std::array<engine::Node*, 2> layers_{};
    std::array<TeamList, 2> lists_;
    std::array<MSSprite*, 2> selectors_{};
    std::array<engine::Label*, 2> captions_{};
    std::array<engine::Label*, 2> empties_{};
    engine::Vec2 centre_;
    int selected_ = kGlobal;
};

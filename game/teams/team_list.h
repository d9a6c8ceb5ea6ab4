#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scroll_view.h"

// A list of the team screens: rows stacked from the top of a vertical
// scroll view inside its frame, and the tap targets on them.
class TeamList {
public:
    // Adds the frame and the view to parent, centred at centre.
    void create(engine::Node* parent, const engine::Vec2& centre, const engine::Size& size,
                int z = 1);
    // A view of its own size with its lower left corner at origin (from
    // centre), seen through a stencil of the frame's size.
    void create(engine::Node* parent, const engine::Vec2& centre, const engine::Size& frame,
                const engine::Size& view, const engine::Vec2& origin, int z = 1);
    void clear();
    // A row of its own content size, stacked under the previous one.
    void add(engine::Node* row, float gapAbove = 6);
    // A node at its own place in the view (added to it unless it already
    // has a parent there), outside the stacked rows; clear takes it out.
    void place(engine::Node* node, const engine::Vec2& at);
    // The inner area's height (never below the view's), the view at its top.
    void showPlaced(float innerHeight);
    // The first row's distance from the content's top (instead of its own
    // gap) and the room under the last row.
    void setMargins(float top, float bottom);
    // Places the rows; the newest on screen when toBottom.
    void layout(bool toBottom);
    // Places the rows and keeps the view on the same rows: the distance from
    // the content's top to the view's top stays, within the new content.
    void layoutKeepingView();
    // Takes out the rows for which `which` holds, with the tap targets on
    // them; the others keep their order.
    void removeRows(const std::function<bool(const engine::Node*)>& which);
    // A tap on target (inside the list) runs act.
    void onTap(engine::Node* target, std::function<void()> act);
    // Runs the act of the target under point (in space's coordinates) when
    // the point lies in the visible list; true when one ran.
    bool tap(engine::Node* space, const engine::Vec2& point);

    engine::ScrollView* view() const { return view_; }
    const std::vector<engine::Node*>& rows() const { return rows_; }
    float width() const;

private:
    void build(engine::Node* parent, const engine::Vec2& centre, const engine::Size& stencil,
               const engine::Size& view, int z);
    void placeRows();
    struct Target {
        engine::Node* node;
        std::function<void()> act;
    };
    engine::ScrollView* view_ = nullptr;
    std::vector<engine::Node*> rows_;
    std::vector<engine::Node*> placed_;
    std::vector<float> gaps_;
    float topMargin_ = -1;  // below 0: the first row's own gap
    float bottomMargin_ = 6;
    std::vector<Target> targets_;
};

/*
 * Builds a vertical scroll view behind a stencil, stacks rows in it and finds the target under a
 * tap. Added rows get their positions when a layout call runs, which also sizes the inner area,
 * while placed nodes keep the position given to them. The lists of rows and gaps run in parallel,
 * so they have to change together.
 */
#include "teams/team_list.h"

#include <algorithm>

#include "core/sc9_sprite.h"
#include "core/tap_test.h"
#include "engine/clipping_node.h"

using namespace engine;

void TeamList::create(Node* parent, const Vec2& centre, const Size& size, int z) {
    // The rows show through the list frame's shape (a nine-slice stencil a
    // little wider than the view, never drawn); the view's own box still
    // bounds the rows a touch can reach.
    build(parent, centre, {size.width + 8, size.height}, size, z);
    // The clip node already sits at centre, so a middle anchor at zero centres the view on the
    // stencil.
    view_->setAnchorPoint({0.5f, 0.5f});
    view_->setPosition(Vec2::ZERO);
}

void TeamList::create(Node* parent, const Vec2& centre, const Size& frame, const Size& view,
                      const Vec2& origin, int z) {
    build(parent, centre, frame, view, z);
    view_->setAnchorPoint(Vec2::ZERO);
    view_->setPosition(origin);
}

// Shared by both create overloads, which set the view's anchor and position themselves afterwards.
void TeamList::build(Node* parent, const Vec2& centre, const Size& stencilSize, const Size& size,
                     int z) {
    SC9Sprite* stencil = SC9Sprite::create("Sc9Pop_LBScrollClip.png");
    if (stencil) stencil->setScale9PrefSize(stencilSize, 0, 0, 0, 0);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.7f);
    clip->setPosition(centre);
    parent->addChild(clip, z + 1);
    view_ = ScrollView::create();
    view_->setContentSize(size);
    view_->setDirection(ScrollView::Direction::VERTICAL);
    view_->setBounceEnabled(true);
    view_->setScrollBarEnabled(false);
    // The popup under it tests the taps on the rows.
    view_->setSwallowTouches(false);
    view_->setClippingEnabled(true);
    view_->setInnerContainerSize(size);
    clip->addChild(view_, 0);
}

void TeamList::clear() {
    // Targets hold plain node pointers, so they must go together with the rows they point into.
    // The margins stay as set.
    targets_.clear();
    for (Node* row : rows_) row->removeFromParent();
    for (Node* node : placed_) node->removeFromParent();
    rows_.clear();
    placed_.clear();
    gaps_.clear();
    if (view_) view_->setInnerContainerSize(view_->getContentSize());
}

float TeamList::width() const { return view_ ? view_->getContentSize().width : 0; }

void TeamList::add(Node* row, float gapAbove) {
    // The middle of the top edge is the point that placeRows computes for a row.
    row->setAnchorPoint({0.5f, 1.0f});
    view_->addChild(row);
    rows_.push_back(row);
    gaps_.push_back(gapAbove);
}

void TeamList::place(Node* node, const Vec2& at) {
    node->setPosition(at);
    if (!node->getParent()) view_->addChild(node);
    placed_.push_back(node);
}

void TeamList::showPlaced(float innerHeight) {
    const Size view = view_->getContentSize();
    view_->setInnerContainerSize({view.width, std::max(innerHeight, view.height)});
    view_->jumpToTop();
}

void TeamList::layout(bool toBottom) {
    placeRows();
    if (toBottom)
        view_->jumpToBottom();
    else
        view_->jumpToTop();
}

void TeamList::layoutKeepingView() {
    const Size view = view_->getContentSize();
    // How far the view's top is below the content's top (0 at the top).
    const float fromTop =
        view_->getInnerContainerSize().height - view.height + view_->getInnerContainerPosition().y;
    placeRows();
    const float inner = view_->getInnerContainerSize().height;
    // With a view of 100, content growing from 300 to 400 and an old y of -150, fromTop is 50 and
    // the new y is 50 - 400 + 100 = -250.
    float y = fromTop - inner + view.height;
    // The position runs from view height minus content height (at the top) to 0 (at the bottom).
    // The clamps matter when the content has shrunk and the old distance no longer fits.
    if (y > 0) y = 0;
    if (y < view.height - inner) y = view.height - inner;
    view_->setInnerContainerPosition({view_->getInnerContainerPosition().x, y});
}

// The remaining rows keep their old positions until a layout call closes the holes.
void TeamList::removeRows(const std::function<bool(const Node*)>& which) {
    const auto inRow = [](const Node* node, const Node* row) {
        for (; node; node = node->getParent())
            if (node == row) return true;
        return false;
    };
    std::vector<Node*> rows;
    std::vector<float> gaps;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Node* row = rows_[i];
        if (!which(row)) {
            rows.push_back(row);
            gaps.push_back(gaps_[i]);
            continue;
        }
        // Done before the row is detached, because detaching may free the nodes that the walk up
        // the parents reads.
        std::erase_if(targets_, [&](const Target& t) { return inRow(t.node, row); });
        row->removeFromParent();
    }
    rows_ = std::move(rows);
    gaps_ = std::move(gaps);
}

void TeamList::setMargins(float top, float bottom) {
    topMargin_ = top;
    bottomMargin_ = bottom;
}

// The first pass sums gaps and heights to size the inner area, the second walks down from its top.
// Two rows of 40 with gaps and bottom margin of 6 need 98; in a view of 200 the inner height stays
// 200 and the rows' tops lie at 194 and 148.
void TeamList::placeRows() {
    const auto gap = [this](std::size_t i) {
        return i == 0 && topMargin_ >= 0 ? topMargin_ : gaps_[i];
    };
    float total = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        total += gap(i) + rows_[i]->getContentSize().height;
    const Size view = view_->getContentSize();
    const float inner = total + bottomMargin_ > view.height ? total + bottomMargin_ : view.height;
    view_->setInnerContainerSize({view.width, inner});
    float top = inner;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        top -= gap(i);
        rows_[i]->setPosition(view.width / 2, top);
        top -= rows_[i]->getContentSize().height;
    }
}

void TeamList::onTap(Node* target, std::function<void()> act) {
    targets_.push_back({target, std::move(act)});
}

bool TeamList::tap(Node* space, const Vec2& point) {
    // Rows scrolled out of sight still have a place on the screen, so the view's own box is tested
    // first.
    if (!view_ || !isTapped(space, view_, point)) return false;
    for (const Target& t : targets_) {
        if (!t.node->isVisible() || !isTapped(space, t.node, point)) continue;
        // While actions run on the target the tap is taken without running the act, so a second
        // tap during an animation does nothing.
        if (t.node->getNumberOfRunningActions() > 0) return true;
        const auto act = t.act;  // the act may rebuild the list
        act();
        return true;
    }
    return false;
}

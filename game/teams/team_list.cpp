#include "teams/team_list.h"

#include "core/sc9_sprite.h"
#include "core/tap_test.h"

using namespace engine;

void TeamList::create(Node* parent, const Vec2& centre, const Size& size, int z) {
    SC9Sprite* frame = createSC9Sprite(parent, "Sc9Pop_LBScrollClip.png", centre, z);
    frame->setScale9PrefSize({size.width + 8, size.height + 8}, 0, 0, 0, 0);
    view_ = ScrollView::create();
    view_->setContentSize(size);
    view_->setDirection(ScrollView::Direction::VERTICAL);
    view_->setBounceEnabled(true);
    view_->setScrollBarEnabled(false);
    // The popup under it tests the taps on the rows.
    view_->setSwallowTouches(false);
    view_->setClippingEnabled(true);
    view_->setAnchorPoint({0.5f, 0.5f});
    view_->setPosition(centre);
    view_->setInnerContainerSize(size);
    parent->addChild(view_, z + 1);
}

void TeamList::clear() {
    targets_.clear();
    for (Node* row : rows_) row->removeFromParent();
    rows_.clear();
    gaps_.clear();
    if (view_) view_->setInnerContainerSize(view_->getContentSize());
}

float TeamList::width() const { return view_ ? view_->getContentSize().width : 0; }

void TeamList::add(Node* row, float gapAbove) {
    row->setAnchorPoint({0.5f, 1.0f});
    view_->addChild(row);
    rows_.push_back(row);
    gaps_.push_back(gapAbove);
}

void TeamList::layout(bool toBottom) {
    float total = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        total += gaps_[i] + rows_[i]->getContentSize().height;
    const Size view = view_->getContentSize();
    const float inner = total + 6 > view.height ? total + 6 : view.height;
    view_->setInnerContainerSize({view.width, inner});
    float top = inner;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        top -= gaps_[i];
        rows_[i]->setPosition(view.width / 2, top);
        top -= rows_[i]->getContentSize().height;
    }
    if (toBottom)
        view_->jumpToBottom();
    else
        view_->jumpToTop();
}

void TeamList::onTap(Node* target, std::function<void()> act) {
    targets_.push_back({target, std::move(act)});
}

bool TeamList::tap(Node* space, const Vec2& point) {
    if (!view_ || !isTapped(space, view_, point)) return false;
    for (const Target& t : targets_) {
        if (!t.node->isVisible() || !isTapped(space, t.node, point)) continue;
        if (t.node->getNumberOfRunningActions() > 0) return true;
        const auto act = t.act;  // the act may rebuild the list
        act();
        return true;
    }
    return false;
}

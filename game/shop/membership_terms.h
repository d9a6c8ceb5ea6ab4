#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/node.h"

// The memberships' auto-renewal terms, shown on the shop's Member page and in
// the membership popup.
namespace shop {

// The eight paragraphs. The charged amounts are the three price texts the
// plans show (week, month, year), so the terms never name another amount.
std::vector<std::string> membershipTermsText(const std::string& week, const std::string& month,
                                             const std::string& year);
// The price text a plan shows: the store's where it reported one.
std::string membershipPrice(int plan);

// The terms as a scrolling column in a view of viewSize at `at` in box, its
// inner container innerWidth wide: labels labelWidth wide, with the
// paragraphs' gaps.
std::vector<engine::Label*> addMembershipTerms(engine::Node* box, const engine::Vec2& at,
                                               const engine::Size& viewSize, float innerWidth,
                                               float labelWidth, const engine::Color4B& colour);

}  // namespace shop

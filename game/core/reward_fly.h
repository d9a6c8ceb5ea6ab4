#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

// Currency icons flying between a reward and its counter. Add effects credit
// 0.7 s after the call; a layer that leaves before then credits as it leaves,
// so a won or bought reward is never lost. Deduct effects take the amount at
// once. Amounts are cut toward zero; a `to` with x 0 means "no point given".

void ItemAddEffect(engine::Node* from, engine::Node* layer, const std::string& image, int,
                   engine::Vec2 to, bool sound);
void ItemAddEffect2(engine::Node* from, engine::Node* layer, const std::string& image, int,
                    engine::Node* target, bool sound);
void ItemAddEffectNew(engine::Node* from, engine::Node* layer, const std::string& image, int,
                      engine::Vec2 to, bool sound);

void CoinAddEffect(engine::Node* from, engine::Node* layer, double amount, engine::Vec2 to,
                   bool sound, bool save);
void CoinAddEffectNew(engine::Node* from, engine::Node* layer, double amount, engine::Vec2 to,
                      bool sound, bool save);
void DiamondAddEffect(engine::Node* from, engine::Node* layer, double amount, engine::Vec2 to,
                      bool sound, bool save);
void DiamondAddEffectNew(engine::Node* from, engine::Node* layer, double amount, engine::Vec2 to,
                         bool sound, bool save);
// The flights alone, for rewards credited already.
void CoinFlyEffect(engine::Node* from, engine::Node* layer, engine::Vec2 to, bool sound);
void DiamondFlyEffect(engine::Node* from, engine::Node* layer, engine::Vec2 to, bool sound);
void HeartAddEffect(engine::Node* from, engine::Node* layer, double amount, engine::Vec2 to,
                    bool sound, bool save);

void CoinDeductEffect(engine::Node* node, engine::Node* layer, double amount, engine::Vec2 to);
void DiamondDeductEffect(engine::Node* node, engine::Node* layer, double amount, engine::Vec2 to);
void HeartDeductEffect(engine::Node* node, engine::Node* layer, double amount);

// The level-complete burst from both lower corners.
void LevelCompleteParticle(engine::Node* parent, int z);
// Parses burst n's plist (1 to 6) for LevelCompleteParticle and keeps it:
// read at the level's end, the six took a third of its frame.
void readLevelCompleteParticle(int n);

// One pulse of the burn glow on a station, and its stop.
void BurnEffectCommon(engine::Node* station);
void BurnEffectStopCommon(engine::Node* station);

// Seconds from an add effect's call to its credit.
constexpr float kRewardCreditDelay = 0.7f;
constexpr const char* kPendingCreditName = "PendingCredit";

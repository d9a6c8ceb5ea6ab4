#include "trucks/framework/glass_machine.h"

#include <string>
#include <utility>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/truck_layer.h"

void addGlassMachine(TruckLayer* layer, StationRegistry& stations, const GlassMachine& m) {
    Station machines{StationRole::Machine, m.machines, m.item};
    machines.reset = m.machineReset;
    machines.barScale = m.machineBarScale;
    machines.afterReset = m.machineAtRest;
    machines.opacityMarksWork = m.opacityMarksWork;
    machines.targets = m.glasses;
    stations.add(std::move(machines));

    static const std::vector<RecipeRule> kNoRules;
    Station glasses =
        dishRow(layer, m.glasses, m.item, m.thrown, m.pickUpSound, kNoRules, m.partItems);
    glasses.rules = m.rules;
    glasses.pickUpOnReset = m.pickUpOnReset;
    glasses.selfFilling = true;
    glasses.reset = m.glassReset;
    glasses.hiddenWhenEmpty = m.hiddenWhenEmpty;
    glasses.barScale = m.glassBarScale;
    glasses.barScales = m.glassBarScales;
    glasses.afterReset = m.emptied;
    glasses.fill = m.fill;
    glasses.fillsAtPlay = m.fillsAtPlay;
    glasses.refills = m.refills;
    glasses.fillsAtSetUp = m.fillsAtSetUp && m.setUpDelay <= 0;
    stations.add(std::move(glasses));

    if (!m.fill) return;
    if (m.fillsAtSetUp && m.setUpDelay > 0)
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(m.setUpDelay),
                                                  engine::CallFunc::create([f = m.fill] { f(); })));
    if (m.fillPeriod > 0 && !m.glasses.empty() && m.glasses.front())
        layer->schedule([f = m.fill](float) { f(); }, m.fillPeriod,
                        "fill " + std::to_string(m.glasses.front()->getIdentity()));
}

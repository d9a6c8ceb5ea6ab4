/*
 * Lets an action read and write a ProgressTimer's percentage; on a node of another type, reading
 * logs and gives 0 and writing does nothing.
 */
#include "engine/log.h"
#include "engine/progress_timer.h"

namespace engine {

float ProgressProperty::read(const Node& node) {
    if (auto* timer = dynamic_cast<const ProgressTimer*>(&node)) return timer->getPercentage();
    log("Progress action on a %s, not a progress timer", node.getClassName());
    return 0;
}

void ProgressProperty::write(Node& node, const Value& percentage) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercentage(percentage);
}

}  // namespace engine

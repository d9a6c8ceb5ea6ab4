#include "engine/ref.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
std::vector<Ref*>& poolItems() {
    static std::vector<Ref*> items;
    return items;
}
}  // namespace

void Ref::release() {
    assert(refs_ > 0 && "release of an object with no reference");
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::add(this);
    return this;
}

void ReleasePool::add(Ref* object) {
    if (object) poolItems().push_back(object);
}

void ReleasePool::drain() {
    // Objects autoreleased while draining wait for the next drain. The buffer
    // is handed back when nothing was added, so steady state does not allocate.
    std::vector<Ref*>& items = poolItems();
    if (items.empty()) return;
    std::vector<Ref*> local;
    local.swap(items);
    for (std::size_t i = 0; i < local.size(); ++i) local[i]->release();
    if (items.empty()) {
        local.clear();
        items.swap(local);
    }
}

std::size_t ReleasePool::size() { return poolItems().size(); }

}  // namespace engine

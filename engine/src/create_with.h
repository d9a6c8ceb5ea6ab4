#pragma once

#include <new>

namespace engine {

// The create pattern for init functions of any name: allocate without
// throwing, run `init` on the object, hand it to the release pool.
template <class T, class Init>
T* createWith(Init&& init) {
    T* p = new (std::nothrow) T();
    if (p && init(*p)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace engine

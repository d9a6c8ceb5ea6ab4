#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/node_query.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/staged_build.h"

namespace test_support {

// The tree `make` returns, as text, built at once or a part at a time (as
// under a loading overlay or the splash). The stream is seeded first, as the
// art draws its sizes and speeds. `parts` gets how many parts the build ran.
inline std::string builtTree(const std::function<engine::Node*()>& make, bool inParts,
                             int* parts = nullptr) {
    engine::Random::get().seed(7);
    engine::RefPtr<engine::Node> root;
    int ran = 0;
    if (inParts) {
        engine::StagedBuild staged([&] { root.reset(make()); });
        while (staged.runNext()) ++ran;
    } else {
        root.reset(make());
    }
    if (parts) *parts = ran;
    return engine::dumpTreeText(root.get());
}

}  // namespace test_support

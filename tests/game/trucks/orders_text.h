#pragma once

#include <string>

#include "core/globals.h"

namespace trucktest {

// The scripted customers (CustOrder) written as an orders table writes them:
// "504; 501+504".
inline std::string ordersText() {
    std::string got;
    for (int i = 0; i < 50 && !CustOrder[i].empty(); ++i) {
        if (i) got += "; ";
        for (std::size_t k = 0; k < CustOrder[i].size(); ++k)
            got += (k ? "+" : "") + std::to_string(CustOrder[i][k]);
    }
    return got;
}

}  // namespace trucktest

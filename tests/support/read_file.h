#pragma once

// A file's bytes, for tests that check what was written ("" when unreadable).
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_support

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// A fresh directory under the system temp dir, removed with everything in it
// when the test ends. path() ends with '/'.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "gametest-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl + "/";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

}  // namespace test_support

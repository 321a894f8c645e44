// A temporary folder for one test (made with mkdtemp under $TMPDIR or /tmp), removed with its contents
// when the test ends. Tests keep their databases here, never in the user's home.
#pragma once

#include <string>

namespace platform_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace platform_test

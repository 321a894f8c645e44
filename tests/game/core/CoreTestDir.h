// A temporary folder for one test of the core data, removed with its contents when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class CoreTestDir {
public:
    CoreTestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "coredata-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~CoreTestDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    CoreTestDir(const CoreTestDir&) = delete;
    CoreTestDir& operator=(const CoreTestDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A temporary folder for one test or one game run, made with mkdtemp in the system's temporary folder
// ($TMPDIR, else /tmp) and removed with its contents when it goes. Tests keep their files here, never in
// the user's home.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

class TempDir {
public:
    // `prefix` names the folder, so that one left behind by a crash says which tests made it.
    explicit TempDir(const std::string& prefix = "fogrunner-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = buf.data();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return path_.string() + "/" + name; }

private:
    std::filesystem::path path_;
};

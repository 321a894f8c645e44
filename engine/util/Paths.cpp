#include "engine/util/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/util/Log.h"

#ifndef GAME_SOURCE_DATA_DIR
#define GAME_SOURCE_DATA_DIR "data"
#endif

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return (std::filesystem::path(a) / b).string();
}

// $HOME, else the home of the account in the password database, else the current folder.
std::string Home() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string& Name() {
    static std::string name = "app";
    return name;
}

}  // namespace

void Paths::SetAppName(const std::string& shortName) {
    Name() = shortName;
}

const std::string& Paths::AppName() {
    return Name();
}

std::string Paths::UserDataDir() {
    // Relative values of XDG_DATA_HOME are invalid by the base-directory rules and are ignored.
    std::string base = Env("XDG_DATA_HOME");
    if (base.empty() || base[0] != '/') base = Join(Home(), ".local/share");
    return Join(base, AppName());
}

// Each folder made here is open to its owner only (0700): the data folder holds the platform account's
// secret. Folders that exist already keep their mode.
bool Paths::EnsureDir(const std::string& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::string error;
    std::filesystem::path partial;
    for (const auto& part : std::filesystem::path(dir)) {
        partial /= part;
        if (part.empty() || part == "/" || std::filesystem::is_directory(partial, ec)) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::strerror(errno);
            break;
        }
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        Log::Error("cannot create the folder " + dir + (error.empty() ? std::string() : ": " + error));
        return false;
    }
    return true;
}

std::string Paths::EnsureUserDataDir() {
    std::string dir = UserDataDir();
    return EnsureDir(dir) ? dir : std::string();
}

std::string Paths::UserDataFile(const std::string& name) {
    return Join(UserDataDir(), name);
}

std::string Paths::DataDir() {
    std::string variable = AppName();
    for (char& c : variable) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string dir = Env((variable + "_DATA").c_str());
    return dir.empty() ? std::string(GAME_SOURCE_DATA_DIR) : dir;
}

std::string Paths::DataFile(const std::string& relative) {
    return Join(DataDir(), relative);
}

}  // namespace engine

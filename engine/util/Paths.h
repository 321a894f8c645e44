// Where files live. The user's data directory holds what the app writes (the device store, the local
// backend database, logs): $XDG_DATA_HOME/<app>, else ~/.local/share/<app>. The data folder holds what
// the app reads (design tables, texts, settings, art and sounds): the repository's data/ folder from the
// build, or the folder named by the environment variable <APP>_DATA. The app sets its short name first
// (SetAppName); until then it is "app".
#pragma once

#include <string>

namespace engine {

class Paths {
public:
    // The app's short name: the name of its user data directory, and in capitals the prefix of the
    // data-folder variable ("mygame": MYGAME_DATA).
    static void SetAppName(const std::string& shortName);
    static const std::string& AppName();

    // The user's data directory (not created; see EnsureUserDataDir).
    static std::string UserDataDir();
    // Creates the user's data directory if needed; returns its path, or "" with a logged error.
    static std::string EnsureUserDataDir();
    // A file inside the user's data directory.
    static std::string UserDataFile(const std::string& name);
    // Creates a folder and its parents, open to their owner only (0700); false with a logged error naming
    // the folder.
    static bool EnsureDir(const std::string& dir);

    // The data folder: $<APP>_DATA when set and not empty, else the build's source data folder.
    static std::string DataDir();
    // A file inside the data folder, by its path relative to it ("tables/StageTable.json").
    static std::string DataFile(const std::string& relative);
};

}  // namespace engine

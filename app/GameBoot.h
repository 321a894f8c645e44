// What the game needs before its first scene: the deployment settings, the design tables (a bad table
// stops the start with a message naming its file, row and column) and the platform stand-ins under the
// data folder. The app opens it once, registers the scenes and closes it at exit, which drains the
// backend's send queue so that no save is lost.
#pragma once

#include <string>

class GameBoot {
public:
    // `dataDir` holds the server database and the local platform files; `gameDataDir` is the folder of
    // the design tables, texts and settings (empty: the source tree's data folder). False with `error`.
    static bool Open(const std::string& dataDir, std::string& error, const std::string& gameDataDir = "");
    static void Close();
    static bool IsOpen();
};

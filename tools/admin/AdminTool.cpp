// The backend's admin tool: posts a notice and publishes the latest app version in the game's embedded
// server database, so that the notice popup and the go-to-store popup can be seen working.
//
//   fogrunner-admin [--data-dir DIR] post-notice TITLE CONTENT
//   fogrunner-admin [--data-dir DIR] set-version VERSION
//
// DIR is the game's data folder (the same --data-dir as the game's); the standard one by default.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/util/Paths.h"
#include "platform/BackendServer.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: fogrunner-admin [--data-dir DIR] post-notice TITLE CONTENT\n"
                 "       fogrunner-admin [--data-dir DIR] set-version VERSION\n"
                 "  VERSION is two to four dot-separated numbers, such as 1.2.0\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dataDir;
    if (args.size() >= 2 && args[0] == "--data-dir") {
        dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage();
    const std::string command = args[0];
    if (!((command == "post-notice" && args.size() == 3) || (command == "set-version" && args.size() == 2)))
        return Usage();
    engine::Paths::SetAppName(GAME_SHORT_NAME);
    if (dataDir.empty()) dataDir = engine::Paths::UserDataDir();

    platform::BackendServer server;
    std::string error;
    const std::string path = dataDir + "/backend.sqlite3";
    if (!server.Open(path, 2000, error)) {
        std::fprintf(stderr, "fogrunner-admin: %s\n", error.c_str());
        return 1;
    }
    platform::BackendResult r =
        command == "post-notice" ? server.PostNotice(args[1], args[2]) : server.SetLatestVersion(args[1]);
    if (!r.IsSuccess()) {
        std::fprintf(stderr, "fogrunner-admin: %s refused (%d): %s\n", command.c_str(), r.statusCode(),
                     r.GetMessage().c_str());
        return 1;
    }
    if (command == "post-notice")
        std::printf("posted notice \"%s\" in %s\n", args[1].c_str(), path.c_str());
    else
        std::printf("latest version is now %s in %s\n", args[1].c_str(), path.c_str());
    return 0;
}

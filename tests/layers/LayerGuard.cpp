// Keeps the include graph lower-triangular: every quoted include of a source folder must name a folder
// that folder may reach. Each folder may include itself and the folders listed for it, nothing above.
// Run with the source root; prints each forbidden include as "file:line: folder may not include ..." and
// fails when there is one. Tests, tools and benchmarks stand above the game and are not checked.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The allowed edges, lowest layer first. startup/, battle/ and hub/ stand side by side; the progression
// screens are hub popups; app/ is the composition root above all of them.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"engine", {"engine"}},
        {"platform", {"engine", "platform"}},
        {"core", {"engine", "platform", "core"}},
        {"rules", {"engine", "platform", "core", "rules"}},
        {"common", {"engine", "platform", "core", "rules", "common"}},
        {"services", {"engine", "platform", "core", "rules", "common", "services"}},
        {"startup", {"engine", "platform", "core", "rules", "common", "services", "startup"}},
        {"battle", {"engine", "platform", "core", "rules", "common", "services", "battle"}},
        {"hub", {"engine", "platform", "core", "rules", "common", "services", "hub"}},
        {"progression", {"engine", "platform", "core", "rules", "common", "services", "hub", "progression"}},
        {"app",
         {"engine", "platform", "core", "rules", "common", "services", "startup", "battle", "hub", "progression",
          "app"}},
    };
    return allowed;
}

bool IsSource(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_guard SOURCE_ROOT\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    const auto& allowed = AllowedIncludes();
    std::set<std::string> known;
    for (const auto& [folder, edges] : allowed) known.insert(folder);

    int forbidden = 0, files = 0;
    for (const auto& [folder, edges] : allowed) {
        fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && IsSource(entry.path())) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                std::string target = m[1].str();
                std::string top = target.substr(0, target.find('/'));
                bool reachesUp = target.rfind("..", 0) == 0;
                if (!reachesUp && (top == target || !known.count(top))) continue;  // a library's or a local header
                if (!reachesUp && edges.count(top)) continue;
                ++forbidden;
                std::cout << fs::relative(path, root).string() << ":" << number << ": " << folder
                          << "/ may not include \"" << target << "\"\n";
            }
        }
    }
    if (forbidden) {
        std::cout << forbidden << " forbidden include(s); the layers, lowest first: engine, platform, core, rules, "
                     "common, services, then startup, battle and hub side by side, progression (over hub), app\n";
        return 1;
    }
    std::cout << files << " files, no forbidden include\n";
    return 0;
}

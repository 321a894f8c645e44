// Keeps the include graph lower-triangular: every include of a source folder, quoted or in angle
// brackets, that names a folder of the project must name a folder that folder may reach. Each folder may
// include itself and the folders listed for it, nothing above. Run with the source root; prints each
// forbidden include as "file:line: folder may not include ..." and fails when there is one. Tests,
// tools and benchmarks stand above the game and are not checked.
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

// The allowed edges, lowest layer first. The engine has layers of its own: util (the log, the random
// generator, formats, paths, the device store and the small value types) under core (objects, lifecycle,
// time, routines, input); physics, render, audio and anim stand side by side over core; ui draws through
// render. A file directly in engine/ (or in a folder not listed) stands over all of them. The game's
// folders see the whole engine. startup/, battle/ and hub/ stand side by side; the progression screens
// are hub popups; the services' screens (services/screens/) are hub popups too, so they may reach the hub
// while the rest of services/ may not; app/ is the composition root above all of them. A folder with a
// slash is a layer of its own inside its parent folder.
using Layers = std::set<std::string>;

Layers Plus(Layers layers, const Layers& more) {
    layers.insert(more.begin(), more.end());
    return layers;
}

const std::map<std::string, Layers>& AllowedIncludes() {
    static const std::map<std::string, Layers> allowed = [] {
        const Layers util = {"engine/util"};
        const Layers core = Plus(util, {"engine/core"});
        const Layers engine = Plus(
            core, {"engine/physics", "engine/render", "engine/audio", "engine/anim", "engine/ui", "engine"});
        const Layers game = Plus(engine, {"platform", "core", "rules", "common", "services"});
        return std::map<std::string, Layers>{
            {"engine/util", util},
            {"engine/core", core},
            {"engine/physics", Plus(core, {"engine/physics"})},
            {"engine/render", Plus(core, {"engine/render"})},
            {"engine/audio", Plus(core, {"engine/audio"})},
            {"engine/anim", Plus(core, {"engine/anim"})},
            {"engine/ui", Plus(core, {"engine/render", "engine/ui"})},
            {"engine", engine},
            {"platform", Plus(engine, {"platform"})},
            {"core", Plus(engine, {"platform", "core"})},
            {"rules", Plus(engine, {"platform", "core", "rules"})},
            {"common", Plus(engine, {"platform", "core", "rules", "common"})},
            {"services", game},
            {"services/screens", Plus(game, {"hub", "services/screens"})},
            {"startup", Plus(game, {"startup"})},
            {"battle", Plus(game, {"battle"})},
            {"hub", Plus(game, {"hub"})},
            {"progression", Plus(game, {"hub", "progression"})},
            {"app", Plus(game, {"services/screens", "startup", "battle", "hub", "progression", "app"})},
        };
    }();
    return allowed;
}

// The layer a path (relative to the source root, with forward slashes) belongs to: the longest known
// folder it lies in; empty when none.
std::string LayerOf(const std::string& path, const std::set<std::string>& known) {
    std::string best;
    for (const std::string& folder : known)
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) best = folder;
    return best;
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
    // A quoted include, or one in angle brackets (a library's, unless it names a folder of the project).
    const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    const auto& allowed = AllowedIncludes();
    std::set<std::string> known;
    for (const auto& [folder, edges] : allowed) known.insert(folder);

    int forbidden = 0, files = 0;
    for (const auto& [folder, edges] : allowed) {
        fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && IsSource(entry.path()) &&
                LayerOf(fs::relative(entry.path(), root).generic_string(), known) == folder)
                paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const bool quoted = m[1].matched;
                std::string target = quoted ? m[1].str() : m[2].str();
                std::string top = LayerOf(target, known);
                bool reachesUp = target.rfind("..", 0) == 0;
                if (!reachesUp && top.empty()) continue;  // a library's or a local header
                if (!reachesUp && edges.count(top)) continue;
                ++forbidden;
                std::cout << fs::relative(path, root).string() << ":" << number << ": " << folder
                          << "/ may not include " << (quoted ? "\"" : "<") << target << (quoted ? "\"" : ">")
                          << "\n";
            }
        }
    }
    if (forbidden) {
        std::cout << forbidden
                  << " forbidden include(s); the layers, lowest first: engine (util, core, then physics, "
                     "render, audio and anim side by side, ui over render), platform, core, rules, common, "
                     "services, then startup, battle and hub side by side, progression and services/screens "
                     "(over hub), app\n";
        return 1;
    }
    std::cout << files << " files, no forbidden include\n";
    return 0;
}

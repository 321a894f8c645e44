#include "fuzz/FuzzScratch.h"

#include <cstdlib>
#include <filesystem>

namespace {

struct Folder {
    std::string path;
    // In memory (/dev/shm) where there is one, so that the store's flushes to disk cost nothing.
    Folder() {
        const char* tmp = std::getenv("TMPDIR");
        for (std::string base : {std::string("/dev/shm"), std::string(tmp && *tmp ? tmp : "/tmp")}) {
            std::string pattern = base + "/fogrunner-fuzz-XXXXXX";
            if (char* made = mkdtemp(pattern.data())) {
                path = made;
                break;
            }
        }
        if (path.empty()) std::abort();
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::string& FuzzScratch::Dir() {
    static Folder folder;
    return folder.path;
}

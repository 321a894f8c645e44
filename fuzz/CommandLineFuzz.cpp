// The app's command line: argument lists cut from the input at NUL bytes. Parse must never crash, what
// it accepts must be a run the app can start (a frame count of -1 or more, one of the scenes), and what it
// refuses must say why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"fogrunner"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    AppOptions options;
    std::string error;
    if (AppOptions::Parse(int(argv.size()), argv.data(), options, error)) {
        if (!error.empty()) std::abort();
        if (options.frames < -1) std::abort();
        if (options.scene < 0 || options.scene >= AppOptions::kSceneCount) std::abort();
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    (void)AppOptions::Usage(args[0]);
    return 0;
}

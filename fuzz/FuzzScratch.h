// A scratch folder for one fuzzing process (made in /dev/shm, else under $TMPDIR or /tmp, and removed at
// exit), for the targets that go through real files: the device store and the server database.
#pragma once

#include <string>

class FuzzScratch {
public:
    // The folder of this process, made on first use.
    static const std::string& Dir();
    static std::string File(const std::string& name) { return Dir() + "/" + name; }
};

// soundgen: writes the game's music loops and sound effects as mono 16-bit WAV files.
// Usage: soundgen <output folder>   (the game reads them from data/sounds/)
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"

// Renders and writes one sound at a time; the exit status is 2 for a wrong argument count, 1 if
// the folder or a file fails, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    // A folder that already exists leaves ec clear, so repeated runs into it work.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    auto write = [&](const std::string& name, const soundgen::Synth& s) {
        std::filesystem::path p = out / (name + ".wav");
        if (!s.WriteWav(p.string())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", p.c_str());
            return false;
        }
        std::printf("%-22s %6.2f s\n", p.filename().c_str(), s.seconds());
        return true;
    };
    // The && chain stops at the first failure, so later loops are not even synthesized.
    bool ok = write("BGM_Lobby", soundgen::MakeLobbyMusic()) &&
              write("BGM_InGame", soundgen::MakeBattleMusic()) &&
              write("BGM_Boss", soundgen::MakeBossMusic());
    // Calling write before testing ok tries every effect even after a failure, while ok stays
    // false once cleared.
    for (auto& [name, synth] : soundgen::MakeEffects()) ok = write(name, synth) && ok;
    return ok ? 0 : 1;
}

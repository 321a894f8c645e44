// The device store: a file of any bytes (with or without a previous copy, whole or cut short) opened,
// then a run of changes, then the store closed and opened again. Nothing may crash, and every value the store
// accepted reads back the same after the reopen, with its type; a value it refused leaves the old one; what
// the file held and no change touched reads back as it read before.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "fuzz/FuzzScratch.h"

using engine::DeviceStore;

namespace {

using Value = std::variant<int, float, std::string>;

// What the store answers for a key, whatever its type.
struct Reading {
    bool present = false;
    std::optional<Value> value;
    bool operator==(const Reading& o) const {
        if (present != o.present || value.has_value() != o.value.has_value()) return false;
        if (!value) return true;
        if (value->index() != o.value->index()) return false;
        if (auto* f = std::get_if<float>(&*value))
            return std::memcmp(f, &std::get<float>(*o.value), sizeof(float)) == 0;
        return *value == *o.value;
    }
};

Reading Read(const std::string& key) {
    Reading r;
    r.present = DeviceStore::HasKey(key);
    if (!r.present) return r;
    if (std::optional<std::string> s = DeviceStore::FindString(key)) {
        r.value = *s;
        return r;
    }
    // Not a text: an int reads the same under two different defaults, a float likewise.
    if (DeviceStore::GetInt(key, 1) == DeviceStore::GetInt(key, 2))
        r.value = DeviceStore::GetInt(key, 1);
    else if (DeviceStore::GetFloat(key, 1) == DeviceStore::GetFloat(key, 2))
        r.value = DeviceStore::GetFloat(key, 1);
    return r;
}

const char* kKnownKeys[] = {"Language",
                            "BGM",
                            "FX",
                            "EnterStage",
                            "PlatformAccountSubject",
                            "PlatformAccountSecret",
                            "PlatformSignedIn",
                            "DeviceUniqueId",
                            "BackendSignIn",
                            "volume"};

void WriteFile(const std::string& path, const std::string& bytes, bool present) {
    if (!present) {
        ::unlink(path.c_str());
        return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    return 0;
}

// The input is the file's text up to its first NUL byte (a real device.json has none), then what happens
// to it and the changes made after opening it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t fileSize = nul ? size_t(nul - data) : size;
    std::string file(reinterpret_cast<const char*>(data), fileSize);
    FuzzedDataProvider in(nul ? nul + 1 : data + size, nul ? size - fileSize - 1 : 0);

    const std::string path = FuzzScratch::File("device.json");
    for (const char* stale : {".tmp", ".bak", ".bak.tmp"}) ::unlink((path + stale).c_str());
    // Set-aside copies of damaged files pile up otherwise.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzScratch::Dir(), ec))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            std::filesystem::remove(entry.path(), ec);

    // The previous copy: none, the file as it stands, or other bytes; then the file damaged or not.
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 1:
            WriteFile(DeviceStore::BackupPath(path), file, true);
            break;
        case 2:
            WriteFile(DeviceStore::BackupPath(path), in.ConsumeRandomLengthString(4096), true);
            break;
        default:
            break;
    }
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 1:
            file.clear();
            break;
        case 2:
            file.resize(in.ConsumeIntegralInRange<size_t>(0, file.size()));
            break;
        default:
            break;
    }
    WriteFile(path, file, true);
    if (!DeviceStore::Open(path)) std::abort();

    std::vector<std::string> keys(std::begin(kKnownKeys), std::end(kKnownKeys));
    std::map<std::string, Reading> expected;
    for (const std::string& k : keys) expected[k] = Read(k);

    while (in.remaining_bytes() > 0) {
        std::string key = in.ConsumeBool() ? keys[in.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)]
                                           : in.ConsumeRandomLengthString(24);
        if (!expected.count(key)) {
            keys.push_back(key);
            expected[key] = Read(key);
        }
        Reading before = Read(key);
        if (!(before == expected[key])) std::abort();
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0: {
                int v = in.ConsumeIntegral<int>();
                if (DeviceStore::SetInt(key, v)) expected[key] = Reading{true, Value(v)};
                break;
            }
            case 1: {
                float v = in.ConsumeFloatingPoint<float>();
                if (DeviceStore::SetFloat(key, v)) expected[key] = Reading{true, Value(v)};
                break;
            }
            case 2: {
                std::string v = in.ConsumeRandomLengthString(64);
                if (DeviceStore::SetString(key, v)) expected[key] = Reading{true, Value(v)};
                break;
            }
            case 3:
                DeviceStore::DeleteKey(key);
                expected[key] = Reading{};
                break;
            default:
                if (in.ConsumeIntegralInRange(0, 15) == 0) {
                    DeviceStore::DeleteAll();
                    for (auto& [k, r] : expected) r = Reading{};
                }
                break;
        }
        if (!(Read(key) == expected[key])) std::abort();
    }

    DeviceStore::Close();
    if (!DeviceStore::Open(path)) std::abort();
    if (DeviceStore::recovery() != DeviceStore::Recovery::None) std::abort();  // the store wrote a good file
    for (const auto& [key, reading] : expected)
        if (!(Read(key) == reading)) std::abort();
    DeviceStore::Close();
    return 0;
}

#include "engine/util/DeviceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/util/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

struct StoreState {
    std::mutex mutex;
    std::map<std::string, Value> values;
    std::string path;          // empty: in memory only
    bool writeFailed = false;  // the last write failed (logged once until one succeeds)
};

StoreState& state() {
    static StoreState s;
    return s;
}

nlohmann::json ToJson(const std::map<std::string, Value>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) {
            j[key] = *i;
        } else if (auto* f = std::get_if<float>(&v)) {
            // A float is kept as a tagged object so that 2.0 reads back as a float, not an integer.
            j[key] = nlohmann::json{{"float", *f}};
        } else {
            j[key] = std::get<std::string>(v);
        }
    }
    return j;
}

// Writes the whole store to a temporary file beside it, flushes it to disk and renames it over the old
// file, so that a crash leaves either the old or the new file, never half of one.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

void Save(StoreState& s) {
    if (s.path.empty()) return;
    std::string error;
    if (WriteAtomically(s.path, ToJson(s.values).dump(2) + "\n", error)) {
        s.writeFailed = false;
        return;
    }
    if (!s.writeFailed) Log::Error("device store: cannot write " + s.path + ": " + error);
    s.writeFailed = true;
}

std::string CorruptName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec) && n < 1000; ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Reads the file into values. A file that does not parse as a JSON object is renamed aside and the
// store starts from its defaults; entries of an unknown form are skipped with a warning.
void Load(StoreState& s) {
    std::ifstream in(s.path, std::ios::binary);
    if (!in) return;  // no file yet
    std::stringstream buf;
    buf << in.rdbuf();
    in.close();
    nlohmann::json j = nlohmann::json::parse(buf.str(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        const std::string aside = CorruptName(s.path);
        std::error_code ec;
        fs::rename(s.path, aside, ec);
        if (ec)
            Log::Warning("device store: " + s.path + " is damaged and could not be set aside (" +
                         ec.message() + "); starting from defaults");
        else
            Log::Warning("device store: " + s.path + " is damaged; set aside as " + aside +
                         ", starting from defaults");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX) {
            s.values[it.key()] = static_cast<int>(v.get<int64_t>());
        } else if (v.is_string()) {
            s.values[it.key()] = v.get<std::string>();
        } else if (v.is_object() && v.size() == 1 && v.contains("float") && v["float"].is_number()) {
            s.values[it.key()] = static_cast<float>(v["float"].get<double>());
        } else {
            Log::Warning("device store: " + s.path + ": key \"" + it.key() +
                         "\" has an unknown value; skipped");
        }
    }
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;  // stored under another type
}

void Set(const std::string& key, Value v) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == v) return;
    s.values[key] = std::move(v);
    Save(s);
}

}  // namespace

bool DeviceStore::Open(const std::string& path) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.path.clear();
    s.writeFailed = false;

    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    if (path.empty() || !fs::is_directory(folder, ec)) {
        Log::Error("device store: the folder " + folder.string() + " for \"" + path +
                   "\" does not exist; values are kept in memory only and will not be saved");
        return false;
    }
    if (fs::is_directory(file, ec)) {
        Log::Error("device store: " + path + " is a folder; values are kept in memory only");
        return false;
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        Log::Error("device store: the folder " + folder.string() +
                   " is not writable; values are kept in memory only and will not be saved");
        return false;
    }
    s.path = path;
    Load(s);
    return true;
}

void DeviceStore::Close() {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.path.clear();
    s.writeFailed = false;
}

void DeviceStore::ResetInMemory() {
    Close();
}

bool DeviceStore::IsOpen() {
    std::lock_guard lock(state().mutex);
    return !state().path.empty();
}

bool DeviceStore::HasKey(const std::string& key) {
    std::lock_guard lock(state().mutex);
    return state().values.count(key) > 0;
}

void DeviceStore::DeleteKey(const std::string& key) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.values.erase(key) > 0) Save(s);
}

void DeviceStore::DeleteAll() {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    Save(s);
}

int DeviceStore::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float DeviceStore::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string DeviceStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void DeviceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void DeviceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void DeviceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

}  // namespace engine

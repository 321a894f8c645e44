#include "engine/util/DeviceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>
#include <vector>

#include "engine/util/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using nlohmann::json;

struct StoreState {
    std::mutex mutex;
    std::map<std::string, Value> values;
    // Entries of the file the store cannot read: written back as they were found until a setter replaces
    // them or they are deleted.
    std::map<std::string, json> foreign;
    std::string path;          // empty: in memory only
    std::string fileText;      // what the file holds now, when it holds what the store wrote or read
    bool writeFailed = false;  // the last write failed (logged once until one succeeds)
    DeviceStore::Recovery recovery = DeviceStore::Recovery::None;
    std::string damagedCopy;
    std::set<std::string> warnedKeys;  // keys already warned about for a read under another type
    // Keys whose texts a usable store holds (the platform account); kept across Open and Close.
    std::vector<std::string> guarded;
    bool guardChecked = false;  // this file was checked against its previous copy for the guarded keys
    // The file lacks the guarded keys that its previous copy holds and could not be restored from it: the
    // copy is then never overwritten.
    bool keepBackup = false;
};

StoreState& state() {
    static StoreState s;
    return s;
}

std::string Where(const StoreState& s) {
    return s.path.empty() ? std::string("(in memory)") : s.path;
}

void WarnKey(const StoreState& s, const std::string& key, const std::string& what) {
    Log::Warning("device store: " + Where(s) + ": key \"" + key + "\" " + what);
}

const char* TypeName(const Value& v) {
    if (std::holds_alternative<int>(v)) return "a whole number";
    if (std::holds_alternative<float>(v)) return "a float";
    return "a text";
}

bool IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned c = *p++;
        if (c < 0x80) continue;
        int more;
        unsigned min;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1, min = 0x80, c &= 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, min = 0x800, c &= 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, min = 0x10000, c &= 0x07;
        } else {
            return false;
        }
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            c = (c << 6) | (p[i] & 0x3F);
        }
        p += more;
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    }
    return true;
}

std::string ToText(const StoreState& s) {
    json j = json::object();
    for (const auto& [key, v] : s.foreign) j[key] = v;
    for (const auto& [key, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) {
            j[key] = *i;
        } else if (auto* f = std::get_if<float>(&v)) {
            // A float is kept as a tagged object so that 2.0 reads back as a float, not an integer.
            j[key] = json{{"float", *f}};
        } else {
            j[key] = std::get<std::string>(v);
        }
    }
    // Keys and texts were checked as UTF-8 on the way in; the replacement only keeps a write from throwing.
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Makes a rename inside `folder` durable.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a file through a temporary file beside it, flushed to disk and renamed over the old one, so that
// a crash leaves either the old or the new file, never half of one.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0600);  // a stale temporary file of another mode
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
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(fs::path(path).parent_path());
    return true;
}

// Keeps what the file holds now as its previous copy, then writes the new text over it.
void Save(StoreState& s) {
    if (s.path.empty()) return;
    const std::string text = ToText(s);
    std::string error;
    if (!s.fileText.empty() && s.fileText != text && !s.keepBackup &&
        !WriteAtomically(DeviceStore::BackupPath(s.path), s.fileText, error) && !s.writeFailed)
        Log::Warning("device store: cannot keep the previous copy of " + s.path + ": " + error);
    if (WriteAtomically(s.path, text, error)) {
        s.fileText = text;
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

enum class ReadResult { Missing, Read, Unreadable };

ReadResult ReadFile(const std::string& path, std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    text.clear();
    char buf[8192];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

// One entry of the file as a value of the store, or none when it is of a form the store cannot hold.
std::optional<Value> ReadEntry(const json& v, std::string& why) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= uint64_t(INT32_MAX)) return Value(static_cast<int>(v.get<uint64_t>()));
        why = "holds " + v.dump() + ", beyond the range of a whole number";
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i >= INT32_MIN && i <= INT32_MAX) return Value(static_cast<int>(i));
        why = "holds " + v.dump() + ", beyond the range of a whole number";
        return std::nullopt;
    }
    if (v.is_string()) return Value(v.get<std::string>());
    if (v.is_object() && v.size() == 1 && v.contains("float") && v["float"].is_number()) {
        const double d = v["float"].get<double>();
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) return Value(static_cast<float>(d));
        why = "holds " + v["float"].dump() + ", beyond the range of a float";
        return std::nullopt;
    }
    why = "holds a value of an unknown form";
    return std::nullopt;
}

// The store's own entries are two levels deep at most ({"key": {"float": v}}); a file nested deeper than
// this is damaged. Copying, writing or freeing a value recurses once per level, so a file nested hundreds
// of thousands deep would end the game at every start if it were read.
constexpr int kMaxDepth = 64;

// Whether the text's arrays and objects nest deeper than kMaxDepth (brackets inside texts do not count).
bool NestsTooDeep(const std::string& text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Whether every guarded key holds a non-empty text.
bool HoldsGuarded(const StoreState& s, const std::map<std::string, Value>& values) {
    for (const std::string& key : s.guarded) {
        auto it = values.find(key);
        const std::string* text = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
        if (!text || text->empty()) return false;
    }
    return true;
}

// Reads a file's text into values; false when it is not a JSON object.
bool ParseInto(StoreState& s, const std::string& text) {
    if (NestsTooDeep(text)) return false;
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return false;
    s.values.clear();
    s.foreign.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string why;
        if (std::optional<Value> v = ReadEntry(it.value(), why)) {
            s.values[it.key()] = std::move(*v);
        } else {
            WarnKey(s, it.key(), why + "; it reads as missing and is kept in the file as it is");
            s.foreign[it.key()] = it.value();
        }
    }
    return true;
}

bool SetAside(StoreState& s, const std::string& file, const std::string& what) {
    const std::string aside = CorruptName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Warning("device store: " + file + " " + what + " and could not be set aside (" + ec.message() +
                     ")");
        return false;
    }
    Log::Warning("device store: " + file + " " + what + "; set aside as " + aside);
    if (file == s.path) s.damagedCopy = aside;
    return true;
}

std::string GuardedNames(const StoreState& s) {
    std::string names;
    for (const std::string& key : s.guarded) names += (names.empty() ? "" : ", ") + key;
    return names;
}

// A file that reads but has lost the guarded keys (emptied to "{}", the keys removed or of another type)
// while its previous copy holds them is restored from that copy, as a damaged file is. When it cannot be
// set aside, the copy is at least never overwritten by it.
void CheckGuard(StoreState& s) {
    if (s.guarded.empty() || s.guardChecked || s.path.empty()) return;
    s.guardChecked = true;
    if (HoldsGuarded(s, s.values)) return;
    const std::string backup = DeviceStore::BackupPath(s.path);
    std::string text, error;
    if (ReadFile(backup, text, error) != ReadResult::Read) return;
    StoreState copy;
    copy.path = backup;
    copy.guarded = s.guarded;
    if (!ParseInto(copy, text) || !HoldsGuarded(copy, copy.values)) return;
    if (!SetAside(s, s.path, "has lost " + GuardedNames(s) + ", which its previous copy holds")) {
        s.keepBackup = true;
        return;
    }
    s.values = std::move(copy.values);
    s.foreign = std::move(copy.foreign);
    s.fileText.clear();
    s.warnedKeys.clear();
    s.recovery = DeviceStore::Recovery::Restored;
    Log::Warning("device store: " + s.path + " restored from its previous copy " + backup);
    Save(s);
}

// Reads the file, or its previous copy when the file is damaged, unreadable or gone. `setAside`: the file
// was already set aside (a folder in its place).
void Load(StoreState& s, bool setAside) {
    std::string text, error;
    const ReadResult main = setAside ? ReadResult::Missing : ReadFile(s.path, text, error);
    if (main == ReadResult::Read && ParseInto(s, text)) {
        s.fileText = text;
        CheckGuard(s);
        return;
    }
    if (main == ReadResult::Read)
        SetAside(s, s.path,
                 text.empty()         ? "is empty"
                 : NestsTooDeep(text) ? "is damaged (nested too deep)"
                                      : "is damaged");
    else if (main == ReadResult::Unreadable)
        SetAside(s, s.path, "cannot be read (" + error + ")");

    const std::string backup = DeviceStore::BackupPath(s.path);
    std::string backupText, backupError;
    const ReadResult prev = ReadFile(backup, backupText, backupError);
    if (prev == ReadResult::Missing && main == ReadResult::Missing && !setAside) return;  // a new device
    s.guardChecked = true;
    if (prev == ReadResult::Read && ParseInto(s, backupText)) {
        s.recovery = DeviceStore::Recovery::Restored;
        Log::Warning("device store: " + s.path + " restored from its previous copy " + backup);
        Save(s);
        return;
    }
    s.values.clear();
    s.foreign.clear();
    if (prev != ReadResult::Missing) SetAside(s, backup, "(the previous copy) is damaged too");
    s.recovery = DeviceStore::Recovery::Lost;
    Log::Error("device store: " + s.path + " could not be restored; the device's values start over");
}

template <class T>
std::optional<T> Find(const std::string& key) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    if (s.warnedKeys.insert(key).second) {
        const char* wanted = std::is_same_v<T, int>     ? "a whole number"
                             : std::is_same_v<T, float> ? "a float"
                                                        : "a text";
        WarnKey(s, key,
                std::string("holds ") + TypeName(it->second) + " where " + wanted +
                    " is expected; it reads as missing");
    }
    return std::nullopt;
}

bool Set(const std::string& key, Value v) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    std::string refused;
    if (!IsUtf8(key))
        refused = "is not valid UTF-8";
    else if (auto* text = std::get_if<std::string>(&v); text && !IsUtf8(*text))
        refused = "was given a text that is not valid UTF-8";
    else if (auto* f = std::get_if<float>(&v); f && !std::isfinite(*f))
        refused = "was given a float that is not a finite number";
    if (!refused.empty()) {
        std::string shown = key;
        if (!IsUtf8(key)) {
            shown = json(key).dump(-1, ' ', true, json::error_handler_t::replace);
            shown = shown.substr(1, shown.size() - 2);
        }
        WarnKey(s, shown, refused + "; the value was refused and the old one kept");
        return false;
    }
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == v) return true;
    s.values[key] = std::move(v);
    s.foreign.erase(key);
    s.warnedKeys.erase(key);
    Save(s);
    return true;
}

void Reset(StoreState& s) {
    s.values.clear();
    s.foreign.clear();
    s.path.clear();
    s.fileText.clear();
    s.writeFailed = false;
    s.recovery = DeviceStore::Recovery::None;
    s.damagedCopy.clear();
    s.warnedKeys.clear();
    s.guardChecked = false;
    s.keepBackup = false;
}

}  // namespace

std::string DeviceStore::BackupPath(const std::string& path) {
    return path + ".bak";
}

bool DeviceStore::Open(const std::string& path) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    Reset(s);

    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    if (path.empty() || !fs::is_directory(folder, ec)) {
        Log::Error("device store: the folder " + folder.string() + " for \"" + path +
                   "\" does not exist; values are kept in memory only and will not be saved");
        return false;
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        Log::Error("device store: the folder " + folder.string() +
                   " is not writable; values are kept in memory only and will not be saved");
        return false;
    }
    s.path = path;
    // A folder where the file belongs is set aside like a damaged file, so the previous copy is used.
    bool setAside = false;
    if (fs::is_directory(file, ec)) {
        if (!SetAside(s, path, "is a folder")) {
            Log::Error("device store: " + path + " is a folder; values are kept in memory only");
            s.path.clear();
            return false;
        }
        setAside = true;
    }
    // The store holds the platform account's secret: a file left readable by others by an older build is
    // closed to them now.
    for (const std::string& f : {path, BackupPath(path)}) {
        struct stat st {};
        if (::stat(f.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
            ::chmod(f.c_str(), 0600);
    }
    Load(s, setAside);
    return true;
}

void DeviceStore::Guard(const std::vector<std::string>& keys) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    s.guarded = keys;
    CheckGuard(s);
}

void DeviceStore::Close() {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    Reset(s);
}

void DeviceStore::ResetInMemory() {
    Close();
}

bool DeviceStore::IsOpen() {
    std::lock_guard lock(state().mutex);
    return !state().path.empty();
}

std::string DeviceStore::path() {
    std::lock_guard lock(state().mutex);
    return state().path;
}

DeviceStore::Recovery DeviceStore::recovery() {
    std::lock_guard lock(state().mutex);
    return state().recovery;
}

std::string DeviceStore::damagedCopy() {
    std::lock_guard lock(state().mutex);
    return state().damagedCopy;
}

bool DeviceStore::HasKey(const std::string& key) {
    std::lock_guard lock(state().mutex);
    return state().values.count(key) > 0;
}

bool DeviceStore::HasEntry(const std::string& key) {
    std::lock_guard lock(state().mutex);
    return state().values.count(key) > 0 || state().foreign.count(key) > 0;
}

void DeviceStore::DeleteKey(const std::string& key) {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    const bool erased = s.values.erase(key) + s.foreign.erase(key) > 0;
    s.warnedKeys.erase(key);
    if (erased) Save(s);
}

void DeviceStore::DeleteAll() {
    StoreState& s = state();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.foreign.clear();
    s.warnedKeys.clear();
    Save(s);
}

int DeviceStore::GetInt(const std::string& key, int defaultValue) {
    return Find<int>(key).value_or(defaultValue);
}
float DeviceStore::GetFloat(const std::string& key, float defaultValue) {
    return Find<float>(key).value_or(defaultValue);
}
std::string DeviceStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Find<std::string>(key).value_or(defaultValue);
}
std::optional<std::string> DeviceStore::FindString(const std::string& key) {
    return Find<std::string>(key);
}
bool DeviceStore::SetInt(const std::string& key, int value) {
    return Set(key, value);
}
bool DeviceStore::SetFloat(const std::string& key, float value) {
    return Set(key, value);
}
bool DeviceStore::SetString(const std::string& key, const std::string& value) {
    return Set(key, value);
}

}  // namespace engine

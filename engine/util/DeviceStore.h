// The device key-value store: integer, float and text values by key, kept in one JSON file in the data
// directory. Every change rewrites the file atomically (a temporary file, flushed to disk, renamed over the
// old one) after the file as it stood is kept beside it as its previous copy (".bak"), so that the local
// platform account outlives a damaged file: when the file is empty, does not parse or cannot be read, it
// is set aside under a ".corrupt-<time>" name and the store is restored from the previous copy; only when
// that is unusable too does it start empty, and `recovery()` then says so, for the start-up screen to tell
// the player. A folder where the file belongs, and a file nested deeper than the store ever writes, count
// as damaged. Keys the store must keep (Guard: the platform account) are held to the same rule: a file
// that reads but has lost them, while its previous copy holds them, is restored from that copy, and such a
// file never overwrites the copy. Files are made readable by their owner only (0600).
//
// Values the store cannot hold are refused rather than changed: an entry of the file in another form (a
// list, a number beyond 32 bits, a float beyond the float range) reads as missing, with a warning naming
// the file and the key, and is written back unchanged; a non-finite float or a text that is not UTF-8 is
// refused by the setter, which keeps the old value and warns. A value read under another type than it was
// stored with gives the default, with a warning naming the file and the key. Without an opened file the
// store works in memory only (tests). Floats are stored as {"float": v} so they keep their type.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class DeviceStore {
public:
    // What opening found.
    enum class Recovery {
        None,      // the file was read as it was (or there was none yet)
        Restored,  // the file was damaged or gone; its previous copy was used and written back
        Lost,      // the file was damaged and no previous copy could be used: the store started empty
    };

    // Opens the store at `path` (the file need not exist yet). Returns false with a logged error when the
    // folder cannot be used; the store then keeps values in memory.
    static bool Open(const std::string& path);
    static void Close();
    static void ResetInMemory();  // empty, in memory (tests)
    static bool IsOpen();         // backed by a file
    static std::string path();    // the file, "" in memory

    // What the last Open found, and the name the damaged file was set aside under ("" when none).
    static Recovery recovery();
    static std::string damagedCopy();
    // Keys whose non-empty texts a usable store holds; kept across Open and Close. Given before Open, the
    // open checks them; given after, the open file is checked now (restored from its previous copy when
    // it lacks them and the copy holds them all).
    static void Guard(const std::vector<std::string>& keys);
    // The previous copy kept beside a store file.
    static std::string BackupPath(const std::string& path);

    // Whether the key holds a value the store can read (of any type).
    static bool HasKey(const std::string& key);
    // Whether the file holds the key at all, readable or not.
    static bool HasEntry(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // The text under `key`, or none when the key is missing or holds another type (with a warning).
    static std::optional<std::string> FindString(const std::string& key);
    // False (and the old value kept, with a warning naming the key) when the value cannot be stored.
    static bool SetInt(const std::string& key, int value);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);
};

}  // namespace engine

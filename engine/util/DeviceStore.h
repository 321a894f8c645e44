// The device key-value store: integer, float and text values by key, kept in one JSON file in the data
// directory and written atomically (a temporary file renamed over the old one) on every change. A file
// that does not parse is set aside under a ".corrupt-<time>" name, replaced by defaults, and a warning
// is logged. Without an opened file the store works in memory only (tests). A value read under another
// type than it was stored with gives the default. Floats are stored as {"float": v} so they keep their type.
#pragma once

#include <string>

namespace engine {

class DeviceStore {
public:
    // Opens the store at `path` (the file need not exist yet). Returns false with a logged error when the
    // folder cannot be used; the store then keeps values in memory.
    static bool Open(const std::string& path);
    static void Close();
    static void ResetInMemory();  // empty, in memory (tests)
    static bool IsOpen();         // backed by a file

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace engine

/*
 * Looks terms up in one process-wide store that is loaded on first use. Every access goes through
 * Store(), which does the loading, while State() also holds the terms already reported and the
 * version number that tells cached texts to refresh. Changing the language or resetting the store
 * raises that number.
 */
#include "core/LocManager.h"

#include <set>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"

using namespace engine;

namespace {

struct StoreState {
    LocalizationStore store;
    bool tried = false;
    std::set<std::string> reported;
    int languageVersion = 0;
};

StoreState& State() {
    static StoreState state;
    return state;
}

}  // namespace

LocalizationStore& LocManager::Store() {
    StoreState& s = State();
    if (!s.tried) {
        // Set before loading, so a file that fails to load is not opened again on every lookup;
        // only ResetStore allows another try.
        s.tried = true;
        std::string error;
        if (!s.store.LoadFile(Paths::DataFile("loc/terms.tsv"), &error))
            Log::Error("localization: " + error + "; every text shows its term");
        std::string language = DeviceStore::GetString("Language", "ko");
        if (s.store.loaded() && !s.store.SetLanguage(language)) {
            Log::Warning("localization: unknown stored language \"" + language + "\", using ko");
            s.store.SetLanguage("ko");
        }
    }
    return s.store;
}

void LocManager::ResetStore() {
    StoreState& s = State();
    s.store = LocalizationStore();
    s.tried = false;
    s.reported.clear();
    ++s.languageVersion;
}

std::string LocManager::Translate(const std::string& term) {
    LocalizationStore& store = Store();
    if (auto text = store.Find(term)) return *text;
    StoreState& s = State();
    // The set is keyed by term alone, so a term reported under "ko" is not reported again under
    // "en".
    if (s.reported.insert(term).second)
        Log::Warning("localization: no " + store.language() + " text for term \"" + term + "\"");
    return term;
}

int LocManager::LanguageVersion() {
    return State().languageVersion;
}

void LocManager::SetLanguageChange(const std::string& language) {
    // The version rises only on a real change. Choosing the current language again falls through
    // to the second SetLanguage, which succeeds quietly; an unknown code fails both calls and is
    // logged.
    if (Store().language() != language && Store().SetLanguage(language)) {
        ++State().languageVersion;
        return;
    }
    if (!Store().SetLanguage(language))
        Log::Warning("localization: unknown language \"" + language + "\"; the language stays " +
                     Store().language());
}

// Turns a localization term into the text of the current language. The term store is read once from
// data/loc/terms.tsv; the language starts as the stored setting "Language" ("ko" or "en", default "ko").
// A term the store lacks shows as the term itself and is logged once. Parameters inside a text are left
// as they are: callers that need values format the returned text themselves ("{0}", "{0}/{1}").
#pragma once

#include <string>

#include "core/LocalizationStore.h"
#include "core/MonoSingleton.h"

class LocManager : public MonoSingleton<LocManager> {
public:
    std::string Translate(const std::string& term);
    // Makes "ko" or "en" the current language of the store.
    void SetLanguageChange(const std::string& language);
    // Counts the changes of the current language, so that texts drawn once can tell they are stale.
    static int LanguageVersion();

    // The shared store (read on first use). Tests may load their own text into it.
    static LocalizationStore& Store();
    // Forgets the loaded store and the terms already reported missing (tests).
    static void ResetStore();
};

// What a rule did to the player record: the fields it changed, in the order they are saved, or the
// reason it refused, having changed nothing. `Reason` is the rule's own kind of refusal: an enum whose
// first value (`None`) means none, a warning term (empty for none), or `Refused` for a rule that only
// says no. A rule's result type adds what else it reports (the gold paid, the artifact drawn) to this one.
// The caller saves `changed` as it stands (`UserData::UpdateServerData`), so no screen spells a rule's
// field names again.
#pragma once

#include "core/UserField.h"

enum class Refused { None, Yes };

template <class Reason = Refused>
struct RuleResult {
    Reason refusal{};
    UserFields changed;

    bool ok() const { return refusal == Reason{}; }
    explicit operator bool() const { return ok(); }
};

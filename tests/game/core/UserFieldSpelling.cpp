// Built, not run: ctest compiles it twice, once with a field of the record (it must build) and once with
// a misspelt one (it must not), so a typo in a save or a rule's result stops the build.
#include "core/UserField.h"
#include "rules/RuleResult.h"

#define FIELD_TEXT(name) #name
#define FIELD(name) FIELD_TEXT(name)

RuleResult<> Changed() {
    RuleResult<> out;
    out.changed = {"gem", FIELD(USER_FIELD)};
    out.changed.Add(FIELD(USER_FIELD));
    return out;
}

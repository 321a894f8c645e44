/*
 * Turns a mission row into a term plus a compose that fills in its value; Line uses them once,
 * while Bind hands them to LocalizedText for later redraws.
 */
#include "core/MissionText.h"

#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/tables/MissionTableData.h"
#include "engine/ui/Label.h"

namespace {

// Fills the term's text with the row's value.
LocalizedText::Compose ComposeOf(const MissionTableData& row) {
    // The value is copied into the compose, so the row need not outlive the label.
    return LocalizedText::Formatted(row.value);
}

}  // namespace

std::string MissionText::Term(const MissionTableData& row) {
    return "mission_" + row.type;
}

std::string MissionText::Line(const MissionTableData& row) {
    LocManager* loc = LocManager::Instance();
    const std::string term = Term(row);
    return ComposeOf(row)(loc ? loc->Translate(term) : term);
}

engine::Label* MissionText::Bind(engine::Label* label, const MissionTableData& row) {
    return LocalizedText::Bind(label, Term(row), ComposeOf(row));
}

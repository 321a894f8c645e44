/*
 * Each Report method hands a fixed event name, a fixed parameter name and its number to Send,
 * which logs one event. Send chooses the sink anew on every call: the one given to SetSink if
 * there is one, else the current platform's, so a change of sink takes effect with the next
 * report.
 */
#include "core/AnalyticsManager.h"

#include "platform/Platform.h"

namespace {

// Returned by reference so that SetSink can assign through it. The static inside starts as
// nullptr, which means no override.
platform::Analytics*& sinkOverride() {
    static platform::Analytics* sink = nullptr;
    return sink;
}

}  // namespace

void AnalyticsManager::SetSink(platform::Analytics* sink) {
    sinkOverride() = sink;
}

void AnalyticsManager::Send(const std::string& event, const std::string& parameter, int value) {
    platform::Analytics* sink = sinkOverride();
    // Without an override and without a current platform the sink stays null, and the report is
    // dropped silently.
    if (!sink && platform::Platform::HasCurrent()) sink = &platform::Platform::Current().analytics();
    if (!sink) return;
    sink->LogEvent(event, {{parameter, int64_t(value)}});
}

void AnalyticsManager::ReportUserLevel(int value) {
    Send("ReportUserLevel", "UserLevel", value);
}
void AnalyticsManager::ReportTotalPlayCount(int value) {
    Send("ReportTotalPlayCount", "TotalPlayCount", value);
}
void AnalyticsManager::ReportGemGet(int value) {
    Send("ReportGemGet", "GemGet", value);
}
void AnalyticsManager::ReportGemSpent(int value) {
    Send("ReportGemSpent", "GemSpent", value);
}
void AnalyticsManager::ReportTotalArtifactGetCount(int value) {
    Send("ReportTotalArtifactGetCount", "TotalArtifactGetCount", value);
}
void AnalyticsManager::ReportTotalAdsCount(int value) {
    Send("ReportTotalAdsCount", "TotalAdsCount", value);
}
void AnalyticsManager::ReportQuestStep(int value) {
    Send("ReportQuestStep", "QuestStep", value);
}
void AnalyticsManager::ReportMaxStage(int value) {
    Send("ReportMaxStage", "MaxStage", value);
}
void AnalyticsManager::ReportTotalGachaCount(int value) {
    Send("ReportTotalGachaCount", "TotalGachaCount", value);
}
void AnalyticsManager::ReportCharacterLevel(int value) {
    Send("ReportCharacterLevel", "CharacterLevel", value);
}

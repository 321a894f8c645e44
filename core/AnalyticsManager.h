// The game's analytics reports: ten custom events, each with one integer parameter named like the event
// without "Report" ("ReportQuestStep" carries "QuestStep"). The save of the player record sends the eight
// counter events; the screens that grant or spend gems send the two gem events. Results are not examined
// and nothing is queued or retried here. Events go to the platform's analytics sink, or to the sink a test
// sets.
#pragma once

#include <string>

#include "core/MonoSingleton.h"

namespace platform {
class Analytics;
}

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    static void ReportUserLevel(int value);
    static void ReportTotalPlayCount(int value);
    static void ReportGemGet(int value);
    static void ReportGemSpent(int value);
    static void ReportTotalArtifactGetCount(int value);
    static void ReportTotalAdsCount(int value);
    static void ReportQuestStep(int value);
    static void ReportMaxStage(int value);
    static void ReportTotalGachaCount(int value);
    static void ReportCharacterLevel(int value);

    // The sink the reports go to instead of the platform's (nullptr: the platform's again).
    static void SetSink(platform::Analytics* sink);

private:
    static void Send(const std::string& event, const std::string& parameter, int value);
};

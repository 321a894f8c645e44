// The two ranking calls of the game-server client that the stage result makes: the score update after a new
// highest stage and the read of the player's own place.
#include <cstdlib>
#include <string>

#include "core/UserData.h"
#include "engine/util/Log.h"
#include "platform/BackendParams.h"
#include "platform/Platform.h"
#include "services/BackEndManager.h"

namespace {

// A ranking number arrives as decimal text under "N" (or, from some answers, as a plain number).
std::optional<long long> RankNumber(const nlohmann::json& value) {
    const nlohmann::json* v = &value;
    if (v->is_object() && v->contains("N")) v = &(*v)["N"];
    if (v->is_number_integer()) return v->get<long long>();
    if (v->is_string()) {
        const std::string& text = v->get_ref<const std::string&>();
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        long long n = std::strtoll(text.c_str(), &end, 10);
        if (end && *end == '\0') return n;
    }
    return std::nullopt;
}

}  // namespace

void BackEndManager::UpdateRankingData_MaxStage() {
    if (!platform::Platform::HasCurrent()) return;
    UserData* user = UserData::Instance();
    if (!user) return;
    platform::BackendParams params;
    params.Add("MaxStage", user->maxStage);
    platform::Platform::Current().backend().UpdateRankingQueued(
        rankingId, "User", inDate, params,
        [](const platform::BackendResult& result) { engine::Log::Info(result.ToString()); });
}

// Rank 3 of 200 ranked players gives 1.5. A failed read, an answer without an entry or with numbers that do
// not parse, and a total of 0 give none, so that the caller can go on without a place.
std::optional<float> BackEndManager::GetMyRankingData_MaxStage() {
    if (!platform::Platform::HasCurrent()) return std::nullopt;
    platform::BackendResult result = platform::Platform::Current().backend().GetMyRank(rankingId);
    if (!result.IsSuccess()) {
        engine::Log::Warning("Own rank not read: " + result.ToString());
        return std::nullopt;
    }
    const nlohmann::json& body = result.GetJson();
    if (!body.is_object() || !body.contains("rows") || !body["rows"].is_array() || body["rows"].empty() ||
        !body.contains("totalCount")) {
        engine::Log::Warning("Own rank not found: " + result.ToString());
        return std::nullopt;
    }
    const nlohmann::json& row = body["rows"][0];
    std::optional<long long> rank =
        row.is_object() && row.contains("rank") ? RankNumber(row["rank"]) : std::nullopt;
    std::optional<long long> total = RankNumber(body["totalCount"]);
    if (!rank || !total || *total <= 0) {
        engine::Log::Warning("Own rank unreadable: " + result.ToString());
        return std::nullopt;
    }
    return static_cast<float>(*rank) / static_cast<float>(*total) * 100.f;
}

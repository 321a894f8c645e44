// Shared helpers of the backend tests: a client over a temporary database with a hand-stepped clock, and
// members made with well-formed id tokens.
#pragma once

#include <memory>
#include <string>

#include "engine/util/DeviceStore.h"
#include "platform/BackendClient.h"
#include "platform/BackendServer.h"
#include "platform/Sha256.h"
#include "tests/TempDir.h"

namespace platform_test {

inline constexpr const char* kRankingId = "5f0b7c2e-8d41-4a96-b3e7-1c2d9a6f4e80";

// A stable, well-formed token for a subject: "<subject>.<32 hex digits>".
inline std::string TokenFor(const std::string& subject) {
    return subject + "." + platform::Sha256::Hex("secret of " + subject).substr(0, 32);
}

inline platform::BackendOptions OptionsFor(const std::string& dbPath, double* clock) {
    platform::BackendOptions o;
    o.databasePath = dbPath;
    o.rankingId = kRankingId;
    o.retryBaseSeconds = 0.05;
    o.retryMaxSeconds = 0.4;
    o.shutdownDrainSeconds = 2;
    if (clock) o.clock = [clock] { return *clock; };
    return o;
}

// Signs in (making the member when new) and makes its "User" row with blocking calls; returns the row's
// inDate.
inline std::string SignInWithRow(platform::BackendClient& client, const std::string& subject) {
    client.AuthorizeFederation(TokenFor(subject), "platform", "test");
    platform::BackendResult r = client.Insert("User", {});
    if (r.IsSuccess()) return r.GetJson()["inDate"].get<std::string>();
    auto rows = client.GetMyData("User", {}, 1).GetJson()["rows"];
    return rows.empty() ? std::string() : rows[0]["inDate"]["S"].get<std::string>();
}

}  // namespace platform_test

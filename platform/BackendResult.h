// The answer of one backend call: a status code (200 done, 201 created, 204 done with no body, 4xx refused,
// 5xx the storage could not be reached), an error code and a message when it failed, and the JSON body the
// game reads (rows, notices, rankings, the latest version). Answers of queued and asynchronous calls reach
// their callbacks only inside BackendClient::Poll, on the main thread.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class BackendResult {
public:
    BackendResult() = default;
    BackendResult(int statusCode, std::string errorCode, std::string message, nlohmann::json body = {});

    static BackendResult Ok(nlohmann::json body = nlohmann::json::object(), int statusCode = 200);
    static BackendResult NoContent();
    static BackendResult Error(int statusCode, std::string errorCode, std::string message);

    // 2xx.
    bool IsSuccess() const { return statusCode_ >= 200 && statusCode_ < 300; }
    // The storage was busy, locked, full or failed to write: the call may succeed when tried again.
    bool IsTransient() const { return statusCode_ == 503; }
    // Any storage failure (5xx): busy or full as above, or a read-only or damaged file that can be mended.
    // Such a call may go through later; a refusal (4xx) never will.
    bool IsRetryable() const { return statusCode_ >= 500; }
    // A storage failure that stays until someone mends the file (damaged, read-only), unlike a busy or
    // locked file or a full disk, which pass by themselves or once space is freed.
    bool IsLasting() const;

    int statusCode() const { return statusCode_; }
    // The status code as text ("200", "201", ...), as the game compares it.
    std::string GetStatusCode() const { return std::to_string(statusCode_); }
    const std::string& GetErrorCode() const { return errorCode_; }
    const std::string& GetMessage() const { return message_; }
    const nlohmann::json& GetJson() const { return body_; }
    // One line for the log: "status 200, error , message , body {...}".
    std::string ToString() const;

private:
    int statusCode_ = 0;
    std::string errorCode_;
    std::string message_;
    nlohmann::json body_;
};

using BackendCallback = std::function<void(const BackendResult&)>;

// Error codes of refused calls.
namespace BackendError {
inline constexpr const char* kBadParameter = "bad_parameter";  // 400: unknown column, wrong type, bad name
inline constexpr const char* kUnauthorized = "unauthorized";   // 401: not signed in, token refused
inline constexpr const char* kForbidden = "forbidden";         // 403: another account's row
inline constexpr const char* kNotFound = "not_found";          // 404: no such table, row, ranking or version
inline constexpr const char* kDuplicated = "duplicated";       // 409: nickname taken, row already made
inline constexpr const char* kUnavailable = "unavailable";     // 503: busy, locked, disk full, I/O error
inline constexpr const char* kNotInitialized = "not_initialized";  // 503 before Initialize succeeded
inline constexpr const char* kStorageFull = "storage_full";  // 503: the disk holding the database is full
inline constexpr const char* kStorageDamaged = "storage_damaged";  // 500: the database file is damaged
inline constexpr const char* kStorageReadOnly =
    "storage_readonly";  // 503: the database file cannot be written
}  // namespace BackendError

}  // namespace platform

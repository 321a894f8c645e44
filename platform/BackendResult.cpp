/*
 * Builds the answers that backend calls return: the factories fill in the status, error code,
 * message and JSON body through one constructor, and successes leave both error texts empty.
 */
#include "platform/BackendResult.h"

#include <utility>

namespace platform {

bool BackendResult::IsLasting() const {
    return errorCode_ == BackendError::kStorageDamaged || errorCode_ == BackendError::kStorageReadOnly;
}

BackendResult::BackendResult(int statusCode, std::string errorCode, std::string message, nlohmann::json body)
    : statusCode_(statusCode),
      errorCode_(std::move(errorCode)),
      message_(std::move(message)),
      body_(std::move(body)) {}

BackendResult BackendResult::Ok(nlohmann::json body, int statusCode) {
    return {statusCode, "", "", std::move(body)};
}

BackendResult BackendResult::NoContent() {
    // The body is an empty object rather than JSON null, as in Error.
    return {204, "", "", nlohmann::json::object()};
}

BackendResult BackendResult::Error(int statusCode, std::string errorCode, std::string message) {
    return {statusCode, std::move(errorCode), std::move(message), nlohmann::json::object()};
}

std::string BackendResult::ToString() const {
    // The replace handler substitutes invalid UTF-8 in the body; the default one would throw while
    // an answer is being printed.
    return "status " + GetStatusCode() + ", error " + errorCode_ + ", message " + message_ + ", body " +
           body_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform

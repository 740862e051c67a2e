#pragma once
// The failure an asynchronous operation hands to its OnError handlers.
#include <memory>
#include <stdexcept>
#include <string>

namespace vh {

using AsyncError = std::shared_ptr<const std::exception>;

inline AsyncError MakeAsyncError(const std::string& message) { return std::make_shared<std::runtime_error>(message); }

inline std::string ErrorMessage(const AsyncError& error) { return error ? error->what() : std::string(); }

}  // namespace vh

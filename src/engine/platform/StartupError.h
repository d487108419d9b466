#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

/// Why a driver can't be set up, in one line for the player. Once the game runs, faults are logged instead.
class StartupError : public std::runtime_error {
public:
    template <class... Arguments>
    explicit StartupError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

}  // namespace engine

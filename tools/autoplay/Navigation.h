#pragma once

#include <functional>
#include <string_view>

#include "autoplay/Session.h"

namespace autoplay {

/// Seconds that a screen takes to come to rest.
inline constexpr double kScreenChangeTime = 1;

/// Gets to the hub from anywhere, by closing whatever is open. A battle on the way is left to `fight`, which is called
/// for as long as it runs. Throws Failure at a screen that can't be left.
void returnToHub(Session& session, const std::function<void()>& fight);

/// Taps an element, after looking for it up and down `list` where the screen has that.
bool tapInList(Session& session, std::string_view path, std::string_view list);

}  // namespace autoplay

#pragma once
// How a notification popup ends: as it is, by itself after a while, or by a button shown late.
namespace fw {

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

} // namespace fw

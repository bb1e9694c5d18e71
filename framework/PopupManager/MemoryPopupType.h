#pragma once
// What becomes of a popup after it closes: kept in the controller's cache, or destroyed.
namespace fw {

enum class MemoryPopupType { Cached = 0, Disposable = 1 };

} // namespace fw

#pragma once
// The base of every popup the navigation stack shows. For now it only gives popups a common
// type; the stack's own members come with the popup manager.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class NavigationItem : public engine::MonoBehaviour {};

} // namespace fw

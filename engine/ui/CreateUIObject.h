#pragma once
// Making interface objects from code, as the editor's "UI" menu did.
#include <string>

namespace engine {

class GameObject;
class Transform;

// A GameObject with a RectTransform under parent (a root when parent is null).
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

} // namespace engine

/*
 * Creates the object with a RectTransform from the start, by passing it to GameObject::Create.
 */
#include "engine/ui/CreateUIObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::Create<RectTransform>(std::move(name), parent);
}

} // namespace engine

#pragma once
// Position, rotation (about z) and scale of an object, and its place in the hierarchy.
// World values go through the parents' translate-rotate-scale. RectTransform derives from it:
// the protected hooks tell a derived transform when its parent or children change.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local
    // values are kept. Refuses to parent under itself or a descendant.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names "A/B/C"; inactive children included.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Virtual so that a RectTransform can derive its local position from its anchors.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 world);
    // Degrees; only z is used. Read back normalised to [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void Rotate(Vector3 degrees);
    // Virtual so that a root canvas can report the scale its scaler drives.
    virtual Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const; // rotation only
    Vector3 TransformVector(Vector3 local) const;    // rotation and scale

protected:
    // After SetParent changed the parent (also from or to none).
    virtual void OnTransformParentChanged(Transform* /*oldParent*/) {}
    // After a child was added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}
    // After a local position, rotation or scale changed.
    virtual void OnLocalTransformChanged() {}

    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;
    friend class LayoutRebuilder;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localRotationZ_ = 0.f; // degrees as set
    Vector3 localScale_ = Vector3::one();
    std::uint32_t layoutMark_ = 0; // the layout pass's mark: on the path to a layout controller
};

} // namespace engine

/*
 * Computes world values by walking the parent chain on each call, so a change to a parent needs no
 * propagation. Points go through an affine matrix for x and y with a separate scale and offset for
 * z, while world rotation is a sum and world scale a product along the chain. Hierarchy edits keep
 * a linked object in one list only: its parent's children_, or the roots_ of its scene, and only
 * roots carry a scene_. The hooks run after the data has changed.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// fmod keeps the sign of its input: -90 stays -90 and becomes 270 here, while 450 gives 90.
float Normalize360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0) r += 360.f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360 in float, which would fall
    // outside [0, 360).
    if (r >= 360.f) r -= 360.f;
    return r;
}

// x' = a x + b y + tx, y' = c x + d y + ty; z' = zs z + tz.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, zs = 1, tz = 0;

    static Affine Local(Vector3 p, float rotZ, Vector3 s) {
        double cs = 1, sn = 0; // most transforms are upright
        // The shortcut gives exactly what cos and sin return for +0. A -0 takes the general path
        // because sin(-0) is -0, and that sign carries into b and c.
        if (rotZ != 0 || std::signbit(rotZ)) {
            const double r = rotZ * kDegToRad;
            cs = std::cos(r);
            sn = std::sin(r);
        }
        Affine m;
        m.a = cs * s.x;
        m.b = -sn * s.y;
        m.c = sn * s.x;
        m.d = cs * s.y;
        m.tx = p.x;
        m.ty = p.y;
        m.zs = s.z;
        m.tz = p.z;
        return m;
    }
    // Applies o first and then this, so the parent stands on the left. With a parent at x 10
    // scaled by 2 and a child at x 3, tx is 2 * 3 + 10 = 16.
    Affine operator*(const Affine& o) const {
        Affine m;
        m.a = a * o.a + b * o.c;
        m.b = a * o.b + b * o.d;
        m.c = c * o.a + d * o.c;
        m.d = c * o.b + d * o.d;
        m.tx = a * o.tx + b * o.ty + tx;
        m.ty = c * o.tx + d * o.ty + ty;
        m.zs = zs * o.zs;
        m.tz = zs * o.tz + tz;
        return m;
    }
    Vector3 Apply(Vector3 p) const {
        return {static_cast<float>(a * p.x + b * p.y + tx), static_cast<float>(c * p.x + d * p.y + ty),
                static_cast<float>(zs * p.z + tz)};
    }
    Vector3 ApplyLinear(Vector3 v) const {
        return {static_cast<float>(a * v.x + b * v.y), static_cast<float>(c * v.x + d * v.y),
                static_cast<float>(zs * v.z)};
    }
    Vector3 Inverse(Vector3 p) const {
        double det = a * d - b * c;
        // A zero x or y scale anywhere in the chain flattens the matrix and has no inverse; the
        // whole result is then zero, z included. A zero z scale zeroes only z.
        if (det == 0) return Vector3::zero();
        double x = p.x - tx, y = p.y - ty;
        return {static_cast<float>((d * x - b * y) / det), static_cast<float>((-c * x + a * y) / det),
                static_cast<float>(zs != 0 ? (p.z - tz) / zs : 0.0)};
    }
};

// Reads through the virtual localPosition() and localScale(), not the fields, so that values a
// derived transform computes take part.
Affine WorldOf(const Transform* t) {
    Affine m = Affine::Local(t->localPosition(), t->localEulerAngles().z, t->localScale());
    for (const Transform* p = t->parent(); p; p = p->parent())
        m = Affine::Local(p->localPosition(), p->localEulerAngles().z, p->localScale()) * m;
    return m;
}

} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this also catches parent == this. A cycle
    // would make the walks up the parent chain endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Can't parent '" + name() + "' under itself or one of its children");
        return;
    }
    GameObject* go = gameObject();
    // The world values are read before relinking; afterwards they would already go through the new
    // parent.
    Vector3 worldPos = position();
    Vector3 worldScale = lossyScale();
    float worldRot = eulerAngles().z;
    Scene* scene = go->scene();

    Transform* old = parent_;
    if (old) {
        std::erase(old->children_, this);
    } else if (scene) {
        std::erase(scene->roots_, go);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        go->scene_ = nullptr;
    } else {
        // A former child carries no scene, so on becoming a root it goes where new root objects
        // go.
        go->scene_ = scene ? scene : SceneManager::CreationScene();
        go->scene_->roots_.push_back(go);
    }

    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a zero parent scale
        // the result is 0 instead of infinity or NaN.
        auto div = [](float v, float by) { return by != 0 ? v / by : 0.f; };
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
        // The difference is stored as it comes: world 30 under a parent at 90 stores -60, which
        // reads back as 300.
        localRotationZ_ = worldRot - (parent ? parent->eulerAngles().z : 0.f);
        // Set last and through the virtual setter, so a derived transform can convert it, and the
        // base version's one change hook covers scale and rotation too.
        SetLocalPosition(parent ? parent->InverseTransformPoint(worldPos) : worldPos);
    }
    OnTransformParentChanged(old);
    if (old) old->OnTransformChildrenChanged();
    if (parent) parent->OnTransformChildrenChanged();
    // Comes last because it can run Awake, OnEnable or OnDisable, which should find the new
    // hierarchy complete.
    World::RefreshActive(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* scene = gameObject()->scene_) {
        auto it = std::find(scene->roots_.begin(), scene->roots_.end(), gameObject());
        return static_cast<int>(it - scene->roots_.begin());
    }
    return 0;
}

namespace {
// The index counts after the item is taken out: moving A to 1 in [A, B, C] gives [B, A, C].
// Clamping lets a huge index mean last, which SetAsLastSibling relies on.
template <typename T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
} // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
        parent_->OnTransformChildrenChanged();
    } else if (Scene* scene = gameObject()->scene_) {
        // Reordering roots calls no hook, as there is no parent to tell.
        MoveTo(scene->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child that matches each name and does not backtrack: with two children "A" of
// which only the second has a "B", "A/B" gives null. An empty path gives null as well.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    // A copy, since each SetParent erases from children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    OnLocalTransformChanged();
}

Vector3 Transform::position() const { return WorldOf(this).Apply(Vector3::zero()); }

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vector3 Transform::localEulerAngles() const { return {0.f, 0.f, Normalize360(localRotationZ_)}; }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotationZ_ = degrees.z;
    OnLocalTransformChanged();
}

// Sums the angles as set and normalises once at the end: 200 under 200 gives 400, read as 40.
Vector3 Transform::eulerAngles() const {
    float z = 0;
    for (const Transform* t = this; t; t = t->parent_) z += t->localRotationZ_;
    return {0.f, 0.f, Normalize360(z)};
}

void Transform::SetEulerAngles(Vector3 degrees) {
    localRotationZ_ = degrees.z - (parent_ ? parent_->eulerAngles().z : 0.f);
    OnLocalTransformChanged();
}

void Transform::Rotate(Vector3 degrees) {
    localRotationZ_ += degrees.z;
    OnLocalTransformChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    OnLocalTransformChanged();
}

// Multiplies axis by axis and ignores rotation in between, so under a rotated, unevenly scaled
// parent it only approximates what TransformVector does with the full matrix.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale();
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale());
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldOf(this).Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldOf(this).Inverse(world); }

Vector3 Transform::TransformDirection(Vector3 local) const {
    double r = eulerAngles().z * kDegToRad;
    double cs = std::cos(r), sn = std::sin(r);
    return {static_cast<float>(cs * local.x - sn * local.y), static_cast<float>(sn * local.x + cs * local.y), local.z};
}

Vector3 Transform::TransformVector(Vector3 local) const { return WorldOf(this).ApplyLinear(local); }

} // namespace engine

/*
 * Checks the arithmetic between local and world space, and the editing of the parent and child
 * tree. Transforms are reached through their GameObjects, and each change is read back through
 * positions, sibling order, root counts or active state.
 */
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/HeadlessFixture.h"

using namespace engine;

namespace {
// A turn by 90 degrees is not exact in floats, so results are compared within this margin.
constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

struct CountingTransform : Transform {
    int parentChanges = 0;
    void OnTransformParentChanged(Transform*) override { ++parentChanges; }
};
} // namespace

class TransformTest : public test::HeadlessTest {};

TEST_F(TransformTest, WorldPositionThroughRotatedScaledParents) {
    auto* p = GameObject::Create("P")->transform();
    p->SetLocalPosition({10, 0, 1});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 1});
    auto* c = GameObject::Create("C", p)->transform();
    c->SetLocalPosition({1, 0, 0});
    // Scale first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
    // (10, 2, 1).
    ExpectNear(c->position(), {10, 2, 1});
    ExpectNear(p->TransformPoint({0, 1, 0}), {8, 0, 1});
    ExpectNear(p->InverseTransformPoint({8, 0, 1}), {0, 1, 0});
    EXPECT_NEAR(c->eulerAngles().z, 90.f, kEps);
    ExpectNear(c->lossyScale(), {2, 2, 1});
    // Going backwards, the offset (0, 4, 0) turns to (4, 0, 0) and halves to (2, 0, 0).
    c->SetPosition({10, 4, 1});
    ExpectNear(c->localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
    struct Case {
        bool worldPositionStays;
        Vector3 expectedLocal;
        Vector3 expectedWorld;
    };
    // Keeping the world position gives a local x of (5 - 10) / 2 = -2.5. Keeping the local one
    // gives a world x of 10 + 5 * 2 = 20.
    for (auto c : {Case{true, {-2.5f, 0, 0}, {5, 0, 0}}, Case{false, {5, 0, 0}, {20, 0, 0}}}) {
        ResetProcess();
        SetUp();
        auto* p = GameObject::Create("P")->transform();
        p->SetLocalPosition({10, 0, 0});
        p->SetLocalScale({2, 2, 1});
        auto* t = GameObject::Create("T")->transform();
        t->SetLocalPosition({5, 0, 0});
        t->SetParent(p, c.worldPositionStays);
        ExpectNear(t->localPosition(), c.expectedLocal);
        ExpectNear(t->position(), c.expectedWorld);
        // The child has left the list of roots, so only the parent is counted.
        EXPECT_EQ(scene().rootCount(), 1);
    }
}

TEST_F(TransformTest, HierarchyEditing) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* c = GameObject::Create("C", root)->transform();
    // The order becomes C, A, B, and after the next move C, B, A.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->Find("B"), b);
    EXPECT_EQ(root->Find("Nope"), nullptr);
    LogCapture logs;
    Log::SetQuiet(true);
    root->SetParent(b); // a cycle: refused
    Log::SetQuiet(false);
    EXPECT_EQ(root->parent(), nullptr);
    // Without a parent, B becomes a second root of the same scene.
    b->SetParent(nullptr);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(b->gameObject()->scene(), &scene());
    EXPECT_EQ(scene().rootCount(), 2);
}

TEST_F(TransformTest, DerivedTransformAndParentHook) {
    auto* go = GameObject::Create<CountingTransform>("Rect");
    auto* t = dynamic_cast<CountingTransform*>(go->transform());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(go->GetComponent<CountingTransform>(), t);
    // Attaching and detaching each call the hook once.
    t->SetParent(GameObject::Create("P")->transform());
    t->SetParent(nullptr);
    EXPECT_EQ(t->parentChanges, 2);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
    auto* p = GameObject::Create("P");
    p->SetActive(false);
    auto* c = GameObject::Create("C");
    c->transform()->SetParent(p->transform());
    // The object's own switch is left alone. Only the state in the hierarchy follows the parent,
    // so detaching makes it active again.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}

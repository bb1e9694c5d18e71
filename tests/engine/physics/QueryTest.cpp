/*
 * Checks point, circle and ray queries against small scenes whose answers can be worked out by
 * hand. The two table tests hold functions that build a scene, and reset the world before each row
 * so that only that row's collider exists. The others place several colliders to test filtering by
 * layer and state, the order of results, and picking through a camera. Expected values follow from
 * the sizes, scales and angles given to Place and to the colliders.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"

#include <functional>
#include <string>

using namespace engine;

namespace {

// The angle is in degrees about z, the only rotation that matters to these 2D shapes. Callers add
// the collider to the returned object.
GameObject* Place(const char* name, Vector3 at, float degrees = 0.f, Vector3 scale = Vector3::one()) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0.f, 0.f, degrees});
    go->transform()->SetLocalScale(scale);
    return go;
}

} // namespace

class QueryTest : public test::HeadlessTest {};

TEST_F(QueryTest, OverlapPointForEachShapeWithRotationAndScale) {
    struct Case {
        std::string name;
        // A function rather than a ready collider, because the world is reset before each row and
        // would take a collider made earlier with it.
        std::function<Collider2D*()> make;
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"box inside",
         [] {
             // Half extents are 1 and 0.5, so (0.9, 0.4) is inside and the next row's y of 0.6 is
             // not.
             return Place("b", {}, 0)->AddComponent<BoxCollider2D>(Vector2{2, 1});
         },
         {0.9f, 0.4f},
         true},
        {"box outside on y",
         [] {
             return Place("b", {})->AddComponent<BoxCollider2D>(Vector2{2, 1});
         },
         {0.9f, 0.6f},
         false},
        {"box rotated 90",
         [] {
             // A quarter turn swaps the half extents to 0.5 on x and 1 on y, so this row and the
             // next give opposite answers for swapped coordinates.
             return Place("b", {}, 90)->AddComponent<BoxCollider2D>(Vector2{2, 1});
         },
         {0.4f, 0.9f},
         true},
        {"box rotated 90 misses old x",
         [] {
             return Place("b", {}, 90)->AddComponent<BoxCollider2D>(Vector2{2, 1});
         },
         {0.9f, 0.4f},
         false},
        {"box rotated 45 corner region",
         [] {
             // The corner now points up and reaches the square root of 2, about 1.414, just past
             // 1.4.
             return Place("b", {}, 45)->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0.f, 1.4f},
         true},
        {"box rotated 45 beyond corner",
         [] {
             // The turned square covers |x| + |y| up to about 1.414; here the sum is 1.8, though
             // each coordinate alone is below 1.
             return Place("b", {}, 45)->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0.9f, 0.9f},
         false},
        {"box scaled",
         [] {
             // A unit box scaled by 3 has a half width of 1.5 and reaches x = 6.5.
             return Place("b", {5, 0, 0}, 0, {3, 1, 1})->AddComponent<BoxCollider2D>();
         },
         {6.4f, 0.f},
         true},
        {"box offset rotates with it",
         [] {
             // Turned by 90 degrees, the offset (2, 0) becomes (0, 2), so the point is the box's
             // centre.
             auto* c = Place("b", {}, 90)->AddComponent<BoxCollider2D>(Vector2{1, 1});
             c->offset = {2, 0};
             return c;
         },
         {0.f, 2.f},
         true},
        {"box edge radius rounds the corner",
         [] {
             // The point lies 0.3 beyond the corner on both axes, a distance of about 0.42, within
             // the radius of 0.5.
             auto* c = Place("b", {})->AddComponent<BoxCollider2D>(Vector2{2, 2});
             c->edgeRadius = 0.5f;
             return c;
         },
         {1.3f, 1.3f},
         true},
        {"box edge radius corner is round",
         [] {
             // Both coordinates are below 1.5, so a square corner would contain the point, but it
             // is about 0.64 from (1, 1).
             auto* c = Place("b", {})->AddComponent<BoxCollider2D>(Vector2{2, 2});
             c->edgeRadius = 0.5f;
             return c;
         },
         {1.45f, 1.45f},
         false},
        {"circle",
         [] {
             // 0.7 on both axes is about 0.99 from the centre; the next row's 0.8 is about 1.13,
             // outside the radius of 1.
             return Place("c", {1, 1, 0})->AddComponent<CircleCollider2D>(1.f);
         },
         {1.7f, 1.7f},
         true},
        {"circle outside",
         [] {
             return Place("c", {1, 1, 0})->AddComponent<CircleCollider2D>(1.f);
         },
         {1.8f, 1.8f},
         false},
        {"circle takes the larger scale",
         [] {
             // The radius becomes 3 on every axis, so 2.9 along x is inside although x is not
             // scaled.
             return Place("c", {}, 0, {1, 3, 1})->AddComponent<CircleCollider2D>(1.f);
         },
         {2.9f, 0.f},
         true},
        {"capsule vertical end cap",
         [] {
             // The caps have radius 0.5 and centres at y = 1 and y = -1, so the tip is at 1.5.
             return Place("k", {})->AddComponent<CapsuleCollider2D>(Vector2{1, 3}, CapsuleDirection2D::Vertical);
         },
         {0.f, 1.45f},
         true},
        {"capsule vertical cap corner",
         [] {
             // Inside the 1 by 3 rectangle, but about 0.64 from the cap's centre at (0, 1).
             return Place("k", {})->AddComponent<CapsuleCollider2D>(Vector2{1, 3}, CapsuleDirection2D::Vertical);
         },
         {0.45f, 1.45f},
         false},
        {"capsule horizontal",
         [] {
             return Place("k", {})->AddComponent<CapsuleCollider2D>(Vector2{3, 1}, CapsuleDirection2D::Horizontal);
         },
         {1.4f, 0.f},
         true},
        {"capsule rotated",
         [] {
             return Place("k", {}, 90)->AddComponent<CapsuleCollider2D>(Vector2{1, 3}, CapsuleDirection2D::Vertical);
         },
         {-1.4f, 0.f},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp, so tearing down first keeps the calls
        // paired. Without the reset, a collider from an earlier row could answer the world query.
        TearDown();
        SetUp();
        Collider2D* col = c.make();
        EXPECT_EQ(col->OverlapPoint(c.point), c.inside);
        // The world query must agree with the collider's own test; on a miss it returns something
        // other than col.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == col, c.inside);
        // Only checked for inside points, since a bounding box may also hold points that its shape
        // does not, such as those near a round corner.
        if (c.inside) {
            EXPECT_TRUE(col->bounds().Contains({c.point.x, c.point.y, col->transform()->position().z}));
        }
    }
}

TEST_F(QueryTest, LayerMasksAndParticipation) {
    // The name must be registered before NameToLayer and GetMask can find it.
    LayerMask::SetLayerName(8, "Pets");
    auto* pet = Place("pet", {})->AddComponent<CircleCollider2D>(1.f);
    pet->gameObject()->layer = LayerMask::NameToLayer("Pets");
    auto* ignored = Place("ignored", {})->AddComponent<CircleCollider2D>(1.f);
    ignored->gameObject()->layer = LayerMask::NameToLayer("Ignore Raycast");

    EXPECT_EQ(LayerMask::GetMask("Pets", "UI"), (1 << 8) | (1 << 5));
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Both circles cover the origin, but the default mask leaves out the Ignore Raycast layer;
    // AllLayers brings it back.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), std::vector<Collider2D*>{pet});
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask("UI")), nullptr);
    // The query circle reaches left to x = 0.9, inside the pet's radius of 1; from 1.7 it reaches
    // only 1.1 and misses.
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.6f, LayerMask::GetMask("Pets")), pet);
    EXPECT_EQ(Physics2D::OverlapCircle({1.7f, 0}, 0.6f, LayerMask::GetMask("Pets")), nullptr);

    // Each way of leaving the queries is undone before the next is tried, so every null result has
    // a single cause.
    pet->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    pet->SetEnabled(true);
    pet->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    pet->gameObject()->SetActive(true);
    pet->isTrigger = true;
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(QueryTest, TopmostFirstBySortingOrderThenNearestZThenLatest) {
    auto* low = Place("low", {0, 0, -5})->AddComponent<BoxCollider2D>();
    auto* high = Place("high", {0, 0, 0})->AddComponent<BoxCollider2D>();
    high->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 3;
    auto* farther = Place("far", {0, 0, 2})->AddComponent<BoxCollider2D>();
    auto* late = Place("late", {0, 0, 2})->AddComponent<BoxCollider2D>();
    // The sorting order of 3 puts high ahead of low despite low's nearer z of -5. The two at z = 2
    // tie, and the one made later comes first.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{high, low, late, farther}));
}

TEST_F(QueryTest, RaycastDistances) {
    struct Case {
        std::string name;
        std::function<void()> make;
        Vector2 origin, direction;
        float maxDistance;
        bool hit;
        float distance;
        // A zero normal means that the row does not check it, as for a ray that meets a corner or
        // starts inside.
        Vector2 normal;
    };
    const std::vector<Case> cases = {
        {"box face",
         [] {
             // The near face is at 5 - 1 = 4, which is also why a reach of 3.9 misses in the next
             // row.
             Place("b", {5, 0, 0})->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0, 0},
         {1, 0},
         100,
         true,
         4.f,
         {-1, 0}},
        {"box beyond reach",
         [] {
             Place("b", {5, 0, 0})->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0, 0},
         {1, 0},
         3.9f,
         false,
         0,
         {}},
        {"box behind",
         [] {
             Place("b", {-5, 0, 0})->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0, 0},
         {1, 0},
         100,
         false,
         0,
         {}},
        {"box from above, unnormalised direction",
         [] {
             // The direction is 7 long, yet the distance is still 4 world units, so length must
             // not scale the result.
             Place("b", {0, 5, 0})->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0, 0},
         {0, 7},
         100,
         true,
         4.f,
         {0, -1}},
        {"rotated box corner first",
         [] {
             // The corner facing the ray lies half a diagonal, about 1.414, before the centre.
             Place("b", {5, 0, 0}, 45)->AddComponent<BoxCollider2D>(Vector2{2, 2});
         },
         {0, 0},
         {1, 0},
         100,
         true,
         5.f - 1.41421f,
         {}},
        {"circle",
         [] {
             Place("c", {0, -10, 0})->AddComponent<CircleCollider2D>(2.f);
         },
         {0, 0},
         {0, -1},
         100,
         true,
         8.f,
         {0, 1}},
        {"capsule cap",
         [] {
             // Half the height of 6 is 3, so the lower cap begins at 10 - 3 = 7.
             Place("k", {0, 10, 0})->AddComponent<CapsuleCollider2D>(Vector2{2, 6}, CapsuleDirection2D::Vertical);
         },
         {0, 0},
         {0, 1},
         100,
         true,
         7.f,
         {0, -1}},
        {"capsule side",
         [] {
             // The straight part spans y from -2 to 2, so a ray at 1.5 meets the flat side at 10 -
             // 1 = 9.
             Place("k", {10, 0, 0})->AddComponent<CapsuleCollider2D>(Vector2{2, 6}, CapsuleDirection2D::Vertical);
         },
         {0, 1.5f},
         {1, 0},
         100,
         true,
         9.f,
         {-1, 0}},
        {"origin inside",
         [] { Place("c", {})->AddComponent<CircleCollider2D>(1.f); },
         {0.2f, 0},
         {1, 0},
         100,
         true,
         0.f,
         {}},
        {"grazing miss",
         [] {
             // Passes 0.01 above the top of the circle.
             Place("c", {5, 0, 0})->AddComponent<CircleCollider2D>(1.f);
         },
         {0, 1.01f},
         {1, 0},
         100,
         false,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.make();
        RaycastHit2D h = Physics2D::Raycast(c.origin, c.direction, c.maxDistance);
        // Stops the test on a mismatch, so the hit's fields are not compared for a ray that
        // missed.
        ASSERT_EQ(static_cast<bool>(h), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(h.distance, c.distance, 1e-3f);
        // The point is distance times the unit direction; with (0, 7) that gives (0, 4), not (0,
        // 28).
        Vector2 dir = c.direction.normalized();
        EXPECT_NEAR(h.point.x, c.origin.x + dir.x * c.distance, 1e-3f);
        EXPECT_NEAR(h.point.y, c.origin.y + dir.y * c.distance, 1e-3f);
        if (c.normal != Vector2::zero()) {
            EXPECT_NEAR(h.normal.x, c.normal.x, 1e-3f);
            EXPECT_NEAR(h.normal.y, c.normal.y, 1e-3f);
        }
    }
}

TEST_F(QueryTest, RaycastAllIsNearestFirst) {
    // The farther circle is made first, so creation order cannot pass for distance order.
    auto* far = Place("far", {8, 0, 0})->AddComponent<CircleCollider2D>(1.f);
    auto* near = Place("near", {3, 0, 0})->AddComponent<CircleCollider2D>(1.f);
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
}

TEST_F(QueryTest, CameraRayPicksTheColliderUnderTheScreenPoint) {
    auto* camGo = Place("Cam", {0, 0, -10});
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    auto* back = Place("back", {1, 1, 5})->AddComponent<BoxCollider2D>(Vector2{2, 2});
    auto* front = Place("front", {1, 1, 0})->AddComponent<BoxCollider2D>(Vector2{2, 2});
    // Going to the screen and back gives a ray through (1.5, 1.5), which both boxes cover.
    Vector3 screen = cam->WorldToScreenPoint({1.5f, 1.5f, 0});
    Ray ray = cam->ScreenPointToRay(screen);
    RaycastHit2D h = Physics2D::GetRayIntersection(ray);
    EXPECT_EQ(h.collider, front);
    // Distance counts from the near clip plane, not from the camera at z = -10.
    EXPECT_NEAR(h.distance, 10.f - cam->nearClipPlane, 1e-4f);
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(ray).size(), 2u);
    // A limit of 12 falls between front at z = 0 and back at z = 5, so only front remains.
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 12.f).collider, front);
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(ray, 12.f).size(), 1u);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::GetRayIntersection(ray).collider, back);
}

/*
 * Checks where LineRenderer puts its points, with and without the object's transform, and how
 * width and colour blend from start to end.
 */
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"

using namespace engine;

class LineRendererTest : public test::HeadlessTest {};

TEST_F(LineRendererTest, LocalPointsFollowTheTransformAndEndsBlend) {
    auto* go = GameObject::Create("Line");
    go->transform()->SetPosition({10.f, 0.f, 0.f});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {2.f, 1.f, 0.f});
    line->SetPosition(5, {9.f, 9.f, 9.f}); // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
    // Points are in world space by default, so the object's own x of 10 is not added yet.
    EXPECT_EQ(line->WorldPosition(1), Vector3(2.f, 1.f, 0.f));
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPosition(1), Vector3(12.f, 1.f, 0.f));
    EXPECT_NEAR(line->bounds().max().x, 12.f, 1e-5f);

    line->startWidth = 1.f;
    line->endWidth = 0.f;
    line->widthMultiplier = 2.f;
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 0);
    // A quarter of the way from 1 to 0 is 0.75, and the multiplier of 2 makes it 1.5.
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);
    EXPECT_EQ(line->ColorAt(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
}

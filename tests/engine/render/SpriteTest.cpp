/*
 * Checks when a sprite's pixels get painted, how bounds follow from pixel size, pivot and
 * transform, and when a renderer gets a material of its own. The bounds and material cases go
 * through a SpriteRenderer on a GameObject, the others use Sprite alone.
 */
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"

using namespace engine;

class SpriteTest : public test::HeadlessTest {};

TEST_F(SpriteTest, PainterRunsOnceOnFirstUse) {
    int runs = 0;
    auto s = Sprite::Create("dot", 4, 2, [&] {
        ++runs;
        return PixelBuffer(4, 2, Rgba8{255, 0, 0, 255});
    });
    EXPECT_EQ(s->size(), Vector2(4, 2));
    EXPECT_FALSE(s->painted());
    EXPECT_EQ(runs, 0);
    // The first read of the pixels runs the painter, and the second read below must reuse its
    // buffer.
    EXPECT_EQ(s->pixels().At(3, 1).r, 255);
    s->pixels();
    EXPECT_EQ(runs, 1);
}

TEST_F(SpriteTest, UndecodableBytesGiveNoSprite) {
    const std::uint8_t junk[] = {1, 2, 3, 4};
    LogCapture log;
    EXPECT_EQ(Sprite::FromBytes("bad", junk), nullptr);
}

TEST_F(SpriteTest, BoundsFollowPivotAndTransform) {
    // 200 by 100 pixels at 100 per unit make 2 by 1 units, so a pivot at the corner puts the
    // centre at (1, 0.5).
    auto s = Sprite::Create("box", 200, 100, nullptr, 100.f, {0.f, 0.f});
    Bounds local = s->bounds();
    EXPECT_EQ(Vector2(local.center.x, local.center.y), Vector2(1.f, 0.5f));
    auto* go = GameObject::Create("R");
    auto* r = go->AddComponent<SpriteRenderer>(s);
    go->transform()->SetPosition({10.f, 0.f, 0.f});
    go->transform()->SetLocalScale({2.f, 2.f, 1.f});
    Bounds b = r->bounds();
    EXPECT_NEAR(b.min().x, 10.f, 1e-5f);
    // Position 10 plus width 2 times scale 2 gives 14.
    EXPECT_NEAR(b.max().x, 14.f, 1e-5f);
    EXPECT_NEAR(b.max().y, 2.f, 1e-5f);
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {3.f, 1.f};
    // Sliced mode measures by size instead of the sprite: 10 + 3 * 2 = 16.
    EXPECT_NEAR(r->bounds().max().x, 16.f, 1e-5f);
}

TEST_F(SpriteTest, MaterialInstanceIsCopiedOnceAndLeavesTheSharedOne) {
    auto shared = std::make_shared<Material>("Glow");
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    Material* own = a->material();
    own->color = Color(1, 0, 0, 1);
    EXPECT_EQ(own->name, "Glow (Instance)");
    EXPECT_EQ(a->material(), own);
    // The copy takes the place of sharedMaterial, so the next call finds it there and copies
    // nothing.
    EXPECT_EQ(a->sharedMaterial.get(), own);
    EXPECT_EQ(b->sharedMaterial, shared);
    EXPECT_EQ(shared->color, Color::white());
    a->sharedMaterial = shared; // handing back a shared material makes a fresh copy next time
    EXPECT_NE(a->material(), own);
}

// The pet as the window draws it, at every age and for types of every colour and race: its
// silhouette is one piece (no part floats loose) and the head with its gills is mirror-symmetric
// (the left gills grow outwards like the right ones).
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Skins/Skinner.h"
#include "game/Types/eAxolType.h"

#include "content/pet/PetLooks.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PixelBuffer;

constexpr int kSize = 400; // 4 world units at 100 pixels a unit

class PetDrawingTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = engine::test::OpenTestWindow(kSize, kSize);
        ASSERT_TRUE(window);
        engine::Loop::SetBackend(window.get());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 2.f;
        camera->backgroundColor = engine::Color{0.f, 0.f, 0.f, 1.f};
        content::pet::PetLooks::FillSkinner(*GameObject::Create("Skinner")->AddComponent<game::Skinner>());
    }

    void TearDown() override {
        engine::Loop::SetBackend(nullptr);
        window.reset();
        HeadlessTest::TearDown();
    }

    // The pet of a type at an age, alone on black, drawn once.
    PixelBuffer DrawPet(int type, game::eAxolotlAge age, const std::string& name, bool asleep = false) {
        game::AxolotlEvolution::SetAxolotlIdentifier(type);
        game::AxolotlEvolution::SetAge(static_cast<int>(age));
        content::pet::PetRig rig = content::pet::PetLooks::BuildPet();
        rig.ages[static_cast<std::size_t>(age)]->SetActive(true);
        rig.animator->SetEnabled(false); // the resting pose
        if (asleep) rig.animator->SetBool("Sleep", true);
        Step();
        window->Render();
        PixelBuffer frame = engine::ScreenCapture(*window).Capture();
        engine::test::SaveFrame(frame, name);
        engine::Destroy(rig.root);
        Step();
        return frame;
    }

    std::unique_ptr<engine::SdlWindow> window;
};

struct Silhouette {
    std::vector<char> in;
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < kSize && y < kSize && in[static_cast<std::size_t>(y * kSize + x)];
    }
};

Silhouette Of(const PixelBuffer& f) {
    Silhouette s;
    s.in.resize(static_cast<std::size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto p = f.At(x, y);
            s.in[static_cast<std::size_t>(y * kSize + x)] = p.r + p.g + p.b > 60;
        }
    return s;
}

// Sizes of the 8-connected pieces of the silhouette, largest first.
std::vector<int> Pieces(const Silhouette& s) {
    std::vector<char> seen(s.in.size());
    std::vector<int> sizes;
    for (int start = 0; start < kSize * kSize; ++start) {
        if (!s.in[static_cast<std::size_t>(start)] || seen[static_cast<std::size_t>(start)]) continue;
        int count = 0;
        std::vector<int> stack{start};
        seen[static_cast<std::size_t>(start)] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++count;
            const int x = i % kSize, y = i / kSize;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (!s.At(nx, ny)) continue;
                    const auto n = static_cast<std::size_t>(ny * kSize + nx);
                    if (!seen[n]) {
                        seen[n] = 1;
                        stack.push_back(ny * kSize + nx);
                    }
                }
        }
        sizes.push_back(count);
    }
    std::sort(sizes.rbegin(), sizes.rend());
    return sizes;
}

// The share of the rows above the pet's centre that differs from its mirror image about the
// centre column.
double Asymmetry(const Silhouette& s) {
    int inside = 0, unmatched = 0;
    const int cx = kSize / 2;
    for (int y = 0; y < kSize / 2; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!s.At(x, y)) continue;
            ++inside;
            if (!s.At(2 * cx - 1 - x, y) && !s.At(2 * cx - x, y) && !s.At(2 * cx - 2 - x, y)) ++unmatched;
        }
    return inside ? static_cast<double>(unmatched) / inside : 1.0;
}

TEST_F(PetDrawingTest, EveryAgeIsOnePieceWithItsHeadAndGillsSymmetric) {
    using game::eAxolotlAge;
    const int types[] = {static_cast<int>(game::eAxolType::Pink_Simple), 0, 7, 22, 38, game::eAxolTypeCount - 1};
    for (eAxolotlAge age : {eAxolotlAge::EGG, eAxolotlAge::BABY, eAxolotlAge::CHILD, eAxolotlAge::ADULT}) {
        for (int type : types) {
            const std::string name = "pet-" + std::to_string(static_cast<int>(age)) + "-" + std::to_string(type);
            SCOPED_TRACE(name);
            const Silhouette s = Of(DrawPet(type, age, name));
            const std::vector<int> pieces = Pieces(s);
            ASSERT_FALSE(pieces.empty());
            EXPECT_GT(pieces.front(), 4000) << "the pet is drawn";
            // Anti-aliased specks aside, nothing is drawn apart from the body.
            int loose = 0;
            for (std::size_t i = 1; i < pieces.size(); ++i) loose += pieces[i] > 12 ? pieces[i] : 0;
            EXPECT_EQ(loose, 0) << pieces.size() << " pieces";
            EXPECT_LT(Asymmetry(s), 0.04);
        }
    }
}

// Asleep, the eyes close: where the open eye was dark, a lid in the body's colour.
TEST_F(PetDrawingTest, ASleepingPetClosesItsEyes) {
    using game::eAxolotlAge;
    struct Case {
        eAxolotlAge age;
        float eyeX, eyeY;
    };
    // Eye centres in world units, scaled by each age's body scale.
    const Case cases[] = {{eAxolotlAge::ADULT, -0.46f, 0.63f},
                          {eAxolotlAge::CHILD, -0.28f * 0.8f, 0.09f * 0.8f},
                          {eAxolotlAge::BABY, -0.224f * 0.65f, 0.072f * 0.65f}};
    const int pink = static_cast<int>(game::eAxolType::Pink_Simple);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.age));
        const int x = kSize / 2 + static_cast<int>(c.eyeX * 100.f), y = kSize / 2 - static_cast<int>(c.eyeY * 100.f);
        const auto brightness = [&](const PixelBuffer& f) {
            int sum = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) sum += f.At(x + dx, y + dy).r;
            return sum / 25;
        };
        const int awake = brightness(DrawPet(pink, c.age, "awake-" + std::to_string(static_cast<int>(c.age))));
        const int asleep = brightness(DrawPet(pink, c.age, "asleep-" + std::to_string(static_cast<int>(c.age)), true));
        EXPECT_LT(awake, 100) << "an open eye is dark";
        EXPECT_GT(asleep, 150) << "a closed eye shows the lid";
    }
}

} // namespace

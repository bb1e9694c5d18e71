/*
 * Checks how the pet's body is dressed from its stored type, age and hat, and how the catalogue
 * answers look-ups. The fixture fills a Skinner with two types and builds an inactive body with a
 * PetSkinController on it. Activating that body makes the controller read the stored values and
 * assign sprites, materials and scale. A test therefore stores its values first, calls ShowAs, and
 * then inspects the renderers.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Skins/PetSkinController.h"
#include "game/Skins/Skinner.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::Sprite;
using engine::SpriteRenderer;

// The tests tell sprites apart by name, so a tiny blank buffer is enough for the pixels.
std::shared_ptr<Sprite> S(const std::string& name) {
    return Sprite::Create(name, 4, 4, [] { return engine::PixelBuffer(4, 4); });
}

std::shared_ptr<engine::Material> M(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    return m;
}

AxolotlType Type(eAxolType id, engine::Color colour) {
    // Prefixing each sprite with the type's name makes a part taken from the wrong type show up in
    // a name comparison.
    const std::string n = EnumName(id);
    AxolotlType t;
    t.iD = static_cast<int>(id);
    t.identifier = id;
    t.colorMaterial = M(n, colour);
    t.egg = S(n + " egg");
    t.head = S(n + " head");
    t.body = S(n + " body");
    t.tail = S(n + " tail");
    t.limbs = S(n + " limbs");
    t.mainGills = S(n + " gills");
    return t;
}

// The raw pointers refer to objects created in the scene by SetUp, so they're valid only until the
// scene is torn down.
class PetSkinTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* catalogue = engine::GameObject::Create("Skinner");
        skinner = catalogue->AddComponent<Skinner>();
        skinner->emptySprite = S("empty");
        skinner->axolotls.push_back(Type(eAxolType::Blue_Draco, {0, 0, 1, 1}));
        skinner->axolotls.push_back(Type(eAxolType::Pink_Clown, {1, 0.5f, 0.6f, 1}));
        hat3 = S("hat 3");
        // The number in the resource path is the value stored under CurrentHat_0. This is the one
        // hat registered here, so other numbers find no sprite.
        engine::Resources::Register<Sprite>("Hats/Hat_3", hat3);

        root = engine::GameObject::Create("Axolotl");
        bodyObject = engine::GameObject::Create("Body", root->transform());
        // Inactive before the controller is added, so it can't dress the body while its renderer
        // and sprite lists are still empty.
        bodyObject->SetActive(false);
        skin = bodyObject->AddComponent<PetSkinController>();
        // The position in this list decides the part: head, tail, body, then four limbs. The baby
        // and child lists below need the same seven entries, since sprite i goes to renderer i.
        for (int i = 0; i < 7; ++i) skin->body.push_back(Renderer("part" + std::to_string(i)));
        for (int i = 0; i < 2; ++i) skin->gills.push_back(Renderer("gill" + std::to_string(i)));
        skin->hat = Renderer("hat");
        skin->egg = Renderer("egg");
        skin->defaultMaterial = M("default", engine::Color::white());
        for (int i = 0; i < 7; ++i) {
            skin->babyBody.push_back(S("baby" + std::to_string(i)));
            skin->childBody.push_back(S("child" + std::to_string(i)));
        }
        for (int i = 0; i < 2; ++i) {
            skin->babyGills.push_back(S("babygill" + std::to_string(i)));
            skin->childGills.push_back(S("childgill" + std::to_string(i)));
        }
        AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Clown));
    }

    SpriteRenderer* Renderer(const std::string& name) {
        return engine::GameObject::Create(name, bodyObject->transform())->AddComponent<SpriteRenderer>();
    }

    // What the growth component does when it shows this age's body.
    void ShowAs(eAxolotlAge age) {
        AxolotlEvolution::SetAge(static_cast<int>(age));
        // Activating an object that is already active changes nothing, so it's switched off first.
        // The age has to be stored before the body comes on, because that is when it's read.
        bodyObject->SetActive(false);
        bodyObject->SetActive(true);
    }

    // A missing sprite gets a name of its own, so a test can check that a renderer was left
    // untouched.
    std::string SpriteOf(const engine::Handle<SpriteRenderer>& r) { return r->sprite ? r->sprite->name : "(none)"; }
    const engine::Material* MaterialOf(const engine::Handle<SpriteRenderer>& r) { return r->sharedMaterial.get(); }
    // The scale is applied to the root above the body, so hat and gills shrink along with it.
    // Reading x is enough for a uniform scale.
    float Scale() { return root->transform()->localScale().x; }

    Skinner* skinner = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* bodyObject = nullptr;
    PetSkinController* skin = nullptr;
    std::shared_ptr<Sprite> hat3;
};

TEST_F(PetSkinTest, AdultWearsItsTypesOwnPartsAndTheHatOfSlotZero) {
    PlayerPrefs::SetInt("CurrentHat_0", 3);
    ShowAs(eAxolotlAge::ADULT);
    // All four limbs share a single sprite of the type.
    const char* expected[] = {"head", "tail", "body", "limbs", "limbs", "limbs", "limbs"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(SpriteOf(skin->body[static_cast<std::size_t>(i)]), std::string("Pink_Clown ") + expected[i]) << i;
        // An adult's sprites belong to its type already, so they keep the default material and
        // aren't tinted.
        EXPECT_EQ(MaterialOf(skin->body[static_cast<std::size_t>(i)]), skin->defaultMaterial.get());
    }
    for (const auto& g : skin->gills) {
        EXPECT_EQ(SpriteOf(g), "Pink_Clown gills");
        EXPECT_EQ(MaterialOf(g), skin->defaultMaterial.get());
    }
    EXPECT_EQ(skin->hat->sprite, hat3);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(PetSkinTest, NoHatOrHatZeroShowsTheEmptySprite) {
    // None of these numbers leads to a registered hat: -99 and 0 stand for wearing nothing, and 45
    // has no sprite in the resources.
    for (int worn : {-99, 0, 45}) {
        PlayerPrefs::SetInt("CurrentHat_0", worn);
        ShowAs(eAxolotlAge::ADULT);
        EXPECT_EQ(SpriteOf(skin->hat), "empty") << worn;
    }
    // A key that was never stored must behave like no hat, and for a child as well as an adult.
    PlayerPrefs::DeleteKey("CurrentHat_0");
    ShowAs(eAxolotlAge::CHILD);
    EXPECT_EQ(SpriteOf(skin->hat), "empty");
}

TEST_F(PetSkinTest, BabyAndChildUseTheSharedSpritesTintedByTheTypesMaterial) {
    struct Case {
        eAxolotlAge age;
        const char* prefix;
        float scale;
    } cases[] = {{eAxolotlAge::BABY, "baby", 0.65f}, {eAxolotlAge::CHILD, "child", 0.8f}};
    // Compared by address below, so the renderers must share the catalogue's own material; a copy
    // with the same colour would fail.
    const engine::Material* pink =
        skinner->GetSpecificAxolotl(static_cast<int>(eAxolType::Pink_Clown))->colorMaterial.get();
    for (const auto& c : cases) {
        ShowAs(c.age);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(SpriteOf(skin->body[i]), c.prefix + std::to_string(i));
            EXPECT_EQ(MaterialOf(skin->body[i]), pink);
        }
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(SpriteOf(skin->gills[i]), std::string(c.prefix) + "gill" + std::to_string(i));
            EXPECT_EQ(MaterialOf(skin->gills[i]), pink);
        }
        EXPECT_FLOAT_EQ(Scale(), c.scale);
    }
    // Another type changes only the colour.
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Blue_Draco));
    ShowAs(eAxolotlAge::CHILD);
    EXPECT_EQ(SpriteOf(skin->body[0]), "child0");
    // The sprite name is still the shared one, so the colour alone shows that the type has
    // changed.
    EXPECT_TRUE(MaterialOf(skin->body[0])->color == engine::Color(0, 0, 1, 1));
}

TEST_F(PetSkinTest, EggShowsTheTypesEggAndNoHat) {
    // A hat is stored on purpose: the egg must show the empty sprite in spite of it.
    PlayerPrefs::SetInt("CurrentHat_0", 3);
    ShowAs(eAxolotlAge::EGG);
    EXPECT_EQ(SpriteOf(skin->egg), "Pink_Clown egg");
    EXPECT_EQ(SpriteOf(skin->hat), "empty");
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(PetSkinTest, UnknownTypeOrAgeLeavesTheBodyAloneAndIsLogged) {
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Yellow_Moth)); // not in this catalogue
    ShowAs(eAxolotlAge::ADULT);
    // Nothing was dressed earlier in this test, so a renderer without a sprite proves that the
    // unknown type assigned none.
    EXPECT_EQ(SpriteOf(skin->body[0]), "(none)");
    AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(eAxolType::Pink_Clown));
    // Capturing starts before the age is stored, so the message counts whether it comes from
    // storing the age or from dressing the body.
    engine::LogCapture log;
    AxolotlEvolution::SetAge(7);
    bodyObject->SetActive(false);
    bodyObject->SetActive(true);
    EXPECT_TRUE(log.Contains("out of range"));
    // The type is known again, so its egg sprite is filled in even though the age isn't valid.
    EXPECT_EQ(SpriteOf(skin->egg), "Pink_Clown egg");
}

TEST_F(PetSkinTest, CatalogueLookUpsAndMaterialTables) {
    EXPECT_EQ(Skinner::instance(), skinner);
    EXPECT_EQ(skinner->GetCurrentAxolotl()->identifier, eAxolType::Pink_Clown);
    EXPECT_EQ(skinner->GetSpecificAxolotl(static_cast<int>(eAxolType::Blue_Draco))->identifier, eAxolType::Blue_Draco);
    // Look-up goes by identifier, and an id without an entry gives null, which callers have to
    // check before they use the result.
    EXPECT_EQ(skinner->GetSpecificAxolotl(3), nullptr);
    auto a = M("a", {}), b = M("b", {}), baby = M("baby", {}), child = M("child", {});
    // One adult type with two variants. The first index of GetRawAdultMaterial picks the type, the
    // second the variant, so (0, 1) is b, while (0, 2) and (-1, 0) fall outside and give null.
    skinner->adultPairs = {AxolAdultType{{AxolMaterialPair{a, {}, {}}, AxolMaterialPair{b, {}, {}}}}};
    skinner->babyPairs = {AxolMaterialPair{baby, {}, {}}};
    skinner->childPairs = {AxolMaterialPair{child, {}, {}}};
    EXPECT_EQ(skinner->GetRawAdultMaterial(0, 1), b);
    EXPECT_EQ(skinner->GetRawAdultMaterial(0, 2), nullptr);
    EXPECT_EQ(skinner->GetRawAdultMaterial(-1, 0), nullptr);
    // For an adult the single index picks the type and the first variant is used; baby and child
    // each have a flat table of their own.
    EXPECT_EQ(skinner->GetMaterial(eAxolotlAge::ADULT, 0), a);
    EXPECT_EQ(skinner->GetMaterial(eAxolotlAge::CHILD, 0), child);
    EXPECT_EQ(skinner->GetMaterial(eAxolotlAge::BABY, 0), baby);
    EXPECT_EQ(skinner->GetMaterial(eAxolotlAge::EGG, 5), nullptr);
    EXPECT_EQ(skinner->GetColorlMaterial(0), a);
}

} // namespace
} // namespace game

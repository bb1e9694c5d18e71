/*
 * Checks the catalogue of pet looks and the rig that wears them. The fixture makes a new Skinner
 * for each test and lets PetLooks fill it; the tests then read its entries, force lazy sprites to
 * paint, and finally build a pet and switch it through adult, child, baby and egg. Age and type
 * travel through static setters on AxolotlEvolution rather than arguments, so they must be set
 * before an age object is switched on.
 */
#include "engine/render/SpriteRenderer.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Skins/PetSkinController.h"

#include "content/art/PetParts.h"
#include "content/pet/PetLooks.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace content::pet {
namespace {

using game::eAxolotlAge;
using game::eAxolType;

// Counts nearly solid pixels only; soft edges with alpha up to 200 are left out.
int OpaquePixels(const engine::PixelBuffer& b) {
    int n = 0;
    for (const auto& px : b.pixels) n += px.a > 200 ? 1 : 0;
    return n;
}

class PetLooksTest : public engine::test::HeadlessTest {
protected:
    // The base set-up comes first because the skinner is a component on a GameObject and needs the
    // headless engine running.
    void SetUp() override {
        HeadlessTest::SetUp();
        skinner = engine::GameObject::Create("Skinner")->AddComponent<game::Skinner>();
        PetLooks::FillSkinner(*skinner);
    }

    // Uses the type's number as an index, which is right only while the catalogue stays in enum
    // order; the first test guards that.
    const game::AxolotlType& T(eAxolType t) { return skinner->axolotls[static_cast<std::size_t>(t)]; }

    // Not owned: the component belongs to the GameObject made in SetUp.
    game::Skinner* skinner = nullptr;
};

TEST_F(PetLooksTest, CatalogueHoldsEveryTypeInOrderWithItsColourAndRace) {
    ASSERT_EQ(skinner->axolotls.size(), 51u);
    for (int i = 0; i < 51; ++i) {
        const auto& t = skinner->axolotls[static_cast<std::size_t>(i)];
        // Position, iD and identifier must agree, since lookups by index and by type would
        // otherwise return different pets.
        EXPECT_EQ(t.iD, i);
        EXPECT_EQ(static_cast<int>(t.identifier), i);
        for (const auto& s : {t.head, t.body, t.tail, t.limbs, t.mainGills, t.egg, t.emoji}) EXPECT_NE(s, nullptr) << i;
        EXPECT_NE(t.colorMaterial, nullptr);
    }
    EXPECT_EQ(T(eAxolType::Pink_Clown).mainColor, game::eColor::Pink);
    EXPECT_EQ(T(eAxolType::Pink_Clown).mainType, game::eRaces::Clown);
    EXPECT_EQ(T(eAxolType::Yellow_Moth).mainColor, game::eColor::Yellow);
    EXPECT_EQ(T(eAxolType::Yellow_Moth).mainType, game::eRaces::Moth);
    EXPECT_EQ(T(eAxolType::Blue_Draco).mainType, game::eRaces::Draco);
    // One egg per race; the colour material follows the colour.
    EXPECT_EQ(T(eAxolType::Blue_Draco).egg, T(eAxolType::Red_Draco).egg);
    EXPECT_NE(T(eAxolType::Blue_Draco).egg, T(eAxolType::Blue_Marine).egg);
    EXPECT_EQ(T(eAxolType::Blue_Draco).egg->name, "Egg_Draco");
    // Compares the colours held by the materials, so it passes whether or not both types share one
    // material object.
    EXPECT_TRUE(T(eAxolType::Pink_Clown).colorMaterial->color == T(eAxolType::Pink_Simple).colorMaterial->color);
    EXPECT_FALSE(T(eAxolType::Pink_Clown).colorMaterial->color == T(eAxolType::Teal_Gem).colorMaterial->color);
    EXPECT_EQ(skinner->babyPairs.size(), 51u);
    EXPECT_EQ(skinner->GetMaterial(eAxolotlAge::CHILD, 16), T(eAxolType::Pink_Clown).colorMaterial);
    // The set folds repeats, so this counts distinct egg names whatever the length of the list.
    std::set<std::string> eggNames;
    for (const auto& e : skinner->eggs) eggNames.insert(e->name);
    EXPECT_EQ(eggNames.size(), 9u);
    ASSERT_NE(skinner->emptySprite, nullptr);
    // The empty sprite is a real object that draws nothing, so a renderer can be given it where no
    // picture is wanted.
    EXPECT_EQ(OpaquePixels(skinner->emptySprite->pixels()), 0);
}

TEST_F(PetLooksTest, PartsArePaintedLazilyAtTheirSizes) {
    const auto& head = T(eAxolType::Purple_Gem).head;
    // Nothing may ask for pixels before this line. The size is known without painting; the first
    // call to pixels() paints, and painted() then turns true.
    EXPECT_FALSE(head->painted());
    EXPECT_EQ(head->size().x, PetLooks::headW);
    // More than a third of the sprite's box must be solid, with the limit cut to a whole number.
    EXPECT_GT(OpaquePixels(head->pixels()), PetLooks::headW * PetLooks::headH / 3);
    EXPECT_TRUE(head->painted());
    for (const auto& s :
         {T(eAxolType::Purple_Gem).tail, T(eAxolType::Purple_Gem).limbs, T(eAxolType::Purple_Gem).mainGills,
          T(eAxolType::Purple_Gem).egg, T(eAxolType::Purple_Gem).body})
        EXPECT_GT(OpaquePixels(s->pixels()), 50) << s->name;
    // Races look different: the same colour with other marks gives other pixels.
    EXPECT_NE(T(eAxolType::Red_Simple).body->pixels().pixels, T(eAxolType::Red_Draco).body->pixels().pixels);
}

TEST_F(PetLooksTest, PetBodiesAreDressedPerAgeAndType) {
    PetRig rig = PetLooks::BuildPet();
    Step();
    auto* ages = rig.root->transform()->Find("Model/Action/Ages");
    ASSERT_NE(ages, nullptr);
    // Puts one age on show and returns its controller. The statics are set first and all ages are
    // switched off, so the wanted one is truly switched on again. No frame runs before the
    // caller's checks, so the dressing has to be finished when this returns.
    auto show = [&](eAxolotlAge age, eAxolType type) -> game::PetSkinController* {
        game::AxolotlEvolution::SetAge(static_cast<int>(age));
        game::AxolotlEvolution::SetAxolotlIdentifier(static_cast<int>(type));
        for (auto* a : rig.ages) a->SetActive(false);
        rig.ages[static_cast<std::size_t>(age)]->SetActive(true);
        return rig.ages[static_cast<std::size_t>(age)]->GetComponent<game::PetSkinController>();
    };

    auto* adult = show(eAxolotlAge::ADULT, eAxolType::Blue_Royal);
    ASSERT_EQ(adult->body.size(), 7u);
    const char* parts[] = {"Head", "Tail", "Body", "Limb", "Limb", "Limb", "Limb"};
    // The order of the renderers matters: index 0 wears "Blue_Royal/Head", while indices 3 to 6
    // all wear "Blue_Royal/Limb".
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(adult->body[i]->sprite->name, std::string("Blue_Royal/") + parts[i]);
    ASSERT_EQ(adult->gills.size(), 2u);
    for (const auto& g : adult->gills) EXPECT_EQ(g->sprite->name, "Blue_Royal/Gills");
    EXPECT_EQ(adult->hat->sprite, skinner->emptySprite);
    // The scale sits on the parent of the ages, not on each age, so it has to be rewritten at each
    // switch: 1, 0.8, 0.65 and 0.5 from adult down to egg.
    EXPECT_FLOAT_EQ(ages->localScale().x, 1.f);

    auto* child = show(eAxolotlAge::CHILD, eAxolType::Pink_Clown);
    for (const auto& r : child->body) {
        // rfind from position 0 can match only at the very start, so a result of 0 means the name
        // has this prefix.
        EXPECT_EQ(r->sprite->name.rfind("Child/", 0), 0u) << r->sprite->name;
        // The child's sprite names carry no type, so its colour has to come from the material.
        EXPECT_EQ(r->sharedMaterial, T(eAxolType::Pink_Clown).colorMaterial);
    }
    for (const auto& g : child->gills) EXPECT_EQ(g->sharedMaterial, T(eAxolType::Pink_Clown).colorMaterial);
    EXPECT_FLOAT_EQ(ages->localScale().x, 0.8f);

    auto* baby = show(eAxolotlAge::BABY, eAxolType::Teal_Gem);
    EXPECT_EQ(baby->body[0]->sprite->name, "Baby/Body");
    EXPECT_EQ(baby->body[0]->sharedMaterial, T(eAxolType::Teal_Gem).colorMaterial);
    EXPECT_FLOAT_EQ(ages->localScale().x, 0.65f);

    auto* egg = show(eAxolotlAge::EGG, eAxolType::Green_Toon);
    // Eggs go by race alone: Green_Toon gives "Egg_Toon", with no trace of the green.
    EXPECT_EQ(egg->egg->sprite->name, "Egg_Toon");
    EXPECT_FLOAT_EQ(ages->localScale().x, 0.5f);
}

} // namespace
} // namespace content::pet

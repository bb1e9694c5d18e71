/*
 * Fills the skin catalogue and builds the pet's object tree. FillSkinner splits each type's name
 * into a colour and a race and derives the type's palette, materials and sprites from the two.
 * BuildPet makes one inactive body per age; Assemble hangs the renderers on the baby, child and
 * adult bodies from fixed layout tables and adds the sleeping lids. Renderers and sprites are
 * matched by their place in a list, so the order of the layout tables matters. The paint callbacks
 * capture by value, so a picture can be painted after the function that set it up has returned.
 */
#include "content/pet/PetLooks.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include "game/Skins/PetSkinController.h"

#include "content/anim/PetAnimator.h"
#include "content/art/AxolotlPreview.h"
#include "content/art/PetParts.h"
#include "content/pet/PetEyelids.h"

#include <string>

namespace content::pet {
namespace {

using art::PetLook;

// Looks up the part of the name before the first underscore and returns its index in eColorNames.
// A name without an underscore is compared whole, and an unknown colour falls back to 0.
int ColourOf(std::string_view typeName) {
    const auto cut = typeName.find('_');
    for (int c = 0; c < game::eColorCount; ++c)
        if (typeName.substr(0, cut) == game::eColorNames[static_cast<std::size_t>(c)]) return c;
    return 0;
}

// Looks up all that follows the first underscore. Without an underscore cut is npos, and cut + 1
// wraps round to 0, so the whole name is compared; no match gives race 0.
int RaceOf(std::string_view typeName) {
    const auto cut = typeName.find('_');
    for (int r = 0; r < game::eRacesCount; ++r)
        if (typeName.substr(cut + 1) == game::eRacesNames[static_cast<std::size_t>(r)]) return r;
    return 0;
}

engine::Color ToColor(art::ColorF c) { return {c.r, c.g, c.b, c.a}; }

// The default pivot is the middle of the picture. Tails and gills pass {0, 0.5} instead, the
// middle of the left edge, so that they turn and mirror about the end that joins the body.
std::shared_ptr<engine::Sprite> Part(const std::string& name, int w, int h,
                                     engine::PixelBuffer (*paint)(int, int, const PetLook&), PetLook look,
                                     engine::Vector2 pivot = {0.5f, 0.5f}) {
    return engine::Sprite::Create(
        name, w, h, [=] { return paint(w, h, look); }, 100.f, pivot);
}

// The egg colours: a pale shell and a deeper yolk for each race.
art::ColorF EggShell(int race) {
    static constexpr std::array<std::uint32_t, 15> shells{0xFFE3EC, 0xFFE0C2, 0xD9ECFF, 0xF8E6D2, 0xFFF0C4,
                                                          0xEBDDFF, 0xD6F5EE, 0xD3ECFA, 0xE1F5D3, 0xFFF6C9,
                                                          0xFFE1F4, 0xE6FFD1, 0xD8DDF5, 0xFFF1C2, 0xF1E9DD};
    // The index is not checked here: RaceEgg brings it into range first. A new race also needs its
    // own entry in the table.
    return art::ColorF::Hex(shells[static_cast<std::size_t>(race)], 0.95f);
}

// One part's place: its position relative to the age's body, and its sorting order, where a higher
// number is drawn in front.
struct Slot {
    const char* name;
    engine::Vector3 at;
    int order;
    bool flip;
    float degrees = 0.f; // turn about the part's pivot
};

// Makes a child object with a renderer but sets no sprite; the caller or the skin controller's
// sprite lists supply that.
engine::SpriteRenderer* AddRenderer(engine::GameObject* bodyObject, const Slot& s) {
    auto* go = engine::GameObject::Create(s.name, bodyObject->transform());
    go->transform()->SetLocalPosition(s.at);
    if (s.degrees != 0.f) go->transform()->SetLocalEulerAngles({0.f, 0.f, s.degrees});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sortingOrder = s.order;
    // The flip mirrors the picture within the turned object, so a left limb needs the opposite
    // angle of its right twin: 50 with the flip against -50 without it.
    r->flipX = s.flip;
    return r;
}

// Where the parts go, in the proportions of the splash's axolotl: the gills rooted under the
// sides of the head (a flip mirrors a part about its pivot, so the left ones grow outwards), the
// front limbs over the body's sides, the back limbs and the tail tucked behind it.
struct Assembly {
    Slot body[7]; // young bodies use the first four: body, tail, left limb, right limb
    // Assemble reads only this many slots, so the unused ones, whose names are null, never become
    // objects.
    int bodyParts;
    Slot gills[2];
    Slot hat;
};

// From back to front: tail 0, back limbs 1, body 2, front limbs 3, gills 4, head 5, hat 6. The
// gills thus cover the body but tuck in under the head.
const Assembly kAdult{{{"Head", {0.f, 0.72f, 0.f}, 5, false},
                       {"Tail", {0.1f, -0.6f, 0.f}, 0, false, -24.f},
                       {"Body", {0.f, -0.45f, 0.f}, 2, false},
                       {"Limb FL", {-0.74f, -0.42f, 0.f}, 3, true, 50.f},
                       {"Limb FR", {0.74f, -0.42f, 0.f}, 3, false, -50.f},
                       {"Limb BL", {-0.6f, -0.98f, 0.f}, 1, true, 38.f},
                       {"Limb BR", {0.6f, -0.98f, 0.f}, 1, false, -38.f}},
                      7,
                      {{"Gills R", {0.8f, 0.76f, 0.f}, 4, false}, {"Gills L", {-0.8f, 0.76f, 0.f}, 4, true}},
                      {"Hat", {0.f, 1.45f, 0.f}, 6, false}};
// Head and trunk are a single picture on the young bodies, so the gills drop to order 1 to stay
// behind it.
const Assembly kBaby{{{"Body", {0.f, 0.f, 0.f}, 2, false},
                      {"Tail", {0.2f, -0.42f, 0.f}, 0, false, -24.f},
                      {"Limb L", {-0.44f, -0.5f, 0.f}, 3, true, 50.f},
                      {"Limb R", {0.44f, -0.5f, 0.f}, 3, false, -50.f}},
                     4,
                     {{"Gills R", {0.5f, 0.2f, 0.f}, 1, false}, {"Gills L", {-0.5f, 0.2f, 0.f}, 1, true}},
                     {"Hat", {0.f, 0.8f, 0.f}, 6, false}};
// The same parts in the same order as the baby's, set further apart for the larger body.
const Assembly kChild{{{"Body", {0.f, 0.f, 0.f}, 2, false},
                       {"Tail", {0.25f, -0.52f, 0.f}, 0, false, -24.f},
                       {"Limb L", {-0.52f, -0.6f, 0.f}, 3, true, 50.f},
                       {"Limb R", {0.52f, -0.6f, 0.f}, 3, false, -50.f}},
                      4,
                      {{"Gills R", {0.58f, 0.25f, 0.f}, 1, false}, {"Gills L", {-0.58f, 0.25f, 0.f}, 1, true}},
                      {"Hat", {0.f, 0.95f, 0.f}, 6, false}};

// Where the eyes are on each age's face: their middle, the distance between them and their size.
struct Eyes {
    // Relative to the age's body, in world units. The spacing runs from the centre of one eye to
    // the centre of the other.
    engine::Vector3 at;
    float spacing, radius;
};
// The adult's eyes sit a little below the middle of its head, which is at 0.72.
constexpr Eyes kAdultEyes{{0.f, 0.63f, 0.f}, 0.92f, 0.155f};
constexpr Eyes kBabyEyes{{0.f, 0.07f, 0.f}, 0.45f, 0.13f};
constexpr Eyes kChildEyes{{0.f, 0.09f, 0.f}, 0.56f, 0.145f};

// Fills the skin controller's lists in slot order, then adds the lids and the component that
// switches them. The animator must exist already, as the lids follow its flag.
void Assemble(engine::GameObject* bodyObject, game::PetSkinController& skin, const Assembly& a, const Eyes& eyes,
              engine::Animator* animator) {
    for (int i = 0; i < a.bodyParts; ++i) skin.body.push_back(AddRenderer(bodyObject, a.body[i]));
    for (const Slot& g : a.gills) skin.gills.push_back(AddRenderer(bodyObject, g));
    skin.hat = AddRenderer(bodyObject, a.hat);
    // Lids over the eyes, on top of the face (under the hat), shown while the pet sleeps.
    const int w = static_cast<int>((eyes.spacing + eyes.radius * 3.f) * 100.f),
              h = static_cast<int>(eyes.radius * 3.f * 100.f);
    // From here on sizes are in pixels, 100 a world unit. The adult's lids are 0.92 + 3 * 0.155 =
    // 1.385 units wide, cut to 138 pixels, and 46 high, which leaves about half a radius free
    // around each eye.
    const float spacing = eyes.spacing * 100.f, radius = eyes.radius * 100.f;
    auto* lids = AddRenderer(bodyObject, {"Lids", eyes.at, 6, false});
    lids->sprite = engine::Sprite::Create(std::string(bodyObject->name) + "/Lids", w, h,
                                          [=] { return art::PaintClosedEyes(w, h, spacing, radius); });
    // Hidden from the start, so the eyes are open until PetEyelids has run for the first time.
    lids->SetEnabled(false);
    auto* eyelids = bodyObject->AddComponent<PetEyelids>();
    eyelids->animator = animator;
    eyelids->lids = lids;
}

// Shared young shapes, painted pale; the type's colour material tints them.
struct YoungSprites {
    // One limb and one gill picture serve both sides; the slots' flips and angles make them left
    // and right.
    std::shared_ptr<engine::Sprite> body, tail, limb, gills;
};

// The scale applies to the body alone: at 0.8 it is 160 by 144 pixels. Tail, limbs and gills come
// out the same size for both young ages.
YoungSprites Young(const std::string& age, float chubbiness, float scale) {
    const PetLook pale = PetLook::Pale();
    const int bw = static_cast<int>(PetLooks::youngW * scale), bh = static_cast<int>(PetLooks::youngH * scale);
    YoungSprites y;
    y.body = engine::Sprite::Create(age + "/Body", bw, bh, [=] { return art::PaintYoungBody(bw, bh, chubbiness); });
    y.tail = Part(age + "/Tail", PetLooks::tailW / 2, PetLooks::tailH / 2, art::PaintPetTail, pale, {0.f, 0.5f});
    y.limb = Part(age + "/Limb", PetLooks::limbW / 2, PetLooks::limbH / 2, art::PaintPetLimb, pale);
    // Multiplying before dividing matters in whole numbers: 110 * 2 / 3 is 73, while 2 / 3 on its
    // own would be 0.
    y.gills =
        Part(age + "/Gills", PetLooks::gillW * 2 / 3, PetLooks::gillH * 2 / 3, art::PaintPetGills, pale, {0.f, 0.5f});
    return y;
}

} // namespace

// An index out of range is treated as race 0, which keeps the shell table and the name lookup
// within bounds. The yolk is the shell's colour darkened.
std::shared_ptr<engine::Sprite> PetLooks::RaceEgg(int race) {
    if (race < 0 || race >= game::eRacesCount) race = 0;
    const art::ColorF shell = EggShell(race);
    const art::ColorF yolk = shell.Darken(0.35f);
    return engine::Sprite::Create("Egg_" + game::EnumName(static_cast<game::eRaces>(race)), eggW, eggH,
                                  [=] { return art::PaintEgg(eggW, eggH, shell, yolk, race); });
}

// Can be run again on the same skinner: the lists are emptied first, and the eggs and the empty
// sprite are overwritten. The type list and the three pair lists grow together, so index i means
// the same type in all four.
void PetLooks::FillSkinner(game::Skinner& skinner) {
    skinner.axolotls.clear();
    skinner.babyPairs.clear();
    skinner.childPairs.clear();
    skinner.adultPairs.clear();
    auto plain = std::make_shared<engine::Material>("Sprites-Default");
    std::array<std::shared_ptr<engine::Sprite>, game::eRacesCount> raceEggs;
    for (int r = 0; r < game::eRacesCount; ++r) raceEggs[static_cast<std::size_t>(r)] = RaceEgg(r);
    for (int i = 0; i < game::eAxolTypeCount; ++i) {
        const std::string name{game::eAxolTypeNames[static_cast<std::size_t>(i)]};
        const int colour = ColourOf(name), race = RaceOf(name);
        const PetLook look = PetLook::For(colour, race);
        game::AxolotlType t;
        t.iD = i;
        t.identifier = static_cast<game::eAxolType>(i);
        t.mainColor = static_cast<game::eColor>(colour);
        t.mainType = static_cast<game::eRaces>(race);
        t.colorMaterial = std::make_shared<engine::Material>("Colour_" + name);
        // The young bodies are painted pale and get their colour from this material; the baby and
        // child pairs share the one object, so a change to it shows in both.
        t.colorMaterial->color = ToColor(look.body);
        t.bodyColor = ToColor(look.body);
        t.egg = raceEggs[static_cast<std::size_t>(race)];
        const art::AxolotlColours faceColours{look.body, look.belly, look.gills, look.eye, look.cheek, look.outline};
        t.emoji = engine::Sprite::Create("Emoji_" + name, emojiSize, emojiSize,
                                         [=] { return art::PaintAxolotlPreview(emojiSize, faceColours); });
        t.emojiBack = t.emoji;
        t.head = Part(name + "/Head", headW, headH, art::PaintPetHead, look);
        t.body = Part(name + "/Body", bodyW, bodyH, art::PaintPetBody, look);
        t.tail = Part(name + "/Tail", tailW, tailH, art::PaintPetTail, look, {0.f, 0.5f});
        t.limbs = Part(name + "/Limb", limbW, limbH, art::PaintPetLimb, look);
        t.mainGills = Part(name + "/Gills", gillW, gillH, art::PaintPetGills, look, {0.f, 0.5f});
        skinner.babyPairs.push_back({t.colorMaterial, {}, {}});
        skinner.childPairs.push_back({t.colorMaterial, {}, {}});
        // Adult parts are painted in the type's own colours already, so they take the plain
        // material; a tint would colour them twice.
        skinner.adultPairs.push_back({{game::AxolMaterialPair{plain, {}, {}}}});
        // Moved last, because the pair lists above still read the type's material.
        skinner.axolotls.push_back(std::move(t));
    }
    // The gacha's eggs: one per body colour, shuffled by the gacha itself.
    for (int c = 0; c < game::Skinner::eggCount; ++c) {
        // Race 0 is used for all of these eggs, so they differ by colour only.
        const art::ColorF shell = PetLook::For(c, 0).body.Lighten(0.5f);
        const art::ColorF yolk = PetLook::For(c, 0).gills;
        skinner.eggs[static_cast<std::size_t>(c)] =
            engine::Sprite::Create("GachaEgg_" + game::EnumName(static_cast<game::eColor>(c)), eggW, eggH,
                                   [=] { return art::PaintEgg(eggW, eggH, shell, yolk, 0); });
    }
    skinner.emptySprite = engine::Sprite::Create("Empty", 1, 1, [] { return engine::PixelBuffer(1, 1); });
}

// Nests root, model, action, ages and then the bodies. The animator goes on the root before the
// bodies are made, since Assemble passes it on to the lids.
PetRig PetLooks::BuildPet(engine::Transform* parent) {
    PetRig rig;
    rig.root = engine::GameObject::Create("Axolotl", parent);
    // The name comes from PetAnimator, so that the object and the path used there stay the same.
    auto* model = engine::GameObject::Create(std::string(anim::PetAnimator::moodPath), rig.root->transform());
    auto* action = engine::GameObject::Create("Action", model->transform());
    auto* ages = engine::GameObject::Create("Ages", action->transform());
    rig.root->AddComponent<engine::BoxCollider2D>(engine::Vector2{2.4f, 2.2f});
    rig.animator = rig.root->AddComponent<engine::Animator>(anim::PetAnimator::Create());
    rig.sprites = rig.root->AddComponent<game::SpriteController>();
    rig.sprites->petAnim = rig.animator;

    auto plain = std::make_shared<engine::Material>("Sprites-Default");
    // In the order of eAxolotlAge, as the age's number picks the name.
    const char* names[] = {"Egg", "Baby", "Child", "Adult", "Free"};
    const YoungSprites baby = Young("Baby", 1.f, 0.8f), child = Young("Child", 0.5f, 1.f);
    for (int a = 0; a < game::eAxolotlAgeCount; ++a) {
        auto* bodyObject = engine::GameObject::Create(names[a], ages->transform());
        // Switched off before its components go on, so no half-built body is ever active.
        bodyObject->SetActive(false);
        rig.ages[static_cast<std::size_t>(a)] = bodyObject;
        auto* skin = bodyObject->AddComponent<game::PetSkinController>();
        skin->defaultMaterial = plain;
        const auto age = static_cast<game::eAxolotlAge>(a);
        if (age == game::eAxolotlAge::EGG) {
            // The egg has only a shell and a hat; it skips Assemble and so gets no lids.
            skin->egg = AddRenderer(bodyObject, {"Egg", {0.f, 0.f, 0.f}, 2, false});
            skin->hat = AddRenderer(bodyObject, {"Hat", {0.f, 1.f, 0.f}, 6, false});
            continue;
        }
        if (age == game::eAxolotlAge::ADULT) {
            // No part sprites are set for the adult, because they differ from type to type and are
            // held in the catalogue.
            Assemble(bodyObject, *skin, kAdult, kAdultEyes, rig.animator);
            continue;
        }
        // This age keeps an empty body with a skin controller, so that rig.ages has an object at
        // every index.
        if (age == game::eAxolotlAge::FREE) continue;
        const bool isBaby = age == game::eAxolotlAge::BABY;
        const YoungSprites& y = isBaby ? baby : child;
        Assemble(bodyObject, *skin, isBaby ? kBaby : kChild, isBaby ? kBabyEyes : kChildEyes, rig.animator);
        auto& bodySprites = age == game::eAxolotlAge::BABY ? skin->babyBody : skin->childBody;
        auto& gillSprites = age == game::eAxolotlAge::BABY ? skin->babyGills : skin->childGills;
        // Index for index the slots of kBaby and kChild: body, tail, left limb, right limb.
        // Reordering one side means reordering the other. The lists hold shared pointers, so the
        // sprites outlive the local sets.
        bodySprites = {y.body, y.tail, y.limb, y.limb};
        gillSprites = {y.gills, y.gills};
    }
    return rig;
}

} // namespace content::pet

// Trigger contacts while a scene changes around them: the messages, their order and their step
// must not depend on which colliders moved, how, or what else happened in the step.
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/World.h"

#include "support/HeadlessFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> heard;

// Every message, stays too, as "self.kind.other".
struct Listener : MonoBehaviour {
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
    void Note(const char* kind, Collider2D* other) {
        heard.push_back(gameObject()->name + "." + kind + "." + other->gameObject()->name);
    }
    std::function<void(Collider2D*)> onEnter;
};

using Pair = std::pair<Collider2D*, Collider2D*>;

bool Touch(Collider2D* a, Collider2D* b) {
    if (!a->participates() || !b->participates()) return false;
    if (!a->isTrigger && !b->isTrigger) return false;
    Rigidbody2D* ra = a->attachedRigidbody();
    Rigidbody2D* rb = b->attachedRigidbody();
    if (!ra && !rb) return false;
    if (ra && ra == rb) return false;
    return a->worldShape().Overlaps(b->worldShape());
}

// What testing every pair in creation order sends this step, given the last step's contacts
// (which it updates). Only objects with a Listener, active and on their own body, are heard.
std::vector<std::string> PairByPair(std::vector<Pair>& touching) {
    std::vector<std::string> out;
    auto say = [&](Collider2D* self, const char* kind, Collider2D* other) {
        if (self->gameObject()->activeInHierarchy())
            out.push_back(self->gameObject()->name + "." + kind + "." + other->gameObject()->name);
    };
    const auto& all = Physics2D::colliders();
    std::vector<Pair> now;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (Touch(all[i], all[j])) now.emplace_back(all[i], all[j]);
    for (auto [a, b] : touching) {
        if (std::find(now.begin(), now.end(), Pair(a, b)) != now.end()) continue;
        say(a, "exit", b);
        say(b, "exit", a);
    }
    for (auto [a, b] : now) {
        const bool was = std::find(touching.begin(), touching.end(), Pair(a, b)) != touching.end();
        say(a, was ? "stay" : "enter", b);
        say(b, was ? "stay" : "enter", a);
    }
    touching = now;
    return out;
}

class TriggerChangesTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        heard.clear();
    }
    // A listening object with a collider; a body makes it kinematic.
    template <typename C, typename... Args>
    C* Make(const std::string& name, Vector3 at, bool trigger, bool body, Args&&... args) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        if (body) go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        auto* c = go->AddComponent<C>(std::forward<Args>(args)...);
        c->isTrigger = trigger;
        go->AddComponent<Listener>();
        return c;
    }
    std::vector<std::string> StepOnce() {
        heard.clear();
        Physics2D::Simulate();
        return heard;
    }
};

using Heard = std::vector<std::string>;

TEST_F(TriggerChangesTest, MessagesMatchThePairByPairTestWhateverChanges) {
    Random::InitState(5);
    std::vector<Collider2D*> all;
    std::vector<GameObject*> holders;
    for (int h = 0; h < 6; ++h) {
        // Bodies on parents whose children carry the colliders.
        auto* holder = GameObject::Create("h" + std::to_string(h));
        holder->transform()->SetPosition({Random::Range(-5.f, 5.f), Random::Range(-5.f, 5.f), 0.f});
        holder->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        holders.push_back(holder);
    }
    for (int i = 0; i < 150; ++i) {
        const std::string name = "c" + std::to_string(i);
        const Vector3 at{Random::Range(-6.f, 6.f), Random::Range(-6.f, 6.f), 0.f};
        const bool trigger = i % 2 == 0, body = i % 3 == 0;
        Collider2D* c = nullptr;
        switch (i % 4) {
        case 0: c = Make<CircleCollider2D>(name, at, trigger, body, Random::Range(0.2f, 0.9f)); break;
        case 1: c = Make<BoxCollider2D>(name, at, trigger, body, Vector2{Random::Range(0.2f, 2.f), 0.5f}); break;
        case 2: c = Make<CapsuleCollider2D>(name, at, trigger, body); break;
        default: c = Make<BoxCollider2D>(name, at, trigger, body, Vector2{0.1f, 4.f}); break;
        }
        if (i % 10 == 7) c->transform()->SetParent(holders[static_cast<std::size_t>(i) % holders.size()]->transform());
        all.push_back(c);
    }
    auto pick = [&] { return all[static_cast<std::size_t>(Random::Range(0, static_cast<int>(all.size())))]; };
    // One kind of change a step, each over a few colliders; some steps change nothing.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] {
            for (int k = 0; k < 6; ++k) {
                Transform* t = pick()->transform();
                t->SetPosition(t->position() + Vector3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0.f});
            }
        },
        [&] {
            Transform* t = holders[static_cast<std::size_t>(Random::Range(0, 6))]->transform();
            t->SetPosition(t->position() + Vector3{Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f), 0.f});
        },
        [&] {
            for (int k = 0; k < 4; ++k) pick()->transform()->Rotate({0.f, 0.f, Random::Range(5.f, 80.f)});
        },
        [&] {
            holders[static_cast<std::size_t>(Random::Range(0, 6))]->transform()->SetLocalScale({1.5f, 0.5f, 1.f});
        },
        [&] {
            for (int k = 0; k < 4; ++k) pick()->isTrigger ^= true;
        },
        [&] {
            for (int k = 0; k < 4; ++k) {
                Collider2D* c = pick();
                c->SetEnabled(!c->enabled());
            }
        },
        [&] {
            for (int k = 0; k < 3; ++k) {
                GameObject* go = pick()->gameObject();
                go->SetActive(!go->activeSelf());
            }
        },
        [&] {
            for (auto* c : all)
                if (auto* circle = dynamic_cast<CircleCollider2D*>(c); circle && Random::Range(0, 8) == 0)
                    circle->radius *= 1.5f;
        },
        [&] {
            for (int k = 0; k < 3; ++k)
                if (auto* rb = pick()->attachedRigidbody()) rb->MovePosition(rb->position() + Vector2{0.5f, -0.5f});
        },
        [&] {
            Collider2D* c = pick();
            c->transform()->SetParent(holders[0]->transform());
        },
        [&] {
            for (auto* c : all) // everything somewhere else at once
                c->transform()->SetPosition({Random::Range(-6.f, 6.f), Random::Range(-6.f, 6.f), 0.f});
        },
    };
    std::vector<Pair> touching;
    std::size_t enters = 0, stays = 0, exits = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        const Heard got = StepOnce();
        const Heard expected = PairByPair(touching);
        ASSERT_EQ(got, expected);
        for (const auto& m : got) {
            enters += m.find(".enter.") != std::string::npos;
            stays += m.find(".stay.") != std::string::npos;
            exits += m.find(".exit.") != std::string::npos;
        }
        changes[static_cast<std::size_t>(step) % changes.size()]();
    }
    // Enough of each kind went out for the comparison to mean something.
    EXPECT_GT(enters, 50u);
    EXPECT_GT(stays, 500u);
    EXPECT_GT(exits, 50u);
}

TEST_F(TriggerChangesTest, ATriggerMovedByItsParentStartsAndEndsContacts) {
    auto* holder = GameObject::Create("holder");
    holder->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* child = GameObject::Create("child", holder->transform());
    child->transform()->SetLocalPosition({3, 0, 0});
    child->AddComponent<CircleCollider2D>(0.5f)->isTrigger = true;
    child->AddComponent<Listener>();
    Make<BoxCollider2D>("wall", {6, 0, 0}, false, false);
    EXPECT_EQ(StepOnce(), Heard{});
    holder->transform()->SetPosition({2.6f, 0, 0}); // the child now reaches the wall
    EXPECT_EQ(StepOnce(), (Heard{"child.enter.wall", "wall.enter.child"}));
    EXPECT_EQ(StepOnce(), (Heard{"child.stay.wall", "wall.stay.child"}));
    holder->transform()->SetLocalScale({0.5f, 0.5f, 1.f}); // pulls the child in to 1.3
    EXPECT_EQ(StepOnce(), (Heard{"child.exit.wall", "wall.exit.child"}));
    // Turned half round and moved on, the holder brings the child back to the wall from the right.
    holder->transform()->SetLocalScale({1.f, 1.f, 1.f});
    holder->transform()->SetLocalEulerAngles({0, 0, 180});
    holder->transform()->SetPosition({9, 0, 0});
    EXPECT_EQ(StepOnce(), (Heard{"child.enter.wall", "wall.enter.child"}));
}

TEST_F(TriggerChangesTest, ExactlyTouchingEdgesTouchWhileOthersMove) {
    // Edge to edge: [-0.5, 0.5] and [0.5, 1.5].
    auto* trigger = Make<BoxCollider2D>("trigger", {0, 0, 0}, true, true);
    Make<BoxCollider2D>("wall", {1, 0, 0}, false, false);
    auto* far = Make<CircleCollider2D>("far", {20, 0, 0}, true, true, 0.5f);
    EXPECT_EQ(StepOnce(), (Heard{"trigger.enter.wall", "wall.enter.trigger"}));
    far->transform()->SetPosition({21, 0, 0});
    EXPECT_EQ(StepOnce(), (Heard{"trigger.stay.wall", "wall.stay.trigger"}));
    trigger->transform()->SetPosition({-0.001f, 0, 0});
    EXPECT_EQ(StepOnce(), (Heard{"trigger.exit.wall", "wall.exit.trigger"}));
    trigger->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(StepOnce(), (Heard{"trigger.enter.wall", "wall.enter.trigger"}));
}

TEST_F(TriggerChangesTest, ATriggerOverManyHearsThemInCreationOrder) {
    std::vector<Collider2D*> crowd;
    for (int i = 0; i < 2; ++i)
        crowd.push_back(Make<BoxCollider2D>("b" + std::to_string(i), {static_cast<float>(i), 0, 0}, false, false));
    auto* trigger = Make<BoxCollider2D>("t", {1.5f, 0, 0}, true, true, Vector2{6.f, 1.f});
    for (int i = 2; i < 4; ++i)
        crowd.push_back(Make<BoxCollider2D>("b" + std::to_string(i), {static_cast<float>(i), 0, 0}, false, false));
    EXPECT_EQ(StepOnce(), (Heard{"b0.enter.t", "t.enter.b0", "b1.enter.t", "t.enter.b1", "t.enter.b2", "b2.enter.t",
                                 "t.enter.b3", "b3.enter.t"}));
    // One leaves, one changes layer (contacts do not look at layers), the rest stay put.
    crowd[1]->transform()->SetPosition({1, 5, 0});
    crowd[2]->gameObject()->layer = 2;
    EXPECT_EQ(StepOnce(), (Heard{"b1.exit.t", "t.exit.b1", "b0.stay.t", "t.stay.b0", "t.stay.b2", "b2.stay.t",
                                 "t.stay.b3", "b3.stay.t"}));
    trigger->SetEnabled(false);
    EXPECT_EQ(StepOnce(), (Heard{"b0.exit.t", "t.exit.b0", "t.exit.b2", "b2.exit.t", "t.exit.b3", "b3.exit.t"}));
}

// A handler that takes another collider away: its messages still to come this step are dropped,
// and the pet told of the end of the contact at once (at the end of the frame when deferred).
// The pet is made first or last, so that b comes second or first in its pair.
TEST_F(TriggerChangesTest, DestroyingAColliderFromOnTriggerEnter) {
    struct Case {
        const char* name;
        bool immediate;
        bool petFirst;
        Heard inTheStep;
        Heard atTheEndOfTheFrame;
    };
    const Case cases[] = {
        {"now", true, true, {"pet.enter.a", "pet.exit.b", "a.enter.pet"}, {}},
        {"now, pet last", true, false, {"a.enter.pet", "pet.enter.a", "pet.exit.b"}, {}},
        // Deferred: b's object hears nothing more, but the others still hear of it this step.
        {"deferred", false, true, {"pet.enter.a", "a.enter.pet", "pet.enter.b"}, {"pet.exit.b"}},
        {"deferred, pet last", false, false, {"a.enter.pet", "pet.enter.a", "pet.enter.b"}, {"pet.exit.b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        auto makePet = [&] { return Make<CircleCollider2D>("pet", {0, 0, 0}, true, true, 1.f); };
        CircleCollider2D* pet = c.petFirst ? makePet() : nullptr;
        Make<BoxCollider2D>("a", {0.5f, 0, 0}, false, false);
        auto* b = Make<BoxCollider2D>("b", {-0.5f, 0, 0}, false, false);
        if (!pet) pet = makePet();
        pet->GetComponent<Listener>()->onEnter = [&, immediate = c.immediate](Collider2D* other) {
            if (other->gameObject()->name != "a") return;
            if (immediate)
                World::DestroyImmediate(b->gameObject());
            else
                Destroy(b->gameObject());
        };
        Step(2); // a frame with a fixed step in it
        const std::size_t first = std::min(heard.size(), c.inTheStep.size());
        EXPECT_EQ(Heard(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(first)), c.inTheStep);
        heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(first));
        // What is left of the frames: the exit at the end of the frame, then stays with a only.
        const std::size_t then = std::min(heard.size(), c.atTheEndOfTheFrame.size());
        EXPECT_EQ(Heard(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(then)), c.atTheEndOfTheFrame);
        for (std::size_t i = then; i < heard.size(); ++i)
            EXPECT_TRUE(heard[i] == "pet.stay.a" || heard[i] == "a.stay.pet") << heard[i];
        EXPECT_EQ(Physics2D::colliders().size(), 2u);
        World::DestroyImmediate(pet->gameObject());
        World::DestroyImmediate(GameObject::Find("a"));
    }
}

} // namespace

// The trigger pass finds exactly the contacts, in exactly the order, that testing every pair
// finds: a crowd of bodies and triggers of every shape, moved over several steps.
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Filled by the recorders while Physics2D::Simulate runs; the test clears it before each step so
// that it holds one step's messages.
std::vector<std::string> entered;

// Each collider's object carries one, so a contact shows up twice, once from each side.
struct EnterRecorder : MonoBehaviour {
    void OnTriggerEnter2D(Collider2D* other) override {
        entered.push_back(gameObject()->name + ">" + other->gameObject()->name);
    }
};

class BroadPhaseTest : public test::HeadlessTest {};

// What the pair-by-pair pass reports as new contacts this step, in its order.
std::vector<std::string> ExpectedEnters(const std::vector<Collider2D*>& all,
                                        std::vector<std::pair<Collider2D*, Collider2D*>>& touching) {
    std::vector<std::string> out;
    std::vector<std::pair<Collider2D*, Collider2D*>> now;
    // With the list in creation order, i < j visits each pair once, the earlier collider first;
    // this fixes the order in which messages are expected.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Collider2D* a = all[i];
            Collider2D* b = all[j];
            // A contact needs at least one trigger and at least one body, and two colliders on the
            // same body never count.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!a->attachedRigidbody() && !b->attachedRigidbody()) continue;
            if (a->attachedRigidbody() && a->attachedRigidbody() == b->attachedRigidbody()) continue;
            if (!a->worldShape().Overlaps(b->worldShape())) continue;
            // Recorded before the check for an old contact: a lasting one must be carried over, or
            // the next step would report it as new.
            now.emplace_back(a, b);
            if (std::find(touching.begin(), touching.end(), std::pair(a, b)) != touching.end()) continue;
            out.push_back(a->gameObject()->name + ">" + b->gameObject()->name);
            out.push_back(b->gameObject()->name + ">" + a->gameObject()->name);
        }
    // Pairs that have parted are dropped here, so they count as new when they meet again.
    touching = now;
    return out;
}

TEST_F(BroadPhaseTest, ContactsMatchThePairByPairTestStepAfterStep) {
    Random::InitState(11);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 240; ++i) {
        auto* go = GameObject::Create("c" + std::to_string(i));
        go->transform()->SetPosition({Random::Range(-8.f, 8.f), Random::Range(-8.f, 8.f), 0.f});
        go->transform()->SetLocalEulerAngles({0.f, 0.f, Random::Range(0.f, 90.f)});
        // Body, shape and trigger follow i modulo 3, 4 and 2, so the triggers are the circles and
        // capsules and the boxes are solid; i = 6 gives a kinematic capsule trigger.
        if (i % 3 == 0) go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        Collider2D* c = nullptr;
        switch (i % 4) {
        case 0: c = go->AddComponent<CircleCollider2D>(Random::Range(0.1f, 0.8f)); break;
        case 1:
            c = go->AddComponent<BoxCollider2D>(Vector2{Random::Range(0.2f, 3.f), Random::Range(0.2f, 0.6f)});
            break;
        case 2: c = go->AddComponent<CapsuleCollider2D>(); break;
        default: c = go->AddComponent<BoxCollider2D>(Vector2{0.05f, 6.f}); break; // long thin boxes
        }
        c->isTrigger = i % 2 == 0;
        go->AddComponent<EnterRecorder>();
        all.push_back(c);
    }
    std::vector<std::pair<Collider2D*, Collider2D*>> touching;
    std::size_t total = 0;
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        entered.clear();
        Physics2D::Simulate();
        // The moves come after the comparison, so both passes judge the same positions.
        auto expected = ExpectedEnters(all, touching);
        EXPECT_EQ(entered, expected);
        total += expected.size();
        // Shifts 35 of the 240 colliders, some with a body and some without, so contacts both
        // begin and last across steps.
        for (int i = 0; i < 240; i += 7) {
            Transform* t = all[static_cast<std::size_t>(i)]->transform();
            t->SetPosition(t->position() + Vector3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0.f});
        }
    }
    EXPECT_GT(total, 100u); // the crowd is dense enough to mean something
}

} // namespace

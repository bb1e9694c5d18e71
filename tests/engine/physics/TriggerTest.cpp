/*
 * Drives trigger contacts between a kinematic circle and a box with no body of its own, and
 * compares the enter and exit messages that reach both objects, in order. The fixture builds the
 * pair out of touch; a test then moves, disables or destroys something and steps frames, while
 * Recorder components append what they hear to one shared list. Contacts are reported from fixed
 * steps, so a test has to step before it reads the list, and it clears the list between phases so
 * that a comparison covers one change.
 */
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by both recorders so that the order of messages across objects can be compared. It
// outlives a test, hence the clear in SetUp.
std::vector<std::string> heard;

struct Recorder : MonoBehaviour {
    void OnTriggerEnter2D(Collider2D* other) override {
        heard.push_back(gameObject()->name + ".enter." + other->gameObject()->name);
    }
    // Stays are counted rather than listed: two frames of 1/60 s last 0.033 s and may hold one or
    // two steps of 0.02 s, so their number is not fixed.
    void OnTriggerStay2D(Collider2D* other) override {
        ++stays;
        (void)other;
    }
    void OnTriggerExit2D(Collider2D* other) override {
        heard.push_back(gameObject()->name + ".exit." + other->gameObject()->name);
    }
    int stays = 0;
};

} // namespace

class TriggerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        heard.clear();
        // A kinematic pet with a trigger, and a bowl with a plain collider.
        pet = GameObject::Create("pet");
        // The only body of the pair; without it the overlap goes unreported, as
        // NeedsATriggerAndABody shows.
        pet->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        pet->AddComponent<CircleCollider2D>(0.5f)->isTrigger = true;
        petRec = pet->AddComponent<Recorder>();
        bowl = GameObject::Create("bowl");
        bowl->transform()->SetPosition({5, 0, 0});
        bowl->AddComponent<BoxCollider2D>();
        bowlRec = bowl->AddComponent<Recorder>();
    }
    // A fixed step is 0.02 s and a frame 1/60 s: two frames always hold at least one step.
    void FixedSteps() { Step(2); }
    void MovePet(Vector3 p) { pet->transform()->SetPosition(p); }

    GameObject* pet = nullptr;
    GameObject* bowl = nullptr;
    Recorder* petRec = nullptr;
    Recorder* bowlRec = nullptr;
};

TEST_F(TriggerTest, EnterStayExitAsTheObjectMovesInAndOut) {
    FixedSteps();
    EXPECT_TRUE(heard.empty());
    // With its radius of 0.5 the circle now spans x 4.3 to 5.3 and covers the bowl's centre at 5.
    MovePet({4.8f, 0, 0});
    FixedSteps();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.enter.bowl", "bowl.enter.pet"}));
    int before = petRec->stays;
    FixedSteps();
    EXPECT_GT(petRec->stays, before);
    EXPECT_EQ(petRec->stays, bowlRec->stays);
    heard.clear();
    MovePet({-1000, -1000, 0}); // parked far off
    FixedSteps();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.exit.bowl", "bowl.exit.pet"}));
    heard.clear();
    // Only 0.4 from the bowl's centre, so within the radius: a contact that has ended can begin
    // again.
    MovePet({5, 0.4f, 0});
    FixedSteps();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.enter.bowl", "bowl.enter.pet"}));
}

TEST_F(TriggerTest, NeedsATriggerAndABody) {
    Destroy(pet->GetComponent<Rigidbody2D>());
    // The body is gone before the pet reaches the bowl, so the overlap is met without one.
    Step();
    MovePet({5, 0, 0});
    FixedSteps();
    EXPECT_TRUE(heard.empty());
    // A body on a parent counts, and its object hears the contact too; but not without a trigger.
    auto* holder = GameObject::Create("holder");
    holder->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    holder->AddComponent<Recorder>();
    pet->transform()->SetParent(holder->transform());
    pet->GetComponent<CircleCollider2D>()->isTrigger = false;
    FixedSteps();
    EXPECT_TRUE(heard.empty());
    pet->GetComponent<CircleCollider2D>()->isTrigger = true;
    FixedSteps();
    // The collider's own object hears first, then the object of its body, then the other side,
    // which is told of the pet and not of the holder.
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.enter.bowl", "holder.enter.bowl", "bowl.enter.pet"}));
}

TEST_F(TriggerTest, CollidersOfOneBodyDoNotTouchEachOther) {
    auto* child = GameObject::Create("child", pet->transform());
    // A radius of 1 encloses the pet's trigger, but the child hangs under the pet and so shares
    // its body.
    child->AddComponent<CircleCollider2D>(1.f);
    child->AddComponent<Recorder>();
    FixedSteps();
    EXPECT_TRUE(heard.empty());
}

TEST_F(TriggerTest, DisablingEndsContactsAtTheNextStep) {
    MovePet({5, 0, 0});
    FixedSteps();
    heard.clear();
    bowl->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_TRUE(heard.empty());
    FixedSteps();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.exit.bowl", "bowl.exit.pet"}));
    heard.clear();
    bowl->GetComponent<BoxCollider2D>()->SetEnabled(true);
    FixedSteps();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.enter.bowl", "bowl.enter.pet"}));
    heard.clear();
    bowl->SetActive(false); // an inactive object hears nothing
    FixedSteps();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.exit.bowl"}));
}

TEST_F(TriggerTest, DestroyingEndsContactsWithAnExitToTheOtherSide) {
    MovePet({5, 0, 0});
    FixedSteps();
    heard.clear();
    Destroy(bowl);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.exit.bowl"}));
    heard.clear();
    // Further steps must not report the lost contact a second time.
    FixedSteps();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Physics2D::colliders().size() == 1u);
}

TEST_F(TriggerTest, MovePositionTakesEffectAtTheFixedStep) {
    auto* rb = pet->GetComponent<Rigidbody2D>();
    // The z of 3 shows that a move of the body changes x and y only.
    pet->transform()->SetPosition({0, 0, 3});
    rb->MovePosition({5, 0});
    EXPECT_EQ(rb->position(), Vector2(0, 0));
    FixedSteps();
    EXPECT_EQ(pet->transform()->position(), Vector3(5, 0, 3));
    EXPECT_EQ(heard, (std::vector<std::string>{"pet.enter.bowl", "bowl.enter.pet"}));
    EXPECT_TRUE(pet->GetComponent<CircleCollider2D>()->IsTouching(bowl->GetComponent<BoxCollider2D>()));
}

TEST_F(TriggerTest, TimeScaleZeroRunsNoSteps) {
    Time::SetTimeScale(0.f);
    MovePet({5, 0, 0});
    // The pet already overlaps the bowl, but with no fixed step nothing notices it until the scale
    // is back at 1.
    Step(10);
    EXPECT_TRUE(heard.empty());
    Time::SetTimeScale(1.f);
    FixedSteps();
    EXPECT_FALSE(heard.empty());
}

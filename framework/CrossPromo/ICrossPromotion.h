#pragma once
// What the start-up and the age gate ask of the cross-promotion service: show its full-screen ad
// under a parent (true when shown) and take the player's age group.
namespace engine {
class Transform;
}

namespace fw {

enum class AgeGroup { Kid, Adult };

class ICrossPromotion {
public:
    virtual ~ICrossPromotion() = default;
    virtual bool ShowFullscreen(engine::Transform* parent) = 0;
    virtual void UpdateAgeGroup(AgeGroup group) = 0;
};

} // namespace fw

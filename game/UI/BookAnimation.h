#pragma once
// The book opening and closing: it grows and fades in each time it is shown; Close plays the
// reverse and then runs what closes it for real, so the switchboard's state only changes once
// the book is out of sight.
#include "engine/anim/Tween.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>

namespace game {

class BookAnimation : public engine::MonoBehaviour {
public:
    static constexpr float kOpenSeconds = 0.22f;
    static constexpr float kCloseSeconds = 0.16f;
    static constexpr float kClosedScale = 0.9f;

    void Close(std::function<void()> then);
    bool closing() const { return closing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(float t);
    engine::Tween tween_;
    bool closing_ = false;
};

} // namespace game

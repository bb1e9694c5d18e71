#pragma once
// The registry of tool managers: when created it finds every active QuenToolManager in the loaded
// scenes, logs them, keeps them in the order found and calls Init on each; it then survives scene
// loads. There is no duplicate guard: a second registry initialises the managers again.
#include "engine/scene/MonoBehaviour.h"

#include "framework/Core/QuenToolManager.h"

#include <vector>

namespace fw {

class QuenManager : public engine::MonoBehaviour {
public:
    static inline engine::Handle<QuenManager> Instance;
    // Instance, else the first QuenManager in the loaded scenes (then kept).
    static QuenManager* instance();

    // The first manager found that is a T; null when none (or it has been destroyed).
    template <class T>
    T* GetManager() const {
        for (const auto& m : _managers)
            if (auto* t = dynamic_cast<T*>(m.Get())) return t;
        return nullptr;
    }
    const std::vector<engine::Handle<QuenToolManager>>& managers() const { return _managers; }

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<QuenToolManager>> _managers;
};

} // namespace fw

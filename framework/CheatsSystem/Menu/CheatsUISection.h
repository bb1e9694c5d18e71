#pragma once
// The base of every page of the cheat menu: its name in the page drop-down, the result line it
// reports to, and showing or hiding its object. A page created (first active) listens to the
// cheats manager's result notice, so a result reported there shows in the menu's result line.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <string>

namespace fw {

class CheatsUISection : public engine::MonoBehaviour {
public:
    using ResultHandler = std::function<void(const std::string&)>;

    // The page's name in the drop-down.
    std::string name;
    // Set by the controller: writes the result line.
    ResultHandler onResultChanged;

    virtual void Enable();
    virtual void Disable();
    void NotifyResult(const std::string& text);

protected:
    void Awake() override;
    void Start() override {}

private:
    engine::Subscription resultNotice_;
};

} // namespace fw

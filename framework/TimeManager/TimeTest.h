#pragma once
// The clock's demonstration component: a five-second timer that survives a restart (its date is
// kept under "TIME_MANAGER_TEST") and buttons that show facts of the day model. Its operations
// are bound to buttons.
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <string>

namespace fw {

class NTimeManager;

class TimeTest : public engine::MonoBehaviour {
public:
    // Puts a text on the feedback label; empty when no label is wired.
    std::function<void(const std::string&)> feedback;
    std::string prefKey = "TIME_MANAGER_TEST";
    // The clock to schedule on; empty: the first one in the loaded scenes.
    engine::Handle<NTimeManager> clock;

    void SetTimer();
    void OnTimeUp();
    void GetPeriodNameByBlock(int index);
    void GetTotalDays();
    void GetArrangedInfo();
    void GetCurrentBlock();
    void GetTotalBlockByPeriod() {}

protected:
    void Start() override;

private:
    NTimeManager* Clock();
    void Show(const std::string& text);
};

} // namespace fw

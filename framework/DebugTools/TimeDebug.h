#pragma once
// The time label of the QA tools: the framework clock with the testers' offset
// ("yyyy/MM/dd HH:mm:ss (+hh:mm:ss)"), and an hours field that sets the offset in whole hours.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace fw {

class TimeDebug : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Text> DateTimeUI;
    engine::Handle<engine::TextLabel> DateTime;
    engine::Handle<engine::InputField> OverwritenHours;
    engine::Handle<engine::Toggle> checkTimer;

    // The label's text for a clock time and an offset.
    static std::string Format(engine::DateTime now, engine::TimeSpan offset);
    // Sets the offset to the whole hours typed in OverwritenHours; anything else changes nothing.
    void OverwriteHours();
    void ShowTimer(bool show);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool listening_ = false;
};

} // namespace fw

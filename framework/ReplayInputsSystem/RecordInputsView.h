#pragma once
// The replay panel: record and stop, upload the macro with a name and a description, download
// a macro by its number and play it. Hidden parts follow whether a replay runs.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Button;
class InputField;
class TextLabel;
} // namespace engine

namespace fw {

struct MacroRecord;

class RecordInputsView : public engine::MonoBehaviour {
public:
    engine::Handle<engine::TextLabel> timer;
    engine::Handle<engine::Button> recButton;
    engine::Handle<engine::Button> stopRectButton;
    engine::Handle<engine::GameObject> saveReplay;
    engine::Handle<engine::GameObject> menuMacros;
    engine::Handle<engine::GameObject> recUI;
    engine::Handle<engine::GameObject> topMenu;
    engine::Handle<engine::InputField> userName;
    engine::Handle<engine::InputField> descriptionFile;
    engine::Handle<engine::InputField> macroId;
    engine::Handle<engine::Button> uploadMacroButton;
    engine::Handle<engine::Button> cancelMacroButton;
    engine::Handle<engine::Button> downloadMacroButton;
    bool isRecording = false;

    void HandleUI(bool reading);
    void StartRecording();
    void StopRecording();
    void ChangeButton();
    void SendAndUploadMacro();
    void DownloadMacro();
    void GetMacro(const MacroRecord& record);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Subscription reading_;
};

} // namespace fw

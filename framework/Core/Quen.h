#pragma once
// The framework's root object: holds the cheats manager, the framework clock and the popup
// controller, survives scene loads, starts the cheats manager, and has the save system write its
// document when the app is left (quit, focus lost, paused) while the store has unsaved changes.
// The first one created is registered; later ones stay where they are and do nothing.
#include "engine/scene/MonoBehaviour.h"

#include "framework/Core/QuenToolManager.h"

namespace fw {

class NTimeManager;
class PopupNavigationController;

class Quen : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameVersionResource = "GameVersion";

    bool initialized = false;
    engine::Handle<QuenToolManager> cheatsManager;
    engine::Handle<NTimeManager> timeManager;
    engine::Handle<PopupNavigationController> popUpManager;

    // The registered root object, else the first one in the loaded scenes (then kept); null
    // when there is none, and then every manager below reads as absent.
    static Quen* Instance();
    static QuenToolManager* CheatsManager();
    static NTimeManager* TimeManager();
    static PopupNavigationController* PopUp();
    static void SetPopUp(PopupNavigationController* controller);
    static bool Initialized();

    void InitManagers();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;

private:
    static inline engine::Handle<Quen> _instance;
    bool registered() const { return _instance.Get() == this; }
    void SaveIfDirty();
};

} // namespace fw

/*
 * Gives static access to the managers held by one root object and saves when the player leaves.
 * The accessors go through Instance, which searches the scenes while no object is held. The three
 * leave callbacks meet in SaveIfDirty, which writes only for the registered object and only when
 * the store is dirty.
 */
#include "framework/Core/Quen.h"

#include "engine/core/Log.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/Resources.h"

#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SaveManager/SaveController.h"
#include "framework/SaveManager/SaveManager.h"
#include "framework/TimeManager/NTimeManager.h"

namespace fw {

Quen* Quen::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<Quen>();
    return _instance.Get();
}

QuenToolManager* Quen::CheatsManager() {
    Quen* q = Instance();
    return q ? q->cheatsManager.Get() : nullptr;
}

NTimeManager* Quen::TimeManager() {
    Quen* q = Instance();
    return q ? q->timeManager.Get() : nullptr;
}

PopupNavigationController* Quen::PopUp() {
    Quen* q = Instance();
    return q ? q->popUpManager.Get() : nullptr;
}

void Quen::SetPopUp(PopupNavigationController* controller) {
    // With no root object the controller is not kept anywhere.
    if (Quen* q = Instance()) q->popUpManager = controller;
}

// Checks the held handle without searching, so asking never changes which object is registered.
bool Quen::Initialized() { return _instance && _instance->initialized; }

void Quen::InitManagers() {
    if (cheatsManager) cheatsManager->Init();
}

void Quen::Awake() {
    if (_instance) return;
    _instance = this;
    initialized = true;
    engine::DontDestroyOnLoad(gameObject());
}

void Quen::Start() {
    // Keeps a duplicate from initialising its own cheats manager.
    if (!registered()) return;
    if (auto version = engine::Resources::LoadText(kGameVersionResource)) engine::Log::Info(*version);
    if (cheatsManager) cheatsManager->Init();
}

void Quen::SaveIfDirty() {
    // Only the registered root object saves; a stray copy does nothing.
    if (!registered()) return;
    if (SaveController::dirty()) SaveManager::Serialize();
}

void Quen::OnApplicationQuit() { SaveIfDirty(); }

void Quen::OnApplicationFocus(bool focus) {
    if (!focus) SaveIfDirty();
}

void Quen::OnApplicationPause(bool pause) {
    // The flag has the opposite sense to focus: true means leaving.
    if (pause) SaveIfDirty();
}

} // namespace fw

/*
 * Exercises the typed handles at start: it subscribes to changes of Name, logs both values, writes
 * new ones and logs them again. The subscription lasts until the component is destroyed.
 */
#include "framework/SaveManager/Demo/TestSaveManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace fw {

void TestSaveManager::Start() {
    (void)SaveManager::GetPersistentVariable("User", "Days", 0);
    // The old subscription is dropped first so a repeated Start does not leave two. The new one is
    // made before the writes below, so the handler is already in place when Name is set.
    nameChanged_.Reset();
    if (VariableBase* body = Name.Body())
        nameChanged_ = body->ChangeVariableEvent.Subscribe([] { engine::Log::Info("Remaking File"); });
    Log();
    Date.SetValue(engine::DateTime::Now());
    Name.SetValue("John");
    Log();
}

void TestSaveManager::Log() {
    engine::Log::Info(Date.ToString());
    engine::Log::Info(Name.ToString());
}

void TestSaveManager::Update() {
    // A developer's shortcut: only with --debug-keys.
    if (engine::Application::debugKeys() && engine::Input::GetKeyDown(engine::KeyCode::Keypad0)) WriteZeroToTest();
}

void TestSaveManager::WriteZeroToTest() {
    if (VariableBase* v = SaveManager::GetPersistentVariableBase(test)) v->SetValue(0);
}

void TestSaveManager::OnDestroy() { nameChanged_.Reset(); }

} // namespace fw

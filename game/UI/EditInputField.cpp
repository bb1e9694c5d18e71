/*
 * Shows the stored pet name in a field that is read-only except between EditText and StopEditText,
 * which saves the text.
 */
#include "game/UI/EditInputField.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {

std::string EditInputField::StoredName() {
    return engine::PlayerPrefs::HasKey(PetNameKey) ? engine::PlayerPrefs::GetString(PetNameKey) : DefaultName;
}

void EditInputField::Start() {
    auto* field = petName.Get();
    if (!field) return;
    field->SetTextWithoutNotify(StoredName());
    field->readOnly = true;
    engine::Handle<EditInputField> self(this);
    field->onEndEdit.AddListener([self](const std::string&) {
        if (auto* e = self.Get()) e->StopEditText();
    });
}

void EditInputField::EditText() {
    auto* field = petName.Get();
    if (!field) return;
    field->readOnly = false;
    field->ActivateInputField();
}

void EditInputField::StopEditText() {
    auto* field = petName.Get();
    // readOnly doubles as the editing flag: an end-edit event without EditText stores nothing, so
    // the default name is not written as a chosen one.
    if (!field || field->readOnly) return;
    engine::PlayerPrefs::SetString(PetNameKey, field->text());
    field->readOnly = true;
}

} // namespace game

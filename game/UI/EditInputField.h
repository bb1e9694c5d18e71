#pragma once
// The pet's name: shown from "PET_NAME_" (a default name until the player gives one), editable
// after the edit button, stored when the editing ends.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/InputField.h"

#include <string>

namespace game {

class EditInputField : public engine::MonoBehaviour {
public:
    static inline const std::string PetNameKey = "PET_NAME_";
    static inline const std::string DefaultName = "Ruruvirad";

    engine::Handle<engine::InputField> petName;

    static std::string StoredName();
    void EditText();
    void StopEditText();

protected:
    void Start() override;
};

} // namespace game

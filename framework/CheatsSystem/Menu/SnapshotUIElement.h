#pragma once
// One row of the snapshot page: the snapshot's name, kind, author, date, branch and server
// number; ticked to select it, opened to show its details and rename it. The page works on the
// ticked rows; LastPressed is the row the single-row actions use.
#include "engine/core/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/SnapShot.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace fw {

class SnapshotUIElement : public engine::MonoBehaviour {
public:
    static constexpr float kClosedHeight = 58.f;
    static constexpr float kOpenHeight = 240.f;
    static inline const engine::Color kRestoredColor{1.f, 0.92156863f, 0.015686275f, 1.f};

    // The kind's label and colour.
    static const char* KindLabel(TypeSH kind);
    static engine::Color KindColor(TypeSH kind);

    engine::Handle<engine::Button> head; // the row's own button
    engine::Handle<engine::Text> title, branch, idInServer, auhor, date, description, version, os, type;
    engine::Handle<engine::Image> InServer;
    engine::Handle<engine::Toggle> selected, important;
    engine::Handle<engine::InputField> titleEditor, descriptionEditor;
    engine::Handle<engine::Button> Edit, Save, Cancel;
    engine::Handle<engine::GameObject> Panel;
    // Builds Panel with its labels, editors and buttons under the row the first time it opens:
    // a list of hundreds of rows then makes only their heads.
    engine::Template details;

    SnapShot snapShot;

    static inline engine::Handle<SnapshotUIElement> LastPressed;

    void Initialize(const SnapShot& snapshot, int position);
    void OnImportantChanged(bool value);
    void OnClickOption();
    void OnSnapshotSelected(bool value);
    void OnEdit();
    void OnCancel();
    void OnSave();

protected:
    void Awake() override;

private:
    void EnsureDetails();
    void FillDetails();
    void Open();
    void Close();
    void ShowPanel(bool shown);
};

} // namespace fw

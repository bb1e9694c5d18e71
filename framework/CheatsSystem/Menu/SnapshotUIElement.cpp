/*
 * Shows a copy of one snapshot as a list row and carries edits of it back to the database.
 * Initialize fills the head and leaves the row closed; the details are built by the first Open and
 * refilled from the copy. An edit changes the row's copy, then the entry with the same file in
 * CheatsManager::SHDB, then calls SaveDB. The static LastPressed is shared by the rows and keeps
 * one panel open at a time: opening a row first closes the one it names.
 */
#include "framework/CheatsSystem/Menu/SnapshotUIElement.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsRows.h"
#include "framework/CheatsSystem/Menu/SnapshotCheatsUISection.h"
#include "framework/CheatsSystem/SnapShotSettings.h"

namespace fw {
namespace {

// An empty handle is skipped, so the detail labels can be set before the details have been built.
void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

const char* SnapshotUIElement::KindLabel(TypeSH kind) {
    switch (kind) {
    case TypeSH::time: return "Automatic";
    case TypeSH::trigger: return "Event";
    case TypeSH::demand: return "Local";
    case TypeSH::online: return "Downloaded";
    case TypeSH::backup: return "Imported";
    }
    // Reached by a value outside the enumeration, which is labelled like TypeSH::time.
    return "Automatic";
}

engine::Color SnapshotUIElement::KindColor(TypeSH kind) {
    switch (kind) {
    case TypeSH::time: return {0.f, 1.f, 1.f, 1.f};
    case TypeSH::trigger: return {1.f, 0.f, 0.f, 1.f};
    case TypeSH::demand: return {0.f, 0.f, 0.f, 1.f};
    case TypeSH::online: return {0.f, 1.f, 0.f, 1.f};
    case TypeSH::backup: return {1.f, 0.f, 1.f, 1.f};
    }
    // The same fallback as in KindLabel, so label and colour agree for an unexpected value.
    return {0.f, 1.f, 1.f, 1.f};
}

void SnapshotUIElement::Awake() {
    // Listeners hold a handle instead of this: self.Get() gives null once the row is gone, and the
    // click is then ignored.
    engine::Handle<SnapshotUIElement> self(this);
    if (head)
        head->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnClickOption();
        });
}

// Adds listeners to both toggles on each call, so a row is meant to be initialized once; a second
// call would make every tick run its handler twice.
void SnapshotUIElement::Initialize(const SnapShot& snapshot, int /*position*/) {
    snapShot = snapshot;
    // An idServer of -1 means the snapshot has no server number: the label is emptied and the
    // InServer image disabled. With 42 the label reads "42" and the image shows.
    const bool onServer = snapshot.idServer != -1;
    SetText(idInServer, onServer ? std::to_string(snapshot.idServer) : std::string());
    if (InServer) InServer->SetEnabled(onServer);
    SetText(date, snapshot.Timestamp().ToString());
    SetText(title, snapshot.name);
    // The preference holds the file of a restored snapshot; the row with that same file gets its
    // title in kRestoredColor.
    if (title && engine::PlayerPrefs::HasKey(SnapShotSettings::kRestoresKey) &&
        engine::PlayerPrefs::GetString(SnapShotSettings::kRestoresKey) == snapshot.file)
        title->color = kRestoredColor;
    if (type) {
        type->text = KindLabel(snapshot.type);
        type->color = KindColor(snapshot.type);
    }
    engine::Handle<SnapshotUIElement> self(this);
    if (important) {
        // Set without notifying, so that showing the stored flag does not count as a change and
        // write the database.
        important->SetIsOnWithoutNotify(snapshot.important);
        important->onValueChanged.AddListener([self](bool on) {
            if (auto* row = self.Get()) row->OnImportantChanged(on);
        });
    }
    if (selected) {
        selected->SetIsOnWithoutNotify(false);
        selected->onValueChanged.AddListener([self](bool on) {
            if (auto* row = self.Get()) row->OnSnapshotSelected(on);
        });
    }
    if (Panel) {
        FillDetails();
        SetShown(Panel, false);
    }
    // Panel and row height change together here and in ShowPanel: 58 closed, 240 open.
    ResizeRow(static_cast<engine::RectTransform*>(transform()), kClosedHeight);
}

// Does nothing when Panel exists or there is no template. The button handles are filled by
// Instantiate, so the listeners have to be added after it.
void SnapshotUIElement::EnsureDetails() {
    if (Panel || !details) return;
    engine::Instantiate(details, transform());
    engine::Handle<SnapshotUIElement> self(this);
    if (Edit)
        Edit->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnEdit();
        });
    if (Save)
        Save->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnSave();
        });
    if (Cancel)
        Cancel->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnCancel();
        });
    FillDetails();
}

void SnapshotUIElement::FillDetails() {
    SetText(auhor, snapShot.author);
    SetText(description, snapShot.description);
    SetText(os, snapShot.os);
    SetText(version, snapShot.version);
    SetText(branch, std::to_string(snapShot.branch));
    // Puts the editors away and loads them with the current name and description, so the details
    // start out in reading mode.
    OnCancel();
}

void SnapshotUIElement::OnImportantChanged(bool value) {
    snapShot.important = value;
    if (CheatsManager::SHDB) {
        // The row holds a copy, so the database entry has to be changed as well. It is looked up
        // by file, because the name can be edited.
        if (SnapShot* stored = CheatsManager::SHDB->FindByFile(snapShot.file)) stored->important = value;
    }
    CheatsManager::SaveDB();
}

void SnapshotUIElement::OnClickOption() {
    if (LastPressed.Get() != this) {
        Open();
    } else {
        // Pressing the open row again raises the page's event before the row unticks and closes
        // itself.
        SnapshotCheatsUISection::OnElementSellected.Invoke(true);
        Close();
    }
}

void SnapshotUIElement::Open() {
    SnapshotUIElement* previous = LastPressed.Get();
    // Opening a row also selects it. SetIsOn notifies, so OnSnapshotSelected reports the tick to
    // the page; the test avoids a second report when the row is already ticked.
    if (selected && !selected->isOn()) selected->SetIsOn(true);
    if (previous != nullptr && previous != this) {
        // Text typed but not saved in the row being closed is thrown away.
        previous->OnCancel();
        previous->ShowPanel(false);
    }
    // Must come before ShowPanel, since Panel is empty until the details are built.
    EnsureDetails();
    ShowPanel(true);
    LastPressed = engine::Handle<SnapshotUIElement>(this);
}

void SnapshotUIElement::Close() {
    if (selected && selected->isOn()) selected->SetIsOn(false);
    LastPressed = nullptr;
    OnCancel();
    ShowPanel(false);
}

void SnapshotUIElement::OnSnapshotSelected(bool value) {
    if (auto* page = SnapshotCheatsUISection::instance.Get()) page->OnSnapshotSelected(this, value);
}

void SnapshotUIElement::OnEdit() {
    SetShown(description, false); // the editors take its place
    SetShown(Edit, false);
    SetShown(Cancel, true);
    SetShown(Save, true);
    SetShown(titleEditor, true);
    SetShown(descriptionEditor, true);
}

// Returns to reading mode with the editors reset from snapShot. It throws typed text away when the
// user cancels or the row closes; after OnSave it keeps the new text, because snapShot already
// holds it.
void SnapshotUIElement::OnCancel() {
    if (titleEditor) titleEditor->SetTextWithoutNotify(snapShot.name);
    if (descriptionEditor) descriptionEditor->SetTextWithoutNotify(snapShot.description);
    SetShown(titleEditor, false);
    SetShown(descriptionEditor, false);
    SetShown(Cancel, false);
    SetShown(Save, false);
    SetShown(Edit, true);
    SetShown(description, true);
}

void SnapshotUIElement::OnSave() {
    if (titleEditor) {
        SetText(title, titleEditor->text());
        snapShot.name = titleEditor->text();
    }
    if (descriptionEditor) {
        SetText(description, descriptionEditor->text());
        snapShot.description = descriptionEditor->text();
    }
    if (CheatsManager::SHDB) {
        // When the database has no entry for the file, the new texts stay in this row alone.
        if (SnapShot* stored = CheatsManager::SHDB->FindByFile(snapShot.file)) {
            stored->name = snapShot.name;
            stored->description = snapShot.description;
        }
    }
    CheatsManager::SaveDB();
    OnCancel();
}

void SnapshotUIElement::ShowPanel(bool shown) {
    SetShown(Panel, shown);
    ResizeRow(static_cast<engine::RectTransform*>(transform()), shown ? kOpenHeight : kClosedHeight);
}

} // namespace fw

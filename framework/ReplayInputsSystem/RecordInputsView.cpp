/*
 * Connects the replay panel's buttons to the recorder, the macro store, the upload and download
 * service and the macro reader. Start adds the click listeners, while OnEnable and OnDisable bound
 * the time in which the reader's start and stop events reach HandleUI. Recording ends in the
 * store, and an upload takes its text from there, not from the recorder. Callbacks that need the
 * view hold a handle and look it up when they fire, so a late click or reply finds nothing instead
 * of a dead view.
 */
#include "framework/ReplayInputsSystem/RecordInputsView.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

#include "framework/ReplayInputsSystem/MacroService.h"
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

namespace fw {
namespace {

// The action is a member pointer, called on whatever view the handle gives at click time. An unset
// button is skipped.
template <typename F>
void Bind(const engine::Handle<engine::Button>& button, engine::Handle<RecordInputsView> view, F action) {
    if (auto* b = button.Get())
        b->onClick.AddListener([view, action] {
            if (auto* v = view.Get()) (v->*action)();
        });
}

std::string TextOf(const engine::Handle<engine::InputField>& field) { return field ? field->text() : std::string(); }

} // namespace

void RecordInputsView::Start() {
    if (timer) timer->SetText("0:00");
    engine::Handle<RecordInputsView> self = this;
    Bind(uploadMacroButton, self, &RecordInputsView::SendAndUploadMacro);
    Bind(downloadMacroButton, self, &RecordInputsView::DownloadMacro);
    if (auto* cancel = cancelMacroButton.Get())
        cancel->onClick.AddListener([self] {
            // Cancelling only hides this object; the stored macro stays and can still be uploaded.
            if (auto* v = self.Get(); v && v->saveReplay) v->saveReplay->SetActive(false);
        });
    if (auto* rec = recButton.Get())
        rec->onClick.AddListener([self] {
            if (auto* v = self.Get()) {
                v->StartRecording();
                v->ChangeButton();
            }
        });
    if (auto* stop = stopRectButton.Get())
        stop->onClick.AddListener([self] {
            if (auto* v = self.Get()) {
                v->StopRecording();
                v->ChangeButton();
            }
        });
}

void RecordInputsView::OnEnable() {
    engine::Handle<RecordInputsView> self = this;
    // The subscription lives as long as reading_ holds it, so it must be kept in the member and
    // not in a local.
    reading_ = ReadReplayInputs::OnReading.Subscribe([self](bool reading) {
        if (auto* v = self.Get()) v->HandleUI(reading);
    });
}

void RecordInputsView::OnDisable() { reading_ = {}; }

void RecordInputsView::Update() {
    // Polled every frame; without a recorder the label keeps its last text, at first the "0:00"
    // from Start.
    if (auto* writer = WriteReplayInputs::Instance(); writer && timer) timer->SetText(writer->GetActualTimer());
}

void RecordInputsView::HandleUI(bool reading) {
    if (saveReplay) saveReplay->SetActive(!reading);
    if (recUI) recUI->SetActive(!reading);
    if (topMenu) topMenu->SetActive(!reading);
}

void RecordInputsView::StartRecording() {
    if (auto* writer = WriteReplayInputs::Instance()) writer->StartRecording();
    if (saveReplay) saveReplay->SetActive(false);
}

void RecordInputsView::StopRecording() {
    if (auto* writer = WriteReplayInputs::Instance()) writer->StopRecording();
    if (saveReplay) saveReplay->SetActive(true);
}

// Flips the panel from the old flag. With isRecording false, the record button and the macro menu
// go off, the stop button comes on and the flag becomes true; the next call reverses all four.
void RecordInputsView::ChangeButton() {
    const bool old = isRecording;
    if (recButton) recButton->gameObject()->SetActive(old);
    if (menuMacros) menuMacros->SetActive(old);
    if (stopRectButton) stopRectButton->gameObject()->SetActive(!old);
    isRecording = !old;
}

void RecordInputsView::SendAndUploadMacro() {
    auto* store = SaveReplayInputs::Instance();
    std::string macro;
    // GetCurrentMacro logs an empty macro itself, so leaving silently here loses no message.
    if (!store || !store->GetCurrentMacro(macro)) return;
    auto& service = MacroService::Current();
    if (!service.upload) {
        engine::Log::Warning("Replay: the QA service is not available; nothing was uploaded");
        return;
    }
    // The reply uses nothing of the view, so the macro's number is shown even if the panel has
    // gone by then.
    service.upload(TextOf(userName), TextOf(descriptionFile), macro, store->dateTimeNow, [](int id) {
        engine::platform::Platform::dialogs()->ShowDialog(
            "Server Message", "The Uploaded Macro ID is: " + std::to_string(id), {"Ok"}, nullptr);
    });
}

void RecordInputsView::DownloadMacro() {
    int id = 0;
    // Text that is not a whole number ends here, before any request is made.
    if (!engine::Culture::TryParseInt(TextOf(macroId), id)) return;
    auto& service = MacroService::Current();
    if (!service.download) {
        engine::Log::Warning("Replay: the QA service is not available; nothing was downloaded");
        return;
    }
    engine::Handle<RecordInputsView> self = this;
    service.download(id, [self](const MacroRecord& record) {
        // A reply that arrives after the view is gone is dropped, and its macro is not played.
        if (auto* v = self.Get()) v->GetMacro(record);
    });
}

void RecordInputsView::GetMacro(const MacroRecord& record) {
    engine::platform::Platform::dialogs()->ShowToast("The Macro " + std::to_string(record.idMacro) + " is Playing...",
                                                     engine::platform::ToastLength::Long);
    if (auto* reader = ReadReplayInputs::Instance()) reader->StartReadingFile(record.macro);
    gameObject()->SetActive(false);
}

} // namespace fw

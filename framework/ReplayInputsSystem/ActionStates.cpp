/*
 * Runs the macro lines of a replay: each handler checks the tokens the reader has split, acts on
 * the screen, the virtual touch or the virtual keyboard, and then lets the reader take its next
 * step. Lines that finish at once call GoOn; waits and drags go on from a callback instead. A
 * handler that returns false has not advanced the reader, which then stops the replay. Touch
 * points are read with widthSaved and heightSaved, so a Resolution line has to come before the
 * touches it applies to.
 */
#include "framework/ReplayInputsSystem/ActionStates.h"

#include "engine/core/Screen.h"
#include "engine/ui/InputField.h"

#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/ReplayUtils.h"
#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"
#include "framework/ReplayInputsSystem/VirtualTouch.h"

#include <cmath>
#include <numeric>

namespace fw {
namespace {

float W(const ReadReplayInputs& r) { return static_cast<float>(r.widthSaved); }
float H(const ReadReplayInputs& r) { return static_cast<float>(r.heightSaved); }

} // namespace

bool ResolutionState::Run(ReadReplayInputs& reader) {
    const auto& tokens = reader.macroArrayToActions;
    if (tokens.size() < 4) return false;
    auto w = ReplayUtils::ParseInt(tokens[1]);
    auto h = ReplayUtils::ParseInt(tokens[3]);
    if (!w || !h || *w <= 0 || *h <= 0 || *w > ReplayUtils::kMaxResolution || *h > ReplayUtils::kMaxResolution)
        return false;
    reader.widthSaved = *w;
    reader.heightSaved = *h;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // Dividing by the gcd leaves only the aspect ratio: 1920 x 1080 (gcd 120) and 1280 x 720 (gcd
    // 80) both give 16:9, so the screen is left alone. The g1 test avoids a division by zero on a
    // 0 x 0 screen.
    const int g1 = std::gcd(width, height), g2 = std::gcd(*w, *h);
    const bool sameRatio = g1 > 0 && *w / g2 == width / g1 && *h / g2 == height / g1;
    if (!sameRatio) engine::Screen::SetResolution(*w, *h);
    reader.GoOn();
    return true;
}

bool WaitState::Run(ReadReplayInputs& reader) {
    auto t = ReplayUtils::GetFloatTime(reader.macroArrayToActions);
    if (!t) return false;
    // Fractions of a millisecond are cut, not rounded: 1.2345 s becomes 1.234 s.
    const float ms = std::trunc(*t * 1000.f);
    engine::Handle<ReadReplayInputs> target = &reader;
    reader.After(ms / 1000.f, [target] {
        if (auto* r = target.Get()) r->GoOn();
    });
    return true;
}

bool TapState::Run(ReadReplayInputs& reader) {
    auto p = ReplayUtils::GetFirstVector2FromFile(reader.macroArrayToActions, W(reader), H(reader));
    if (!p || !reader.virtualTouch) return false;
    reader.virtualTouch->TapAt(0, *p, true);
    reader.virtualTouch->TapAt(0, *p, false);
    reader.GoOn();
    return true;
}

bool SwipeState::Run(ReadReplayInputs& reader) {
    const auto& tokens = reader.macroArrayToActions;
    auto from = ReplayUtils::GetFirstVector2FromFile(tokens, W(reader), H(reader));
    auto to = ReplayUtils::GetSecondVector2FromFile(tokens, W(reader), H(reader));
    if (!from || !to || !reader.virtualTouch) return false;
    // The index moves on now, but the next line is read only when the drag reports its end. The
    // replay number taken here keeps a late callback from stepping a replay started since.
    ++reader.index;
    engine::Handle<ReadReplayInputs> target = &reader;
    const auto replay = reader.replayId();
    reader.virtualTouch->HoldClickOverSeconds(
        [target, replay] {
            if (auto* r = target.Get(); r && r->IsCurrent(replay)) r->ReadLineOrLoop();
        },
        0, *from, *to, 1.f);
    return true;
}

bool PinchState::Run(ReadReplayInputs& reader) {
    auto points = ReplayUtils::GetVector2Pinch(reader.macroArrayToActions, W(reader), H(reader));
    if (!points || !reader.virtualTouch) return false;
    ++reader.index;
    engine::Handle<ReadReplayInputs> target = &reader;
    const auto replay = reader.replayId();
    // Finger 0 gets no callback: both drags last one second, and a callback on each would step the
    // macro twice.
    reader.virtualTouch->HoldClickOverSeconds(nullptr, 0, (*points)[0], (*points)[1], 1.f);
    reader.virtualTouch->HoldClickOverSeconds(
        [target, replay] {
            if (auto* r = target.Get(); r && r->IsCurrent(replay)) r->ReadLineOrLoop();
        },
        1, (*points)[2], (*points)[3], 1.f);
    return true;
}

bool FieldState::Run(ReadReplayInputs& reader) {
    const auto& tokens = reader.macroArrayToActions;
    std::string text;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (i > 1) text += ' ';
        text += tokens[i];
    }
    std::string unescaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n is replaced, two characters becoming one; a backslash
        // before anything else, or at the end, stays.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            unescaped += '\n';
            ++i;
        } else {
            unescaped += text[i];
        }
    }
    text = std::move(unescaped);
    // A tap just before may not have reached its field yet: injected touches land next frame.
    engine::Handle<ReadReplayInputs> target = &reader;
    const auto replay = reader.replayId();
    // The text is captured by copy because the write may run after this handler has returned. With
    // no keyboard or no selected field nothing is written, yet the replay goes on.
    auto write = [target, replay, text] {
        auto* r = target.Get();
        if (!r || !r->IsCurrent(replay)) return;
        if (auto* keyboard = VirtualKeyBoard::Existing()) {
            if (auto* field = keyboard->legacyField.Get())
                field->SetText(text);
            else if (auto* tmp = keyboard->tmpField.Get())
                tmp->SetText(text);
        }
        r->GoOn();
    };
    if (reader.virtualTouch && reader.virtualTouch->busy())
        reader.virtualTouch->WhenIdle(write);
    else
        write();
    return true;
}

bool WhileState::Run(ReadReplayInputs& reader) {
    if (!reader.FindWhile()) return false;
    // The index stays put: FindWhile has filled actionsList, so the next step follows its parts
    // instead.
    reader.ReadLineOrLoop();
    return true;
}

bool EndState::Run(ReadReplayInputs& reader) {
    reader.GoOn();
    return true;
}

} // namespace fw

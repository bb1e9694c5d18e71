#include "game/Tutorial/AnimatedGameText.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

#include "game/Text/LanguageWizard.h"
#include "game/UI/Localization/UpdateText.h"

namespace game {
namespace {
// The text as 16-bit units: the reveal walks those, as the typing effect was tuned on them.
std::u16string ToUtf16(const std::string& text) {
    std::u16string out;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

bool PrimaryPressed() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}
} // namespace

std::string AnimatedGameText::TextToDraw() const { return PreviousText + LanguageWizard::GetGameText(id) + ExtraText; }

void AnimatedGameText::SetLabel(const std::string& text) {
    if (auto* l = label.Get()) UpdateText(*l, text, 0);
}

void AnimatedGameText::TriggerAnimation(Game::rowIds textId, Callback textFinished, Callback userContinue) {
    TextFinishedCallBack = std::move(textFinished);
    UserContinueCallBack = std::move(userContinue);
    id = textId;
    SetLabel(TextToDraw());
    StopCoroutine(AnimationNum);
    AnimationNum = {};
    if (auto* arrow = Arrow.Get()) arrow->SetActive(static_cast<bool>(UserContinueCallBack));
    AnimationNum = StartCoroutine(Reveal());
}

engine::Routine AnimatedGameText::Reveal() {
    const std::string text = TextToDraw();
    SetLabel(text);
    const std::u16string units = ToUtf16(text);
    std::size_t index = 0;
    // Each character is due one DelayTime after the one before, counted from the start rather
    // than from the frame a wait ended in: the pace stays even whatever the frame time, and
    // characters that fell due within one frame show together.
    double due = engine::Time::time();
    while (index != units.size()) {
        if (auto* l = label.Get()) l->maxVisibleCharacters = static_cast<int>(index);
        const std::size_t i = index;
        index = i + 1;
        // A blank is revealed together with the character before it.
        if (i == 0 || i >= units.size() || units[i] != u' ') {
            due += DelayTime;
            const double left = due - engine::Time::time();
            if (left > 0.0) co_await engine::WaitForSeconds(static_cast<float>(left));
        }
    }
    AnimationNum = {};
    TextFinished();
}

void AnimatedGameText::TextFinished() {
    TextFinishedDelay = engine::Time::time() + 0.5f;
    if (auto* l = label.Get()) {
        const std::string text = TextToDraw();
        UpdateText(*l, text, 0);
        l->maxVisibleCharacters = static_cast<int>(engine::Utf8::CodePointCount(text));
    }
    AnimationNum = {};
    if (TextFinishedCallBack) {
        Callback finished = TextFinishedCallBack;
        finished();
    }
}

void AnimatedGameText::OnEanble() {
    SetLabel("");
    if (TriggerOnEnable) TriggerAnimation(Game::rowIds::tutorial_1, {}, {});
}

void AnimatedGameText::Update() {
    if (!PrimaryPressed()) return;
    if (AnimationNum.isRunning()) {
        StopCoroutine(AnimationNum);
        AnimationNum = {};
        TextFinished();
        return;
    }
    if (engine::Time::time() > TextFinishedDelay && UserContinueCallBack) {
        // Taken before it runs: one tap continues once, and a later tap does not repeat the step
        // (the step may store a new callback meanwhile).
        Callback next = std::move(UserContinueCallBack);
        UserContinueCallBack = nullptr;
        next();
    }
}

} // namespace game

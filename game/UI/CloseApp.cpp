/*
 * Decides what the back key does by checking the screen state against an ordered table of
 * conditions and actions. ChooseAction only returns the choice; carrying it out is left to the
 * caller. The first match wins, so with bookIndex and shop both set the result is CloseBook. An
 * open item description in the treasure cove skips PressTreasureClose and, if no rule in between
 * applies, reaches HideItemDescription.
 */
#include "game/UI/CloseApp.h"

#include <array>

namespace game {
namespace {

using S = BackKeyState;
using A = eBackAction;

// The order matters: a screen opened over another is tested before it.
constexpr std::array<CloseApp::Rule, 17> kRules{{
    {[](const S& s) { return s.bookIndex; }, A::CloseBook},
    {[](const S& s) { return s.shop || s.axologIndex; }, A::ReturnToBookIndex},
    {[](const S& s) { return s.axologPage; }, A::ReturnToAxologIndex},
    {[](const S& s) { return s.settings || s.eggMarket || s.hatMarket || s.foodMarket || s.itemsLog; },
     A::ReturnToBookIndex},
    {[](const S& s) { return s.treasureCove && s.treasureCloseButton && !s.itemDescription; },
     A::PressTreasureClose},
    {[](const S& s) { return s.chestRevealFinished; }, A::ExitChestReveal},
    {[](const S& s) { return s.minigameBubbles; }, A::ExitBubbles},
    {[](const S& s) { return s.minigameDance; }, A::ExitDance},
    {[](const S& s) { return s.minigameBall; }, A::ExitBall},
    {[](const S& s) { return s.foodMenu; }, A::FinishFeeding},
    {[](const S& s) { return s.dailyReward; }, A::HideDailyReward},
    {[](const S& s) { return s.evolutionExitButton; }, A::ShowEvolution},
    // A codex that may not close yet lets the press fall through to the rules below.
    {[](const S& s) { return s.codex && s.codexCanClose; }, A::CloseCodex},
    {[](const S& s) { return s.itemDescription; }, A::HideItemDescription},
    {[](const S& s) { return s.newEgg; }, A::KeepNewEgg},
    {[](const S& s) { return s.exitPopup; }, A::HideExitPopup},
    {[](const S& s) { return !s.evolutionOverlay; }, A::ShowExitPopup},
}};

} // namespace

// The span views a constant with static lifetime, so it stays valid after the call.
std::span<const CloseApp::Rule> CloseApp::Rules() { return kRules; }

eBackAction CloseApp::ChooseAction(const BackKeyState& state) {
    for (const Rule& rule : kRules) {
        if (rule.applies(state)) return rule.action;
    }
    // Reached only while evolutionOverlay is set, since the last rule matches whenever it is not.
    return eBackAction::Nothing;
}

} // namespace game

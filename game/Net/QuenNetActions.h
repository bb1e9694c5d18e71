#pragma once
// The promotional-code interpreter: a typed text is either a testers' command word (":" words
// without argument, "_" words with ".N") or a code claimed against the studio's claim service.
// The command words are settings and run only in QA mode or with --debug-keys; for everyone
// else such a text is claimed like any code. The cheat definitions reach the words through
// RunCommand, which exists only for them.
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class CanvasManager;
class ReleaseEvent;
class WorldItemsManager;

class QuenNetActions : public engine::MonoBehaviour {
public:
    static constexpr int kMinUuid = 10000000;
    static constexpr int kMaxUuid = 999999999;
    // The settings key of a command word is this prefix and the command's name ("GetPet", "Pet").
    static constexpr const char* kCommandSettingPrefix = "promoCommand";

    // The first one created; weak.
    static inline engine::Handle<QuenNetActions> instance;

    engine::Handle<WorldItemsManager> worldItems;
    engine::Handle<CanvasManager> canvasManager;
    engine::Handle<ReleaseEvent> releaseEvent;
    // Screens that live with other features; the scene wires those it has.
    struct Hooks {
        std::function<int()> decorationCount;
        std::function<void()> drawDecorations;
        std::function<void()> hideDecorations;
        std::function<void()> redrawEggMarket;
        std::function<void()> redrawFoodMarket;
        std::function<void()> redrawHatMarket;
        std::function<void()> unequipFood; // empties every food-menu slot
        std::function<void()> unequipHat;
        std::function<void()> resetEgg; // the pet starts again as an egg
    } hooks;

    // The field's button.
    void CallPromoCode(const std::string& text);
    // The cheat definitions: command words always run; other texts are claimed.
    void RunCommand(const std::string& text);
    // The claim: POST "uuid" (a random one when empty) and "reward" (the slug key).
    void CallPromoCodeRutine(const std::string& key, std::string uuid);

    // Command words are honoured (QA mode or --debug-keys).
    static bool LocalCommandsEnabled();
    // True when the text is a command word (run or not); false when it is to be claimed.
    static bool IsCommandText(std::string_view text);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Interpret(const std::string& text, bool commandsAllowed);
    bool RunPlain(const std::string& word);
    bool RunWithArgument(const std::string& word, int n);
    void RestartAsEgg(int type);
    int TreasureCount() const;
};

} // namespace game

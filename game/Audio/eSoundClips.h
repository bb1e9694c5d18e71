#pragma once
// The clip index of every sound effect the game plays; a scene's clip list holds entry i for value i.

namespace game {

enum class eSoundClips : int {
    burbuja1 = 0,
    burbuja2 = 1,
    burbuja3 = 2,
    evolutionIntro = 3,
    monedas = 4,
    perlas = 5,
    munch = 6,
    regadera = 7,
    tapburbuja = 8,
    axolote1 = 9,
    axolote2 = 10,
    danceGameUp = 11,
    danceGameDown = 12,
    danceGameLeft = 13,
    danceGameRight = 14,
    newItem = 15,
    bellStore = 16,
    minigameError = 17,
    axolotlLoveSound = 18,
    axolotlLoveSound2 = 19,
    Whoosh1 = 20,
    whoosh2 = 21,
    shuffleGasha = 22,
    ballminigame1 = 23,
    ballminigame2 = 24,
    ballminigame3 = 25,
    expSpawn1 = 26,
    expSpawn2 = 27,
    pulpoFood = 28,
    pulpoHats = 29,
    pulpoResearch = 30,
    startTransition = 31,
    endTransition = 32,
    decorationTransition = 33,
    itemPoof = 34,
    evoStepTap1 = 35,
    evoStepTap2 = 36,
    evoStepTap3 = 37,
    evoStepTap4 = 38,
    evoStepTap5 = 39,
    evoStepTap6 = 40,
    evoStepTap7 = 41,
    evoStepTap8 = 42,
    evoStepTap9 = 43,
    evoStepTap10 = 44,
    giggle = 45,
    giggle2 = 46,
    giggle3 = 47,
    no1 = 48,
    no2 = 49,
    no3 = 50,
};

// How many clips there are: values run 0 .. count - 1.
inline constexpr int eSoundClipsCount = 51;

} // namespace game

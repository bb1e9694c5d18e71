// Writing and reading the save document of 1,000 variables.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "framework/SaveManager/SaveManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kVariables = 1000;

std::string IdOf(int i) {
    char buf[40];
    // Zero-padding to twelve digits keeps the id in UUID form: 7 ends in 000000000007. The 36
    // characters and the terminator fit in the 40-byte buffer.
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012d", i);
    return buf;
}

// Definitions of kVariables Int variables in a scratch assets folder, and every one written.
void SetUpStore() {
    // The static initializer writes the definitions once per process, although the library may
    // call a benchmark function several times while choosing its iteration count. The stream
    // closes when the lambda returns, so the file is complete before the steps below.
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / "mirelot-save-bench";
        std::filesystem::create_directories(dir / "SaveManager");
        std::ofstream out(dir / "SaveManager" / "CollectionsNew.json");
        out << "{\"Variables\":[";
        for (int i = 0; i < kVariables; ++i)
            out << (i ? "," : "") << "{\"idVariable\":\"" << IdOf(i) << "\",\"nameVariable\":\"v" << i
                << "\",\"nameCollection\":\"Bench\",\"owner\":1,\"idType\":0,\"defaultValue\":\"0\"}";
        out << "],\"Collections\":{\"Collections\":[{\"nameCollection\":\"Bench\"}]}}";
        return dir;
    }();
    engine::PlayerPrefs::UseMemory();
    engine::Resources::SetAssetsRoot(root.string());
    fw::SaveManager::RestartCollection();
    // The lookup result is used without a null check, so these ids must match the ones written to
    // the definitions. Variable 3 gets "21"; except for variable 0, every value differs from the
    // default "0".
    for (int i = 0; i < kVariables; ++i)
        fw::SaveManager::GetPersistentVariableBase(IdOf(i))->SetValueText(std::to_string(i * 7));
}

void BM_Serialize(benchmark::State& state) {
    SetUpStore();
    for (auto _ : state) fw::SaveManager::Serialize();
    // Counts variables, not documents, so the rate reads as variables per second.
    state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_Serialize);

void BM_Deserialize(benchmark::State& state) {
    SetUpStore();
    // Done once outside the timing, so that the loop has a document to read.
    fw::SaveManager::Serialize();
    for (auto _ : state) fw::SaveManager::Deserialize();
    state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(BM_Deserialize);

} // namespace

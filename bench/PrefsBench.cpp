// What one preference write costs on the SQLite store (it must stay far below a 16 ms frame),
// and what a cached read costs.
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class SqliteStore {
public:
    SqliteStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirelot-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        engine::PlayerPrefs::OpenSqlite(dir_ / "prefs.sqlite3");
    }
    ~SqliteStore() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

private:
    std::filesystem::path dir_;
};

void BM_SqliteSetInt(benchmark::State& state) {
    SqliteStore store;
    int value = 0;
    // A changing value, so every iteration really writes.
    for (auto _ : state) engine::PlayerPrefs::SetInt("coins", ++value);
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetString(benchmark::State& state) {
    SqliteStore store;
    std::string base(200, 'x');
    int value = 0;
    for (auto _ : state) engine::PlayerPrefs::SetString("snapshot", base + std::to_string(++value));
}
BENCHMARK(BM_SqliteSetString);

void BM_SqliteGetIntCached(benchmark::State& state) {
    SqliteStore store;
    for (int i = 0; i < 500; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    const std::string key = "key250";
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(key, -1));
}
BENCHMARK(BM_SqliteGetIntCached);

} // namespace

// Costs of the text parsers and formatters the save and reply paths lean on.
#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DateTimeTryParse(benchmark::State& state) {
    engine::DateTime d;
    for (auto _ : state) {
        // A fixed, well-formed text with seven fraction digits, so this times the successful path
        // and not the rejection of bad input.
        bool ok = engine::DateTime::TryParse("2026-03-05 17:04:09.1234567", d);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DateTimeTryParse);

void BM_DateTimeToString(benchmark::State& state) {
    // Read as 100 ns ticks since the start of year 1, this is 2026-03-05 17:04:09.1234567, the
    // same moment the parsing benchmark reads, so the two directions can be compared.
    engine::DateTime d(639083270491234567);
    for (auto _ : state) benchmark::DoNotOptimize(d.ToString());
}
BENCHMARK(BM_DateTimeToString);

void BM_CultureParseDouble(benchmark::State& state) {
    double v = 0;
    for (auto _ : state) {
        bool ok = engine::Culture::TryParseDouble("12345.678", v);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_CultureParseDouble);

void BM_CultureToString(benchmark::State& state) {
    double v = 12345.678;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Culture::ToString(v));
}
BENCHMARK(BM_CultureToString);

void BM_CultureFormatPattern(benchmark::State& state) {
    double v = 1234567.891;
    // The value exercises both grouping and rounding: with comma groups and a decimal point the
    // pattern gives 1,234,567.89.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Culture::FormatNumber(v, "#,##0.00"));
}
BENCHMARK(BM_CultureFormatPattern);

void BM_ParseJsonArray(benchmark::State& state) {
    engine::Json array = engine::Json::array();
    // Item 3 becomes id 3, name "item3" and value 1.5, so the text mixes integers, strings and
    // fractions. It is built before the loop and stays out of the timing.
    for (int i = 0; i < 1000; ++i)
        array.push_back({{"id", i}, {"name", "item" + std::to_string(i)}, {"value", i * 0.5}});
    const std::string text = engine::ToJsonText(array);
    for (auto _ : state) {
        auto r = engine::ParseJson(text);
        benchmark::DoNotOptimize(r.value);
    }
    // Turns the result into bytes per second. It comes after the loop because the total is the
    // number of finished iterations times the text's length.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseJsonArray);

// One object with many members (a settings file or a reply padded by a hostile peer): the
// library's own builder searches the ordered keys on every insert, ParseJson does not.
std::string WideObject(std::int64_t members) {
    std::string text = "{";
    // Three members give {"k0":0,"k1":1,"k2":2}, and zero give {}. Every key is distinct, so no
    // insert replaces an earlier member.
    for (std::int64_t i = 0; i < members; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

void BM_ParseJsonWideObject(benchmark::State& state) {
    const std::string text = WideObject(state.range(0));
    for (auto _ : state) {
        auto r = engine::ParseJson(text);
        benchmark::DoNotOptimize(r.value);
    }
    state.SetComplexityN(state.range(0));
}
// The second size doubles the first: a parser with linear cost takes about twice as long there, a
// quadratic one about four times.
BENCHMARK(BM_ParseJsonWideObject)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_LibraryParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(state.range(0));
    for (auto _ : state) {
        auto value = engine::Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetComplexityN(state.range(0));
}
// Iterations(1) stops the library from repeating a slow parse to fill its minimum time, so each
// size rests on a single sample.
BENCHMARK(BM_LibraryParseWideObject)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// How long painting the game's sprites takes, so start-up painting stays quick.
#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/Icons.h"
#include "content/art/Painter.h"

#include <benchmark/benchmark.h>

using namespace content::art;

// The buffer and painter are built once, before the loop, so the timing covers the fill and not
// the allocation of 512 x 512 pixels. Each pass paints over the result of the one before.
static void BM_ShadedEllipse512(benchmark::State& state) {
    engine::PixelBuffer buf(512, 512);
    Painter p(buf);
    for (auto _ : state) {
        p.FillEllipseShaded({256, 256}, 250, 200, 0.3f, Palette::Aquarium().coral);
        // Marks the pixel memory as used, so the compiler cannot drop the painting as work nobody
        // reads.
        benchmark::DoNotOptimize(buf.pixels.data());
    }
}
BENCHMARK(BM_ShadedEllipse512)->Unit(benchmark::kMillisecond);

static void BM_Star512(benchmark::State& state) {
    engine::PixelBuffer buf(512, 512);
    Painter p(buf);
    for (auto _ : state) {
        // With 250 as the farthest reach from the centre at 256, the shape spans 6 to 506 and
        // stays inside the 512-pixel buffer.
        p.FillShaded(Shape::Star({256, 256}, 250, 120, 5, 0.f, 20.f), Palette::Aquarium().gold);
        benchmark::DoNotOptimize(buf.pixels.data());
    }
}
BENCHMARK(BM_Star512)->Unit(benchmark::kMillisecond);

static void BM_Blur512(benchmark::State& state) {
    engine::PixelBuffer buf(512, 512, {200, 100, 50, 255});
    Painter p(buf);
    for (auto _ : state) p.Blur(8);
}
BENCHMARK(BM_Blur512)->Unit(benchmark::kMillisecond);

static void BM_AxolotlPreview256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PaintAxolotlPreview(256));
}
BENCHMARK(BM_AxolotlPreview256)->Unit(benchmark::kMillisecond);

static void BM_Icons128(benchmark::State& state) {
    // One iteration paints all four icons, so the reported time is their sum, not the cost of a
    // single icon.
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaintBubble(128));
        benchmark::DoNotOptimize(PaintCoin(128));
        benchmark::DoNotOptimize(PaintGem(128));
        benchmark::DoNotOptimize(PaintStar(128));
    }
}
BENCHMARK(BM_Icons128)->Unit(benchmark::kMillisecond);

static void BM_WaterBackdrop720x1280(benchmark::State& state) {
    // 720 x 1280 is 921,600 pixels, about 3.5 times the 262,144 of the 512 x 512 benchmarks; allow
    // for that when comparing times.
    for (auto _ : state) benchmark::DoNotOptimize(PaintWaterBackdrop(720, 1280));
}
BENCHMARK(BM_WaterBackdrop720x1280)->Unit(benchmark::kMillisecond);

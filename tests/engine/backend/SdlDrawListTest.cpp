// Where a frame's list of drawing calls differs from the last frame's: the rectangles it names
// must hold every pixel that can change, and it must ask for a whole redraw when it cannot tell.
#include "engine/backend/sdl/SdlDrawList.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 200, kHeight = 100;

// A flat-coloured box as two triangles.
void Box(SdlDrawList& list, float x, float y, float w, float h, Uint8 red = 200) {
    const SDL_Color c{red, 10, 10, 255};
    const SDL_Vertex v[4] = {
        {{x, y}, c, {0, 0}}, {{x + w, y}, c, {1, 0}}, {{x + w, y + h}, c, {1, 1}}, {{x, y + h}, c, {0, 1}}};
    const int tris[6] = {0, 1, 2, 0, 2, 3};
    list.Geometry(nullptr, v, 4, tris, 6);
}

using Frame = std::function<void(SdlDrawList&)>;

void Record(SdlDrawList& list, const Frame& frame, SDL_Color clear = {0, 0, 40, 255}) {
    list.BeginRecording();
    list.Clear(clear);
    frame(list);
    list.EndRecording();
}

bool Covered(const std::vector<SDL_Rect>& rects, int x, int y) {
    const SDL_Point p{x, y};
    for (const SDL_Rect& r : rects)
        if (SDL_PointInRect(&p, &r)) return true;
    return false;
}

struct Case {
    std::string name;
    Frame before, after;
    std::vector<SDL_Point> mustCover; // pixels whose picture changed
    std::vector<SDL_Point> mayKeep;   // pixels nothing changed, left out
};

TEST(SdlDrawList, DamageCoversWhatChangedAndLeavesTheRest) {
    const auto two = [](SdlDrawList& l) {
        Box(l, 10, 10, 20, 20);
        Box(l, 150, 60, 20, 20);
    };
    const Case cases[] = {
        {"nothing changed", two, two, {}, {{20, 20}, {160, 70}, {100, 50}}},
        {"a box moved",
         two,
         [](SdlDrawList& l) {
             Box(l, 10, 10, 20, 20);
             Box(l, 100, 60, 20, 20);
         },
         {{160, 70}, {110, 70}},
         {{20, 20}, {60, 20}}},
        {"a box came",
         two,
         [&](SdlDrawList& l) {
             two(l);
             Box(l, 60, 10, 10, 10);
         },
         {{65, 15}},
         {{20, 20}, {160, 70}}},
        {"a box went", two, [](SdlDrawList& l) { Box(l, 10, 10, 20, 20); }, {{160, 70}}, {{20, 20}}},
        {"a box changed colour",
         two,
         [](SdlDrawList& l) {
             Box(l, 10, 10, 20, 20, 90);
             Box(l, 150, 60, 20, 20);
         },
         {{20, 20}},
         {{160, 70}}},
        // The same two calls in the other order: where they overlap, the other one is on top.
        {"overlapping boxes swapped",
         [](SdlDrawList& l) {
             Box(l, 40, 40, 30, 30, 200);
             Box(l, 50, 50, 30, 30, 90);
             Box(l, 150, 10, 20, 20);
         },
         [](SdlDrawList& l) {
             Box(l, 50, 50, 30, 30, 90);
             Box(l, 40, 40, 30, 30, 200);
             Box(l, 150, 10, 20, 20);
         },
         {{60, 60}},
         {{160, 20}}},
        {"a clip rectangle changed",
         [](SdlDrawList& l) {
             const SDL_Rect clip{10, 10, 10, 10};
             l.SetClip(&clip);
             Box(l, 10, 10, 20, 20);
         },
         [](SdlDrawList& l) {
             const SDL_Rect clip{10, 10, 20, 20};
             l.SetClip(&clip);
             Box(l, 10, 10, 20, 20);
         },
         {{25, 25}},
         {{100, 80}}},
    };
    SdlDrawList last(nullptr), now(nullptr);
    for (const Case& c : cases) {
        Record(last, c.before);
        Record(now, c.after);
        std::vector<SDL_Rect> rects;
        ASSERT_TRUE(now.Damage(last, kWidth, kHeight, rects)) << c.name;
        for (const SDL_Point& p : c.mustCover) EXPECT_TRUE(Covered(rects, p.x, p.y)) << c.name << " at " << p.x;
        for (const SDL_Point& p : c.mayKeep) EXPECT_FALSE(Covered(rects, p.x, p.y)) << c.name << " at " << p.x;
        for (const SDL_Rect& r : rects) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kWidth && r.y + r.h <= kHeight) << c.name;
        }
    }
}

TEST(SdlDrawList, AsksForAWholeRedrawWhenItCannotCompare) {
    const Frame box = [](SdlDrawList& l) { Box(l, 10, 10, 20, 20); };
    SdlDrawList last(nullptr), now(nullptr);
    std::vector<SDL_Rect> rects;

    Record(last, box);
    Record(now, box, SDL_Color{0, 40, 0, 255});
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "another clear colour";

    Record(last, box);
    SdlDrawList::TextureMade(); // may take the address of a texture the last frame drew
    Record(now, box);
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "a texture made between the frames";

    Record(last, box);
    Record(now, box);
    EXPECT_TRUE(now.Damage(last, kWidth, kHeight, rects));
    SdlDrawList::TextureMade(); // made after this frame was recorded: it is not in it
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "a texture made since";

    Record(last, box);
    Record(now, [](SdlDrawList& l) { Box(l, 0, 0, kWidth * 0.9f, kHeight * 0.9f); });
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "most of the target changed";

    // Without an opaque clear first, a part drawn again would show what was under it.
    last.BeginRecording();
    box(last);
    last.EndRecording();
    now.BeginRecording();
    box(now);
    now.EndRecording();
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "no clear";
    Record(last, box, SDL_Color{0, 0, 40, 128});
    Record(now, box, SDL_Color{0, 0, 40, 128});
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "a see-through clear";

    // A shape whose corners are not numbers may cover anything.
    Record(last, box);
    Record(now, [&](SdlDrawList& l) {
        box(l);
        Box(l, std::numeric_limits<float>::quiet_NaN(), 10, 5, 5);
    });
    EXPECT_FALSE(now.Damage(last, kWidth, kHeight, rects)) << "a corner that is not a number";

    Record(now, box);
    SdlDrawList empty(nullptr);
    EXPECT_FALSE(now.Damage(empty, kWidth, kHeight, rects)) << "no last frame";
}

// Many small scattered changes are merged into a few rectangles, which still hold every one.
TEST(SdlDrawList, ManyChangesMergeIntoAFewRectangles) {
    SdlDrawList last(nullptr), now(nullptr);
    Record(last, [](SdlDrawList&) {});
    Record(now, [](SdlDrawList& l) {
        for (int i = 0; i < 30; ++i) Box(l, static_cast<float>(6 * i), static_cast<float>((i * 37) % 90), 3, 3);
    });
    std::vector<SDL_Rect> rects;
    ASSERT_TRUE(now.Damage(last, kWidth, kHeight, rects));
    EXPECT_LE(rects.size(), 8u);
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(Covered(rects, 6 * i + 1, (i * 37) % 90 + 1)) << i;
}

} // namespace
} // namespace engine

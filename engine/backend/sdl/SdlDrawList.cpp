/*
 * Takes the frame's drawing calls and either sends them straight to SDL or, while recording,
 * stores them as commands with a pixel bound and a hash. Damage compares a recorded list with the
 * one of the frame before and works out which rectangles of the screen differ. The caller can then
 * replay the whole list, or replay it once for each rectangle over a target that still holds the
 * previous frame. Commands keep bare texture pointers, so the textures must live until the replay
 * is done.
 */
#include "engine/backend/sdl/SdlDrawList.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Counts textures made in the whole process. Commands identify a texture by its address, and a new
// texture can get the address of a destroyed one, so a changed count tells Damage that equal
// addresses prove nothing.
std::atomic<std::uint64_t> texturesMade{0};

// Past this share of the target changed, one whole redraw is cheaper than the pieces.
constexpr double kWholeShare = 0.6;
// Changed rectangles kept apart at most; more are merged into the pair that grows least.
constexpr std::size_t kMaxRects = 8;

// An order-dependent running hash. Two commands count as the same when their hashes are equal;
// their fields are not compared again.
class Hasher {
public:
    void Add(std::uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
        h_ ^= h_ >> 33;
    }
    // Reads eight bytes at a time through memcpy, so the data needs no alignment. The rest is
    // padded with zeros and its length goes into the top byte: 20 bytes make two full words and a
    // tail marked 4. Structures are hashed as raw memory, so a type passed here must have no
    // padding bytes.
    void AddBytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (n >= 8) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            Add(v);
            p += 8;
            n -= 8;
        }
        std::uint64_t v = 0;
        std::memcpy(&v, p, n);
        Add(v ^ (static_cast<std::uint64_t>(n) << 56));
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0x243f6a8885a308d3ull;
};

std::uint32_t Rgba(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Rectangles that do not overlap give a width or height of 0, never a negative one, which Empty
// then recognises.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An empty rectangle would still stretch the result to its corner, so empty ones must be filtered
// out beforehand, as AddRect does.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Widened before multiplying: the "everywhere" bounds used for unknown extents are 2^29 on a side,
// whose product does not fit an int.
long long Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

// Adds r to a small set of rectangles, merging those that touch.
void AddRect(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    if (Empty(r)) return;
    // Starts over after each merge, because the grown rectangle may now touch one that was passed
    // before. When it ends, the rectangles in the set are disjoint.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            // One pixel of growth makes shared edges count as touching. Against {0, 0, 10, 10}, a
            // rectangle starting at x 10 is merged, while one starting at x 11 stays apart.
            const SDL_Rect grown{rects[i].x - 1, rects[i].y - 1, rects[i].w + 2, rects[i].h + 2};
            if (Empty(Intersection(grown, r))) continue;
            r = Union(r, rects[i]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    rects.push_back(r);
    while (rects.size() > kMaxRects) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // The extra area the merged rectangle would cover. Two 10 by 10 squares with a gap
                // of 10 between them have a union of 300, so the growth is 100. Since the set is
                // disjoint this is not negative, which leaves -1 free to mean that no pair has
                // been seen.
                const long long growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        const SDL_Rect u = Union(rects[bi], rects[bj]);
        // The later index goes first, so that the earlier one still points at the right element.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bi));
        // The union may touch others, so it is added by the same rules. The set is two shorter by
        // now, so this call finds room and the loop ends.
        AddRect(rects, u);
    }
}

} // namespace

// Tells whether a copy changes size, measured against the whole texture when there is no source
// rectangle. A texture that cannot be queried counts as stretched, which costs at most a larger
// redraw.
bool SdlDrawList::Stretched(const Command& c) {
    int w = c.source.w, h = c.source.h;
    if (!c.hasSource && SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) return true;
    return c.target.w != static_cast<float>(w) || c.target.h != static_cast<float>(h);
}

// Has to be called when a texture is created. Lists recorded before the call can then no longer be
// compared with later ones, and the next frame is drawn whole.
void SdlDrawList::TextureMade() { texturesMade.fetch_add(1, std::memory_order_relaxed); }

// Starts an empty list with no clip. The texture count is noted here so that Damage can tell
// whether a texture appeared during or after the recording.
void SdlDrawList::BeginRecording() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clipped_ = false;
    recording_ = true;
    texturesMadeAt_ = texturesMade.load(std::memory_order_relaxed);
}

// Completes a command with the current clip, its bounds and its hash, then stores it. The corners
// given are those of the unclipped shape. Geometry must already have its vertices and indices in
// the shared arrays, because the hash reads them from there.
void SdlDrawList::Add(Command& c, float x0, float y0, float x1, float y1) {
    c.clipped = clipped_;
    c.clip = clip_;
    // Written as negated comparisons so that NaN lands here too, as does a target of negative
    // size. The limit keeps the conversions to int below in range.
    if (!(x0 <= x1 && y0 <= y1) ||
        !(std::abs(x0) < 1e8f && std::abs(x1) < 1e8f && std::abs(y0) < 1e8f && std::abs(y1) < 1e8f)) {
        c.bounds = SDL_Rect{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29}; // unknown: everywhere
    } else {
        // A pixel's worth of margin: rasterisers differ in which edge pixels they take.
        const int bx0 = static_cast<int>(std::floor(x0)) - 1, by0 = static_cast<int>(std::floor(y0)) - 1;
        const int bx1 = static_cast<int>(std::ceil(x1)) + 1, by1 = static_cast<int>(std::ceil(y1)) + 1;
        c.bounds = SDL_Rect{bx0, by0, bx1 - bx0, by1 - by0};
    }
    // A command clipped away entirely gets empty bounds, so it adds no damage and is skipped when
    // an area is replayed.
    if (c.clipped) c.bounds = Intersection(c.bounds, c.clip);

    Hasher h;
    // Each field has its own bits: kind in the low byte, the flags at 8 to 10, flip from 16 and
    // the colour in the upper half.
    h.Add(static_cast<std::uint64_t>(c.kind) | static_cast<std::uint64_t>(c.clipped) << 8 |
          static_cast<std::uint64_t>(c.hasSource) << 9 | static_cast<std::uint64_t>(c.hasPivot) << 10 |
          static_cast<std::uint64_t>(c.flip) << 16 | static_cast<std::uint64_t>(Rgba(c.color)) << 32);
    // Only a clip in force is hashed. An unused one may hold leftover values and would make equal
    // commands look different.
    if (c.clipped) h.AddBytes(&c.clip, sizeof c.clip);
    h.Add(reinterpret_cast<std::uintptr_t>(c.texture));
    switch (c.kind) {
    case Kind::Clear: break;
    case Kind::Geometry:
        // Hashes the contents and leaves out the offsets, so a shape still matches when commands
        // before it were added or removed.
        h.AddBytes(vertices_.data() + c.firstVertex, sizeof(SDL_Vertex) * static_cast<std::size_t>(c.vertexCount));
        h.AddBytes(indices_.data() + c.firstIndex, sizeof(int) * static_cast<std::size_t>(c.indexCount));
        break;
    case Kind::CopyEx:
        h.AddBytes(&c.angle, sizeof c.angle);
        if (c.hasPivot) h.AddBytes(&c.pivot, sizeof c.pivot);
        [[fallthrough]];
    case Kind::Copy:
        if (c.hasSource) h.AddBytes(&c.source, sizeof c.source);
        h.AddBytes(&c.target, sizeof c.target);
        break;
    }
    c.hash = h.value();
    commands_.push_back(c);
}

void SdlDrawList::Clear(SDL_Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    if (!recording_) return Send(c, nullptr);
    const bool wasClipped = clipped_;
    clipped_ = false; // a clear ignores the clip
    // Large enough to cover the target, yet under Add's limit, so the bounds remain real numbers.
    Add(c, -1e7f, -1e7f, 1e7f, 1e7f);
    clipped_ = wasClipped;
}

// While recording, the clip is only remembered, and Add stamps it on the commands that follow.
// SDL's own clip is set during replay.
void SdlDrawList::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : SDL_Rect{};
    if (!recording_) SDL_RenderSetClipRect(renderer_, clip);
}

void SdlDrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount) {
    if (!recording_) {
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (vertexCount <= 0) return;
    Command c;
    c.kind = Kind::Geometry;
    c.texture = texture;
    // Offsets are kept instead of pointers, since the arrays may move as they grow.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(indices_.size());
    // A count of 0 marks geometry without indices, and Send turns it back into a null index
    // pointer.
    c.indexCount = indices ? indexCount : 0;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    Add(c, x0, y0, x1, y1);
}

SdlDrawList::Command SdlDrawList::CopyCommand(Kind kind, SDL_Texture* texture, const SDL_Rect* source,
                                              const SDL_FRect& target, SDL_Color tint) {
    Command c;
    c.kind = kind;
    c.texture = texture;
    c.color = tint;
    c.hasSource = source != nullptr;
    if (source) c.source = *source;
    c.target = target;
    return c;
}

void SdlDrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color tint) {
    Command c = CopyCommand(Kind::Copy, texture, source, target, tint);
    if (!recording_) return Send(c, nullptr);
    // Marks whether drawing through a smaller clip gives the same pixels as drawing the whole
    // copy. Where it does not, Damage widens the redraw to the full bounds.
    c.exactWhenCut = !Stretched(c);
    Add(c, target.x, target.y, target.x + target.w, target.y + target.h);
}

void SdlDrawList::CopyEx(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color tint,
                         double angle, const SDL_FPoint* pivot, SDL_RendererFlip flip) {
    Command c = CopyCommand(Kind::CopyEx, texture, source, target, tint);
    c.angle = angle;
    c.hasPivot = pivot != nullptr;
    if (pivot) c.pivot = *pivot;
    c.flip = flip;
    if (!recording_) return Send(c, nullptr);
    // Turned or mirrored copies are stretched whole before they are cut; plain ones are not.
    c.exactWhenCut = angle != 0 || flip != SDL_FLIP_NONE || !Stretched(c);
    // The corners turned about the pivot (the target's centre without one).
    const float px = target.x + (pivot ? pivot->x : target.w * 0.5f);
    // The pivot counts from the target's top-left corner. For a target at x 100 that is 40 wide,
    // no pivot gives px = 120 and a pivot x of 0 gives 100.
    const float py = target.y + (pivot ? pivot->y : target.h * 0.5f);
    const double a = angle * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const float xs[2] = {target.x, target.x + target.w}, ys[2] = {target.y, target.y + target.h};
    for (float x : xs)
        for (float y : ys) {
            const float dx = x - px, dy = y - py;
            // With y pointing down, a positive angle turns clockwise, as SDL does. A 40 by 20
            // target centred on (120, 50) and turned by 90 degrees moves the offset (20, 10) to
            // (-10, 20), and its bounds become x 110 to 130 and y 30 to 70.
            const float rx = px + dx * cs - dy * sn, ry = py + dx * sn + dy * cs;
            x0 = std::min(x0, rx);
            x1 = std::max(x1, rx);
            y0 = std::min(y0, ry);
            y1 = std::max(y1, ry);
        }
    Add(c, x0, y0, x1, y1);
}

// Issues one command to SDL. The area matters only to a clear; for other kinds the caller must
// already have set SDL's clip.
void SdlDrawList::Send(const Command& c, const SDL_Rect* area) const {
    switch (c.kind) {
    case Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        if (!area) {
            SDL_RenderClear(renderer_);
        } else {
            // A clear ignores the clip: inside an area it is a fill that replaces what is there.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, area);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        break;
    case Kind::Geometry:
        SDL_RenderGeometry(renderer_, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                           c.indexCount ? indices_.data() + c.firstIndex : nullptr, c.indexCount);
        break;
    case Kind::Copy:
    case Kind::CopyEx: {
        // The tint is state of the texture and not of the call, so it is set before each copy.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        const SDL_Rect* source = c.hasSource ? &c.source : nullptr;
        if (c.kind == Kind::Copy)
            SDL_RenderCopyF(renderer_, c.texture, source, &c.target);
        else
            SDL_RenderCopyExF(renderer_, c.texture, source, &c.target, c.angle, c.hasPivot ? &c.pivot : nullptr,
                              c.flip);
        // Textures are left untinted: geometry drawn with them takes its colour from its corners.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        break;
    }
    }
}

// Draws the complete list, changing SDL's clip only where it differs from the one in force. Clears
// leave the clip alone because SDL_RenderClear does not heed it.
void SdlDrawList::Replay() const {
    bool clipped = false;
    SDL_Rect clip{};
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const Command& c : commands_) {
        if (c.kind != Kind::Clear && (c.clipped != clipped || (clipped && !SDL_RectEquals(&c.clip, &clip)))) {
            clipped = c.clipped;
            clip = c.clip;
            SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        }
        Send(c, nullptr);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Redraws one rectangle of the target: commands whose bounds miss it are skipped, and the others
// are cut to it.
void SdlDrawList::Replay(const SDL_Rect& area) const {
    // A negative size equals no usable clip, so the first command drawn always sets its own.
    SDL_Rect current{0, 0, -1, -1};
    for (const Command& c : commands_) {
        if (Empty(Intersection(c.bounds, area))) continue;
        // A clear is cut to the area alone, even if it carries a clip, and fills exactly that
        // area.
        const SDL_Rect clip = c.clipped && c.kind != Kind::Clear ? Intersection(c.clip, area) : area;
        if (Empty(clip)) continue;
        if (!SDL_RectEquals(&clip, &current)) {
            current = clip;
            SDL_RenderSetClipRect(renderer_, &current);
        }
        Send(c, c.kind == Kind::Clear ? &area : nullptr);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Returns false when the whole frame must be drawn, with out left empty. Returns true when
// replaying the rectangles in out is enough; an empty out then means that nothing changed.
bool SdlDrawList::Damage(const SdlDrawList& previous, int width, int height, std::vector<SDL_Rect>& out) const {
    out.clear();
    const SDL_Rect screen{0, 0, width, height};
    // Every pixel is first cleared to an opaque colour, so a part drawn again comes out as the whole.
    if (commands_.empty() || commands_.front().kind != Kind::Clear || commands_.front().color.a != 255) return false;
    // Without an earlier list, or with a texture made since either recording began, equal hashes
    // do not prove equal pictures.
    if (previous.commands_.empty() || texturesMadeAt_ != previous.texturesMadeAt_ ||
        texturesMade.load(std::memory_order_relaxed) != texturesMadeAt_)
        return false;
    // A different clear colour can change the whole background, so pieces would save nothing.
    if (commands_.front().hash != previous.commands_.front().hash) return false;

    // Commands matched in order (a common subsequence of the two lists): where only matched
    // commands touch a pixel, the same commands draw it in the same order, so it is unchanged.
    const auto& before = previous.commands_;
    // Sorted by hash and then by position, so the search below finds the earliest equal command
    // after the last one matched.
    byHash_.clear();
    for (std::uint32_t i = 0; i < before.size(); ++i) byHash_.emplace_back(before[i].hash, i);
    std::sort(byHash_.begin(), byHash_.end());
    matched_.assign(before.size(), false);
    auto damage = [&](const SDL_Rect& bounds) { AddRect(out, Intersection(bounds, screen)); };
    std::int64_t last = -1;
    for (const Command& c : commands_) {
        // Matches may only move forward, which keeps the order the same in both lists. Going from
        // A, B, C to A, C, B, A matches 0 and C matches 2, and B would need position 3 or later.
        // So B counts as changed, both as drawn now and as drawn before.
        auto it = std::lower_bound(byHash_.begin(), byHash_.end(),
                                   std::make_pair(c.hash, static_cast<std::uint32_t>(last + 1)));
        if (it != byHash_.end() && it->first == c.hash) {
            last = it->second;
            matched_[it->second] = true;
        } else {
            damage(c.bounds);
        }
    }
    // Commands that are gone, or were drawn in another order, also damage the place they used to
    // cover.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!matched_[i]) damage(before[i].bounds);
    // A copy that cannot be cut exactly must be redrawn whole once any part of it is damaged.
    // Widening the damage can reach further such copies, so the pass repeats until nothing grows.
    for (bool grown = true; grown && !out.empty();) {
        grown = false;
        for (const Command& c : commands_) {
            if (c.exactWhenCut) continue;
            const SDL_Rect b = Intersection(c.bounds, screen);
            if (Empty(b)) continue;
            for (const SDL_Rect& r : out) {
                if (Empty(Intersection(r, b))) continue;
                if (!Contains(r, b)) {
                    AddRect(out, b);
                    grown = true;
                }
                // Needed after AddRect, which changes the vector being walked. It is also enough
                // when the copy was contained, since the rectangles are disjoint and no other can
                // overlap it.
                break;
            }
        }
    }
    long long total = 0;
    // The areas can simply be added because the rectangles do not overlap. On a 1000 by 500
    // screen, more than 300000 damaged pixels lead to a whole redraw.
    for (const SDL_Rect& r : out) total += Area(r);
    if (static_cast<double>(total) > kWholeShare * static_cast<double>(Area(screen))) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace engine

#pragma once
// A frame's drawing calls kept as a list. The frame renderer records a frame into one, then sends
// it to the renderer whole, or, when the target still holds the previous frame, only inside the
// rectangles where this list's picture can differ from the previous list's: an aquarium at rest
// then costs the few moving things, not the whole screen. Without recording, each call goes
// straight to the renderer (as tests and tools that draw by hand expect).
//
// Two commands compare equal when every input that decides their pixels is equal: kind,
// texture, colours, clip, corners. A texture is known by its address, so lists recorded before a
// texture was made (it may reuse a freed one's address) never compare. A part is drawn again with
// the commands cut to it; the software renderer's stretched blits come out a little differently
// when cut, so a part that holds a piece of one grows to hold all of it.
#include <SDL_render.h>
#include <cstdint>
#include <vector>

namespace engine {

class SdlDrawList {
public:
    explicit SdlDrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer() const { return renderer_; }

    // Starts a new list (forgetting the last one); until EndRecording, calls are kept, not sent.
    void BeginRecording();
    void EndRecording() { recording_ = false; }
    bool recording() const { return recording_; }
    std::size_t size() const { return commands_.size(); }

    // The calls, as SDL's of the same names (the clip applies to the calls after it).
    void Clear(SDL_Color color);
    void SetClip(const SDL_Rect* clip);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color tint);
    void CopyEx(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color tint, double angle,
                const SDL_FPoint* pivot, SDL_RendererFlip flip);

    // Sends the whole list.
    void Replay() const;
    // Sends the commands that touch `area`, clipped to it (a clear becomes a fill of the area).
    void Replay(const SDL_Rect& area) const;

    // The rectangles of a width x height target where this list's picture can differ from
    // `previous`'s, merged into a few; false when the target must be drawn whole (the lists have
    // no common ground, or the changes cover most of it). An empty `out` and true: nothing changed.
    bool Damage(const SdlDrawList& previous, int width, int height, std::vector<SDL_Rect>& out) const;

    // Called wherever a texture is made (see above).
    static void TextureMade();

private:
    enum class Kind : std::uint8_t { Clear, Geometry, Copy, CopyEx };
    struct Command {
        Kind kind = Kind::Clear;
        bool clipped = false;
        bool hasSource = false;
        bool hasPivot = false;
        bool exactWhenCut = true; // draws the same pixels inside any clip (stretched blits do not)
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
        SDL_Rect clip{};
        SDL_Texture* texture = nullptr;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_FPoint pivot{};
        double angle = 0;
        SDL_Rect bounds{}; // the pixels it may touch, clip applied
        std::uint64_t hash = 0;
    };
    void Add(Command& c, float x0, float y0, float x1, float y1);
    static bool Stretched(const Command& c);
    static Command CopyCommand(Kind kind, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                               SDL_Color tint);
    void Send(const Command& c, const SDL_Rect* area) const;

    SDL_Renderer* renderer_;
    bool recording_ = false;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::uint64_t texturesMadeAt_ = 0;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Damage's working lists, kept for their capacity.
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> byHash_;
    mutable std::vector<bool> matched_;
};

} // namespace engine

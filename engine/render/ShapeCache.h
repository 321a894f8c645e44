// The UI's shapes come back frame after frame with the same placement and colour: their pixel rows
// (before clipping, each run with its colour) are kept under a key of everything that decides them, and
// drawn again from there without being cut anew. Entries that go unused for a while are dropped, and
// when the cache is full what was not drawn in the last frame goes.
#pragma once

#include <SDL.h>

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ShapeCache {
public:
    static constexpr size_t kLimit = 1024;
    static constexpr uint64_t kAge = 60;  // frames an unused entry is kept

    struct Key {
        std::array<uint32_t, 20> words{};
        bool operator==(const Key&) const = default;
    };
    // The words of a key, filled in order; the last three words are left for the canvas mapping.
    struct KeyWriter {
        std::array<uint32_t, 20>& words;
        size_t n = 0;
        void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
        void Add(uint32_t v) {
            assert(n + 3 < words.size());
            words[n++] = v;
        }
        void Add(SDL_Color c) {
            Add((uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a);
        }
        void Add(const Rect& r) {
            Add(r.x);
            Add(r.y);
            Add(r.w);
            Add(r.h);
        }
    };
    struct Run {
        SDL_Color color;
        size_t first = 0, count = 0;
    };
    struct Shape {
        std::vector<SDL_Rect> rects;
        std::vector<Run> runs;
        uint64_t lastUsed = 0;
    };

    // The shape kept under the key at this canvas mapping (which every shape's pixels depend on), or
    // nullptr: then, while there is room, the rows recorded next are kept under it until End.
    const Shape* Find(const Key& key, float scale, Vec2 offset);
    // While a shape is being recorded: its next rows, of one colour, joined into taller rectangles.
    bool recording() const { return recording_ != nullptr; }
    void Record(const std::vector<SDL_Rect>& rects, SDL_Color c);
    // The end of the shape Find did not have: kept, or dropped (it was not drawn as rows after all).
    void End(bool keep);
    // Once a frame: counts the frame and, every so often or when full, drops what was not drawn lately.
    void Age();
    void Clear();
    size_t size() const { return shapes_.size(); }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, Shape, KeyHash> shapes_;
    Shape* recording_ = nullptr;  // the entry the rows go into, while a shape is first drawn
    Key recordingKey_;
    uint64_t frameNo_ = 0;
};

}  // namespace engine

/*
 * Stores the pixel rows of drawn shapes for reuse. On a miss with room left, Find opens an entry,
 * Record appends coloured runs to it, and End closes or discards it. One entry at a time is open,
 * held by recording_, and Record dereferences that pointer unchecked, so call it only while
 * recording() is true.
 */
#include "engine/render/ShapeCache.h"

#include "engine/render/ShapeRaster.h"

namespace engine {

size_t ShapeCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t w : k.words) h = (h ^ w) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

const ShapeCache::Shape* ShapeCache::Find(const Key& key, float scale, Vec2 offset) {
    Key full = key;
    size_t n = full.words.size();
    full.words[n - 3] = std::bit_cast<uint32_t>(scale);
    full.words[n - 2] = std::bit_cast<uint32_t>(offset.x);
    full.words[n - 1] = std::bit_cast<uint32_t>(offset.y);
    auto it = shapes_.find(full);
    if (it != shapes_.end()) {
        it->second.lastUsed = frameNo_;
        return &it->second;
    }
    if (shapes_.size() < kLimit) {
        recordingKey_ = full;
        // Elements of an unordered_map keep their address when it rehashes, so this pointer holds
        // until the entry itself is erased.
        recording_ = &shapes_[full];
        recording_->lastUsed = frameNo_;
    }
    return nullptr;
}

void ShapeCache::Record(const std::vector<SDL_Rect>& rects, SDL_Color c) {
    const size_t first = recording_->rects.size();
    recording_->rects.insert(recording_->rects.end(), rects.begin(), rects.end());
    ShapeRaster::JoinRows(recording_->rects, first);
    recording_->runs.push_back({c, first, recording_->rects.size() - first});
}

void ShapeCache::End(bool keep) {
    if (recording_ && !keep) shapes_.erase(recordingKey_);
    recording_ = nullptr;
}

void ShapeCache::Age() {
    ++frameNo_;
    if (frameNo_ % kAge != 0 && shapes_.size() < kLimit) return;
    uint64_t keepFrom = frameNo_ > kAge ? frameNo_ - kAge : 0;
    // The counter has already moved on, so entries used in the frame just ended carry frameNo_ - 1
    // and survive.
    if (shapes_.size() >= kLimit) keepFrom = frameNo_ - 1;
    std::erase_if(shapes_, [keepFrom](const auto& entry) { return entry.second.lastUsed < keepFrom; });
}

void ShapeCache::Clear() {
    shapes_.clear();
    recording_ = nullptr;
}

}  // namespace engine

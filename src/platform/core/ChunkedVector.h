#pragma once
// A growing array whose elements never move: it grows by fixed chunks, so a reference stays good
// while more elements are added (as a deque's do), and indexing is one shift and one mask.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T, std::size_t kChunkBits = 6> class ChunkedVector {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t i) { return chunks_[i >> kChunkBits][i & kMask]; }
    const T& operator[](std::size_t i) const { return chunks_[i >> kChunkBits][i & kMask]; }

    T& emplace_back() {
        if ((size_ >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<T[]>(kChunk));
        return (*this)[size_++];
    }

private:
    static constexpr std::size_t kChunk = std::size_t{1} << kChunkBits;
    static constexpr std::size_t kMask = kChunk - 1;
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

} // namespace engine

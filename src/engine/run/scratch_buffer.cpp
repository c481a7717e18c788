// SPDX-License-Identifier: MIT
#include "engine/run/scratch_buffer.h"

#include <algorithm>
#include <utility>

namespace vantorel {

namespace {

// A few buffers a thread: two columns' counts, a chain's four states.
constexpr std::size_t kKept = 8;

std::vector<std::vector<std::uint64_t>>& Pool() {
    thread_local std::vector<std::vector<std::uint64_t>> pool;
    return pool;
}

}  // namespace

ScratchBuffer::ScratchBuffer(std::size_t size) {
    std::vector<std::vector<std::uint64_t>>& pool = Pool();
    if (!pool.empty()) {
        // The largest kept buffer: the least likely to grow again.
        auto largest = std::max_element(pool.begin(), pool.end(), [](const auto& a, const auto& b) {
            return a.capacity() < b.capacity();
        });
        buffer_ = std::move(*largest);
        pool.erase(largest);
    }
    if (buffer_.size() < size) buffer_.resize(size);
}

ScratchBuffer::~ScratchBuffer() {
    if (buffer_.capacity() == 0) return;  // moved from
    std::vector<std::vector<std::uint64_t>>& pool = Pool();
    if (pool.size() < kKept) pool.push_back(std::move(buffer_));
}

}  // namespace vantorel

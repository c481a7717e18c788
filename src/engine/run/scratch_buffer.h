// SPDX-License-Identifier: MIT
#pragma once
// Working memory for the knock-out counts, kept by each thread between counts: a count of a
// large HP works through megabytes, which the allocator would hand back to the system after
// each count and the system fault in again, page by page, for the next.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantorel {

class ScratchBuffer {
public:
    // `size` limbs, their values unspecified.
    explicit ScratchBuffer(std::size_t size);
    ~ScratchBuffer();
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;
    ScratchBuffer(ScratchBuffer&& other) noexcept = default;
    ScratchBuffer& operator=(ScratchBuffer&& other) noexcept = default;

    std::uint64_t* Data() { return buffer_.data(); }
    const std::uint64_t* Data() const { return buffer_.data(); }

private:
    std::vector<std::uint64_t> buffer_;
};

}  // namespace vantorel

/*
 * Owns one malloc block through growth and moves. A moved-from block is left null and empty, so
 * its destructor frees nothing and it can be appended to again.
 */
#include "words/TextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

namespace torvex {

TextBlock::~TextBlock() {
    std::free(data_);
}

TextBlock::TextBlock(TextBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

TextBlock& TextBlock::operator=(TextBlock&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

bool TextBlock::Holds(std::string_view part) const {
    if (part.empty() || size_ == 0)
        return false;
    // Pointers into different blocks are ordered by std::less alone.
    const std::less<const char*> before;
    return !before(part.data(), data_) && !before(data_ + size_, part.data() + part.size());
}

// bytes must not view this block: realloc may free them before the copy.
void TextBlock::Append(std::string_view bytes, std::size_t least) {
    if (bytes.empty())
        return;
    // size_ never exceeds capacity_, so the subtraction cannot wrap.
    if (capacity_ - size_ < bytes.size()) {
        // With 90 of 100 bytes used, 20 more and least 0, this is max(110, 200, 0) = 200.
        const std::size_t capacity = std::max({size_ + bytes.size(), capacity_ * 2, least});
        // Kept apart from data_, so that when realloc fails the old block is still owned and its
        // text unchanged.
        void* moved = std::realloc(data_, capacity);
        if (moved == nullptr)
            throw std::bad_alloc();
        data_ = static_cast<char*>(moved);
        capacity_ = capacity;
    }
    std::memcpy(data_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

}  // namespace torvex

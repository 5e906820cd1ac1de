// Bytes in a block of their own from malloc, grown with realloc, which moves a large block's
// pages instead of copying them: a long text is gathered without ever needing room for two
// copies of itself. A block changes hands by moving, and its bytes stay where they are, so a
// view of them stays good for as long as some TextBlock holds them: the reader of a long line
// can give the line's block to whoever keeps a name that is most of the line.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvex {

class TextBlock {
public:
    TextBlock() = default;
    ~TextBlock();
    TextBlock(TextBlock&& other) noexcept;
    TextBlock& operator=(TextBlock&& other) noexcept;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    std::string_view View() const { return {data_, size_}; }
    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    // Whether every byte of part lies in this block (an empty part lies nowhere).
    bool Holds(std::string_view part) const;

    // Appends bytes; when there is no room, the block grows to at least least bytes and at
    // least twice its size, so that a text gathered in small pieces is moved few times.
    void Append(std::string_view bytes, std::size_t least = 0);
    // Holds nothing, keeping the room for the next text.
    void Clear() { size_ = 0; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace torvex

// An array of plain values in page memory of its own (PageMemory), grown by the system's pages
// rather than by copies where the system allows, so a large array seldom holds two copies of
// itself while growing; and running out of memory is reported instead of thrown, so a caller can
// refuse what it cannot hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "PageMemory.h"

namespace wirdel::dict {

template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  GrowingArray() = default;
  GrowingArray(const GrowingArray& other) {
    if (other.size_ == 0) return;
    if (!Reserve(other.size_)) throw std::bad_alloc();
    std::memcpy(Append(other.size_), other.data_, other.size_ * sizeof(T));
  }
  GrowingArray(GrowingArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  GrowingArray& operator=(GrowingArray other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~GrowingArray() { Clear(); }

  std::size_t Size() const { return size_; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T& operator[](std::size_t index) { return data_[index]; }
  const T& operator[](std::size_t index) const { return data_[index]; }

  // Makes room for `extra` more values; false, with nothing changed, when memory runs out.
  bool Reserve(std::size_t extra) {
    if (extra <= capacity_ - size_) return true;
    if (extra > MaxSize - size_) return false;
    const std::size_t capacity = std::max({size_ + extra, capacity_ * 2, PageValues});
    const std::size_t bytes = capacity * sizeof(T);
    void* mapped = data_ == nullptr ? page_memory::Map(bytes)
                                    : page_memory::Grow(data_, capacity_ * sizeof(T), bytes);
    if (mapped == nullptr) return false;
    data_ = static_cast<T*>(mapped);
    capacity_ = capacity;
    return true;
  }

  // Appends `count` values, not yet set, in room reserved before; returns the first of them.
  T* Append(std::size_t count) {
    T* first = data_ + size_;
    size_ += count;
    return first;
  }

  // Gives back the room past the values held, pages already taken there included.
  void ShrinkToFit() {
    if (size_ == capacity_) return;
    if (size_ == 0) return Clear();
    if (page_memory::Shrink(data_, capacity_ * sizeof(T), size_ * sizeof(T))) capacity_ = size_;
  }

  void Clear() {
    if (data_ != nullptr) page_memory::Unmap(data_, capacity_ * sizeof(T));
    data_ = nullptr;
    size_ = capacity_ = 0;
  }

 private:
  static constexpr std::size_t PageValues = 4096 / sizeof(T);
  static constexpr std::size_t MaxSize = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T) / 2;

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace wirdel::dict

// An array of plain values grown with realloc: a large block then grows where it lies (the
// kernel moves page mappings, not bytes), so growing never holds two copies at once; running out
// of memory is reported instead of thrown, so a caller can refuse what it cannot hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  GrowingArray() = default;
  GrowingArray(const GrowingArray& other) {
    if (other.size_ == 0) return;
    data_ = static_cast<T*>(std::malloc(other.size_ * sizeof(T)));
    if (data_ == nullptr) throw std::bad_alloc();
    std::memcpy(data_, other.data_, other.size_ * sizeof(T));
    size_ = capacity_ = other.size_;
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
  ~GrowingArray() { std::free(data_); }

  std::size_t Size() const { return size_; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T& operator[](std::size_t index) { return data_[index]; }
  const T& operator[](std::size_t index) const { return data_[index]; }

  // Makes room for `extra` more values; false, with nothing changed, when memory runs out.
  bool Reserve(std::size_t extra) {
    if (extra <= capacity_ - size_) return true;
    if (extra > kMaxSize - size_) return false;
    const std::size_t capacity =
        std::max({size_ + extra, std::min(kMaxSize, capacity_ * 2), kFirstCapacity});
    void* grown = std::realloc(data_, capacity * sizeof(T));
    if (grown == nullptr) return false;
    data_ = static_cast<T*>(grown);
    capacity_ = capacity;
    return true;
  }

  // Appends `count` values, not yet set, in room reserved before; returns the first of them.
  T* Append(std::size_t count) {
    T* first = data_ + size_;
    size_ += count;
    return first;
  }

  void Clear() {
    std::free(std::exchange(data_, nullptr));
    size_ = capacity_ = 0;
  }

 private:
  static constexpr std::size_t kMaxSize = std::numeric_limits<std::size_t>::max() / sizeof(T) / 2;
  static constexpr std::size_t kFirstCapacity = 4096 / sizeof(T);

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// An array of a size known at run time, on the stack while it is small and
// on the heap only beyond that: the wheel's rings have a few dozen labels,
// laid out several times each.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace houses::drawing::detail {

template <class T, std::size_t N>
class SmallArray {
 public:
  // `size` values, each T{}.
  explicit SmallArray(std::size_t size) : size_(size) {
    if (size > N) {
      heap_.resize(size);
      data_ = heap_.data();
    } else {
      std::fill_n(local_.begin(), size, T{});
    }
  }
  SmallArray(const SmallArray&) = delete;
  SmallArray& operator=(const SmallArray&) = delete;

  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  std::array<T, N> local_;
  std::vector<T> heap_;
  std::size_t size_;
  T* data_ = local_.data();
};

}  // namespace houses::drawing::detail

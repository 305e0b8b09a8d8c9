#pragma once
// A fixed array indexed from Lo to Hi, the way the league's tables are
// numbered (teams 1..20, positions 0..13, weeks 1..21). Indexing outside the
// bounds is a range-check error, never an access outside the array. Stored
// element by element, first index first, so it serves directly as a record
// field.

#include <array>
#include <cstddef>
#include <type_traits>

#include "engine/RunError.h"

namespace vexa {

template <class T, int Lo, int Hi>
class IndexedArray {
  static_assert(Lo <= Hi);

 public:
  using value_type = T;
  static constexpr int kLow = Lo;
  static constexpr int kHigh = Hi;
  static constexpr std::size_t kCount = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator[](int i) {
    CheckRange(i, Lo, Hi);
    return items_[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator[](int i) const {
    CheckRange(i, Lo, Hi);
    return items_[static_cast<std::size_t>(i - Lo)];
  }
  // A table by code (position, roster status, transaction kind) takes the
  // code itself as its index.
  template <class E>
  T& operator[](E code) requires std::is_enum_v<E> {
    return (*this)[static_cast<int>(code)];
  }
  template <class E>
  const T& operator[](E code) const requires std::is_enum_v<E> {
    return (*this)[static_cast<int>(code)];
  }

  static constexpr std::size_t size() { return kCount; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  void Fill(const T& value) { items_.fill(value); }

  std::array<T, kCount>& Items() { return items_; }
  const std::array<T, kCount>& Items() const { return items_; }

  friend bool operator==(const IndexedArray&, const IndexedArray&) = default;

 private:
  std::array<T, kCount> items_{};
};

template <class Io, class T, int Lo, int Hi>
void Transfer(Io& io, IndexedArray<T, Lo, Hi>& a) {
  io.Field(a.Items());
}

}  // namespace vexa

#pragma once
// Bounds-checked little-endian reading and writing of the binary records, and
// the value types that keep what the formats keep (raw booleans, 6-byte reals,
// short strings with their unused bytes).
//
// A record declares its fields once, as a function template
//     template <class Io> void Transfer(Io& io, TeamRecord& r) { io(r.Code, r.Coach, ...); }
// and the same list drives both FieldReader and FieldWriter, so the two
// directions cannot drift apart.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/RunError.h"

namespace vexa {

// ---------------------------------------------------------------- value types

// A Boolean byte: any non-zero value is true; the program writes 0 or 1, but a
// byte read from a file is kept as it was until it is assigned.
class Bool8 {
 public:
  Bool8() = default;
  Bool8(bool value) : raw_(value ? 1 : 0) {}  // NOLINT: reads like a bool
  Bool8& operator=(bool value) {
    raw_ = value ? 1 : 0;
    return *this;
  }
  operator bool() const { return raw_ != 0; }  // NOLINT
  std::uint8_t Raw() const { return raw_; }
  static Bool8 FromRaw(std::uint8_t raw) {
    Bool8 b;
    b.raw_ = raw;
    return b;
  }
  friend bool operator==(Bool8 a, Bool8 b) { return a.raw_ == b.raw_; }

 private:
  std::uint8_t raw_ = 0;
};

// The 6-byte real of the league files: byte 0 the exponent (bias 129, 0 means
// the value 0), bytes 1..5 a 39-bit fraction, least significant byte first,
// with the sign in bit 7 of byte 5. The raw bytes are kept, so a value read
// and written back is unchanged.
class Real6 {
 public:
  Real6() = default;
  static Real6 FromRaw(const std::array<std::uint8_t, 6>& raw);
  // Nearest representable value (ties to even); 0 for values too small;
  // a range-check error for values too large or not finite.
  static Real6 FromDouble(double value);

  double ToDouble() const;
  const std::array<std::uint8_t, 6>& Raw() const { return raw_; }
  bool IsZero() const { return raw_[0] == 0; }
  friend bool operator==(const Real6& a, const Real6& b) { return a.raw_ == b.raw_; }

 private:
  std::array<std::uint8_t, 6> raw_{};
};

// String[N]: a length byte and N character bytes (code page 1252). The bytes
// after the length are not significant but are kept, so that a record read and
// written back is identical byte for byte.
template <std::size_t N>
class PString {
  static_assert(N >= 1 && N <= 255);

 public:
  static constexpr std::size_t kMaxLength = N;
  static constexpr std::size_t kSize = N + 1;

  PString() = default;
  PString(std::string_view text) { Assign(text); }    // NOLINT: reads like a string
  PString(const char* text) { Assign(text); }         // NOLINT
  PString(const std::string& text) { Assign(text); }  // NOLINT
  // Assigning text keeps the bytes after the new length as they were.
  PString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  PString& operator=(const char* text) { return *this = std::string_view(text); }
  PString& operator=(const std::string& text) { return *this = std::string_view(text); }

  // Assignment cuts the text at N characters; the unused bytes stay as they were.
  void Assign(std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    raw_[0] = static_cast<std::uint8_t>(n);
    if (n > 0) std::memcpy(raw_.data() + 1, text.data(), n);
  }

  // The text: the first Length() characters. A length byte above N is read as
  // N, as no more characters exist.
  std::string Str() const { return std::string(reinterpret_cast<const char*>(raw_.data() + 1), Length()); }
  std::size_t Length() const { return std::min<std::size_t>(raw_[0], N); }
  bool Empty() const { return Length() == 0; }

  const std::array<std::uint8_t, N + 1>& Raw() const { return raw_; }
  std::array<std::uint8_t, N + 1>& Raw() { return raw_; }

  friend bool operator==(const PString& a, const PString& b) { return a.Str() == b.Str(); }
  friend bool operator==(const PString& a, std::string_view b) { return a.Str() == b; }

 private:
  std::array<std::uint8_t, N + 1> raw_{};
};

// A reserved stretch: never interpreted, carried through unchanged.
template <std::size_t N>
struct Reserved {
  std::array<std::uint8_t, N> bytes{};
  friend bool operator==(const Reserved&, const Reserved&) = default;
};

// ---------------------------------------------------------------- byte spans

// Reads values in little-endian order from a byte span. A read past the end
// throws "Read beyond end of file" and leaves the position where it was.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t ReadU8();
  std::int8_t ReadI8();
  std::int16_t ReadI16LE();
  std::uint16_t ReadU16LE();
  std::int16_t ReadI16BE();
  std::int32_t ReadI32LE();
  std::uint32_t ReadU32LE();
  float ReadSingleLE();
  Bool8 ReadBool();
  Real6 ReadReal6();
  void ReadBytes(std::span<std::uint8_t> out);
  void Skip(std::size_t count);

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::span<const std::uint8_t> Take(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Appends values in little-endian order to a byte vector.
class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(std::size_t reserve) { bytes_.reserve(reserve); }

  void WriteU8(std::uint8_t v) { bytes_.push_back(v); }
  void WriteI8(std::int8_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
  void WriteI16LE(std::int16_t v) { WriteU16LE(static_cast<std::uint16_t>(v)); }
  void WriteU16LE(std::uint16_t v);
  void WriteI16BE(std::int16_t v);
  void WriteI32LE(std::int32_t v) { WriteU32LE(static_cast<std::uint32_t>(v)); }
  void WriteU32LE(std::uint32_t v);
  void WriteSingleLE(float v);
  void WriteBool(Bool8 v) { bytes_.push_back(v.Raw()); }
  void WriteReal6(const Real6& v);
  void WriteBytes(std::span<const std::uint8_t> in);

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// ------------------------------------------------------------- field transfer

// Reads a record's fields in declaration order.
class FieldReader {
 public:
  explicit FieldReader(ByteReader& in) : in_(in) {}

  void Field(std::uint8_t& v) { v = in_.ReadU8(); }
  void Field(std::int8_t& v) { v = in_.ReadI8(); }
  void Field(std::int16_t& v) { v = in_.ReadI16LE(); }
  void Field(std::uint16_t& v) { v = in_.ReadU16LE(); }
  void Field(std::int32_t& v) { v = in_.ReadI32LE(); }
  void Field(float& v) { v = in_.ReadSingleLE(); }
  void Field(Bool8& v) { v = in_.ReadBool(); }
  void Field(Real6& v) { v = in_.ReadReal6(); }
  // An on-file code: its underlying integer, kept as read even when it names
  // no enumerator, so a damaged byte survives the round trip.
  template <class E>
  void Field(E& v) requires std::is_enum_v<E> {
    std::underlying_type_t<E> raw{};
    Field(raw);
    v = static_cast<E>(raw);
  }
  template <std::size_t N>
  void Field(PString<N>& v) {
    in_.ReadBytes(v.Raw());
  }
  template <std::size_t N>
  void Field(Reserved<N>& v) {
    in_.ReadBytes(v.bytes);
  }
  template <class T, std::size_t N>
  void Field(std::array<T, N>& a) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      in_.ReadBytes(a);
    } else {
      for (auto& e : a) Field(e);
    }
  }
  // A record: found by argument-dependent lookup.
  template <class R>
  void Field(R& r) requires requires(FieldReader& io, R& x) {
    Transfer(io, x);
  }
  { Transfer(*this, r); }

  template <class... T>
  void operator()(T&... fields) {
    (Field(fields), ...);
  }

  ByteReader& Bytes() { return in_; }

 private:
  ByteReader& in_;
};

// Writes a record's fields in declaration order.
class FieldWriter {
 public:
  explicit FieldWriter(ByteWriter& out) : out_(out) {}

  void Field(const std::uint8_t& v) { out_.WriteU8(v); }
  void Field(const std::int8_t& v) { out_.WriteI8(v); }
  void Field(const std::int16_t& v) { out_.WriteI16LE(v); }
  void Field(const std::uint16_t& v) { out_.WriteU16LE(v); }
  void Field(const std::int32_t& v) { out_.WriteI32LE(v); }
  void Field(const float& v) { out_.WriteSingleLE(v); }
  void Field(const Bool8& v) { out_.WriteBool(v); }
  void Field(const Real6& v) { out_.WriteReal6(v); }
  template <class E>
  void Field(const E& v) requires std::is_enum_v<E> {
    Field(static_cast<std::underlying_type_t<E>>(v));
  }
  template <std::size_t N>
  void Field(const PString<N>& v) {
    out_.WriteBytes(v.Raw());
  }
  template <std::size_t N>
  void Field(const Reserved<N>& v) {
    out_.WriteBytes(v.bytes);
  }
  template <class T, std::size_t N>
  void Field(const std::array<T, N>& a) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      out_.WriteBytes(a);
    } else {
      for (const auto& e : a) Field(e);
    }
  }
  template <class R>
  void Field(const R& r) requires requires(FieldWriter& io, R& x) {
    Transfer(io, x);
  }
  {
    // Transfer takes its record by non-const reference for both directions;
    // the writer only reads it.
    Transfer(*this, const_cast<R&>(r));
  }

  template <class... T>
  void operator()(const T&... fields) {
    (Field(fields), ...);
  }

  ByteWriter& Bytes() { return out_; }

 private:
  ByteWriter& out_;
};

// Decodes one record of type R from the start of `bytes`. R::kSize names the
// record's size in the file; fewer bytes throw "Read beyond end of file".
template <class R>
R DecodeRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < R::kSize) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
  ByteReader in(bytes.first(R::kSize));
  FieldReader io(in);
  R r{};
  Transfer(io, r);
  if (in.Position() != R::kSize) throw RunError(RunErrorKind::Other, "Record layout does not match its size");
  return r;
}

template <class R>
void EncodeRecord(const R& r, ByteWriter& out) {
  const std::size_t start = out.Size();
  FieldWriter io(out);
  Transfer(io, const_cast<R&>(r));
  if (out.Size() - start != R::kSize)
    throw RunError(RunErrorKind::Other, "Record layout does not match its size");
}

template <class R>
std::vector<std::uint8_t> EncodeRecord(const R& r) {
  ByteWriter out(R::kSize);
  EncodeRecord(r, out);
  return out.Take();
}

}  // namespace vexa

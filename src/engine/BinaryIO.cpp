/*
 * Converts numbers to and from the bytes of the binary records. Every read goes through
 * ByteReader::Take, the one place that checks the bounds and moves the position, while ByteWriter
 * simply appends to a growing vector. Real6 holds its six raw bytes and does arithmetic only when
 * converted from or to a double. Values are little-endian except for the ReadI16BE and WriteI16BE
 * pair.
 */
#include "engine/BinaryIO.h"

#include <bit>
#include <cmath>

namespace vexa {

// ---------------------------------------------------------------- Real6

Real6 Real6::FromRaw(const std::array<std::uint8_t, 6>& raw) {
  Real6 r;
  r.raw_ = raw;
  return r;
}

double Real6::ToDouble() const {
  const int e = raw_[0];
  // Exponent 0 means zero whatever the other five bytes hold.
  if (e == 0) return 0.0;
  std::uint64_t f = 0;
  // Starts from the most significant byte, so byte 5 ends up on top and its sign bit lands at bit
  // 39.
  for (int i = 5; i >= 1; --i) f = (f << 8) | raw_[i];
  const bool negative = (f >> 39) & 1;
  f &= (std::uint64_t{1} << 39) - 1;
  // 1 + f / 2^39 has 40 significant bits: exact in a double.
  const double mantissa = 1.0 + std::ldexp(static_cast<double>(f), -39);
  // Exponent 130 with only bit 38 of the fraction set gives 1.5 * 2^1 = 3.0.
  const double value = std::ldexp(mantissa, e - 129);
  return negative ? -value : value;
}

Real6 Real6::FromDouble(double value) {
  if (!std::isfinite(value)) throw RunError(RunErrorKind::RangeCheck);
  Real6 r;
  // Negative zero also becomes six zero bytes.
  if (value == 0.0) return r;
  const bool negative = value < 0;
  int exp = 0;
  // frexp gives m in [0.5, 1): value = m * 2^exp = (2m) * 2^(exp-1).
  const double m = std::frexp(std::fabs(value), &exp);
  // 2m - 1 in [0, 1), scaled to 39 bits, rounded to nearest even.
  double scaled = std::nearbyint(std::ldexp(2.0 * m - 1.0, 39));
  std::uint64_t f = static_cast<std::uint64_t>(scaled);
  // For 3.0, frexp gives m = 0.75 and exp = 2, so the fraction is 2^38 and e is 130.
  int e = exp - 1 + 129;
  // Left alone, the carry would sit in the sign bit. It is settled before the limits below, as it
  // can lift e from 0 to 1 or from 255 to 256.
  if (f == (std::uint64_t{1} << 39)) {  // rounding carried into the next power of two
    f = 0;
    ++e;
  }
  if (e <= 0) return r;  // too small: 0
  if (e > 255) throw RunError(RunErrorKind::RangeCheck);
  if (negative) f |= std::uint64_t{1} << 39;
  r.raw_[0] = static_cast<std::uint8_t>(e);
  for (int i = 1; i <= 5; ++i) {
    r.raw_[i] = static_cast<std::uint8_t>(f & 0xFF);
    f >>= 8;
  }
  return r;
}

// ---------------------------------------------------------------- ByteReader

std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
  // Compared with what remains, not by adding to pos_, so a huge count cannot wrap around. The
  // throw comes before the position moves.
  if (count > Remaining()) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
  auto s = bytes_.subspan(pos_, count);
  pos_ += count;
  return s;
}

std::uint8_t ByteReader::ReadU8() {
  return Take(1)[0];
}
std::int8_t ByteReader::ReadI8() {
  return static_cast<std::int8_t>(Take(1)[0]);
}

std::uint16_t ByteReader::ReadU16LE() {
  auto s = Take(2);
  // Bytes 34 12 (hex) give 0x1234.
  return static_cast<std::uint16_t>(s[0] | (s[1] << 8));
}
std::int16_t ByteReader::ReadI16LE() {
  return static_cast<std::int16_t>(ReadU16LE());
}
std::int16_t ByteReader::ReadI16BE() {
  auto s = Take(2);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((s[0] << 8) | s[1]));
}
std::uint32_t ByteReader::ReadU32LE() {
  auto s = Take(4);
  // Widened before shifting, as a plain byte would be promoted to a signed int and the top one
  // shifted into its sign bit.
  return static_cast<std::uint32_t>(s[0]) | (static_cast<std::uint32_t>(s[1]) << 8) |
         (static_cast<std::uint32_t>(s[2]) << 16) | (static_cast<std::uint32_t>(s[3]) << 24);
}
std::int32_t ByteReader::ReadI32LE() {
  return static_cast<std::int32_t>(ReadU32LE());
}
float ByteReader::ReadSingleLE() {
  return std::bit_cast<float>(ReadU32LE());
}
Bool8 ByteReader::ReadBool() {
  return Bool8::FromRaw(ReadU8());
}

Real6 ByteReader::ReadReal6() {
  auto s = Take(6);
  std::array<std::uint8_t, 6> raw{};
  std::copy(s.begin(), s.end(), raw.begin());
  return Real6::FromRaw(raw);
}

void ByteReader::ReadBytes(std::span<std::uint8_t> out) {
  // Taken first, so a short input leaves `out` untouched.
  auto s = Take(out.size());
  std::copy(s.begin(), s.end(), out.begin());
}

void ByteReader::Skip(std::size_t count) {
  // Skipping is bounds-checked like a read, so the position cannot pass the end.
  Take(count);
}

// ---------------------------------------------------------------- ByteWriter

void ByteWriter::WriteU16LE(std::uint16_t v) {
  bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}
void ByteWriter::WriteI16BE(std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
  bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
}
void ByteWriter::WriteU32LE(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void ByteWriter::WriteSingleLE(float v) {
  WriteU32LE(std::bit_cast<std::uint32_t>(v));
}
void ByteWriter::WriteReal6(const Real6& v) {
  WriteBytes(v.Raw());
}
void ByteWriter::WriteBytes(std::span<const std::uint8_t> in) {
  // `in` must not view this writer's own bytes, since the insert may move them.
  bytes_.insert(bytes_.end(), in.begin(), in.end());
}

}  // namespace vexa

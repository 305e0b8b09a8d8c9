/*
 * Checks the byte-level building blocks of the binary files: the six-byte Real6, the integer,
 * single and boolean widths of ByteWriter and ByteReader, Bool8, PString and whole-record
 * transfer. Most tests write or build a value, look at its raw bytes and read it back. The common
 * rule is that bytes without meaning survive unchanged until a new value is assigned over them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BinaryIO.h"

namespace vexa {
namespace {

using Bytes6 = std::array<std::uint8_t, 6>;

// The raw bytes are in file order: raw[0] is the exponent, with 0x81 for 2^0, and the top bit of
// raw[5] is the sign. The leading 1 of the fraction is not stored.
struct Real6Case {
  double value;
  Bytes6 raw;
};

class Real6Known : public ::testing::TestWithParam<Real6Case> {};

TEST_P(Real6Known, EncodesAndDecodes) {
  const auto& c = GetParam();
  EXPECT_EQ(Real6::FromDouble(c.value).Raw(), c.raw);
  EXPECT_EQ(Real6::FromRaw(c.raw).ToDouble(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, Real6Known,
                         ::testing::Values(Real6Case{0.0, {0, 0, 0, 0, 0, 0}},
                                           Real6Case{1.0, {0x81, 0, 0, 0, 0, 0}},
                                           Real6Case{0.5, {0x80, 0, 0, 0, 0, 0}},
                                           // 50 = 1.5625 * 2^5: fraction .5625 = 0x48 << 32 in 40 bits
                                           Real6Case{50.0, {0x86, 0, 0, 0, 0, 0x48}},
                                           // -15 = -1.875 * 2^3
                                           Real6Case{-15.0, {0x84, 0, 0, 0, 0, 0xF0}},
                                           Real6Case{2.0, {0x82, 0, 0, 0, 0, 0}}));

TEST(Real6, NotExactlyRepresentableRoundsToNearest) {
  // 1234.56 needs more than 39 fraction bits: the nearest Real6 is within
  // half a unit in the last place and encodes as the known bytes.
  const Real6 r = Real6::FromDouble(1234.56);
  EXPECT_EQ(r.Raw()[0], 0x8B);  // 2^10
  EXPECT_NEAR(r.ToDouble(), 1234.56, std::ldexp(1.0, 10 - 40));
  // Encoding a decoded value again must give the same bytes, so repeated load and save cannot make
  // a number drift.
  EXPECT_EQ(Real6::FromDouble(r.ToDouble()), r);
  EXPECT_NEAR(Real6::FromDouble(0.1).ToDouble(), 0.1, std::ldexp(1.0, -4 - 40));
}

TEST(Real6, ArbitraryRawBytesRoundTripUnchanged) {
  // Including a zero exponent with non-zero fraction bytes: the value is 0 but
  // the bytes are carried as they were.
  for (const Bytes6& raw : {Bytes6{0, 1, 2, 3, 4, 5}, Bytes6{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                            Bytes6{0x87, 0x12, 0x34, 0x56, 0x78, 0x9A}}) {
    ByteWriter w;
    w.WriteReal6(Real6::FromRaw(raw));
    ByteReader r(w.Bytes());
    EXPECT_EQ(r.ReadReal6().Raw(), raw);
  }
  EXPECT_EQ(Real6::FromRaw({0, 1, 2, 3, 4, 5}).ToDouble(), 0.0);
}

// Too large and not-a-number values throw, while a value too small for the exponent byte becomes 0
// without an error.
TEST(Real6, RejectsValuesOutsideItsRange) {
  EXPECT_THROW(Real6::FromDouble(1e300), RunError);
  EXPECT_THROW(Real6::FromDouble(NAN), RunError);
  EXPECT_EQ(Real6::FromDouble(1e-300).ToDouble(), 0.0);
}

TEST(ByteReaderWriter, EveryWidthAndSign) {
  ByteWriter w;
  w.WriteU8(200);
  w.WriteI8(-5);
  w.WriteI16LE(-2);
  w.WriteI16LE(32767);
  w.WriteU16LE(65535);
  w.WriteI16BE(-9001);
  w.WriteSingleLE(-1.5f);
  w.WriteBool(true);
  w.WriteI32LE(-70000);
  // -2 is 0xFFFE and starts at offset 2, after the two single-byte values; its low byte comes
  // first.
  EXPECT_EQ(w.Bytes()[2], 0xFE);
  EXPECT_EQ(w.Bytes()[3], 0xFF);
  EXPECT_EQ(w.Bytes()[8], 0xDC);  // -9001 = 0xDCD7, high byte first
  EXPECT_EQ(w.Bytes()[9], 0xD7);

  ByteReader r(w.Bytes());
  EXPECT_EQ(r.ReadU8(), 200);
  EXPECT_EQ(r.ReadI8(), -5);
  EXPECT_EQ(r.ReadI16LE(), -2);
  EXPECT_EQ(r.ReadI16LE(), 32767);
  EXPECT_EQ(r.ReadU16LE(), 65535);
  EXPECT_EQ(r.ReadI16BE(), -9001);
  EXPECT_EQ(r.ReadSingleLE(), -1.5f);
  EXPECT_TRUE(r.ReadBool());
  EXPECT_EQ(r.ReadI32LE(), -70000);
  // Nothing left over proves that each read took as many bytes as its write had put there.
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteReader, ShortInputThrowsAndMovesNothing) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  ByteReader r(bytes);
  r.ReadU8();
  try {
    r.ReadU32LE();
    FAIL() << "expected a run-time error";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
    EXPECT_TRUE(e.IsFileError());
  }
  // The failed four-byte read had only two bytes left and must take neither, so the next read
  // still finds 2 and 3, giving 0x0302.
  EXPECT_EQ(r.Position(), 1u);
  EXPECT_EQ(r.ReadI16LE(), 0x0302);
}

TEST(Bool8, KeepsRawByteUntilAssigned) {
  Bool8 b = Bool8::FromRaw(7);
  EXPECT_TRUE(b);
  EXPECT_EQ(b.Raw(), 7);
  b = true;
  EXPECT_EQ(b.Raw(), 1);
}

TEST(PString, CutsAtMaximumAndKeepsUnusedBytes) {
  PString<5> s = "ABCDEFGH";
  EXPECT_EQ(s.Str(), "ABCDE");
  s = "XY";
  EXPECT_EQ(s.Str(), "XY");
  // Raw()[0] is the length, so the text starts at index 1: after "XY" the bytes are 2, X, Y, C, D,
  // E.
  EXPECT_EQ(s.Raw()[3], 'C');  // not significant, but kept
  s.Raw()[0] = 200;            // a length byte beyond the maximum reads as the maximum
  EXPECT_EQ(s.Str(), "XYCDE");
}

struct Sample {
  // The size in the file, 22 bytes, is the sum of the field widths without the padding that sizeof
  // may include; PString<2> takes 3 with its length byte.
  static constexpr std::size_t kSize = 1 + 2 + 4 + 3 + 6 + 2 * 2 + 2;
  std::uint8_t a = 0;
  std::int16_t b = 0;
  float c = 0;
  PString<2> d;
  Real6 e;
  std::array<std::int16_t, 2> f{};
  Reserved<2> g;
};
// The order of this list is the order of the bytes in the record, for reading and for writing
// alike.
template <class Io>
void Transfer(Io& io, Sample& s) {
  io(s.a, s.b, s.c, s.d, s.e, s.f, s.g);
}

TEST(FieldTransfer, OneFieldListReadsAndWrites) {
  std::vector<std::uint8_t> bytes(Sample::kSize);
  // 37 is odd, so the 22 bytes all differ and swapped fields show. The length byte of d becomes
  // 14, beyond its maximum of 2, and must survive as well.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const Sample s = DecodeRecord<Sample>(bytes);
  EXPECT_EQ(s.a, bytes[0]);
  EXPECT_EQ(s.b, static_cast<std::int16_t>(bytes[1] | bytes[2] << 8));
  EXPECT_EQ(EncodeRecord(s), bytes);
  EXPECT_THROW(DecodeRecord<Sample>(std::span(bytes).first(Sample::kSize - 1)), RunError);
}

}  // namespace
}  // namespace vexa

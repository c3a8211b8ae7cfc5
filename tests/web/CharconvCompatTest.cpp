// The browser build's floating-point <charconv> stand-in, held against the desktop's standard
// library: every case must end at the same place, with the same error and the same value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "tools/web/compat/charconv"

namespace {

const char* const kNumbers[] = {
    "1.5", "-2.25e3", "0", "-0", "3.", ".5", "007", "1e", "1e+", "1e-2x", "2E10", "12abc", "+1", " 1", "-",
    ".", "abc", "0x10", "inf", "-Infinity", "nan", "NaN", "1e99999", "-1e99999", "3.4028235e38", "1e-50",
    "0.1", "123456789012345678901234567890", ""};

template <typename F>
void SameAsStandard(const char* text) {
  const char* end = text + std::strlen(text);
  F ours = 7, theirs = 7;
  auto a = web_compat::FromChars(text, end, ours, [](const char* s, char** e) {
    if constexpr (sizeof(F) == sizeof(float)) return std::strtof(s, e);
    else return std::strtod(s, e);
  });
  auto b = std::from_chars(text, end, theirs, std::chars_format::general);
  EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << '"';
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
  } else {
    EXPECT_EQ(ours, theirs) << '"' << text << '"';
  }
}

TEST(CharconvCompat, ReadsFloatsAndDoublesAsTheStandardLibraryDoes) {
  for (const char* text : kNumbers) {
    SameAsStandard<float>(text);
    SameAsStandard<double>(text);
  }
}

TEST(CharconvCompat, WritesTheGeneralFormatAsTheStandardLibraryDoes) {
  for (float f : {0.1f, 1.0f, -2.5f, 1234567.0f, 12345678.0f, 1e-7f, 3.4028235e38f, 0.0f}) {
    char ours[32], theirs[32];
    auto a = web_compat::ToChars(ours, ours + sizeof(ours), f, 7);
    auto b = std::to_chars(theirs, theirs + sizeof(theirs), f, std::chars_format::general, 7);
    EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << f;
  }
  // Exactly as long as the room, and one more than it.
  char room[5];
  auto fits = web_compat::ToChars(room, room + sizeof(room), 0.125f, 7);
  EXPECT_EQ(fits.ec, std::errc());
  EXPECT_EQ(std::string(room, fits.ptr), "0.125");
  EXPECT_EQ(web_compat::ToChars(room, room + 4, 0.125f, 7).ec, std::errc::value_too_large);
}

}  // namespace

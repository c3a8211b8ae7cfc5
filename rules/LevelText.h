#pragma once
// Numbers written as text inside a level file: blanks around them are allowed, a leading "+" too,
// and "." is the decimal point whatever the device's language.
#include <charconv>
#include <cmath>
#include <string_view>

namespace LevelText {

inline std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

inline bool ParseInt(std::string_view text, int& out) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

inline bool ParseFloat(std::string_view text, float& out) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
  // from_chars reads "inf" and "nan" too; neither is a position, a rate or a chance.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

}  // namespace LevelText

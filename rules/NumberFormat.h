#pragma once
// "#,##0": whole numbers with thousands separators, the separator the player's language writes
// (set when the language loads; "," until then).
#include <string>

namespace NumberFormat {

inline std::string& ThousandsSeparator() {
  static std::string separator = ",";
  return separator;
}

inline void AppendThousands(std::string& out, long long value) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  std::string digits = std::to_string(value);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ThousandsSeparator();
    out += digits[i];
  }
}

inline std::string Thousands(long long value) {
  std::string s;
  AppendThousands(s, value);
  return s;
}

}  // namespace NumberFormat

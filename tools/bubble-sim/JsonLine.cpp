/*
 * Builds a JSON object's text by appending: the adders write the key through Key, then the value,
 * and return the same object so calls chain, with members in call order.
 */
#include "tools/bubble-sim/JsonLine.h"

#include <cmath>
#include <cstdio>

namespace sim {

std::string JsonLine::Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast keeps bytes from 0x80 up, negative where char is signed, out of this branch, so
        // UTF-8 passes through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonLine::FormatReal(double value) {
  // JSON has no NaN or infinity.
  if (!std::isfinite(value)) return "null";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", value);
  std::string s = buf;
  // A tiny negative such as -0.0004 rounds to "-0.000"; the sign is dropped.
  return s == "-0.000" ? "0.000" : s;
}

void JsonLine::Key(std::string_view key) {
  // One character means no member yet, so no comma.
  if (text_.size() > 1) text_ += ',';
  text_ += Quote(key);
  text_ += ':';
}

JsonLine& JsonLine::Field(std::string_view key, std::string_view value) {
  Key(key);
  text_ += Quote(value);
  return *this;
}

JsonLine& JsonLine::Field(std::string_view key, std::int64_t value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Field(std::string_view key, std::uint64_t value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Real(std::string_view key, double value) {
  Key(key);
  text_ += FormatReal(value);
  return *this;
}

JsonLine& JsonLine::Raw(std::string_view key, std::string_view json) {
  Key(key);
  // Appended unquoted and unchecked, so it must already be valid JSON.
  text_ += json;
  return *this;
}

}  // namespace sim

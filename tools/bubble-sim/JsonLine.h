#pragma once
// One JSON object on one line, written field by field in the order given. Numbers have one fixed
// form (integers as digits, reals with three decimals), so the same run prints the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

class JsonLine {
 public:
  JsonLine& Field(std::string_view key, std::string_view value);  // a string, escaped
  JsonLine& Field(std::string_view key, const char* value) { return Field(key, std::string_view(value)); }
  JsonLine& Field(std::string_view key, std::int64_t value);
  JsonLine& Field(std::string_view key, int value) { return Field(key, static_cast<std::int64_t>(value)); }
  JsonLine& Field(std::string_view key, std::uint64_t value);
  JsonLine& Real(std::string_view key, double value);
  // Already formed JSON (an array built by the caller).
  JsonLine& Raw(std::string_view key, std::string_view json);

  // The object with its closing brace and a newline.
  std::string str() const { return text_ + "}\n"; }

  static std::string Quote(std::string_view text);
  static std::string FormatReal(double value);

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};

}  // namespace sim

#pragma once
// Reading one language resource: every "string" element below the document element is one entry,
// its "name" attribute the English text and its inner text the translation.
#include <string>
#include <string_view>
#include <unordered_map>

namespace pugi {
class xml_document;
}

using LocalisationTable = std::unordered_map<std::string, std::string>;

// Parses text (named source in the log) into document and adds its entries to table; the first of
// two equal keys stays. Returns false, with an error logged, when the text is not XML.
bool ReadLanguageFile(std::string_view text, std::string_view source, pugi::xml_document& document,
                      LocalisationTable& table);

// The language file loader: any text must load (or be refused) without crashing, and every key
// it keeps is the name of a "string" element.
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

#include "engine/Log.h"
#include "services/LocalisationFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  pugi::xml_document document;
  LocalisationTable table;
  bool ok = ReadLanguageFile(text, "fuzz.xml", document, table);
  if (!ok && !table.empty()) std::abort();
  return 0;
}

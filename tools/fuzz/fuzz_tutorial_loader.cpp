// The tutorial list reader: any text is refused with a reason or gives entries; nothing may crash,
// and a refused file leaves the list empty.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "rules/GlobalData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  GlobalData::lstTutorial.clear();
  bool ok = GlobalData::LoadTutorialFromText(text, "TutorialList.json");
  if (!ok && !GlobalData::lstTutorial.empty()) std::abort();
  GlobalData::lstTutorial.clear();
  return 0;
}

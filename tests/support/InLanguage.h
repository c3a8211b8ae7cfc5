#pragma once
// The seven languages the game ships, and a scope that runs the game in one of them: the language
// is set for the scope and put back when it ends, a failed assertion's early return included.
#include "engine/Application.h"
#include "services/Localisation.h"

namespace testsupport {

inline constexpr const char* kLanguages[] = {"English", "German", "French", "Russian", "Spanish", "Italian", "Portuguese"};

class InLanguage {
 public:
  explicit InLanguage(const char* language) {
    engine::Application::SetSystemLanguageForTesting(language);
    Localisation::ResetForTesting();
  }
  ~InLanguage() {
    engine::Application::SetSystemLanguageForTesting("");
    Localisation::ResetForTesting();
  }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

}  // namespace testsupport

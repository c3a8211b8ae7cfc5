// The decryptor of the encrypted preference file: any text must either fail cleanly or give
// a text that encrypts back to something that decrypts to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/PlayerPrefsCipher.h"

using namespace Utilities;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // "#" and eight key bytes in front pick another key, so wrong-key and right-key paths are both reached.
  PrefsCipher::Key key = PrefsCipher::BuildKey("Bq7x", "0123");
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.size() > key.size() && text[0] == '#') {
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(text[i + 1]);
    text.remove_prefix(key.size() + 1);
  }
  std::string error;
  auto plain = PrefsCipher::Decrypt(text, key, &error);
  if (!plain) {
    if (error.empty()) std::abort();
    return 0;
  }
  auto again = PrefsCipher::Decrypt(PrefsCipher::Encrypt(*plain, key), key);
  if (!again || *again != *plain) std::abort();
  // Text as the store writes it must always come back.
  auto direct = PrefsCipher::Decrypt(PrefsCipher::Encrypt(text, key), key);
  if (PrefsCipher::IsValidUtf8(text) && (!direct || *direct != text)) std::abort();
  return 0;
}

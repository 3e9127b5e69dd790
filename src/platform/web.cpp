/*
 * Encodes name and value pairs as URL-encoded form text, byte by byte, with no regard to the
 * text's character set.
 */
#include "platform/web.h"

namespace platform {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::string EscapeForUrl(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else if (c == ' ') {
      escaped += '+';
    } else {
      // Where `char` is signed, a byte above 127 would be negative and spoil the digit lookup.
      // 0xE9 as 233 gives digits 14 and 9: "%E9".
      const auto byte = static_cast<unsigned char>(c);
      escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return escaped;
}

std::string EncodeForm(const WebFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += EscapeForUrl(name) + '=' + EscapeForUrl(value);
  }
  return form;
}

}  // namespace platform

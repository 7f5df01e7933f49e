#include "errors.h"

namespace wurzel {

EConvertError::EConvertError(std::string_view fieldText)
    : Error("'" + std::string(fieldText) + "' ist kein gültiger Gleitkommawert") {}

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // Bytes of a multi-byte UTF-8 character are all above '.', as its code point is.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace wurzel

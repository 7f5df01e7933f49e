#include "errors.h"

namespace wurzel {

namespace {

std::string convertMessage(std::string_view fieldText) {
  // The text is quoted as it stands; it is never used as a format.
  std::string message = "'";
  message.append(fieldText);
  message.append("' ist kein gültiger Gleitkommawert");
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view fieldText) : Error(convertMessage(fieldText)) {}

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // Bytes of a multi-byte UTF-8 character are all above '.', as its code point is.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace wurzel

// The errors a run can end with. Each carries the German message that the
// error box shows (see errorBoxText), encoded in UTF-8.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace wurzel {

// Base of every error of the program: a message and nothing else.
class Error : public std::exception {
 public:
  explicit Error(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A field text that is not a number of the accepted form, or whose value lies
// beyond the extended range. The message quotes the text exactly as typed:
//   EConvertError("abc").message() == "'abc' ist kein gültiger Gleitkommawert"
class EConvertError : public Error {
 public:
  explicit EConvertError(std::string_view fieldText);
};

// Division of a non-zero number by zero.
class EZeroDivide : public Error {
 public:
  EZeroDivide() : Error("Gleitkommadivision durch Null") {}
};

// A result whose magnitude exceeds the range of the type it is stored in.
class EOverflow : public Error {
 public:
  EOverflow() : Error("Gleitkommaüberlauf") {}
};

// An operation without a defined result (0/0, inf - inf, a NaN operand).
class EInvalidOp : public Error {
 public:
  EInvalidOp() : Error("Ungültige Gleitkommaoperation") {}
};

// The text of the error box for a message: the message, followed by a full
// stop when its last character sorts after "." (every message above gets it).
//   errorBoxText("Gleitkommaüberlauf") == "Gleitkommaüberlauf."
//   errorBoxText("Fertig.")            == "Fertig."
std::string errorBoxText(std::string_view message);

}  // namespace wurzel

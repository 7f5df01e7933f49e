// What a run sees of its page: four entry fields, two result lists and the
// message dialog. The window implements it for each of its two pages; tests
// implement it with a plain fake.
#pragma once

#include <string>
#include <string_view>

namespace wurzel {

enum class Field { Radicand, First, Second, Precision };
enum class List { Left, Right };

class Page {
 public:
  virtual ~Page() = default;

  // The field's text exactly as shown, UTF-8.
  virtual std::string fieldText(Field field) = 0;
  // The decimal separator of the user's regional settings, UTF-8; a run asks
  // once, before it reads its fields, and uses it for reading and writing.
  virtual std::string decimalSeparator() = 0;
  // Afterwards the list holds no text at all.
  virtual void clearList(List list) = 0;
  // The line becomes the list's new last line.
  virtual void appendLine(List list, const std::string& line) = 0;
  // Shows the modal message dialog; returns when the user has closed it.
  virtual void showMessage(const std::string& text) = 0;
};

}  // namespace wurzel

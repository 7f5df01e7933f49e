// A page for tests: fixed field texts, two lists of lines, and a log of what
// the run did in which order.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "methods/page.h"

namespace wurzel::testing {

// The values of Field and List index fields, lists and the name table in fieldText(), so a change
// to the order of the enumerators in page.h must be followed here.
struct FakePage : Page {
  std::array<std::string, 4> fields;
  std::string separator = ",";
  // Lines put here directly leave no trace in log, so a test can plant old rows before the run
  // starts.
  std::array<std::vector<std::string>, 2> lists;
  std::vector<std::string> messages;
  // decimalSeparator() adds no entry, so the log of a run begins with "read a" although the
  // separator is asked for first.
  std::vector<std::string> log;

  FakePage(std::string a, std::string x, std::string y, std::string e)
      : fields{std::move(a), std::move(x), std::move(y), std::move(e)} {}

  const std::vector<std::string>& left() const { return lists[0]; }
  const std::vector<std::string>& right() const { return lists[1]; }

  std::string fieldText(Field f) override {
    static const char* const names[] = {"read a", "read x", "read y", "read e"};
    log.emplace_back(names[static_cast<int>(f)]);
    return fields[static_cast<std::size_t>(f)];
  }
  std::string decimalSeparator() override { return separator; }
  void clearList(List l) override {
    log.emplace_back(l == List::Left ? "clear left" : "clear right");
    lists[static_cast<std::size_t>(l)].clear();
  }
  void appendLine(List l, const std::string& line) override {
    log.emplace_back(l == List::Left ? "append left" : "append right");
    lists[static_cast<std::size_t>(l)].push_back(line);
  }
  void showMessage(const std::string& text) override {
    log.emplace_back("message");
    messages.push_back(text);
  }
};

}  // namespace wurzel::testing

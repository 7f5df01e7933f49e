#include "runs.h"

#include <bit>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "extended.h"
#include "field_value.h"
#include "row_text.h"

namespace wurzel {
namespace {

struct Fields {
  double a;
  double x;
  double y;
  double e;
};

// Reads and converts the four fields in order; the first that fails ends the
// run with its error and the later ones are not looked at.
Fields readFields(Page& page, const std::string& separator) {
  Fields f{};
  f.a = fieldValue(page.fieldText(Field::Radicand), separator);
  f.x = fieldValue(page.fieldText(Field::First), separator);
  f.y = fieldValue(page.fieldText(Field::Second), separator);
  f.e = fieldValue(page.fieldText(Field::Precision), separator);
  return f;
}

// The pairs (x, y) a run has had. Once a step gives one of them again, the run
// is in a cycle and would never reach its precision. Compared by value, so
// -0 and 0 are one number.
class PairsSeen {
 public:
  PairsSeen(double x, double y) { add(x, y); }

  // False when the pair was had before.
  bool add(double x, double y) { return seen_.insert(Key{bits(x), bits(y)}).second; }

 private:
  struct Key {
    std::uint64_t x;
    std::uint64_t y;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const noexcept {
      return static_cast<std::size_t>(k.x * 0x9E3779B97F4A7C15ULL ^ (k.y + 0x632BE59BD9B4E019ULL + (k.x >> 7)));
    }
  };
  static std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d == 0 ? 0.0 : d); }

  std::unordered_set<Key, Hash> seen_;
};

void appendRow(Page& page, double x, double y, const std::string& separator) {
  page.appendLine(List::Left, rowText(x, separator));
  page.appendLine(List::Right, rowText(y, separator));
}

bool apart(double x, double y, double e) { return abs(Extended(x) - y) > e; }

}  // namespace

void runIntervalHalving(Page& page) {
  const std::string separator = page.decimalSeparator();
  auto [a, x, y, e] = readFields(page, separator);
  if (!(a > 0)) {
    page.showMessage(kBisectionRadicandMessage);
    return;
  }
  page.clearList(List::Left);
  page.clearList(List::Right);

  PairsSeen seen(x, y);
  while (apart(x, y, e)) {
    const double m = store((Extended(x) + y) / 2.0);
    if (Extended(m) * m >= a) {
      y = m;
    } else {
      x = m;
    }
    if (!seen.add(x, y)) {
      page.showMessage(kUnreachableMessage);
      return;
    }
    appendRow(page, x, y, separator);
  }
}

void runHeron(Page& page) {
  const std::string separator = page.decimalSeparator();
  auto [a, x, y, e] = readFields(page, separator);
  page.clearList(List::Left);
  page.clearList(List::Right);
  if (!(a > 0)) {
    page.showMessage(kHeronRadicandMessage);
    return;
  }

  PairsSeen seen(x, y);
  while (apart(x, y, e)) {
    y = store((Extended(x) + y) / 2.0);
    x = store(Extended(a) / y);
    if (!seen.add(x, y)) {
      page.showMessage(kUnreachableMessage);
      return;
    }
    appendRow(page, x, y, separator);
  }
}

}  // namespace wurzel

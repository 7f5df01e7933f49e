// The number model of a run.
//
// Every quantity a run keeps is a 64-bit IEEE double. Sums, differences,
// products and quotients are formed in 80-bit x87 extended precision (64-bit
// significand, round to nearest) and rounded to double only where a value is
// stored (store()). A value that is only compared keeps extended precision.
//
// Floating-point errors are exceptions: division by zero throws EZeroDivide,
// a result beyond the extended range or a stored value beyond the double range
// throws EOverflow, an operation without a result throws EInvalidOp. Underflow
// is quiet: a tiny result becomes a denormal or zero.
//
// The checks are plain tests of operands and results, not reads of the FPU's
// status flags: GCC ignores #pragma STDC FENV_ACCESS, so flag reads could be
// moved across the operation they are meant to guard.
//
// Example: 1/3 in extended precision, stored:
//   store(Extended(1.0) / Extended(3.0)) == 0.333333333333333314829616256247...
// the double nearest to the extended quotient 0.333333333333333333342...
#pragma once

#include <cmath>
#include <limits>

#include "errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "wurzel computes in 80-bit x87 extended precision: long double "
              "must have a 64-bit significand (x86-64 with GCC or Clang)");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");

namespace wurzel {

class Extended {
 public:
  // Every double is exactly an extended value.
  constexpr Extended(double d) : v_(d) {}  // NOLINT: implicit on purpose
  constexpr explicit Extended(long double v) : v_(v) {}
  constexpr long double value() const { return v_; }

  friend Extended operator+(Extended a, Extended b) { return checked(a.v_ + b.v_, a, b); }
  friend Extended operator-(Extended a, Extended b) { return checked(a.v_ - b.v_, a, b); }
  friend Extended operator*(Extended a, Extended b) { return checked(a.v_ * b.v_, a, b); }
  friend Extended operator/(Extended a, Extended b) {
    if (b.v_ == 0 && !std::isnan(a.v_)) {
      if (a.v_ == 0) throw EInvalidOp();
      throw EZeroDivide();
    }
    return checked(a.v_ / b.v_, a, b);
  }
  friend Extended abs(Extended a) { return Extended(std::fabs(a.v_)); }

  friend bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
  friend bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
  friend bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
  friend bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
  friend bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

 private:
  static Extended checked(long double r, Extended a, Extended b) {
    if (std::isnan(r)) throw EInvalidOp();
    if (std::isinf(r) && !std::isinf(a.v_) && !std::isinf(b.v_)) throw EOverflow();
    return Extended(r);
  }

  long double v_;
};

// Rounds an extended value to the double that stores it. Throws EOverflow when
// the rounded magnitude exceeds the double range; tiny values become denormals
// or zero.
//   store(Extended(1.0L + 0x1p-60L)) == 1.0
//   store(Extended(0x1p1024L))       throws EOverflow
//   store(Extended(0x1p-1080L))      == 0.0
inline double store(Extended x) {
  const double d = static_cast<double>(x.value());
  if (std::isinf(d) && !std::isinf(x.value())) throw EOverflow();
  if (std::isnan(d)) throw EInvalidOp();
  return d;
}

}  // namespace wurzel

// The two square-root runs. Each reads its page's four fields in the order
// radicand, first value, second value, precision, then iterates while the two
// values lie more than the precision apart, appending one row per step.
//
// Errors (EConvertError, EOverflow, EZeroDivide) leave a run as exceptions;
// the caller that dispatched the click shows them. Rows appended before an
// error stay in the lists.
//
// Every run ends: a step that yields a pair (x, y) the run has had before
// appends no row; the run then shows kUnreachableMessage and ends. This bounds
// runs whose precision is zero, negative or finer than doubles can resolve.
#pragma once

#include "page.h"

namespace wurzel {

inline constexpr const char* kBisectionRadicandMessage = "Der Radikand muss eine positive Zahl sein!";
inline constexpr const char* kHeronRadicandMessage = "Der Radikand muss größer als Null sein!";
inline constexpr const char* kUnreachableMessage =
    "Die gewünschte Genauigkeit ist mit Gleitkommazahlen nicht erreichbar.";

// Interval halving on [x, y]: a midpoint whose square is at least a becomes the
// new right end, any other the new left end. A radicand that is not positive
// gives kBisectionRadicandMessage and leaves the lists untouched.
void runIntervalHalving(Page& page);

// Heron's method: y becomes the mean of x and y, then x becomes a / y. The lists
// are emptied before the radicand is tested; a radicand that is not positive
// gives kHeronRadicandMessage.
void runHeron(Page& page);

}  // namespace wurzel

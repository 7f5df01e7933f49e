#!/usr/bin/env python3
"""Writes data/row_text_reference.txt: doubles and their row texts, computed
with Python's exact decimal arithmetic, for row_text_test.cpp to compare
against. Each line: the double's 64 bits in hex, a space, the text (separator
",").

Run from this folder:  python3 make_row_text_reference.py
"""
import decimal
import random
import struct
from decimal import Decimal

decimal.getcontext().prec = 2000


def row_text(value: float) -> str:
    exact = Decimal(value)  # the exact value of the double
    if exact == 0:
        return "0,00000000"
    exponent = exact.adjusted()  # 10**exponent <= |exact| < 10**(exponent + 1)
    decimals = min(8, 11 - exponent)
    rounded = exact.quantize(Decimal(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_UP)
    if rounded == 0:
        return "0,00000000"
    sign = "-" if rounded < 0 else ""
    magnitude = abs(rounded)
    if magnitude < Decimal(10) ** 12:
        return sign + format(magnitude.quantize(Decimal("1e-8")), "f").replace(".", ",")
    digits = str(int(magnitude)).rstrip("0")  # an integer from 10**12 on
    power = magnitude.adjusted()
    text = digits[0] + ("," + digits[1:] if len(digits) > 1 else "")
    return sign + text + "E" + str(power)


def from_bits(bits: int) -> float:
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def to_bits(value: float) -> int:
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def values():
    rng = random.Random(20261222)
    # Random bit patterns: every magnitude, denormals included.
    for _ in range(2000):
        v = from_bits(rng.getrandbits(64))
        if v == v and abs(v) != float("inf"):
            yield v
    # Random values in the ranges the runs produce.
    for low, high in ((-1e4, 1e4), (-1.0, 1.0), (1e-9, 1e-7), (1e4, 1e12), (1e11, 1e13)):
        for _ in range(1000):
            yield rng.uniform(low, high)
    # Exact halves at the rounding place: k + 1/2 units of the last kept digit.
    for _ in range(500):
        yield (rng.randrange(1, 10**6) * 2 + 1) / 2**9  # 9 decimals, below 1e4 mostly
    for _ in range(500):
        yield float(rng.randrange(10**15, 9 * 10**15) // 1000 * 1000 + 500)
    for _ in range(200):
        yield rng.randrange(10**10, 10**12) + 0.5
    # Neighbours of powers of ten and of 10**12.
    for p in range(-10, 25):
        v = 10.0 ** p
        for d in (-2, -1, 0, 1, 2):
            yield from_bits(to_bits(v) + d)
    for v in (999999999999.5, 999999999999.4999, 9999.999999995, 0.000000005, 0.000000015):
        yield v
        yield -v


def main():
    seen = set()
    lines = []
    for v in values():
        bits = to_bits(v)
        if bits in seen:
            continue
        seen.add(bits)
        lines.append(f"{bits:016x} {row_text(v)}")
    with open("data/row_text_reference.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

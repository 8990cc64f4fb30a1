#!/usr/bin/env python3
"""Writes RNDNUM.DAT: the 256 numbers of the deterministic random table, as unsigned 32-bit
little-endian integers (1024 bytes). Run once; the file is committed and then frozen,
because replays replay the wave wobble and the obstacles from this table.

Generator: splitmix64 from the seed 19981219, keeping the high 32 bits of each output.
Usage: make_rndnum.py <out-file>
"""
import struct
import sys

SEED = 19981219
MASK = (1 << 64) - 1


def splitmix64(state):
    state = (state + 0x9E3779B97F4A7C15) & MASK
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return state, z ^ (z >> 31)


def table():
    state, numbers = SEED, []
    for _ in range(256):
        state, z = splitmix64(state)
        numbers.append(z >> 32)
    return numbers


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(struct.pack("<256I", *table()))

#!/usr/bin/env python3
"""Loudness per second of the raw audio SDL's disk driver writes.

audio_loudness.py <audio.raw> [<rate>] [<channels>]

The game opens its device as 32-bit float, stereo, 22050 Hz
(src/platform/sdl/audio_sdl_backend.cpp); a file that does not read as
float samples in [-4, 4] is read as signed 16-bit. Prints one line a
second: the second, the RMS and the peak in dB full scale, and "silent"
below -60 dB; then how many seconds were silent.
"""
import array
import math
import sys


def samples(path):
    data = open(path, "rb").read()
    floats = array.array("f")
    floats.frombytes(data[: len(data) // 4 * 4])
    if floats and all(-4.0 <= x <= 4.0 for x in floats[:: max(1, len(floats) // 20000)]):
        return floats, "f32"
    shorts = array.array("h")
    shorts.frombytes(data[: len(data) // 2 * 2])
    return [x / 32768.0 for x in shorts], "s16"


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def main():
    path = sys.argv[1]
    rate = int(sys.argv[2]) if len(sys.argv) > 2 else 22050
    channels = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    values, kind = samples(path)
    per_second = rate * channels
    print(f"# {path}: {len(values) / per_second:.1f} s of {kind}, {rate} Hz, {channels} channels")
    silent = 0
    for start in range(0, len(values), per_second):
        block = values[start : start + per_second]
        if not block:
            break
        rms = math.sqrt(sum(x * x for x in block) / len(block))
        peak = max(abs(x) for x in block)
        quiet = db(rms) < -60
        silent += quiet
        print(f"{start // per_second:5d} s  rms {db(rms):7.1f} dB  peak {db(peak):7.1f} dB"
              + ("  silent" if quiet else ""))
    print(f"# silent seconds: {silent} of {math.ceil(len(values) / per_second)}")


if __name__ == "__main__":
    main()

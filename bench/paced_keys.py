#!/usr/bin/env python3
"""Sends keys to the display named by DISPLAY at a rate, through xdotool's library, and prints the rate they
went at: keys over the time it took to send them.

    bench/paced_keys.py RATE --type TEXT      types TEXT at RATE characters a second
    bench/paced_keys.py RATE --keys KEY...    presses the keys (xdotool key names) at RATE keys a second

Each key is sent at its own deadline from the start, in one process: xdotool's command takes its --delay
in halves around each press and release and some milliseconds of its own on top, so the keys it types go
slower than the rate its delay names, and more so on a busy machine. Needs libxdo (Debian's xdotool).
"""
import ctypes
import sys
import time

# xdotool's "the window that has the input focus".
CURRENT_WINDOW = 0
# xdotool's own default delay for a key: half of it after the press, half after the release.
KEY_DELAY_MICROSECONDS = 12_000


def main():
    if len(sys.argv) < 4 or sys.argv[2] not in ("--type", "--keys"):
        sys.exit(__doc__)
    rate = float(sys.argv[1])
    typing = sys.argv[2] == "--type"
    keys = list(sys.argv[3]) if typing else sys.argv[3:]
    xdo = ctypes.CDLL("libxdo.so.3")
    xdo.xdo_new.restype = ctypes.c_void_p
    xdo.xdo_new.argtypes = [ctypes.c_char_p]
    send = xdo.xdo_enter_text_window if typing else xdo.xdo_send_keysequence_window
    send.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p, ctypes.c_uint]
    display = xdo.xdo_new(None)
    if not display:
        sys.exit("paced_keys: the display cannot be opened")
    start = time.monotonic()
    for index, key in enumerate(keys):
        wait = start + index / rate - time.monotonic()
        if wait > 0:
            time.sleep(wait)
        send(display, CURRENT_WINDOW, key.encode(), KEY_DELAY_MICROSECONDS)
    # The last key's period, so that the rate is keys over the whole time they took.
    wait = start + len(keys) / rate - time.monotonic()
    if wait > 0:
        time.sleep(wait)
    print(f"{len(keys) / (time.monotonic() - start):.2f}")


if __name__ == "__main__":
    main()

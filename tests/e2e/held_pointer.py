#!/usr/bin/env python3
"""Holds a pointer on the seat of a wlroots compositor (sway) until it is ended.

A headless compositor has no input devices, so its seat offers no pointer and programs never
ask for one: clicks that the compositor's own "seat - cursor" commands make reach nobody. This
client adds a virtual pointer to the seat (the wlr virtual-pointer protocol) and keeps it as long
as it runs; it sends no events itself. It speaks the Wayland wire protocol directly (a few
requests), since no client library for that protocol is packaged. Prints "ready" once the
compositor has the pointer."""

import os
import socket
import struct
import sys

DISPLAY, REGISTRY, SYNC, SEAT, MANAGER, POINTER, DONE = 1, 2, 3, 4, 5, 6, 7
MANAGER_INTERFACE = "zwlr_virtual_pointer_manager_v1"


def request(obj, opcode, *args):
    """A request: its arguments are 32-bit numbers or strings."""
    payload = b""
    for arg in args:
        if isinstance(arg, str):
            data = arg.encode() + b"\0"
            payload += struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)
        else:
            payload += struct.pack("<I", arg)
    return struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload


def events(sock):
    """The compositor's events as (object, opcode, arguments' bytes), until it hangs up."""
    pending = b""
    while True:
        while len(pending) >= 8:
            obj, word = struct.unpack_from("<II", pending)
            size = word >> 16
            if len(pending) < size:
                break
            yield obj, word & 0xFFFF, pending[8:size]
            pending = pending[size:]
        chunk = sock.recv(4096)
        if not chunk:
            return
        pending += chunk


def global_of(payload):
    """A registry global event's name and interface."""
    name, length = struct.unpack_from("<II", payload)
    return name, payload[8 : 8 + length - 1].decode()


def main():
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
    # wl_display.get_registry, then wl_display.sync: its callback comes after every global.
    sock.sendall(request(DISPLAY, 1, REGISTRY) + request(DISPLAY, 0, SYNC))
    names = {}
    stream = events(sock)
    for obj, opcode, payload in stream:
        if obj == REGISTRY and opcode == 0:
            name, interface = global_of(payload)
            names[interface] = name
        elif obj == DISPLAY and opcode == 0:
            sys.exit("held_pointer: the compositor refused a request")
        elif obj == SYNC:
            break
    if MANAGER_INTERFACE not in names:
        sys.exit("held_pointer: the compositor has no virtual pointers")
    # wl_registry.bind both, the manager's create_virtual_pointer on the seat, a sync to know
    # that the compositor has done it.
    sock.sendall(
        request(REGISTRY, 0, names["wl_seat"], "wl_seat", 1, SEAT)
        + request(REGISTRY, 0, names[MANAGER_INTERFACE], MANAGER_INTERFACE, 1, MANAGER)
        + request(MANAGER, 0, SEAT, POINTER)
        + request(DISPLAY, 0, DONE)
    )
    for obj, opcode, _ in stream:
        if obj == DISPLAY and opcode == 0:
            sys.exit("held_pointer: the compositor refused the pointer")
        if obj == DONE:
            print("ready", flush=True)
    # The compositor hung up: the pointer has gone with it.


if __name__ == "__main__":
    main()

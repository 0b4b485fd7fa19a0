#!/usr/bin/env python3
"""A display that holds every client at its door: an X display number of its own whose
connections are passed on to the real display only once a gate file exists. Until then a
client that connects waits inside its connect call, and the file HELD is made, so a test
knows the client has come that far in its start.

    held_display.py REAL_DISPLAY GATE HELD NUMBER_FILE

Writes the display number it serves (":N") to NUMBER_FILE once it takes connections. Takes
the number as an X server does (a lock file /tmp/.XN-lock with its pid), so no X server
starting meanwhile takes it too. Ends on SIGTERM, removing its socket and lock."""
import os
import select
import signal
import socket
import sys
import threading
import time

SOCKETS = "/tmp/.X11-unix"


def take_number():
    os.makedirs(SOCKETS, mode=0o1777, exist_ok=True)
    for number in range(20, 200):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, f"{os.getpid():10d}\n".encode())
        os.close(fd)
        path = f"{SOCKETS}/X{number}"
        if os.path.exists(path):
            os.unlink(lock)
            continue
        return number, lock, path
    sys.exit("held_display: no free display number")


def pump(a, b):
    try:
        while True:
            ready, _, _ = select.select([a, b], [], [])
            for s in ready:
                data = s.recv(65536)
                if not data:
                    return
                (b if s is a else a).sendall(data)
    except OSError:
        pass
    finally:
        a.close()
        b.close()


def serve(client, real, gate, held):
    open(held, "a").close()
    while not os.path.exists(gate):
        time.sleep(0.02)
    server = socket.socket(socket.AF_UNIX)
    server.connect(real)
    pump(client, server)


def main():
    real_display, gate, held, number_file = sys.argv[1:5]
    real = f"{SOCKETS}/X{real_display.lstrip(':').split('.')[0]}"
    number, lock, path = take_number()

    def end(*_):
        for p in (path, lock):
            try:
                os.unlink(p)
            except FileNotFoundError:
                pass
        os._exit(0)

    signal.signal(signal.SIGTERM, end)
    listener = socket.socket(socket.AF_UNIX)
    listener.bind(path)
    listener.listen(8)
    with open(number_file, "w") as f:
        f.write(f":{number}\n")
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, real, gate, held), daemon=True).start()


main()

#!/usr/bin/env python3
"""A raw D-Bus client on the session bus: one call of an unknown method of Mutavi.Document with a
string of N bytes, then a ping of the same peer. Prints what came back for each: the error name of the
call ("org.freedesktop.DBus.Error.UnknownMethod") and "pong" for the ping, or "refused by the bus"
when the daemon ended this client's connection (a message above the protocol's 128 MiB)."""
import os
import socket
import struct
import sys


def pad(data, n):
    return data + b"\0" * ((-len(data)) % n)


def string(value):
    encoded = value.encode()
    return struct.pack("<I", len(encoded)) + encoded + b"\0"


def signature(value):
    return bytes([len(value)]) + value.encode() + b"\0"


def message(serial, path, interface, member, destination, sig="", body=b""):
    fields = b""
    for code, kind, value in [(1, "o", path), (2, "s", interface), (3, "s", member), (6, "s", destination),
                              (8, "g", sig)]:
        if value:
            fields = pad(fields, 8) + bytes([code]) + signature(kind) + (
                signature(value) if kind == "g" else string(value))
    head = b"l\x01\x00\x01" + struct.pack("<III", len(body), serial, len(fields)) + fields
    return pad(head, 8) + body


def read_message(sock, buffer):
    """One whole message from the socket: (type, reply serial, error name), and the rest."""
    while True:
        if len(buffer) >= 16:
            body_length, _, fields_length = struct.unpack_from("<III", buffer, 4)
            total = len(pad(bytes(16 + fields_length), 8)) + body_length
            if len(buffer) >= total:
                break
        chunk = sock.recv(1 << 20)
        if not chunk:
            raise ConnectionError
        buffer += chunk
    kind, fields_length = buffer[1], struct.unpack_from("<I", buffer, 12)[0]
    fields, position, reply, error = buffer[16:16 + fields_length], 0, None, None
    while position < len(fields):
        position = (position + 7) & ~7
        code, sig_length = fields[position], fields[position + 1]
        sig = fields[position + 2:position + 2 + sig_length].decode()
        position += 3 + sig_length
        if sig == "u":
            position = (position + 3) & ~3
            value = struct.unpack_from("<I", fields, position)[0]
            position += 4
        elif sig in ("s", "o"):
            position = (position + 3) & ~3
            length = struct.unpack_from("<I", fields, position)[0]
            value = fields[position + 4:position + 4 + length].decode()
            position += 5 + length
        else:  # g
            length = fields[position]
            value = fields[position + 1:position + 1 + length].decode()
            position += 2 + length
        if code == 5:
            reply = value
        elif code == 4:
            error = value
    return (kind, reply, error), buffer[total:]


def main():
    size = int(sys.argv[1])
    address = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    sock = socket.socket(socket.AF_UNIX)
    sock.connect(address.split("path=")[1].split(",")[0])
    sock.settimeout(120)
    sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
    assert sock.recv(4096).startswith(b"OK")
    sock.sendall(b"BEGIN\r\n")
    sock.sendall(message(1, "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", "org.freedesktop.DBus"))
    try:
        # The header, then the string's length, its bytes and its NUL, without a copy of the whole.
        head = message(2, "/Document", "Mutavi.Document", "Nope", "Mutavi.Document", "s", b"")
        body_length = 4 + size + 1
        sock.sendall(head[:4] + struct.pack("<I", body_length) + head[8:])
        sock.sendall(struct.pack("<I", size))
        chunk = b"x" * (1 << 20)
        for start in range(0, size, len(chunk)):
            sock.sendall(chunk[:min(len(chunk), size - start)])
        sock.sendall(b"\0")
        sock.sendall(message(3, "/Document", "org.freedesktop.DBus.Peer", "Ping", "Mutavi.Document"))
        buffer, answers = b"", {}
        while len(answers) < 2:
            (kind, reply, error), buffer = read_message(sock, buffer)
            if reply in (2, 3):
                answers[reply] = error if kind == 3 else "pong"
    except (BrokenPipeError, ConnectionError):
        print("refused by the bus")
        return
    print(answers[2])
    print(answers[3])


main()

#!/usr/bin/env python3
"""AtomicFile puts a file on the disk in the order that survives a power cut: the temporary beside the
target written (from memory or by a producer that knows only its name), flushed (fsync) and closed, then renamed over the target, then the folder flushed so
that the rename is on the disk too. Runs the writer with the tracing shim preloaded and reads the trace.

usage: check_order.py WRITER SHIM"""
import os
import subprocess
import sys
import tempfile


def trace_of(writer, shim, folder, target, form):
    trace = os.path.join(folder, 'trace')
    env = dict(os.environ, LD_PRELOAD=shim, LAB_TRACE=trace)
    subprocess.run([writer, target, form], env=env, check=True)
    with open(trace) as lines:
        return [line.split() for line in lines]


def check(calls, target):
    folder = os.path.dirname(target)
    renames = [i for i, call in enumerate(calls) if call[0] == 'rename' and call[2] == target]
    assert len(renames) == 1, f'one rename over the target, not {len(renames)}'
    moved = renames[0]
    temporary = calls[moved][1]
    assert os.path.dirname(temporary) == folder, f'the temporary {temporary} lies beside the target'
    # The bytes may be written through one descriptor (from memory) and flushed through another (a
    # producer writes and closes the temporary itself; AtomicFile then opens it again to flush it).
    fds = {call[1] for call in calls[:moved] if call[0] == 'open' and call[2] == temporary}
    assert fds, 'the temporary was opened before the rename'
    before = calls[:moved]
    writes = [i for i, call in enumerate(before) if call[0] == 'write' and call[1] in fds]
    syncs = [i for i, call in enumerate(before) if call[0] == 'fsync' and call[1] in fds]
    assert writes, 'the bytes were written to the temporary'
    assert syncs and syncs[-1] > writes[-1], 'the temporary was flushed after its last write and before the rename'
    flushed = before[syncs[-1]][1]
    closes = [i for i, call in enumerate(before) if call == ['close', flushed] and i > syncs[-1]]
    assert closes, 'the temporary was closed after its flush and before the rename'
    folder_fds = [call[1] for call in calls[moved + 1:] if call[0] == 'open' and call[2].rstrip('/') == folder]
    assert any(['fsync', fd] in calls[moved + 1:] for fd in folder_fds), 'the folder was flushed after the rename'


def main(writer, shim):
    with tempfile.TemporaryDirectory() as folder:
        folder = os.path.realpath(folder)
        target = os.path.join(folder, 'study.qlr')
        cases = [(form, old) for form in ('bytes', 'producer') for old in ('a new file', 'over an old file')]
        for form, case in cases:
            if os.path.exists(os.path.join(folder, 'trace')):
                os.remove(os.path.join(folder, 'trace'))
            if case == 'a new file' and os.path.exists(target):
                os.remove(target)
            try:
                check(trace_of(writer, shim, folder, target, form), target)
            except AssertionError as failure:
                print(f'FAIL ({form}, {case}): {failure}')
                return 1
            with open(target) as written:
                assert written.read() == 'whole\n'
    print('atomic durability order: ok')
    return 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))

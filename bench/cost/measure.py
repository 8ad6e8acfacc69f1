#!/usr/bin/env python3
"""Runs one command and prints what its process tree cost over a measuring window.

usage: measure.py SETTLE_SECONDS WINDOW_SECONDS -- COMMAND...
Prints one line: cpu_seconds wakeups_per_second (wake-ups counted as the threads' context
switches, voluntary and not). The command is ended (SIGTERM to its group) afterwards.
"""
import os
import signal
import subprocess
import sys
import time

TICK = os.sysconf("SC_CLK_TCK")


def tree(root):
    """The pids of root and every descendant."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            pass
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def sample(root):
    """Processor seconds and context switches of the whole tree, threads included."""
    cpu = switches = 0
    for pid in tree(root):
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            cpu += (int(fields[11]) + int(fields[12])) / TICK
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/status") as f:
                    for line in f:
                        if line.startswith(("voluntary_ctxt", "nonvoluntary_ctxt")):
                            switches += int(line.split()[1])
        except OSError:
            pass
    return cpu, switches


def main():
    settle, window = float(sys.argv[1]), float(sys.argv[2])
    command = sys.argv[sys.argv.index("--") + 1:]
    process = subprocess.Popen(command, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        if process.poll() is not None:
            print("nan nan")
            return
        cpu0, sw0 = sample(process.pid)
        time.sleep(window)
        cpu1, sw1 = sample(process.pid)
        print(f"{cpu1 - cpu0:.2f} {(sw1 - sw0) / window:.1f}")
    finally:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


if __name__ == "__main__":
    main()

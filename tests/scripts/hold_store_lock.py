"""Runs a command while another process holds a settings file locked.

  hold_store_lock.py FILE SIGNAL -- COMMAND...

Holds FILE (an SQLite file) exclusively, as another program open on the
player's save would, runs COMMAND, and lets the file go once SIGNAL (a file
COMMAND writes: a script's screenshot) exists. Passes COMMAND's output and
exit status on.
"""
import os
import sqlite3
import subprocess
import sys
import time


def main():
    store, signal = sys.argv[1], sys.argv[2]
    command = sys.argv[sys.argv.index("--") + 1:]
    holder = sqlite3.connect(store, isolation_level=None)
    holder.execute("PRAGMA locking_mode=EXCLUSIVE")
    holder.execute("BEGIN EXCLUSIVE")
    # A write takes the lock that keeps every reader out.
    holder.execute("CREATE TABLE IF NOT EXISTS held(x)")
    child = subprocess.Popen(command)
    while child.poll() is None and not os.path.exists(signal):
        time.sleep(0.005)
    holder.execute("ROLLBACK")
    holder.close()
    sys.exit(child.wait())


if __name__ == "__main__":
    main()

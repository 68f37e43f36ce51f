#!/usr/bin/env python3
"""Measures the table window under an X server (for instance Xvfb :99):
  launch  -- time from starting build/ui/marquell to its first window being viewable
  idle    -- CPU used by a window with a game running and its timers ticking
Usage: DISPLAY=:99 bench/window_measure.py <build dir> [runs]"""
import os, re, statistics, subprocess, sys, tempfile, time


def viewable_window(pid_name="marquell"):
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    for wid in re.findall(r"(0x[0-9a-f]+) .*\"%s\"" % pid_name, tree):
        info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        if "IsViewable" in info:
            return True
    return False


def launch(build, runs):
    times = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home)
            t0 = time.perf_counter()
            p = subprocess.Popen([os.path.join(build, "ui", "marquell")], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            while not viewable_window():
                if time.perf_counter() - t0 > 10:
                    break
            times.append((time.perf_counter() - t0) * 1000)
            p.kill()
            p.wait()
    return times


def idle(build, seconds=20):
    with tempfile.TemporaryDirectory() as tmp:
        p = subprocess.Popen([os.path.join(build, "ui", "marquell-shots"), os.path.join(tmp, "s.png"),
                              "Klondike", "1", "1007", "1", "1", str(seconds + 5)],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        tick = os.sysconf("SC_CLK_TCK")

        def cpu():
            f = open("/proc/%d/stat" % p.pid).read().rsplit(")", 1)[1].split()
            return (int(f[11]) + int(f[12])) / tick

        c0, t0 = cpu(), time.time()
        time.sleep(seconds)
        c1, t1 = cpu(), time.time()
        p.kill()
        p.wait()
        return 100.0 * (c1 - c0) / (t1 - t0)


if __name__ == "__main__":
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    t = launch(build, runs)
    print("launch to first window: median %.0f ms, min %.0f ms, max %.0f ms over %d runs"
          % (statistics.median(t), min(t), max(t), len(t)))
    print("idle CPU with a game running: %.2f%% of a core" % idle(build))

#!/bin/sh
# Start-up of the program against the bare window, both timed as whole processes in the
# same run, alternately, on the offscreen platform: each is started, says "shown" when its
# window is shown, and leaves. Prints the medians and their ratio against the budget of
# 1.6. Usage: bench/run_startup.sh [build folder] [runs]
build=${1:-build}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QUORVEL_QUIT_WHEN_SHOWN=1
exec /usr/bin/python3 - "$build/quorvel" "$build/bench/bare_window" "$runs" <<'PY'
import statistics, subprocess, sys, time
program, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
def once(exe):
    start = time.perf_counter()
    subprocess.run([exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000
times = {program: [], bare: []}
for _ in range(runs):
    for exe in (bare, program):
        times[exe].append(once(exe))
q, b = statistics.median(times[program]), statistics.median(times[bare])
ratio = q / b
print(f"bare first screen (menus, toolbar, table with Chinese headings): {b:.1f} ms")
print(f"start-up to the main window shown: {q:.1f} ms")
print(f"  ratio to the bare window: {ratio:.2f} / budget 1.6 = {ratio / 1.6:.2f}" + ("" if ratio <= 1.6 else "  OVER BUDGET"))
sys.exit(0 if ratio <= 1.6 else 1)
PY

"""Runs bench.exe and the yardsticks in turns, and prints the results as Markdown. Started by scripts/bench."""
import collections
import ctypes
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

import cv2
import numpy

ROUNDS = 5
DRAGS = 3  # rounds of each drag
EVERY_STAGE = "stvB=28 stvN=10 stvO=16 stvP=20 stvM=8 qzBl=8 st4V=4 st4X=4 st4W=10 vxSx=30".split()
GRAIN = 3  # standard deviation, in 8-bit steps


def keep_freed_memory():
    """Lets the yardstick work in warm memory, which is when it is at its best."""
    trim_threshold, mmap_max = -1, -4
    libc = ctypes.CDLL(None)
    libc.mallopt(mmap_max, 0)
    libc.mallopt(trim_threshold, -1)


class Picture:
    """The photo enlarged, with fine grain, in memory and as a file for bench.exe."""

    def __init__(self, photo, megapixels, depth, folder):
        factor = (megapixels * 1e6 / (photo.shape[0] * photo.shape[1])) ** 0.5
        height, width = (round(side * factor) for side in photo.shape[:2])
        top, sample = (255, numpy.uint8) if depth == 8 else (32768, numpy.uint16)
        random = numpy.random.default_rng(1)
        self.pixels = width * height
        self.path = pathlib.Path(folder, f"{megapixels}-{depth}.planes")
        with self.path.open("wb") as file:
            file.write(f"{width} {height} {depth}\n".encode())
            for channel in (2, 1, 0):
                plane = cv2.resize(photo[:, :, channel].astype(numpy.float32), (width, height), interpolation=cv2.INTER_CUBIC)
                plane += GRAIN * random.standard_normal(plane.shape, numpy.float32)
                plane *= top / 255
                plane.round(out=plane).clip(0, top, out=plane).astype(sample).tofile(file)
        self.shape = (3, height, width)

    def interleaved(self):
        planes = numpy.fromfile(self.path, numpy.uint8)[-3 * self.pixels :].reshape(self.shape)
        return cv2.merge(list(planes))


class Bench:
    """Collects figures by the name of the measurement. A time is the best of its rounds, for the rivals as
    for the module: the others that share the machine only ever add to it."""

    def __init__(self, build):
        self.program = ["wine", build / "bin/bench.exe", build / "Vellumatrix.8bf"]
        self.figures = collections.defaultdict(lambda: collections.defaultdict(list))
        self.drag_loads = []
        self.drag_threads = 8

    def run(self, name, picture, what, threads, values=()):
        command = [*self.program, picture.path, what, str(threads), *values]
        output = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=True, timeout=300).stdout
        for line in output.splitlines():
            figure, number = line.split("\t")
            self.figures[name][figure].append(float(number))

    def time(self, name, work):
        start = time.perf_counter()
        work()
        self.figures[name]["seconds"].append(time.perf_counter() - start)

    def best(self, name, figure="seconds"):
        return min(self.figures[name][figure])

    def median(self, name, figure):
        return statistics.median(self.figures[name][figure])

    def expect_same_pixels(self, *names):
        if len({mark for name in names for mark in self.figures[name]["fingerprint"]}) != 1:
            sys.exit("bench: these gave different pixels: " + ", ".join(names))


def measure(bench, small, usual, deep, large):
    source = usual.interleaved()
    result = source.copy()

    def yardstick():
        cv2.ximgproc.dtFilter(source, source, 16, 25, result)

    yardstick()
    for turn in range(ROUNDS):
        print(f"Round {turn + 1} of {ROUNDS}, load average {os.getloadavg()[0]:.1f}", file=sys.stderr)
        bench.time("copy", lambda: numpy.copyto(result, source))
        for threads in (1, 8):
            cv2.setNumThreads(threads)
            bench.time(f"yardstick {threads}", yardstick)
            bench.run(f"defaults {threads}", usual, "module", threads)
        if turn % 2 == 0:
            bench.run("small", small, "module", 1)
            bench.run("every 8", usual, "module", 1, EVERY_STAGE)
            bench.run("every 16", deep, "module", 1, EVERY_STAGE)
        else:
            bench.run("large", large, "module", 1)
            bench.run(f"plain every {8 if turn == 1 else 16}", usual if turn == 1 else deep, "plain", 1, EVERY_STAGE)

    print("Stages, memory and the preview", file=sys.stderr)
    bench.run("plain defaults", usual, "plain", 1)
    bench.run("fast defaults", usual, "fast", 1)
    bench.run("fast every 8", usual, "fast", 1, EVERY_STAGE)
    bench.run("fullest", deep, "module", 8, EVERY_STAGE)
    bench.run("large 8", large, "module", 8)
    bench.run("window", usual, "window", 8)
    bench.run("large window", large, "window", 8)
    measure_drags(bench, usual)

    bench.expect_same_pixels("defaults 1", "defaults 8", "plain defaults", "fast defaults")
    bench.expect_same_pixels("every 8", "plain every 8", "fast every 8")
    bench.expect_same_pixels("every 16", "plain every 16", "fullest")


def measure_drags(bench, usual):
    for turn in range(DRAGS):
        bench.drag_loads.append(os.getloadavg()[0])
        print(f"Drag {turn + 1} of {DRAGS}, load average {bench.drag_loads[-1]:.1f}", file=sys.stderr)
        for view, _, _ in DRAG_VIEWS:
            bench.run(view, usual, view, bench.drag_threads)


def print_table(headings, rows):
    for row in (headings, ["---"] * len(headings), *rows):
        print("| " + " | ".join(row) + " |")
    print()


def milliseconds(seconds):
    return f"{seconds * 1000:,.0f} ms"


def print_targets(bench, small, usual, large):
    rows = []

    def row(what, measured, target, is_met):
        rows.append([what, measured, target, "met" if is_met else "**missed**"])

    def race(what, ours, rival, rival_name, least):
        own, other = bench.best(ours), bench.best(rival)
        measured = f"{milliseconds(own)} against {milliseconds(other)}: **{other / own:.2f} x**"
        row(what, measured, f"{least} x {rival_name}", other / own >= least)

    race("defaults, 8 bits, 1 thread", "defaults 1", "yardstick 1", "the domain transform", 1.5)
    race("defaults, 8 bits, 8 threads", "defaults 8", "yardstick 8", "the domain transform", 1)
    for depth in (8, 16):
        race(f"every stage, {depth} bits, 1 thread", f"every {depth}", f"plain every {depth}", "the plain stages", 4)

    first, last = bench.best("small") / small.pixels * 1e9, bench.best("large") / large.pixels * 1e9
    measured = f"{first:.1f} to {last:.1f} ns a pixel: **{last / first - 1:+.0%}**"
    row("from 6 to 96 megapixels, 1 thread", measured, "at most +20%", last <= 1.2 * first)

    def megabytes(name):
        return max(bench.figures[name]["peak bytes"]) / 1e6

    for what, name in (("defaults", "defaults 8"), ("every stage, 16 bits", "fullest"), ("with the window", "window")):
        row(f"peak memory, 8 threads, {what}", f"**{megabytes(name):.0f} MB**", "at most 256 MB", megabytes(name) <= 256)
    for what, name, larger in (("without", "defaults 8", "large 8"), ("with", "window", "large window")):
        growth = (megabytes(larger) - megabytes(name)) * 1e6 / (large.pixels - usual.pixels)
        row(f"memory for each further pixel, {what} the window", f"**{growth:z.1f} bytes**", "at most 8 bytes", growth <= 8)

    preview = bench.median("window", "preview seconds")
    row("from a changed value to the preview at 100%", f"**{milliseconds(preview)}**", "at most 150 ms", preview <= 0.15)
    rows.append(["a copy of the picture in memory", milliseconds(bench.best("copy")), "", ""])
    print_table(["24 megapixels, the whole start call", "measured", "target", ""], rows)


DRAG_VIEWS = [
    ("drag-fast", "at the zoom that the window opens with, Fast Preview", (0.1, 0.1)),
    ("drag-actual", "at 100%", (0.1, 0.1)),
    ("drag-accurate", "at the zoom that the window opens with, Accurate", (0.4, 0.3)),
]


def print_drags(bench):
    rows = []
    for view, what, (most_gap, most_last) in DRAG_VIEWS:
        gap, last = bench.median(view, "longest gap seconds"), bench.median(view, "release to last seconds")
        pictures = bench.median(view, "pictures")
        rows.append([f"{what}: longest gap", f"**{milliseconds(gap)}**", f"at most {milliseconds(most_gap)}",
                     "met" if gap <= most_gap else "**missed**"])
        lost = bench.figures[view]["final picture shown"].count(0)
        if lost:
            rows.append([f"{what}: release to the last", f"**the final value's picture lost in {lost} of {DRAGS}**",
                         f"at most {milliseconds(most_last)}", "**missed**"])
        else:
            rows.append([f"{what}: release to the last", f"**{milliseconds(last)}**",
                         f"at most {milliseconds(most_last)}", "met" if last <= most_last else "**missed**"])
        rows.append([f"{what}: pictures", f"{pictures:.0f}", "", ""])
        peak = max(bench.figures[view]["peak bytes"]) / 1e6
        rows.append([f"{what}: peak memory", f"**{peak:.0f} MB**", "at most 256 MB", "met" if peak <= 256 else "**missed**"])
    loads = ", ".join(f"{load:.1f}" for load in bench.drag_loads)
    print(f"Dragging Fine for 3 s on {bench.drag_threads} threads, the pointer moving every 30 ms; load averages "
          f"{loads} at the start of each round.\n")
    print_table([f"24 megapixels, the median of {DRAGS} drags", "measured", "target", ""], rows)


def check_final_pictures(bench):
    """A drag whose last picture is not of the slider's final value has failed, however fast it was."""
    lost = [view for view, _, _ in DRAG_VIEWS if 0 in bench.figures[view]["final picture shown"]]
    if lost:
        sys.exit("bench: the last picture was not of the slider's final value in " + ", ".join(lost))


def print_stages(bench):
    names = ["plain defaults", "fast defaults", "plain every 8", "fast every 8"]
    stages = [figure for figure in bench.figures[names[0]] if figure.startswith("stage ")]
    times = {stage.removeprefix("stage "): [bench.best(name, stage) for name in names] for stage in stages}
    totals = [bench.best(name) for name in names]
    times["reading, analysis, writing"] = [total - sum(column) for total, column in zip(totals, zip(*times.values()))]
    times["**all**"] = totals
    rows = [[stage, *(f"{seconds * 1000:,.0f}" for seconds in row)] for stage, row in times.items()]
    print_table(["ms, 8 bits, 1 thread", "defaults, plain", "defaults, fast", "every stage, plain", "every stage, fast"], rows)


def main(build, photo_path, drag_threads=None):
    keep_freed_memory()
    photo = cv2.imread(photo_path)
    if photo is None:
        sys.exit(f"bench: cannot read {photo_path}")
    load = os.getloadavg()[0]
    bench = Bench(pathlib.Path(build))
    with tempfile.TemporaryDirectory(dir=os.environ["WINEPREFIX"]) as folder:
        if drag_threads:
            bench.drag_threads = drag_threads
            measure_drags(bench, Picture(photo, 24, 8, folder))
            print_drags(bench)
            check_final_pictures(bench)
            return
        small, usual, deep, large = (Picture(photo, *kind, folder) for kind in ((6, 8), (24, 8), (24, 16), (96, 8)))
        measure(bench, small, usual, deep, large)

    cpu_info = pathlib.Path("/proc/cpuinfo").read_text()
    cpu = dict(re.findall(r"^(model name|cpu family|model)\s*: (.*)$", cpu_info, re.M))
    processor = f"{cpu['model name']} (family {cpu['cpu family']}, model {cpu['model']})"
    print(f"{pathlib.Path(photo_path).name} on {processor}, {os.cpu_count()} logical processors, under Wine; "
          f"OpenCV {cv2.__version__}; each time the best of its rounds; load average {load:.1f} at the start "
          f"and {os.getloadavg()[0]:.1f} at the end.\n")
    print_targets(bench, small, usual, large)
    print_drags(bench)
    print_stages(bench)
    check_final_pictures(bench)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[4]) if sys.argv[3:4] == ["--drags"] else None)

"""The budgets that tarnwell_bench's ratios must keep, for bench/run (by hand, with the absolute
budgets beside them) and bench/ratios (CI).

A ratio compares two times of one run, so that a slow or busy machine slows both alike. A budget
whose benchmarks did not run is not met: a filtered run checks nothing and says so.
"""
import json
from pathlib import Path

# The views read the accent file this many times in one Live Activity call.
ACCENT_READS_PER_CALL = 5

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


class Report:
    """The times (ns of processor time) and speeds (bytes per second, which Google Benchmark also
    works out from processor time) of a Google Benchmark JSON report: the medians of its
    repetitions, or with fastest=True the fastest repetition of each, which holds best on a busy
    machine since load only ever adds time (the report must then hold every repetition)."""

    def __init__(self, path, fastest=False):
        report = json.loads(Path(path).read_text())
        self.medians, self.speeds = {}, {}
        for b in report["benchmarks"]:
            wanted = b.get("run_type") == "iteration" if fastest else b.get("aggregate_name") == "median"
            if not wanted:
                continue
            # Processor time: a busy machine takes the processor away from the benchmark now and
            # then, which the wall clock counts and the processor time does not.
            ns = b["cpu_time"] * TO_NS[b["time_unit"]]
            name = b["run_name"]
            self.medians[name] = min(ns, self.medians.get(name, ns))
            if "bytes_per_second" in b:
                self.speeds[name] = max(b["bytes_per_second"], self.speeds.get(name, 0.0))

    def median(self, name):
        if name not in self.medians:
            raise KeyError(name)
        return self.medians[name]

    def speed(self, name):
        if name not in self.speeds:
            raise KeyError(name)
        return self.speeds[name]


# (what is compared, how it is worked out from a report, its budget, its CI limit, "≤" or "≥").
# The budget is what the code promises, checked by bench/run on a quiet machine. The CI limit is
# for bench/ratios on the build machine under load (fastest repetitions): about 15 % past the worst
# of eighteen runs there, so that they all pass, and below twice the fastest, so that a change that
# doubles the measured time fails (docs/PERFORMANCE.md has the runs). It may be stricter than the
# budget: it guards what the code reaches, the budget what it promises. None: not checked in CI,
# as the ratio moves more than two-fold under load, or its runs were made on other code.
RATIOS = [
    ("whole Live Activity call without its accent reads ÷ parse of the state",
     lambda r: (r.median("live_activity_call") - ACCENT_READS_PER_CALL * r.median("accent_read"))
     / r.median("parse_state_reference"), 72.0, 85.0, "≤"),
    ("whole Live Activity call ÷ parse of the bytes it reads and writes",
     lambda r: r.median("live_activity_call")
     / (r.median("parse_state_reference") + r.median("parse_output_reference")), 25.0, 5.6, "≤"),
    ("decode of the state ÷ its parse",
     lambda r: r.median("decode_state") / r.median("parse_state_reference"), 10.0, 6.1, "≤"),
    ("one accent read ÷ parse of the state",
     lambda r: r.median("accent_read") / r.median("parse_state_reference"), 30.0, 13.0, "≤"),
    ("timeline of 10,000 days ÷ timeline of 84 days",
     lambda r: r.median("today_timeline/10000") / r.median("today_timeline/84"), 200.0, 135.0, "≤"),
    # In one process, without the start-up that a run of each command also pays: the timeline
    # writes 31 MB of views where validate reads 2.4 MB.
    ("today timeline of 10,000 days ÷ validate snapshot of its file, in process",
     lambda r: r.median("today_timeline_command/10000") / r.median("validate_snapshot_command/10000"),
     30.0, 45.0, "≤"),
    ("JSON writer's speed ÷ parse speed, the activity's views",
     lambda r: r.speed("write_activity_views") / r.speed("parse_activity_views"), 1.1, 1.4, "≥"),
    ("JSON writer's speed ÷ parse speed, a 365-day timeline",
     lambda r: r.speed("write_timeline/365") / r.speed("parse_timeline/365"), 1.1, None, "≥"),
    # The views held a week at a time, as the today command finds each one just built.
    ("JSON writer's speed ÷ parse speed, a 10,000-day timeline",
     lambda r: r.speed("write_timeline/10000") / r.speed("parse_timeline/10000"), 1.2, None, "≥"),
    # What growing from empty costs, as every writer without a size hint grows (the preview's
    # routes): set against the same document in a writer that is cleared and never grows, so that
    # both sides share everything else and the ratio holds still.
    ("JSON writer grown from empty ÷ the same in a reused writer, the workbench's drawings of 365 days",
     lambda r: r.speed("write_preview_frames_reused/365") / r.speed("write_preview_frames/365"), 1.12, 1.36, "≤"),
    ("validate --jsonl's speed ÷ simdjson on one thread visiting every value, 10,000 states",
     lambda r: r.speed("validate_jsonl_10000") / r.speed("parse_jsonl_reference"), 0.5, 0.58, "≥"),
]


def met(value, limit, direction):
    return value <= limit if direction == "≤" else value >= limit


def check(rows):
    """Prints each (label, value or None, limit, direction) and whether it passes; True when all do."""
    passed = True
    for label, value, limit, direction in rows:
        if value is None:
            passed = False
            print(f"FAIL  {label} {direction} {limit:.2f}: not measured")
            continue
        ok = met(value, limit, direction)
        passed &= ok
        print(f"{'pass' if ok else 'FAIL'}  {label} {direction} {limit:.2f}: {value:.2f}")
    return passed


def ratio_rows(report, limit="budget"):
    """Each ratio with its budget (bench/run) or its CI limit (bench/ratios)."""
    rows = []
    for label, work_out, budget, ci, direction in RATIOS:
        limit_value = budget if limit == "budget" else ci
        if limit_value is None:
            continue
        try:
            value = work_out(report)
        except KeyError as missing:
            print(f"      {label}: its benchmark {missing} did not run")
            value = None
        rows.append((label, value, limit_value, direction))
    return rows

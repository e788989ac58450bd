#!/usr/bin/env python3
"""Writes the ad inventory the primary mediation SDK's stand-in serves when the game runs,
content/MediationInventory.txt, from our one table tools/ads/inventory.json: per ad unit (the ad
units of content/CorvaneData.json, and "*" for any other unit) the seconds of a load, how long a
full-screen ad stays up before it closes by itself, the waterfall and test names the SDK reports and
the ad sources, each with its network, eCPM (US dollars per thousand impressions) and fill rate.

The file is the stand-in's table text: a "[unit]" line opens a unit's inventory, then one line per
setting ("latency_ms 150", "display_seconds 5", "waterfall Default Waterfall", "test Control") and
one "source <network> <eCPM> <fill rate>" line per ad source.

    python3 tools/make_ad_inventory.py            # write the file
    python3 tools/make_ad_inventory.py --check    # exit 1 when the committed file differs
"""
import json
import os
import sys

import table_tool

TOOLS = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(TOOLS, "ads", "inventory.json")
OUTPUT = os.path.join(os.path.dirname(TOOLS), "content", "MediationInventory.txt")
HEADER = "# The primary mediation stand-in's ad inventory, made by tools/make_ad_inventory.py from tools/ads/inventory.json."


def number_text(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise ValueError(f"{value!r} is not a number")
    return repr(value) if isinstance(value, float) else str(value)


def single_word(text, what):
    if not isinstance(text, str) or not text or any(c.isspace() for c in text):
        raise ValueError(f"{what} {text!r} must be one word")
    return text


def one_line(text, what):
    if not isinstance(text, str) or not text.strip() or "\n" in text or text != text.strip():
        raise ValueError(f"{what} {text!r} must be a line without outer spaces")
    return text


def inventory_text(table):
    lines = [HEADER]
    for unit, inventory in table.items():
        single_word(unit, "the ad unit")
        lines.append("")
        lines.append(f"[{unit}]")
        latency = inventory["latency_ms"]
        if not isinstance(latency, int) or latency < 0:
            raise ValueError(f"the latency of {unit} must be a whole number of milliseconds")
        lines.append(f"latency_ms {latency}")
        if inventory["display_seconds"] < 0:
            raise ValueError(f"the display time of {unit} is negative")
        lines.append(f"display_seconds {number_text(inventory['display_seconds'])}")
        lines.append(f"waterfall {one_line(inventory['waterfall'], 'the waterfall name')}")
        lines.append(f"test {one_line(inventory['test'], 'the test name')}")
        if not inventory["sources"]:
            raise ValueError(f"{unit} has no ad source")
        for source in inventory["sources"]:
            fill = source["fill_rate"]
            if not 0 <= fill <= 1 or source["ecpm"] < 0:
                raise ValueError(f"{source['network']} of {unit}: the fill rate is a share and the eCPM not negative")
            lines.append(f"source {single_word(source['network'], 'the network')} {number_text(source['ecpm'])} {number_text(fill)}")
    return "\n".join(lines) + "\n"


def load_table(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main(argv=None):
    return table_tool.run(argv, __doc__, TABLE, OUTPUT, lambda table: inventory_text(load_table(table)),
                          lambda text: f"{text.count(chr(10) + '[')} ad units")


if __name__ == "__main__":
    sys.exit(main())

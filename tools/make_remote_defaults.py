#!/usr/bin/env python3
"""Writes the packaged remote-configuration defaults, content/CorvaneRemoteDefaults.txt, from our
one table tools/remoteconfig/defaults.json (key -> value, in the key registry's order, then the
"CRV_" keys the SDK reads by text).

The file is the values text the SDK reads: entries of key, U+222B, value, joined by line feeds, with
no line feed after the last. A table value becomes its text: a string as it is, a boolean "true" or
"false", a number as JSON writes it, an object or array as compact JSON.

    python3 tools/make_remote_defaults.py            # write the file
    python3 tools/make_remote_defaults.py --check    # exit 1 when the committed file differs
"""
import json
import os
import sys

import table_tool

TOOLS = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(TOOLS, "remoteconfig", "defaults.json")
OUTPUT = os.path.join(os.path.dirname(TOOLS), "content", "CorvaneRemoteDefaults.txt")
SEPARATOR = "\u222b"


def value_text(value):
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        return "true" if value else "false"
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def values_text(table):
    entries = []
    for key, value in table.items():
        text = value_text(value)
        if SEPARATOR in key or "\n" in key or not key.strip() or key != key.strip():
            raise ValueError(f"key {key!r} cannot stand in a values text")
        if SEPARATOR in text:
            raise ValueError(f"the value of {key} holds U+222B, which would split it")
        if "\n" in text:
            raise ValueError(f"the value of {key} holds a line feed; write it as compact JSON")
        entries.append(key + SEPARATOR + text)
    text = "\n".join(entries)
    if text != text.strip():
        raise ValueError("the first key or the last value starts or ends with white space, which reading trims")
    return text


def load_table(path):
    def no_duplicates(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                raise ValueError(f"key {key} is in the table twice")
            seen[key] = value
        return seen
    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=no_duplicates)


def main(argv=None):
    return table_tool.run(argv, __doc__, TABLE, OUTPUT, lambda table: values_text(load_table(table)),
                          lambda text: f"{text.count(chr(10)) + 1} entries")


if __name__ == "__main__":
    sys.exit(main())

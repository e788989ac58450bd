"""What the table-driven content tools share: one table of ours in, one packaged file out, or a
check that the committed file is what the table makes (as ctest runs it)."""
import argparse
import os


def run(argv, description, table, output, make_text, count):
    """Writes the text `make_text(table path)` gives to the output file, or with --check compares it
    with the committed one; `count(text)` tells what the file holds ("140 entries"). The exit code."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--table", default=table)
    parser.add_argument("--out", default=output)
    parser.add_argument("--check", action="store_true", help="compare with the file instead of writing it")
    args = parser.parse_args(argv)
    text = make_text(args.table)
    tool = os.path.splitext(os.path.basename(parser.prog))[0]
    if args.check:
        try:
            with open(args.out, encoding="utf-8", newline="") as f:
                committed = f.read()
        except FileNotFoundError:
            committed = None
        if committed != text:
            print(f"{args.out} differs from what {args.table} makes; run tools/{tool}.py")
            return 1
        print(f"{tool}: {count(text)}, the committed file matches")
        return 0
    with open(args.out, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print(f"{tool}: {count(text)} written to {args.out}")
    return 0

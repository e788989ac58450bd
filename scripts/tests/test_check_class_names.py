#!/usr/bin/env python3
"""The class-name check's reading of definitions, over small sources that each hold one case: what it
must count (with the qualified name it must find) and what it must leave out. Run by ctest."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_class_names  # noqa: E402

CASES = [
    # (source, qualified names the check must find, in order)
    ("namespace A { namespace B { class C {}; } }", ["A::B::C"]),
    ("namespace A::B { struct C final : public Base<int, D>, E { int f() { return 1; } }; }", ["A::B::C"]),
    ("inline namespace V { union U { int i; }; }", ["V::U"]),
    ("namespace A { class Outer { struct Inner {}; }; }", ["A::Outer", "A::Outer::Inner"]),
    ("namespace A { struct Outer::Inner { }; }", ["A::Outer::Inner"]),
    ('extern "C" { struct Plain { int x; }; }', ["Plain"]),
    ("namespace A { class [[nodiscard]] Tagged {}; }", ["A::Tagged"]),
    ("namespace A { template <class T, class U = int> class Box { T t; }; }", ["A::Box"]),
    # Not definitions, or not the tree's to count.
    ("namespace A { class C; struct D; friend class E; }", []),
    ("namespace A { template <> struct Hash<int> { struct Inner {}; }; }", []),
    ("namespace A { template <class T> struct Hash<T*> {}; }", []),
    ("namespace { struct Helper {}; }", []),
    ("namespace A { void f() { struct Local {}; } }", []),
    ("namespace A { enum class Kind : int { One }; enum struct Other { Two }; }", []),
    ("namespace A { struct stat info; class C* pointer = nullptr; }", []),
    ("namespace Alias = A::B; using namespace A;", []),
    # What looks like code inside comments, strings and preprocessor lines.
    ('namespace A {\n// class Commented {};\n/* struct Blocked {}; */\nconst char* s = "class Quoted {};";\n}', []),
    ('namespace A { auto s = R"x(class Raw { }; })x"; int n = 1\'000; struct After {}; }', ["A::After"]),
    ("#define MAKE(name) struct name {}; \\\n  struct Continued {};\nnamespace A { struct Real {}; }", ["A::Real"]),
]


def main():
    failed = 0
    for source, expected in CASES:
        found = [name for name, _ in check_class_names.definitions(source)]
        if found != expected:
            failed += 1
            print(f"FAIL {source!r}\n  found    {found}\n  expected {expected}")
    # Line numbers count the lines of comments and raw strings before the definition.
    lines = [line for _, line in check_class_names.definitions('/*\n\n*/ auto s = R"(\n)";\nstruct Third {};')]
    if lines != [5]:
        failed += 1
        print(f"FAIL line numbers: {lines}, expected [5]")
    print(f"{len(CASES) + 1 - failed} of {len(CASES) + 1} cases read as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The weak-reference check over a small tree compiled unoptimised, as the debug build is: a unit
that calls a member template it only saw declared is found (it links at -O0 thanks to the other
unit's copy and not at -O1), while explicit instantiations, declared extern in a header or only
defined in a source, and calls that include the definition pass. Run by ctest:

    test_weak_references.py CXX NM"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_weak_references  # noqa: E402

FILES = {
    # A bus-like verb declared in one header and defined in another.
    "src/Bus.h": "#pragma once\nnamespace App { struct Bus { int n = 0; template <class T> void Send(const T& t); }; }\n",
    "src/BusImpl.h": '#pragma once\n#include "src/Bus.h"\n'
                     "template <class T> void App::Bus::Send(const T& t) { n += sizeof(T) + t.x; }\n",
    "src/Event.h": "#pragma once\nnamespace App { struct Event { int x; }; struct Other { int x; }; }\n",
    # Includes the definition and sends: emits its own weak copy.
    "src/Sender.cpp": '#include "src/BusImpl.h"\n#include "src/Event.h"\n'
                      "void SendOne(App::Bus& bus) { bus.Send(App::Event{1}); }\n",
    # Only the declaration: an undefined reference that the sender's copy answers at -O0.
    "src/Forgetful.cpp": '#include "src/Bus.h"\n#include "src/Event.h"\n'
                         "void SendTwo(App::Bus& bus) { bus.Send(App::Event{2}); }\n",
    # An explicit instantiation declared extern in the header, defined in one source.
    "src/Box.h": "#pragma once\nnamespace App { template <class T> struct Box { T v; int Get() const; };\n"
                 "template <class T> int Box<T>::Get() const { return sizeof(v); }\n"
                 "extern template struct Box<int>; }\n",
    "src/Box.cpp": '#include "src/Box.h"\nnamespace App { template struct Box<int>; }\n',
    "src/BoxUser.cpp": '#include "src/Box.h"\nint UseBox() { App::Box<int> b{1}; return b.Get(); }\n',
    # A function template defined in its source and instantiated there for one type, called with
    # that type elsewhere through its declaration alone.
    "src/Loader.h": "#pragma once\nnamespace App { struct Loader { template <class T> static int Load(const T& t); }; }\n",
    "src/Loader.cpp": '#include "src/Loader.h"\n#include "src/Event.h"\n'
                      "template <class T> int App::Loader::Load(const T& t) { return t.x; }\n"
                      "template int App::Loader::Load<App::Other>(const App::Other&);\n",
    "src/LoaderUser.cpp": '#include "src/Loader.h"\n#include "src/Event.h"\n'
                          "int UseLoader() { return App::Loader::Load(App::Other{3}); }\n",
}


def main():
    cxx, nm = sys.argv[1:3]
    failures = []
    with tempfile.TemporaryDirectory(prefix="sovi-weak-") as root:
        for path, text in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        build = os.path.join(root, "build")
        os.makedirs(build)
        for path in FILES:
            if path.endswith(".cpp"):
                out = os.path.join(build, os.path.basename(path) + ".o")
                subprocess.run([cxx, "-std=c++20", "-O0", "-I", root, "-c", os.path.join(root, path), "-o", out],
                               check=True)
        found, count = check_weak_references.findings(nm, root, build)
        names = [symbol for symbol, _ in found]
        if count != 6:
            failures.append(f"read {count} object files, expected 6")
        if len(found) != 1 or "App::Bus::Send<App::Event>" not in names[0]:
            failures.append(f"expected only the forgetful unit's send, found {names}")
        elif [os.path.basename(u) for u in found[0][1]] != ["Forgetful.cpp.o"]:
            failures.append(f"the send is used by {found[0][1]}, expected Forgetful.cpp.o alone")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

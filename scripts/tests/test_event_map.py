#!/usr/bin/env python3
"""The event map's reading of sends and follows, over a small tree that holds one case per way the
game's code sends or follows a record: which class it must name for which record, with which note,
and which sends it must refuse to guess. Run by ctest."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import event_map  # noqa: E402

FILES = {
    "game/shell/events/EventRegistration.cpp": """
        using AppEvents = EventList<
            AEvent,
            BEvent,
            CEvent,
            DEvent>;
        using MenuEvents = EventList<AEvent, EEvent>;
    """,
    "game/menu/Literal.cpp": """
        namespace Game {
        // SendEvent(this, EEvent{}) in a comment is no send.
        void Literal::Run() {
            if (Other::Ready()) {
                SendEvent(this, ::Game::AEvent{{}, a->b, c > d});
            }
            const char* text = "SendEvent(this, EEvent{})";
        }
        }
    """,
    "game/menu/Local.cpp": """
        void Local::Run(int n) {
            BEvent made;
            made.value = n;
            ::SendEvent(this, made);
        }
        void Local::Pass(const CEvent& event) { SendEvent(this, event); }
    """,
    "game/menu/Recording.h": """
        template <class TOpened, class TClosed = void>
        class Recording {
        public:
            void Initialize() { FollowEvent<TOpened>(this, TANDREL_LISTENER(this, &Recording::On)); }
            void Close() {
                if constexpr (!std::is_void_v<TClosed>) ::SendEvent(this, TClosed{});
            }
        };
    """,
    "game/menu/Opened.h": """
        class Opened final : public Recording<AEvent> {};
    """,
    "game/menu/Closing.h": """// Stand-in: shows the closing popup (comes with the popups)
        #pragma once
        class Closing final : public Game::Recording<BEvent, ::Game::CEvent> {};
    """,
    "game/menu/Ordered.cpp": """
        namespace {
        constexpr int FIRST = std::numeric_limits<int>::min();
        }
        void Ordered::Initialize() {
            FollowEvent<AEvent>(this, TANDREL_LISTENER(this, &Ordered::A), EventOrder::Last);
            FollowEvent<BEvent>(this, TANDREL_LISTENER(this, &Ordered::B), FIRST);
            FollowEvent<CEvent>(this, TANDREL_LISTENER(this, &Ordered::C), 0);
        }
    """,
    "game/menu/Change.h": """
        struct Change {
            DEvent visual;
        };
        Change Pay(int amount);
    """,
    "game/menu/Paying.cpp": """
        void Paying::Run() {
            auto change = Pay(3);
            ::SendEvent(this, change.visual);
        }
    """,
    "game/menu/Holder.cpp": """
        namespace {
        template <class T>
        void Send(const Holder* holder, bool scene, const T& event) {
            if (scene) {
                ::SendEvent(holder, event);
            }
        }
        }
        void Holder::Open() { Send(this, true, EEvent{}); }
        void Holder::Close() {
            BEvent closed;
            Send(this, false, closed);
        }
    """,
    "game/menu/Guess.cpp": """
        void Guess::Run() { SendEvent(this, Build()); }
    """,
    "game/tests/menu/LiteralTests.cpp": """
        TEST(Literal, Sends) { SendEvent(this, DEvent{}); }
    """,
}

EXPECTED = {
    "AEvent": ({"Literal"}, {"Opened": "", "Ordered": "after all others"}),
    "BEvent": ({"Local", "Holder"}, {"Closing": "", "Ordered": "before all others"}),
    "CEvent": ({"Local", "Closing"}, {"Ordered": ""}),
    "DEvent": ({"Paying"}, {}),
    "EEvent": ({"Holder"}, {}),
}


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as root:
        for rel, text in FILES.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        tree = event_map.Tree(root)
        events, unresolved = tree.map()
        for record, (senders, followers) in EXPECTED.items():
            found = (events[record]["senders"], events[record]["followers"])
            if found != (senders, followers):
                failed += 1
                print(f"FAIL {record}\n  found    {found}\n  expected {(senders, followers)}")
        if tree.records["AEvent"] != ["app-wide", "the menu scene"]:
            failed += 1
            print(f"FAIL AEvent's scopes: {tree.records['AEvent']}")
        if unresolved != ["game/menu/Guess.cpp:2: SendEvent(..., Build())"]:
            failed += 1
            print(f"FAIL unresolved sends: {unresolved}")
        page = event_map.render(tree, events)
        for line in ["- `CEvent` (app-wide): sent by Closing (stand-in), Local; followed by Ordered.",
                     "- `AEvent` (app-wide and the menu scene): sent by Literal; followed by Opened, "
                     "Ordered (after all others)."]:
            if line not in page.splitlines():
                failed += 1
                print(f"FAIL the page lacks the line {line!r}")
    cases = len(EXPECTED) + 3
    print(f"{cases - failed} of {cases} cases read as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

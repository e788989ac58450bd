#pragma once

namespace Lanmere::Tandrel {

// The base of every event record: empty and non-virtual, so that records stay plain aggregates
// (`WordFoundEvent{{}, word, index}`). One record type per event, keyed on the bus by its type:
//     struct CounterChangedEvent : Lanmere::Tandrel::Event {
//         int Count = 0;   // value after the change
//     };
struct Event {};

}  // namespace Lanmere::Tandrel

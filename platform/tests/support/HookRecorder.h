#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine::Tests {

// The lines that HookRecorder components write, in call order ("a.Awake", "b.Update", "a.Pause(1)").
struct Journal {
    std::vector<std::string> Lines;

    void Add(std::string line) { Lines.push_back(std::move(line)); }
    // The lines written since the last Take, and forget them.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

// A component that notes each engine hook in a journal, under a tag. Copies keep journal and tag.
// It shares the journal: objects still alive at the end of a test are destroyed with the fixture's
// application, after the test's own locals.
class HookRecorder : public Cloneable<HookRecorder> {
public:
    HookRecorder() = default;
    HookRecorder(std::shared_ptr<Journal> journal, std::string tag) : journal_(std::move(journal)), tag_(std::move(tag)) {}

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(1)" : "Pause(0)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(1)" : "Focus(0)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        if (journal_ != nullptr) journal_->Add(tag_ + "." + hook);
    }

    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

}  // namespace Platform::Engine::Tests

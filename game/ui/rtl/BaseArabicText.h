#pragma once

#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
class Text;
class Routine;
}  // namespace Platform::Engine

namespace Game {

// Shows an Arabic source text (Text, in logical order) on the text element beside it, which lays
// text out left to right. FixTextForUI shapes the text (letters joined, vowel marks kept with
// ShowTashkeel, Arabic-Indic digits with UseHinduNumbers), splits it into paragraphs at "\n" ("\r"
// dropped), lets the element wrap each paragraph with its words in reading order, and then writes
// every rendered line back with its words right to left: the first line holds the paragraph's first
// words, its first word at the right; lines are joined by single "\n", none at the end; an empty
// Text empties the element. It does so every frame, with one forced layout per paragraph.
//
// FixArabicText fixes one frame later and then remembers what the layout depended on (the text, the
// font size, the rectangle's size, the element's enabled state, the screen size and the
// rectangles of the ancestors); ForceFix starts that deferred fix only when one of these has
// changed. Each kind (ArabicRichText, ArabicPlainText) has a class-wide signal to which every started
// component of the kind attaches its FixArabicText until it is destroyed; the kind's
// fixAllNextFrame raises it a frame later. Main thread only.
class BaseArabicText : public Platform::Engine::Component {
public:
    using Signal = Lanmere::Tandrel::ListenerList<void()>;

    void FixTextForUI();
    void FixArabicText();
    void ForceFix();
    // The rectangles of the component's ancestors, nearest first (ancestors without one skipped).
    void GetRectTransformParents(std::vector<Platform::Engine::RectTransform*>& list) const;
    bool CheckRectTransformParentsIfChanged() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Set in the template.
    std::string Text;
    bool ShowTashkeel = false;
    bool UseHinduNumbers = false;

    // Found at the start on the same object.
    Platform::Engine::Text* txt = nullptr;
    Platform::Engine::RectTransform* rectTransform = nullptr;

    // What the last deferred fix laid out for.
    std::string OldText;
    int OldFontSize = 0;
    Platform::Engine::Vector2 OldDeltaSize;
    bool OldEnabled = false;
    Platform::Engine::Vector2 OldScreenRect;
    std::vector<Platform::Engine::RectTransform*> OldRectTransformParents;

    int deferredFixes = 0;   // deferred fixes run so far

protected:
    BaseArabicText();
    BaseArabicText(const BaseArabicText& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The kind's class-wide signal and the components of the kind that have started.
    virtual Signal& SendSignalOfKind() const = 0;
    virtual std::vector<BaseArabicText*>& LiveOfKind() const = 0;
    // For the kinds' fixAllNextFrame: raises the signal a frame later, run on a live component.
    static void RaiseNextFrame(std::vector<BaseArabicText*>& live, Signal& signal);

private:
    Platform::Engine::Routine DeferredFix();
    static Platform::Engine::Routine RaiseAfterAFrame(Signal* signal);

    bool attached_ = false;
};

}  // namespace Game

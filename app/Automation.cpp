/*
 * Turns text commands into frames, presses and JSON answers for a running application.
 * RunAutomation feeds each line to one Channel, which picks the command, drives the input and the
 * clock, and writes the answer before the next line is read. Frames asked for by commands go
 * through Frame, so game time stands still between commands. Commands that press something take a
 * screen digest first, then let Idle run frames and compare against it. The element list is the
 * state kept between commands: "elements" fills it and "tap" indexes into it.
 */
#include "app/Automation.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenProbe.h"
#include "app/StartupScreen.h"
#include "framework/context/Context.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/ui/SafeAreaAdjuster.h"
#include "framework/views/Viewer.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Utf.h"
#include "platform/services/ConsentFormService.h"
#include "platform/tween/TweenManager.h"

namespace Sovi {

using namespace Platform::Engine;

namespace {

// Game seconds per frame; each loop that counts time here adds this, not wall-clock time.
constexpr double FRAME = 1.0 / 30.0;
constexpr double SETTLED_AFTER = 1.0;   // seconds without a change on the screen
// Game seconds that a tap, a back key or a bare "idle" may run before the screen is reported as
// not settled.
constexpr double IDLE_AT_MOST = 6.0;

// A JSON string literal. Line breaks and other control characters are escaped, which also keeps
// each answer on a single line; bytes from 0x80 up pass unchanged, so UTF-8 text stays UTF-8. The
// cast to unsigned char matters where char is signed: without it those bytes would compare below
// 0x20 and be escaped one by one.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// One decimal is all the client gets: 12.34 is written as 12.3.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string RectJson(const Rect& r) {
    return "[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.width) + "," + Number(r.height) + "]";
}

// The whole text has to be a number: "1.5" parses, while "1.5s" and an empty text give nullopt,
// because from_chars must stop exactly at the end.
std::optional<double> ParseDouble(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The views open in each viewer: the active, shown objects right under the viewers' rectangles.
std::vector<std::string> OpenViews() {
    std::vector<std::string> views;
    for (auto* viewer : FindObjectsOfType<Lanmere::Tandrel::View::Viewer>()) {
        for (GameObject* child : viewer->rect().GetGameObject().Children()) {
            // An object can be active and yet faded out by its canvas groups; at an alpha of 0.01
            // or less it counts as closed.
            if (!child->ActiveInHierarchy() || CanvasGroup::GroupAlpha(*child) <= 0.01f) continue;
            // The safe area's frame is no view: the views are the ones it holds.
            if (child->GetComponent<Lanmere::Tandrel::View::SafeAreaAdjuster>() == nullptr) {
                views.push_back(child->Name());
                continue;
            }
            for (GameObject* view : child->Children()) {
                if (view->ActiveInHierarchy() && CanvasGroup::GroupAlpha(*view) > 0.01f) views.push_back(view->Name());
            }
        }
    }
    return views;
}

// The UI context of the scene that plays a level (the game or the tutorial level), or null.
Lanmere::Tandrel::Context* LevelUI(Application& app) {
    const std::string& scene = app.Scenes().ActiveSceneName();
    if (scene != "Game" && scene != "TutorialLevel") return nullptr;
    // The level's UI is taken to be the first child of the scene's context, so the order in which
    // child contexts are created matters here.
    const auto& children = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts();
    return children.empty() ? nullptr : children.front();
}

// Null outside the level scenes, and callers have to check for it.
Game::BaseGameLogicController* Logic(Application& app) {
    Lanmere::Tandrel::Context* ui = LevelUI(app);
    return ui != nullptr ? ui->Resolve<Game::BaseGameLogicController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                         : nullptr;
}

// The wheel is looked up in the second child context of the level's UI. The size check comes first
// because that child may not be there, and then the answer is null as it is outside a level.
Game::WheelView* Wheel(Application& app) {
    Lanmere::Tandrel::Context* ui = LevelUI(app);
    if (ui == nullptr || ui->ChildContexts().size() < 2) return nullptr;
    return ui->ChildContexts().at(1)->Resolve<Game::WheelView>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
}

class Channel {
public:
    Channel(Application& app, std::FILE* out) : app_(app), out_(out) {}

    // Splits the line on white space, so an argument, a file name included, cannot contain a
    // blank. The conditions check the argument count along with the name: "tap" without a number
    // falls through to the last branch and is answered as an unknown command. A blank line gets no
    // answer at all.
    void Handle(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::vector<std::string> args;
        for (std::string arg; words >> arg;) args.push_back(arg);
        if (command.empty()) return;
        if (command == "step" && args.size() == 1 && ParseDouble(args[0])) {
            Run(*ParseDouble(args[0]));
            Answer("{\"time\":" + Number(app_.Time()) + "}");
        } else if (command == "idle") {
            // An argument that is no number falls back to the default limit instead of being an
            // error.
            const double most = args.empty() ? IDLE_AT_MOST : ParseDouble(args[0]).value_or(IDLE_AT_MOST);
            bool changed = false;
            // The digest is taken as the argument, before the first frame runs, so `changed` is
            // measured from the moment the command came.
            const bool settled = Idle(most, ScreenDigest(), changed);
            Answer("{\"settled\":" + Bool(settled) + ",\"changed\":" + Bool(changed) + "}");
        } else if (command == "state") {
            AnswerState();
        } else if (command == "elements") {
            AnswerElements();
        } else if (command == "tap" && args.size() == 1) {
            const auto n = ParseDouble(args[0]);
            // The range is checked before indexing; a fraction is cut off, so "2.7" means element
            // 2. Before the first "elements" the list is empty and every number is refused.
            if (!n || *n < 0 || static_cast<std::size_t>(*n) >= elements_.size()) return Error("no element " + args[0]);
            // The point is the one stored when the list was made. If the screen has moved since,
            // the press still lands there, so a client lists the elements again after a change.
            Tap(elements_[static_cast<std::size_t>(*n)].tap);
        } else if (command == "tapat" && args.size() == 2 && ParseDouble(args[0]) && ParseDouble(args[1])) {
            Tap({static_cast<float>(*ParseDouble(args[0])), static_cast<float>(*ParseDouble(args[1]))});
        } else if (command == "back") {
            // Taken before the key goes down, so that whatever the two key frames below already
            // change is still noticed.
            const std::string before = ScreenDigest();
            Input::PressKey(KeyCode::Escape);
            // The key stays down for one whole frame, and its release gets a frame of its own.
            Frame();
            Input::ReleaseKey(KeyCode::Escape);
            Frame();
            bool changed = false;
            const bool settled = Idle(IDLE_AT_MOST, before, changed);
            Answer("{\"settled\":" + Bool(settled) + ",\"changed\":" + Bool(changed) + ",\"quit\":" + Bool(app_.HasQuit()) + "}");
        } else if (command == "level") {
            AnswerLevel();
        } else if (command == "spell" && args.size() == 1) {
            Spell(args[0]);
        } else if ((command == "shot" || command == "probe") && args.size() == 1) {
            // Rendering steps no frame: the picture shows the state the last command left.
            Platform::Display::OffscreenDisplay display(Screen::Width(), Screen::Height());
            const auto& frame = display.Render();
            if (!frame->SavePng(args[0])) return Error("cannot write " + args[0]);
            if (command == "shot") return Answer("{\"file\":" + Quote(args[0]) + "}");
            std::string json = "{\"file\":" + Quote(args[0]) + ",\"findings\":[";
            bool first = true;
            // Uses a fresh list and leaves elements_ alone, so the numbers given by the last
            // "elements" still hold after a probe.
            for (const ScreenFinding& f : ProbeScreen(*frame, ListElements())) {
                json += std::string(first ? "" : ",") + "{\"fault\":" + Quote(f.fault) + ",\"element\":" + Quote(f.path) +
                        ",\"rect\":" + RectJson(f.rect) + ",\"detail\":" + Quote(f.detail) + "}";
                first = false;
            }
            Answer(json + "]}");
        } else if (command == "sheet" && args.size() >= 3 && ParseDouble(args[1])) {
            Sheet(args);
        } else if (command == "quit") {
            app_.Quit();
            Answer("{\"quit\":true}");
        } else {
            Error("unknown command '" + line + "'");
        }
    }

private:
    static std::string Bool(bool value) { return value ? "true" : "false"; }

    // Flushed every time, since a client waiting for the answer before it sends the next command
    // would otherwise hang on a buffered line.
    void Answer(const std::string& json) {
        std::fputs(json.c_str(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
    void Error(const std::string& message) { Answer("{\"error\":" + Quote(message) + "}"); }

    // One frame of the manual clock, once the outside services' answers under way have come: a
    // client that answers a device in milliseconds answers here in the next frame, however fast the
    // frames run (the consent form is not timed out by frames run faster than the clock says).
    void Frame() {
        Platform::Services::ConsentFormService::WaitIdle();
        app_.Step(FRAME);
    }

    void Run(double seconds) {
        // Rounds up to whole frames: 0.05 s runs two. The tiny tolerance absorbs the rounding
        // error of adding 1/30 repeatedly, which could otherwise cost an extra frame when the time
        // is a whole number of frames. Stops early once the application has quit.
        for (double done = 0; done + 1e-9 < seconds && !app_.HasQuit(); done += FRAME) Frame();
    }

    // Frames until the screen has stopped changing, the input is taken and no scene is on its way.
    // The tweens and routines running count too: animations that end change their number, loops
    // keep it.
    // `changed` is set when the screen it settles on differs from `before`, or when an object
    // appeared on the way that `before` did not draw (a toast that came and went); a button that
    // only lights up while pressed changes nothing.
    bool Idle(double most, const std::string& before, bool& changed) {
        // The names of the objects in `before`, cut from the digest's lines: "Play@123" and
        // "Title=Go" give "Play" and "Title". The inner min keeps the cut within the line when a
        // name has neither mark, as the search would otherwise run on into a later line.
        std::set<std::string> drawnBefore;
        for (std::size_t at = 0; at < before.size();) {
            const std::size_t end = std::min(before.find('\n', at), before.size());
            drawnBefore.insert(before.substr(at, std::min(before.find_first_of("@=", at), end) - at));
            at = end + 1;
        }
        // Compares names only: a new picture or text on a known object is no appearance, and
        // neither is a second object with a name that was already drawn.
        auto appeared = [&drawnBefore](const std::string& digest) {
            for (std::size_t at = 0; at < digest.size();) {
                const std::size_t end = std::min(digest.find('\n', at), digest.size());
                if (!drawnBefore.contains(digest.substr(at, std::min(digest.find_first_of("@=", at), end) - at))) return true;
                at = end + 1;
            }
            return false;
        };
        // Stability is measured from the screen as it is now, which after a press may already
        // differ from `before`.
        std::string last = ScreenDigest();
        std::string scene = app_.Scenes().ActiveSceneName();
        auto busy = [this] {
            return std::pair{Platform::Tween::TweenManager::Default().ActiveCount(), app_.Routines().RunningCount()};
        };
        auto tweens = busy();
        double elapsed = 0, stableSince = 0;
        int frames = 0;
        while (elapsed < most && !app_.HasQuit()) {
            Frame();
            elapsed += FRAME;
            // The screen is looked at every third frame, about ten times a second, because a
            // digest walks every graphic. Something shown only between two looks goes unnoticed.
            if (++frames % 3 != 0) continue;
            std::string digest = ScreenDigest();
            if (!changed && appeared(digest)) changed = true;
            const auto running = busy();
            // Any difference restarts the quiet second, including a scene switch that leaves the
            // picture the same.
            if (digest != last || app_.Scenes().ActiveSceneName() != scene || running != tweens) {
                last = std::move(digest);
                scene = app_.Scenes().ActiveSceneName();
                tweens = running;
                stableSince = elapsed;
            }
            // A still screen is not enough: with no current event system the input is blocked, and
            // the loop goes on until it is back or the time is up. A limit well under a second,
            // such as "idle 0.5", therefore ends unsettled.
            if (elapsed - stableSince >= SETTLED_AFTER && EventSystem::Current() != nullptr) {
                changed = changed || last != before;
                return true;
            }
        }
        // Reached on a timeout or a quit. The digest is taken anew because the last look may be a
        // frame or two old. A quit counts as both changed and settled, as nothing more can happen.
        changed = changed || app_.HasQuit() || ScreenDigest() != before;
        return app_.HasQuit();
    }

    // While the event system is switched off (the input blocked), the press still reaches the input.
    void Tap(Vector2 at) {
        EventSystem* events = EventSystem::Current();
        // Both are recorded before the press, since the press itself or the next frame may already
        // switch the scene.
        const std::string before = ScreenDigest();
        const std::string scene = app_.Scenes().ActiveSceneName();
        // A press a native view over the app takes (a full-screen ad) is not the app's at all.
        if (Input::PointerPressed(at) && events != nullptr) events->PointerDown(at);
        // Press and release fall in different frames, so the game runs one frame with the pointer
        // down.
        Frame();
        // The event system is fetched again because the frame may have switched it off or replaced
        // it. The release goes to the input first, so the pointer does not stay down even when
        // there is no event system to tell.
        if (EventSystem* now = EventSystem::Current(); Input::PointerReleased(at) && now != nullptr) now->PointerUp(at);
        Frame();
        // A scene switch counts as a change even if both scenes draw the same digest; Idle only
        // ever adds to this flag.
        bool changed = app_.HasQuit() || app_.Scenes().ActiveSceneName() != scene;
        const bool settled = Idle(IDLE_AT_MOST, before, changed);
        Answer("{\"settled\":" + Bool(settled) + ",\"changed\":" + Bool(changed) + ",\"quit\":" + Bool(app_.HasQuit()) + "}");
    }

    void AnswerState() {
        std::string views;
        // Built as the scene, then ":" and the mode in the game scene, then "|" and each open
        // view, then the ad if one is shown. Equal signatures thus mean the same scene, mode and
        // views in the same order, not the same picture.
        std::string signature = app_.HasQuit() ? "quit" : app_.Scenes().ActiveSceneName();
        // The game scene plays the levels, the daily puzzle and the arena: each is a screen of its own.
        if (Game::BaseGameLogicController* logic = Logic(app_); logic != nullptr && app_.Scenes().ActiveSceneName() == "Game") {
            for (const auto& [mode, name] : EnumMembers(Game::GameMode{})) {
                if (mode == logic->GameMode()) signature += ":" + std::string(name);
            }
        }
        for (const std::string& view : OpenViews()) {
            views += (views.empty() ? "" : ",") + Quote(view);
            signature += "|" + view;
        }
        if (FullscreenAdShown()) signature += "|FullscreenAd";
        Answer("{\"scene\":" + Quote(app_.Scenes().ActiveSceneName()) + ",\"views\":[" + views + "],\"signature\":" +
               Quote(signature) + ",\"frame\":" + std::to_string(app_.FrameCount()) + ",\"time\":" + Number(app_.Time()) +
               ",\"input\":" + Bool(EventSystem::Current() != nullptr) + ",\"quit\":" + Bool(app_.HasQuit()) + "}");
    }

    void AnswerElements() {
        // Replaces the list "tap" refers to; the ids written below are the indexes into it, so
        // older ids lose their meaning here.
        elements_ = ListElements();
        std::string json = "{\"screen\":[" + std::to_string(Screen::Width()) + "," + std::to_string(Screen::Height()) +
                           "],\"elements\":[";
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            const ScreenElement& e = elements_[i];
            json += std::string(i == 0 ? "" : ",") + "{\"id\":" + std::to_string(i) + ",\"path\":" + Quote(e.path) +
                    ",\"label\":" + Quote(e.label) + ",\"rect\":" + RectJson(e.rect) + ",\"onScreen\":" + Bool(e.onScreen) +
                    ",\"coveredBy\":" + Quote(e.coveredBy) + ",\"behindModal\":" + Bool(e.behindModal) + "}";
        }
        Answer(json + "]}");
    }

    void AnswerLevel() {
        Game::BaseGameLogicController* logic = Logic(app_);
        Game::WheelView* wheel = Wheel(app_);
        Game::Level* level = logic != nullptr ? logic->CurrentLevel() : nullptr;
        // Also covers a missing logic controller, which is why `logic` can be used below without
        // another check.
        if (level == nullptr) return Answer("{\"level\":null}");
        std::string words;
        for (const Game::Word& word : level->Words) {
            if (!word.Found) words += (words.empty() ? "" : ",") + Quote(word.V);
        }
        // A few of the words the level takes beside its board (extra words) not found yet.
        std::string extras;
        int offered = 0;
        for (const std::string& other : level->OtherWords()) {
            // Three at most, counted after the filters below, so words skipped there do not use up
            // the offer.
            if (offered == 3) break;
            if (std::find(level->FoundExtras.begin(), level->FoundExtras.end(), other) != level->FoundExtras.end()) continue;
            // A word that is on the board as well is left out, found or not, so the two lists
            // never share a word.
            if (std::any_of(level->Words.begin(), level->Words.end(), [&other](const Game::Word& w) { return w.V == other; })) continue;
            extras += (extras.empty() ? "" : ",") + Quote(other);
            ++offered;
        }
        Answer("{\"level\":" + Quote(level->Id) + ",\"words\":[" + words + "],\"extras\":[" + extras +
               "],\"ended\":" + Bool(logic->IsLevelEnded()) +
               ",\"wheel\":" + Bool(wheel != nullptr && wheel->letterClickEnabled) + "}");
    }

    void Spell(const std::string& word) {
        Game::WheelView* wheel = Wheel(app_);
        EventSystem* events = EventSystem::Current();
        // Refused at once instead of waiting, so a client runs "idle" first when the wheel is
        // still being set up.
        if (wheel == nullptr || !wheel->letterClickEnabled || events == nullptr) return Error("the wheel takes no swipe");
        std::vector<Vector2> points;
        // Each slot serves once, so a double letter needs two slots: "noon" on a wheel of N, O, O,
        // N written in lower case takes slots 0, 1, 2 and 3. The comparison is exact, so the
        // word's case must match the wheel's.
        std::vector<bool> used(wheel->GetLetters().size(), false);
        for (char32_t c : Platform::Utf::ToUtf32(word)) {
            const std::u32string one(1, c);
            std::size_t slot = 0;
            while (slot < used.size() && (used[slot] || Platform::Utf::ToUtf32(wheel->GetLetters()[slot]->l) != one)) ++slot;
            // All letters are matched before the pointer goes down, so a refused word leaves the
            // wheel untouched.
            if (slot == used.size()) return Error("'" + word + "' cannot be spelled on the wheel");
            used[slot] = true;
            points.push_back(wheel->GetLetters()[slot]->selfRectTransform->WorldPosition());
        }
        // There is a first point because the arguments split from a line are never empty.
        Vector2 at = points.front();
        Input::PointerPressed(at);
        events->PointerDown(at);
        Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Two moves per letter, the midpoint and then the letter itself: from x 100 to x 200
            // the pointer stops at 150 and 200, with a frame after each so the wheel can follow.
            for (int k = 1; k <= 2; ++k) {
                at = {points[i - 1].x + (points[i].x - points[i - 1].x) * k / 2, points[i - 1].y + (points[i].y - points[i - 1].y) * k / 2};
                Input::PointerMoved(at);
                if (EventSystem* now = EventSystem::Current()) now->PointerMove(at);
                Frame();
            }
        }
        // `at` is still the last letter's position, so the swipe ends on it.
        Input::PointerReleased(at);
        if (EventSystem* now = EventSystem::Current()) now->PointerUp(at);
        Frame();
        Run(0.5);
        // Says only that the swipe was made; whether the word counted shows in the next "level"
        // answer.
        Answer("{\"spelled\":" + Quote(word) + "}");
    }

    // A contact sheet: the pictures (args 2 on) shrunk to `args[1]` pixels wide, in rows as many as
    // fit a square sheet, on dark grey, saved as args[0].
    void Sheet(const std::vector<std::string>& args) {
        const int thumb = std::max(16, static_cast<int>(*ParseDouble(args[1])));
        std::vector<std::shared_ptr<Texture2D>> pictures;
        // The height of the tallest thumbnail sets the height of every row.
        int tallest = 1;
        for (std::size_t i = 2; i < args.size(); ++i) {
            auto picture = Texture2D::LoadFile(args[i]);
            // Pictures are all loaded before anything is drawn, so one unreadable file ends the
            // command with no sheet written.
            if (picture == nullptr) return Error("cannot read " + args[i]);
            // Keeps the proportions: 1080 by 1920 at a width of 270 becomes 480 high.
            tallest = std::max(tallest, picture->Height() * thumb / std::max(1, picture->Width()));
            pictures.push_back(std::move(picture));
        }
        const int gap = 6;
        // Looks for the fewest columns that make the sheet at least as wide as high. Ten pictures
        // of 270 by 480 need columns² * 276 >= 10 * 486 = 4860: four give 4416, five give 6900, so
        // five.
        int columns = 1;
        while (columns * columns * (thumb + gap) < static_cast<int>(pictures.size()) * (tallest + gap)) ++columns;
        // A few tall pictures can ask for more columns than there are pictures; a single one of
        // 270 by 480 would get two.
        columns = std::min<int>(columns, static_cast<int>(pictures.size()));
        // Rounded up so that a part-filled last row has room: 11 pictures in 5 columns take 3
        // rows.
        const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
        const int width = columns * (thumb + gap) + gap, height = rows * (tallest + gap) + gap;
        Texture2D sheet(width, height);
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{40, 40, 44, 255});
        for (std::size_t n = 0; n < pictures.size(); ++n) {
            const Texture2D& picture = *pictures[n];
            // With those 5 columns, picture 7 sits in column 2 of row 1: left 6 + 2 * 276 = 558,
            // top 6 + 486 = 492.
            const int left = gap + static_cast<int>(n % static_cast<std::size_t>(columns)) * (thumb + gap);
            const int top = gap + static_cast<int>(n / static_cast<std::size_t>(columns)) * (tallest + gap);
            // Must be the same formula as for `tallest`; that keeps h within the row, and the
            // pixel writes below inside the buffer.
            const int h = picture.Height() * thumb / std::max(1, picture.Width());
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < thumb; ++x) {
                    // Takes the nearest source pixel without blending. As x stays below thumb and
                    // y below h, the source position stays inside the picture.
                    Color32 p = picture.GetPixel(x * picture.Width() / thumb, y * picture.Height() / std::max(1, h));
                    // Made opaque so that see-through pixels of a screenshot do not become holes
                    // in the sheet.
                    p.a = 255;
                    pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(left + x)] = p;
                }
            }
        }
        sheet.SetPixels(std::move(pixels));
        if (!sheet.SavePng(args[0])) return Error("cannot write " + args[0]);
        Answer("{\"file\":" + Quote(args[0]) + ",\"columns\":" + std::to_string(columns) + "}");
    }

    Application& app_;
    // Borrowed from the caller and never closed here.
    std::FILE* out_;
    // The last "elements" answer, in the order of its ids.
    std::vector<ScreenElement> elements_;
};

}  // namespace

// Blocks until the application has quit or the input ends, and answers on the calling thread.
int RunAutomation(Application& app, std::istream& in, std::FILE* out) {
    // An application not yet started gets one frame first, so the first command does not meet it
    // before its start.
    if (!app.IsStarted()) app.Step(FRAME);
    Channel channel(app, out);
    std::string line;
    while (!app.HasQuit() && std::getline(in, line)) channel.Handle(line);
    // The end of the input closes the application as "quit" would; after a quit from inside the
    // game it is not asked twice.
    if (!app.HasQuit()) app.Quit();
    return app.ExitCode();
}

}  // namespace Sovi

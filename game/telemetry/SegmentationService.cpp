/*
 * Keeps a player's Kintsugi and koi tiers in a stored record and picks the Kintsugi progress
 * numbers from the remote configuration by tier. Initialize fetches the configuration, loads the
 * record and publishes the object through Instance, until Dismiss withdraws it.
 * OnKintsugiEventCompleted sets a flag, and CheckKintsugiSegment uses it in a later week to move
 * the tier one step, then clears it. A completion therefore has to be reported before that check
 * runs. The methods that change _data save it at once.
 */
#include "game/telemetry/SegmentationService.h"

#include <string>

#include "framework/listeners/Listener.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/LogConsole.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;
using Platform::Engine::LogConsole;

// Returns a reference to the pointer so that Initialize and Dismiss can assign through it. The
// pointer does not own the service.
SegmentationService*& TheSegmentationService() {
    static SegmentationService* instance = nullptr;
    return instance;
}

// Guards the cast: a stored number outside 0 to 4 counts as Default instead of becoming an enum
// value with no name.
SegmentTier SegmentTierOf(std::int32_t value) {
    return value >= 0 && value <= 4 ? static_cast<SegmentTier>(value) : SegmentTier::Default;
}

// The index starts at zero: 0 gives Piece1 and 4 gives Piece5. Anything outside that range,
// negative numbers included, also gives Piece1.
std::int32_t KintsugiProgressForStage(const KintsugiProgressConfig& pieces, std::int32_t stageIndex) {
    switch (stageIndex) {
        case 1: return pieces.Piece2;
        case 2: return pieces.Piece3;
        case 3: return pieces.Piece4;
        case 4: return pieces.Piece5;
        default: return pieces.Piece1;
    }
}

// Starting with the current week means that a check in the same week does nothing, so the first
// tier move waits for a new week.
SegmentationData FreshSegmentationData() {
    SegmentationData data;
    data.KintsugiWeekStartDate = SegmentationService::CurrentWeekStart();
    data.LastCompletedTimedKoiFishId = -1;
    data.LastEvaluatedTimedKoiFishId = -1;
    return data;
}

}  // namespace

SegmentationService* SegmentationService::Instance() { return TheSegmentationService(); }

void SegmentationService::Initialize() {
    _parameters = RemoteConfigController::GetSegmentationConfig();
    LoadData();
    // Set after LoadData, so the first time Instance returns this object its record is already
    // loaded.
    TheSegmentationService() = this;
    if (!following_) {
        following_ = true;
        DateExtension::AddTimeTravelledListener(TANDREL_LISTENER(this, &SegmentationService::OnTimeTravelled));
    }
}

void SegmentationService::Dismiss() {
    if (following_) {
        following_ = false;
        DateExtension::RemoveTimeTravelledListener(TANDREL_LISTENER(this, &SegmentationService::OnTimeTravelled));
    }
    // Clears the pointer only if it still refers to this object, so another service initialized in
    // the meantime stays published.
    if (TheSegmentationService() == this) TheSegmentationService() = nullptr;
}

void SegmentationService::OnTimeTravelled() { LogConsole::Warning("[Segmentation] Time travel detected, re-evaluating segments."); }

Platform::DateTime SegmentationService::CurrentWeekStart() {
    const Platform::DateTime today = DateExtension::Today();
    // Turns a week that begins with Sunday as 0 into days since Monday: Monday gives 0, Wednesday
    // (3 + 6) % 7 = 2 and Sunday 6.
    const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
    return today.AddDays(-sinceMonday);
}

void SegmentationService::LoadData() {
    const std::string text = PersistentData::Get<std::string>(SEGMENTATION_DATA_KEY, std::string(), STORAGE_DOMAIN);
    if (text.empty()) {
        _data = FreshSegmentationData();
        SaveData();
        return;
    }
    // A damaged record (no JSON object) starts afresh rather than stopping the events that read the tier.
    bool readable = false;
    try {
        // The untyped parse comes first because valid JSON such as a bare number or an array is
        // still no record. Only an object goes on to the typed read.
        readable = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text).AsMap() != nullptr;
        if (readable) _data = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<SegmentationData>(text);
    } catch (const std::exception&) {
        // Needed because the flag is already true when the typed read is the one that throws.
        readable = false;
    }
    if (!readable) {
        LogConsole::Warning("[Segmentation] Kay\u0131tl\u0131 data okunamad\u0131, yeni data olu\u015fturuldu");
        _data = FreshSegmentationData();
        SaveData();
        return;
    }
    // An id of 0 together with a check date still at the epoch becomes -1, the value a fresh
    // record has. An id of 0 with a later check date is kept.
    if (_data.LastEvaluatedTimedKoiFishId == 0 && _data.LastKoiCheckDate == Platform::DateTime::UnixEpoch) {
        _data.LastEvaluatedTimedKoiFishId = -1;
        LogConsole::Info("[Segmentation] Eski data y\u00fcklendi, LastEvaluatedTimedKoiFishId -1'e set edildi");
        SaveData();
    }
}

void SegmentationService::SaveData() const {
    PersistentData::Set(SEGMENTATION_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_data), STORAGE_DOMAIN);
}

// Moves one step and stays at Top. The steps are spelled out, so they do not depend on the numeric
// order of the enum.
SegmentTier SegmentationService::GetNextSegmentUp(SegmentTier current) {
    switch (current) {
        case SegmentTier::Top: return SegmentTier::Top;
        case SegmentTier::TopMid: return SegmentTier::Top;
        case SegmentTier::Default: return SegmentTier::TopMid;
        case SegmentTier::LowMid: return SegmentTier::Default;
        case SegmentTier::Low: return SegmentTier::LowMid;
    }
    return SegmentTier::Default;
}

SegmentTier SegmentationService::GetNextSegmentDown(SegmentTier current) {
    switch (current) {
        case SegmentTier::Top: return SegmentTier::TopMid;
        case SegmentTier::TopMid: return SegmentTier::Default;
        case SegmentTier::Default: return SegmentTier::LowMid;
        case SegmentTier::LowMid: return SegmentTier::Low;
        case SegmentTier::Low: return SegmentTier::Low;
    }
    return SegmentTier::Default;
}

// Can be called often: after the first pass in a new week the stored start date equals the current
// one, and further calls return early. A clock set back to an earlier week also changes nothing.
void SegmentationService::CheckKintsugiSegment() {
    if (!IsKintsugiSegmentationActive()) return;
    const Platform::DateTime week = CurrentWeekStart();
    if (!(week > _data.KintsugiWeekStartDate)) return;
    // The epoch stands for no earlier week, so there is no result to judge and only the week is
    // started.
    if (_data.KintsugiWeekStartDate != Platform::DateTime::UnixEpoch) {
        LogConsole::Warning("[Segmentation] Kintsugi: Yeni hafta ba\u015flad\u0131 (WeekStart: " + week.ToString("yyyy-MM-dd") +
                            ", LastWeekStart: " + _data.KintsugiWeekStartDate.ToString("yyyy-MM-dd") + ")");
        LogConsole::Warning(std::string("[Segmentation] Kintsugi: Ge\u00e7en hafta completed: ") +
                            (_data.WasLastKintsugiCompleted ? "True" : "False"));
        const SegmentTier before = SegmentTierOf(_data.KintsugiSegment);
        // A completed week takes TopMid to Top, and a missed one takes Default to LowMid. It is
        // one step even when several weeks have passed since the last check.
        const SegmentTier after = _data.WasLastKintsugiCompleted ? GetNextSegmentUp(before) : GetNextSegmentDown(before);
        LogConsole::Info(std::string("[Segmentation] Kintsugi: Ge\u00e7en hafta event ") +
                         (_data.WasLastKintsugiCompleted ? "tamamland\u0131. " : "tamamlanmad\u0131. ") + SegmentTierName(before) +
                         " -> " + SegmentTierName(after));
        if (after != before) {
            LogConsole::Warning(std::string("[Segmentation] *** KINTSUGI SEGMENT G\u00dcNCELLEND\u0130: ") + SegmentTierName(before) +
                                " -> " + SegmentTierName(after) + " ***");
        }
        _data.KintsugiSegment = static_cast<std::int32_t>(after);
    } else {
        LogConsole::Info("[Segmentation] Kintsugi: \u0130lk hafta ba\u015flat\u0131ld\u0131, segment: Default");
    }
    _data.KintsugiWeekStartDate = week;
    // Cleared only after the tier move has used it; otherwise one completion would count for the
    // following week too.
    _data.WasLastKintsugiCompleted = false;
    _data.LastKintsugiCheckDate = DateExtension::Today();
    SaveData();
}

void SegmentationService::OnKintsugiEventCompleted() {
    _data.WasLastKintsugiCompleted = true;
    SaveData();
    LogConsole::Warning("[Segmentation] Kintsugi event bu hafta tamamland\u0131! (Flag: true)");
}

// Returns a pointer into _parameters, so it must not be kept beyond them. While segmentation is
// inactive the Default numbers apply, whatever tier is stored.
const KintsugiProgressConfig* SegmentationService::TierConfig() const {
    if (_parameters == nullptr) return nullptr;
    const std::optional<KintsugiProgressConfig>* config = &_parameters->KintsugiProgressDefault;
    if (IsKintsugiSegmentationActive()) {
        switch (GetKintsugiSegment()) {
            case SegmentTier::Top: config = &_parameters->KintsugiProgressTop; break;
            case SegmentTier::TopMid: config = &_parameters->KintsugiProgressTopMid; break;
            case SegmentTier::LowMid: config = &_parameters->KintsugiProgressLowMid; break;
            case SegmentTier::Low: config = &_parameters->KintsugiProgressLow; break;
            default: break;
        }
    }
    // A tier without numbers of its own gives null; it does not fall back to the Default ones.
    return config->has_value() ? &**config : nullptr;
}

// Lets a caller tell a missing configuration from a progress of 0, which GetKintsugiStageProgress
// merges into one answer.
std::optional<std::int32_t> SegmentationService::FindKintsugiStageProgress(std::int32_t stageIndex) const {
    const KintsugiProgressConfig* pieces = TierConfig();
    if (pieces == nullptr) return std::nullopt;
    return KintsugiProgressForStage(*pieces, stageIndex);
}

std::int32_t SegmentationService::GetKintsugiStageProgress(std::int32_t stageIndex) const {
    return FindKintsugiStageProgress(stageIndex).value_or(0);
}

std::int32_t SegmentationService::GetKintsugiTotalProgress() const {
    const KintsugiProgressConfig* pieces = TierConfig();
    return pieces == nullptr ? 0 : pieces->Piece1 + pieces->Piece2 + pieces->Piece3 + pieces->Piece4 + pieces->Piece5;
}

// Leaves the week start and the completion flag alone, so the next weekly check moves on from this
// tier.
void SegmentationService::SetKintsugiSegment(SegmentTier segment) {
    _data.KintsugiSegment = static_cast<std::int32_t>(segment);
    SaveData();
    LogConsole::Info(std::string("[Segmentation] Kintsugi segment manuel olarak de\u011fi\u015ftirildi: ") + SegmentTierName(segment));
}

void SegmentationService::SetKoiSegment(SegmentTier segment) {
    _data.KoiSegment = static_cast<std::int32_t>(segment);
    SaveData();
}

// Restarting the week keeps a check in the current week from moving the tier off Default. The koi
// ids and the check dates are kept.
void SegmentationService::ResetSegmentation() {
    _data.KintsugiSegment = static_cast<std::int32_t>(SegmentTier::Default);
    _data.KoiSegment = static_cast<std::int32_t>(SegmentTier::Default);
    _data.WasLastKintsugiCompleted = false;
    _data.KintsugiWeekStartDate = CurrentWeekStart();
    SaveData();
    LogConsole::Info("[Segmentation] Segmentasyon s\u0131f\u0131rland\u0131 - t\u00fcm oyuncular Default segment'te");
}

}  // namespace Game

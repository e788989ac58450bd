#pragma once

namespace Game {

// A token with no content: a popup that opens over the daily quest's flow registers one with
// DailyQuestService::OnSubPopupOpened and removes it with OnSubPopupClosed; the flow waits while any
// token is registered.
struct SubPopupBlocker {};

}  // namespace Game

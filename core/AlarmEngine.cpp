/*
 * Decides which alarm, if any, sounds at game minute m, keeping the active flags and one latch per
 * alarm in the caller's ClockState, so repeated calls within a minute ring once.
 */
#include "AlarmEngine.h"

namespace {

// Goes off at the first evaluation inside the trigger minute; any evaluation
// outside it re-arms the latch.
bool Trigger(bool inTriggerMinute, bool& rung) {
    if (!inTriggerMinute) {
        rung = false;
        return false;
    }
    if (rung)
        return false;
    rung = true;
    return true;
}

} // namespace

std::optional<AlarmSlot> EvaluateAlarms(std::int32_t m, const AlarmSwitches& switches, ClockState& state) {
    bool hourly = false;
    bool graveyard = false;
    bool node = false;
    bool custom = false;

    if (switches.HourlyBell && state.HourlySound)
        hourly = Trigger(m % 60 == 0, state.HourlyRung);

    if (switches.Graveyard) {
        // The period runs across midnight, so a minute belongs to it on either side: hence "or",
        // not "and".
        state.GraveyardActive = m >= GraveyardStartMinute || m < GraveyardEndMinute;
        if (state.GraveyardSound)
            graveyard = Trigger(m == GraveyardStartMinute, state.GraveyardRung);
    } else {
        state.GraveyardActive = false;
    }

    if (switches.Node) {
        state.NodeActive = m < NodeEndMinute;
        if (state.NodeSound)
            node = Trigger(m == NodeStartMinute, state.NodeRung);
    } else {
        state.NodeActive = false;
    }

    if (switches.Custom && state.CustomSound)
        custom = Trigger(m == state.CustomAlarmTime, state.CustomRung);

    // Every latch is already updated here, so an alarm that loses is dropped, not postponed: with
    // a custom alarm at 120, the hourly bell due at 120 latches too and stays silent.
    if (custom) {
        state.CustomAlarmPending = true;
        return AlarmSlot::Custom;
    }
    if (node)
        return AlarmSlot::Node;
    if (graveyard)
        return AlarmSlot::Graveyard;
    if (hourly)
        return AlarmSlot::Hourly;
    return std::nullopt;
}

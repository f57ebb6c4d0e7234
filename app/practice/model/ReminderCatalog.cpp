/*
 * Builds the list of reminder messages for a given speed and streak. Each text is first looked up
 * through the translator with its placeholders still in it, and only then are the numbers put in,
 * so the lookup key stays the same whatever the figures are. Targets above the current figure are
 * computed with a capped addition. The list is made afresh on each call and nothing is kept
 * between calls.
 */
#include "app/practice/model/ReminderCatalog.h"

#include <cstdint>
#include <string_view>

namespace keystrel::ReminderCatalog {

namespace {

// Fills each "%lld" of the text with the next number, in order.
std::string filled(std::string_view text, std::initializer_list<int64_t> numbers) {
    // The placeholder is only searched for as text and never reaches a printf-style function, so a
    // translation has to keep exactly this spelling for its number to appear.
    constexpr std::string_view placeholder = "%lld";
    std::string result;
    auto number = numbers.begin();
    size_t from = 0;
    // The search resumes behind the placeholder just replaced, so inserted digits are not scanned
    // again. With 54 and 55, "Practice WPM: %lld. Today's soft target: %lld." becomes "Practice
    // WPM: 54. Today's soft target: 55."
    for (auto at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from));
        // A placeholder with no number left stays in the text as it is, and numbers without a
        // placeholder are ignored, so a translation with a different count of placeholders still
        // gives a text.
        result.append(number != numbers.end() ? std::to_string(*number++) : std::string(placeholder));
        from = at + placeholder.size();
    }
    // Appends what follows the last placeholder, or the whole text when it has none.
    result.append(text.substr(from));
    return result;
}

// A number one or two above a figure, held at the largest integer.
int64_t above(int64_t figure, int64_t step) {
    int64_t sum = 0;
    // The builtin reports overflow instead of running into undefined signed arithmetic. The steps
    // passed here are 1 and 2, so a sum can only overflow upwards and INT64_MAX is the right end
    // to hold it at.
    return __builtin_add_overflow(figure, step, &sum) ? INT64_MAX : sum;
}

} // namespace

// The numbers are matched to placeholders by position, so a translation must keep them in the
// English order: for a speed of 54 the "Accuracy Run" body receives 54 first and the target 56
// second. The general messages are in the list whatever the speed is, zero included.
std::vector<Message> messages(int64_t speed, int64_t streak, const TextTranslator& translate) {
    std::vector<Message> list{
        {translate("Reminders", "Typing Boost"),
         translate("Reminders", "Boost your accuracy today with a quick warmup.")},
        {translate("Reminders", "Skill Growth"),
         translate("Reminders", "Each day adds up. Continue building your typing mastery.")},
        {translate("Reminders", "Target Locked"),
         translate("Reminders", "Your target is higher WPM. Try a quick sprint!")},
        {translate("Reminders", "Consistency Wins"),
         translate("Reminders", "Daily consistency beats long gaps. Practice now.")},
        {translate("Reminders", "Level Up"),
         translate("Reminders", "Level up your typing badge with one focused session.")},
        {translate("Reminders", "Fast Fingers"),
         translate("Reminders", "Your fingers want action. Give them a quick challenge.")},
        {translate("Reminders", "Come Back Strong"),
         translate("Reminders", "Take a minute to refresh your typing precision.")},
        {translate("Reminders", "Next Milestone"),
         translate("Reminders", "Your next speed milestone is right around the corner.")},
        {translate("Reminders", "Train Smart"),
         translate("Reminders", "Even one minute of typing sharpens your skill today.")},
        {translate("Reminders", "WPM Hunt"),
         translate("Reminders", "Can you squeeze out 1 extra WPM today? Try it.")},
        {translate("Reminders", "Keep Practicing!"),
         filled(translate("Reminders", "Your training WPM is now %lld. A short session can raise it today."),
                {speed})},
        {translate("Reminders", "Accuracy Run"),
         filled(translate("Reminders", "Your practice WPM is %lld. Can you reach %lld today?"),
                {speed, above(speed, 2)})},
        {translate("Reminders", "Warm Up"),
         filled(translate("Reminders", "Your fingers hit %lld WPM in training. Warm up to stay sharp."),
                {speed})},
        {translate("Reminders", "Training Momentum"),
         filled(
             translate("Reminders", "You're sitting at %lld WPM in practice. A quick drill can bump that."),
             {speed})},
        {translate("Reminders", "Quick Goal"),
         filled(translate("Reminders", "Practice WPM: %lld. Today's soft target: %lld."),
                {speed, above(speed, 1)})},
        {translate("Reminders", "Training Reminder"),
         filled(translate("Reminders", "Your training WPM is %lld. Don't lose the rhythm."), {speed})},
        {translate("Reminders", "Back in the Zone"),
         filled(translate("Reminders", "You recently typed %lld WPM. Return for a short warmup."), {speed})},
    };
    // A streak of 0 or 1 leaves the list at 17 messages, and from 2 on it has 22.
    if (streak >= 2) {
        list.push_back(
            {translate("Reminders", "Small Step"),
             filled(translate("Reminders", "You're on %lld days. Even 2 minutes keeps your streak alive."),
                    {streak})});
        // The milestone quoted is simply the next day: a streak of 6 names 7 days.
        list.push_back(
            {translate("Reminders", "Milestone Push"),
             filled(translate("Reminders", "Your next streak milestone is %lld days. You're close."),
                    {above(streak, 1)})});
        list.push_back(
            {translate("Reminders", "Don't break your streak!"),
             filled(translate("Reminders", "You're on a %lld-day streak! Keep it alive with one quick race."),
                    {streak})});
        list.push_back(
            {translate("Reminders", "Streak Alert"),
             filled(translate("Reminders",
                              "Your %lld-day streak is impressive. Protect it with a quick session."),
                    {streak})});
        list.push_back(
            {translate("Reminders", "Momentum"),
             filled(translate("Reminders",
                              "You're building a %lld-day streak. Keep your momentum strong today."),
                    {streak})});
    }
    return list;
}

} // namespace keystrel::ReminderCatalog

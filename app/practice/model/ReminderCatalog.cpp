#include "app/practice/model/ReminderCatalog.h"

#include <cstdint>
#include <string_view>

namespace keystrel::ReminderCatalog {

namespace {

// Fills each "%lld" of the text with the next number, in order.
std::string filled(std::string_view text, std::initializer_list<int64_t> numbers) {
    constexpr std::string_view placeholder = "%lld";
    std::string result;
    auto number = numbers.begin();
    size_t from = 0;
    for (auto at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from));
        result.append(number != numbers.end() ? std::to_string(*number++) : std::string(placeholder));
        from = at + placeholder.size();
    }
    result.append(text.substr(from));
    return result;
}

// A number one or two above a figure, held at the largest integer.
int64_t above(int64_t figure, int64_t step) {
    int64_t sum = 0;
    return __builtin_add_overflow(figure, step, &sum) ? INT64_MAX : sum;
}

} // namespace

std::vector<Message> messages(int64_t speed, int64_t streak) {
    std::vector<Message> list{
        {"Typing Boost", "Boost your accuracy today with a quick warmup."},
        {"Skill Growth", "Each day adds up. Continue building your typing mastery."},
        {"Target Locked", "Your target is higher WPM. Try a quick sprint!"},
        {"Consistency Wins", "Daily consistency beats long gaps. Practice now."},
        {"Level Up", "Level up your typing badge with one focused session."},
        {"Fast Fingers", "Your fingers want action. Give them a quick challenge."},
        {"Come Back Strong", "Take a minute to refresh your typing precision."},
        {"Next Milestone", "Your next speed milestone is right around the corner."},
        {"Train Smart", "Even one minute of typing sharpens your skill today."},
        {"WPM Hunt", "Can you squeeze out 1 extra WPM today? Try it."},
        {"Keep Practicing!",
         filled("Your training WPM is now %lld. A short session can raise it today.", {speed})},
        {"Accuracy Run",
         filled("Your practice WPM is %lld. Can you reach %lld today?", {speed, above(speed, 2)})},
        {"Warm Up", filled("Your fingers hit %lld WPM in training. Warm up to stay sharp.", {speed})},
        {"Training Momentum",
         filled("You're sitting at %lld WPM in practice. A quick drill can bump that.", {speed})},
        {"Quick Goal", filled("Practice WPM: %lld. Today's soft target: %lld.", {speed, above(speed, 1)})},
        {"Training Reminder", filled("Your training WPM is %lld. Don't lose the rhythm.", {speed})},
        {"Back in the Zone", filled("You recently typed %lld WPM. Return for a short warmup.", {speed})},
    };
    if (streak >= 2) {
        list.push_back(
            {"Small Step", filled("You're on %lld days. Even 2 minutes keeps your streak alive.", {streak})});
        list.push_back({"Milestone Push", filled("Your next streak milestone is %lld days. You're close.",
                                                 {above(streak, 1)})});
        list.push_back({"Don't break your streak!",
                        filled("You're on a %lld-day streak! Keep it alive with one quick race.", {streak})});
        list.push_back(
            {"Streak Alert",
             filled("Your %lld-day streak is impressive. Protect it with a quick session.", {streak})});
        list.push_back(
            {"Momentum",
             filled("You're building a %lld-day streak. Keep your momentum strong today.", {streak})});
    }
    return list;
}

} // namespace keystrel::ReminderCatalog

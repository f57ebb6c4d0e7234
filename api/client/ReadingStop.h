#pragma once

#include <nlohmann/json.hpp>
#include <stop_token>

namespace keystrel {

// While an answer is read on this thread, the stop token of the call that fetched it. The parser and the
// readers of lists look at it as they go, so that a cancelled load lets go of its worker at once, without
// every record's reader taking a token of its own. Scopes nest: the innermost one is in effect.
class ReadingStop {
public:
    explicit ReadingStop(std::stop_token stop);
    ~ReadingStop();

    ReadingStop(const ReadingStop&) = delete;
    ReadingStop& operator=(const ReadingStop&) = delete;

    // Throws Cancelled once the token of the answer being read on this thread is triggered; nothing outside
    // a scope.
    static void check();

private:
    std::stop_token stop_;
    ReadingStop* outer_;
};

// Frees a value on a thread of its own. A parsed answer of millions of values takes about as long to free as
// to build, so a cancelled reading hands it over here and its worker is free at once.
void releaseElsewhere(nlohmann::json value);

} // namespace keystrel

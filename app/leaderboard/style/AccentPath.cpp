/*
 * Reads a path text in one pass. `AccentPath::parse` cuts it into user-perceived characters and
 * sorts each into a letter, a separator, a minus or anything else; PathBuilder gathers the last
 * two into tokens and the tokens into numbers. A command is drawn only once its numbers are
 * complete, that is when the next letter arrives or `finish` is called, so leaving out `finish`
 * would lose the last command.
 */
#include "app/leaderboard/style/AccentPath.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

using Point = AccentPath::Point;
using Kind = AccentPath::Element::Kind;

// A plain decimal: an optional sign, digits with at most one point, at least one digit, nothing else.
std::optional<double> decimalNumber(std::string_view token) {
    // Counts instead of parsing: every character after the sign must be a digit or the single
    // point. "1." and ".5" pass; ".", "+-5" and an empty token do not.
    std::string_view digits = token;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    const auto points = std::count(digits.begin(), digits.end(), '.');
    const auto figures =
        std::count_if(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (points > 1 || figures == 0 || static_cast<std::size_t>(points + figures) != digits.size()) {
        return std::nullopt;
    }
    // from_chars reads no plus sign and is independent of the process's locale.
    if (token.front() == '+') {
        token.remove_prefix(1);
    }
    double value = 0;
    // A number too large for a double is dropped like a malformed one.
    if (std::from_chars(token.data(), token.data() + token.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

class PathBuilder {
public:
    // The order matters: the open token still belongs to the previous command, which must be drawn
    // before its name is replaced.
    void letter(std::string command) {
        endToken();
        apply();
        command_ = std::move(command);
    }

    void separator() { endToken(); }

    // A minus also starts a new number: "10-5" reads as 10 and -5. In "--5" the first minus
    // becomes a token of its own and is dropped.
    void minus() {
        if (!token_.empty()) {
            endToken();
        }
        token_ += '-';
    }

    void other(const std::string& character) { token_ += character; }

    AccentPath finish() {
        endToken();
        apply();
        return std::move(path_);
    }

private:
    void endToken() {
        // A dropped token leaves no gap, so later numbers move up: "M1.2.3 4 5" moves to (4, 5).
        if (const auto number = decimalNumber(token_)) {
            numbers_.push_back(*number);
        }
        token_.clear();
    }

    void apply() {
        // How many numbers one drawing step takes. Zero marks a letter that draws nothing; its
        // numbers are still cleared below, so they cannot leak into the next command.
        const std::size_t group = command_ == "M" || command_ == "L" || command_ == "T" ? 2
                                  : command_ == "Q"                                     ? 4
                                  : command_ == "C"                                     ? 6
                                                                                        : 0;
        // Repeats the command for each full group and ignores an incomplete rest: Q with 5 numbers
        // draws one curve and drops the fifth.
        for (std::size_t at = 0; group != 0 && at + group <= numbers_.size(); at += group) {
            const auto point = [&](std::size_t index) {
                return Point{numbers_[at + index], numbers_[at + index + 1]};
            };
            if (command_ == "M" && at == 0) {
                moveTo(point(0));
            } else if (command_ == "M" || command_ == "L") {
                add(Kind::line, {point(0)});
                remembered_.reset();
            } else if (command_ == "Q") {
                add(Kind::quadratic, {point(0), point(2)});
                remembered_ = point(0);
            } else if (command_ == "T") {
                const Point from = current_.value_or(Point{});
                // The control point is the previous one mirrored through the current point. In "M0
                // 6Q25 0 50 6T100 6" that gives (2*50-25, 2*6-0) = (75, 12). With no quadratic
                // curve just before, it is the current point itself and the curve is straight.
                const Point control =
                    remembered_ ? Point{2 * from.x - remembered_->x, 2 * from.y - remembered_->y} : from;
                add(Kind::quadratic, {control, point(0)});
                remembered_ = control;
            } else {
                add(Kind::cubic, {point(0), point(2), point(4)});
                remembered_.reset();
            }
        }
        numbers_.clear();
    }

    // The only step that can give a path its first current point, since `add` requires one.
    // Clearing the remembered control also discards one left by a curve that was not drawn.
    void moveTo(Point to) {
        path_.elements.push_back({Kind::move, {to}});
        current_ = to;
        remembered_.reset();
    }

    // A segment needs a point to start from; without one it draws nothing, as a path with no current point
    // takes no line.
    void add(Kind kind, std::initializer_list<Point> points) {
        if (!current_) {
            return;
        }
        // Holds three points at most. Unused ones stay (0, 0), which keeps the comparison of
        // elements well defined.
        AccentPath::Element element{kind, {}};
        std::copy(points.begin(), points.end(), element.points);
        path_.elements.push_back(element);
        current_ = *(points.end() - 1);
    }

    AccentPath path_;
    // Starting as M makes numbers before the first letter a move, with lines for further pairs.
    std::string command_ = "M";
    std::vector<double> numbers_;
    std::string token_;
    // The end of the last drawn element; none until the first move.
    std::optional<Point> current_;
    // The last quadratic control point, for T to mirror; cleared by moves, lines and cubic curves.
    std::optional<Point> remembered_;
};

} // namespace

AccentPath AccentPath::parse(std::string_view text) {
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps the result independent of the user's language. The iterator refers to
    // `units` without copying it, so that string must stay alive and unchanged throughout the
    // loop.
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return {};
    }
    characters->setText(units);
    PathBuilder builder;
    // Whole characters, as a user sees them: a mark on a digit spoils its token rather than standing alone.
    for (int32_t start = characters->first(), end = characters->next(); end != icu::BreakIterator::DONE;
         start = end, end = characters->next()) {
        const icu::UnicodeString character = units.tempSubStringBetween(start, end);
        const UChar32 first = units.char32At(start);
        std::string utf8;
        // The whole character is upper-cased, marks included, so an M with a combining accent
        // matches no command. An exponent is not read either: in "1e5" the 1 goes to the running
        // command, and E is an unknown one that skips the 5.
        if (u_hasBinaryProperty(first, UCHAR_ALPHABETIC)) {
            icu::UnicodeString upper(character);
            upper.toUpper(icu::Locale::getRoot());
            upper.toUTF8String(utf8);
            builder.letter(std::move(utf8));
        } else if (u_hasBinaryProperty(first, UCHAR_WHITE_SPACE) || character == u",") {
            builder.separator();
        } else if (character == u"-") {
            builder.minus();
        } else {
            character.toUTF8String(utf8);
            builder.other(utf8);
        }
    }
    return builder.finish();
}

} // namespace keystrel

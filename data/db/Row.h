/*
 * Turns stored SQLite values into C++ types by column name. A reader fetches the value, settles
 * what NULL means, and passes the rest to decode, which picks the conversion from the requested
 * type at compile time. JSON and enumeration readers build on the plain text and integer readers,
 * so they inherit the same NULL handling and errors.
 */
#pragma once

#include "data/db/DatabaseError.h"
#include "data/db/Json.h"
#include "data/db/SqlValue.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// One result row, its columns looked up by name. Every reader throws DatabaseError (decoding) with the
// column's name when the value is missing, NULL where a value is required, or of the wrong kind.
class Row {
public:
    // The names are shared, so rows of one result can point to a single list instead of copying
    // it.
    Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<SqlValue> values);

    // The value of a column; NULL when the row has no such column.
    [[nodiscard]] const SqlValue& value(std::string_view column) const;
    // Also true for a column that the row does not have.
    [[nodiscard]] bool isNull(std::string_view column) const;

    template <class T> [[nodiscard]] T get(std::string_view column) const {
        const SqlValue& stored = value(column);
        if (std::holds_alternative<std::monostate>(stored)) {
            throw missing(column);
        }
        return decode<T>(stored, column);
    }

    // An absent column gives nothing, just like NULL, so a misspelled name goes unnoticed here,
    // while get() would throw. A value of the wrong kind still throws.
    template <class T> [[nodiscard]] std::optional<T> optional(std::string_view column) const {
        const SqlValue& stored = value(column);
        if (std::holds_alternative<std::monostate>(stored)) {
            return std::nullopt;
        }
        return decode<T>(stored, column);
    }

    // An enumeration stored as its raw value; `fromRaw` gives nothing for a value outside it.
    template <class E>
    [[nodiscard]] E enumeration(std::string_view column, std::optional<E> (*fromRaw)(int64_t)) const {
        // NULL already throws here, so `fromRaw` sees only real integers. With enumFromRaw and a
        // last case of 2, a stored 3 gives nothing and is reported as unknown.
        const auto raw = get<int64_t>(column);
        const auto result = fromRaw(raw);
        if (!result) {
            throw DatabaseError(DatabaseError::Kind::decoding, "Column " + std::string(column) +
                                                                   " holds an unknown value " +
                                                                   std::to_string(raw));
        }
        return *result;
    }

    template <class T> [[nodiscard]] T json(std::string_view column) const {
        // The column's name travels along as the description that JSON errors carry.
        return decodeStoredJson<T>(get<std::string>(column), "Column " + std::string(column));
    }

    template <class T> [[nodiscard]] std::optional<T> optionalJson(std::string_view column) const {
        // Only SQL NULL counts as absent; a column holding the JSON text null goes on to the
        // decoder.
        const auto text = optional<std::string>(column);
        if (!text) {
            return std::nullopt;
        }
        return decodeStoredJson<T>(*text, "Column " + std::string(column));
    }

private:
    static DatabaseError missing(std::string_view column);
    static DatabaseError wrongKind(std::string_view column, std::string_view expected);

    // Expects a value that is not NULL, which the callers have ruled out. A new field type needs a
    // branch here and a matching sql... conversion.
    template <class T> static T decode(const SqlValue& stored, std::string_view column) {
        if constexpr (std::is_same_v<T, bool>) {
            // 0 is false and any other integer is true, so 2 reads as true.
            return decodeWith(sqlInteger(stored), column, "an integer") != 0;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return decodeWith(sqlInteger(stored), column, "an integer");
        } else if constexpr (std::is_same_v<T, double>) {
            return decodeWith(sqlReal(stored), column, "a number");
        } else if constexpr (std::is_same_v<T, float>) {
            // Narrowing rounds to the nearest float, so a double 95.1 becomes 95.1F again.
            return static_cast<float>(decodeWith(sqlReal(stored), column, "a number"));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return decodeWith(sqlText(stored), column, "a text");
        } else if constexpr (std::is_same_v<T, Uuid>) {
            return decodeWith(sqlUuid(stored), column, "a UUID");
        } else if constexpr (std::is_same_v<T, Date>) {
            return decodeWith(sqlDate(stored), column, "a date \"yyyy-MM-dd HH:mm:ss.SSS\"");
        } else {
            // The condition depends on T, so it fails only when an unsupported type is really
            // requested; bool itself was handled by the first branch.
            static_assert(std::is_same_v<T, bool>, "no stored form for this type");
        }
    }

    // An empty optional means that the conversion refused the value. `expected` completes the
    // message, as in "Column x does not hold an integer".
    template <class T>
    static T decodeWith(const std::optional<T>& decoded, std::string_view column, std::string_view expected) {
        if (!decoded) {
            throw wrongKind(column, expected);
        }
        return *decoded;
    }

    std::shared_ptr<const std::vector<std::string>> names_;
    std::vector<SqlValue> values_;
};

} // namespace keystrel

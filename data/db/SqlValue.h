#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace keystrel {

using Blob = std::vector<uint8_t>;

// One SQLite value: NULL, INTEGER, REAL, TEXT or BLOB.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string, Blob>;

// The stored forms of field values; raw SQL arguments are bound in the same forms.
inline SqlValue toSql(std::monostate) {
    return std::monostate{};
}
inline SqlValue toSql(std::nullopt_t) {
    return std::monostate{};
}
inline SqlValue toSql(bool value) {
    return int64_t{value ? 1 : 0};
}
inline SqlValue toSql(int value) {
    return int64_t{value};
}
inline SqlValue toSql(int64_t value) {
    return value;
}
inline SqlValue toSql(double value) {
    return value;
}
inline SqlValue toSql(float value) {
    return static_cast<double>(value);
}
inline SqlValue toSql(std::string value) {
    return value;
}
inline SqlValue toSql(std::string_view value) {
    return std::string(value);
}
inline SqlValue toSql(const char* value) {
    return std::string(value);
}
inline SqlValue toSql(const Uuid& value) {
    return Blob(value.bytes.begin(), value.bytes.end());
}
inline SqlValue toSql(Date value) {
    return dateText(value);
}
inline SqlValue toSql(const SqlValue& value) {
    return value;
}

template <class E>
requires std::is_enum_v<E> SqlValue toSql(E value) {
    return static_cast<int64_t>(value);
}

template <class T> SqlValue toSql(const std::optional<T>& value) {
    return value ? toSql(*value) : SqlValue{std::monostate{}};
}

// Decoders of stored values; each returns nothing when the value does not fit the type.
std::optional<int64_t> sqlInteger(const SqlValue& value);
std::optional<double> sqlReal(const SqlValue& value);
std::optional<std::string> sqlText(const SqlValue& value);
std::optional<Uuid> sqlUuid(const SqlValue& value);
std::optional<Date> sqlDate(const SqlValue& value);

} // namespace keystrel

/*
 * Reads a stored SQLite value back as a C++ type, going by the variant alternative it holds, as
 * the reverse of toSql. NULL or another unfitting kind gives an empty optional, not an exception.
 */
#include "data/db/SqlValue.h"

namespace keystrel {

std::optional<int64_t> sqlInteger(const SqlValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return *integer;
    }
    return std::nullopt;
}

std::optional<double> sqlReal(const SqlValue& value) {
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    // Whole numbers held as INTEGER are accepted too; beyond 2^53 the conversion may round.
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

std::optional<std::string> sqlText(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return std::nullopt;
}

std::optional<Uuid> sqlUuid(const SqlValue& value) {
    if (const auto* blob = std::get_if<Blob>(&value)) {
        // The copy below writes as many bytes as the blob holds, so the length must match the
        // array exactly.
        if (blob->size() != 16) {
            return std::nullopt;
        }
        Uuid uuid;
        std::copy(blob->begin(), blob->end(), uuid.bytes.begin());
        return uuid;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Uuid::parse(*text);
    }
    return std::nullopt;
}

std::optional<Date> sqlDate(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return parseDateText(*text);
    }
    return std::nullopt;
}

} // namespace keystrel

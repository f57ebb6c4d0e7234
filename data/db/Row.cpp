/*
 * Holds one result row and finds its values by column name. The lookup in value() underlies the
 * readers in the header, and the two error builders give their failures a uniform text.
 */
#include "data/db/Row.h"

namespace keystrel {

// Both lists run in parallel: values[i] belongs to the column names[i], so there must be a value
// for each name.
Row::Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<SqlValue> values)
    : names_(std::move(names)), values_(std::move(values)) {}

const SqlValue& Row::value(std::string_view column) const {
    // Static, so that the reference returned for an absent column stays valid after the call.
    static const SqlValue null;
    for (size_t i = 0; i < names_->size(); ++i) {
        // The comparison is case-sensitive, and the first of several columns with the same name
        // wins.
        if ((*names_)[i] == column) {
            return values_[i];
        }
    }
    return null;
}

bool Row::isNull(std::string_view column) const {
    return std::holds_alternative<std::monostate>(value(column));
}

DatabaseError Row::missing(std::string_view column) {
    return DatabaseError(DatabaseError::Kind::decoding,
                         "Column " + std::string(column) + " is missing or NULL where a value is required");
}

DatabaseError Row::wrongKind(std::string_view column, std::string_view expected) {
    return DatabaseError(DatabaseError::Kind::decoding,
                         "Column " + std::string(column) + " does not hold " + std::string(expected));
}

} // namespace keystrel

#pragma once

#include "data/db/Connection.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keystrel {

// One column of a record's row: its name and stored value.
struct ColumnValue {
    const char* name;
    SqlValue value;
};

// A record maps onto one table, one column per field under the field's name. It provides
//   static constexpr const char* tableName;
//   static constexpr std::array<const char*, N> primaryKey;
//   std::vector<ColumnValue> columnValues() const;   every field, in table order
//   static T fromRow(const Row&);                     throws DatabaseError (decoding)
// and, for an auto-increment key, void didInsert(int64_t rowId).
template <class T>
concept Record = requires(const T& record, const Row& row) {
    { T::tableName } -> std::convertible_to<const char*>;
    T::primaryKey;
    { record.columnValues() } -> std::same_as<std::vector<ColumnValue>>;
    { T::fromRow(row) } -> std::same_as<T>;
};

namespace detail {

template <Record T> std::string keyCondition() {
    std::string condition;
    for (const char* key : T::primaryKey) {
        condition += condition.empty() ? "" : " AND ";
        condition += std::string("\"") + key + "\" = ?";
    }
    return condition;
}

template <Record T> std::string keyDescription(const std::vector<SqlValue>& key) {
    std::string text;
    for (const SqlValue& value : key) {
        text += text.empty() ? "" : ", ";
        if (const auto uuid = sqlUuid(value)) {
            text += uuid->text();
        } else if (const auto integer = sqlInteger(value)) {
            text += std::to_string(*integer);
        } else {
            text += sqlText(value).value_or("?");
        }
    }
    return text;
}

} // namespace detail

// Inserts every field, absent optionals as NULL, with no conflict clause.
template <Record T> void insertRecord(Connection& db, T& record) {
    std::string names;
    std::string placeholders;
    std::vector<SqlValue> values;
    for (ColumnValue& column : record.columnValues()) {
        names += names.empty() ? "" : ", ";
        names += std::string("\"") + column.name + "\"";
        placeholders += placeholders.empty() ? "?" : ", ?";
        values.push_back(std::move(column.value));
    }
    db.execute(std::string("INSERT INTO \"") + T::tableName + "\" (" + names + ") VALUES (" + placeholders +
                   ")",
               values);
    if constexpr (requires { record.didInsert(int64_t{}); }) {
        record.didInsert(db.lastInsertedRowId());
    }
}

template <Record T> void insertRecord(Connection& db, const T& record) {
    T copy = record;
    insertRecord(db, copy);
}

// Updates every other column of the row with the record's key; throws DatabaseError (notFound) naming
// the table and the key when there is none.
template <Record T> void updateRecord(Connection& db, const T& record) {
    std::string assignments;
    std::vector<SqlValue> values;
    std::vector<SqlValue> key(T::primaryKey.size());
    for (ColumnValue& column : record.columnValues()) {
        bool isKey = false;
        for (size_t i = 0; i < T::primaryKey.size(); ++i) {
            if (std::string_view(T::primaryKey[i]) == column.name) {
                key[i] = std::move(column.value);
                isKey = true;
            }
        }
        if (!isKey) {
            assignments += assignments.empty() ? "" : ", ";
            assignments += std::string("\"") + column.name + "\" = ?";
            values.push_back(std::move(column.value));
        }
    }
    values.insert(values.end(), key.begin(), key.end());
    const int64_t changed = db.execute(std::string("UPDATE \"") + T::tableName + "\" SET " + assignments +
                                           " WHERE " + detail::keyCondition<T>(),
                                       values);
    if (changed == 0) {
        throw DatabaseError(DatabaseError::Kind::notFound, std::string("No row of table ") + T::tableName +
                                                               " has the key " +
                                                               detail::keyDescription<T>(key));
    }
}

// Updates the row of the record's key, or inserts it when there is none.
template <Record T> void saveRecord(Connection& db, T& record) {
    try {
        updateRecord(db, record);
    } catch (const DatabaseError& error) {
        if (error.kind() != DatabaseError::Kind::notFound) {
            throw;
        }
        insertRecord(db, record);
    }
}

template <Record T, class... K> std::optional<T> fetchRecord(Connection& db, const K&... key) {
    static_assert(sizeof...(K) == T::primaryKey.size(), "give one value per key column");
    const auto row =
        db.fetchOne(std::string("SELECT * FROM \"") + T::tableName + "\" WHERE " + detail::keyCondition<T>(),
                    {toSql(key)...});
    if (!row) {
        return std::nullopt;
    }
    return T::fromRow(*row);
}

// Deletes the row of the key; tells whether there was one.
template <Record T, class... K> bool deleteRecord(Connection& db, const K&... key) {
    static_assert(sizeof...(K) == T::primaryKey.size(), "give one value per key column");
    return db.execute(std::string("DELETE FROM \"") + T::tableName + "\" WHERE " + detail::keyCondition<T>(),
                      {toSql(key)...}) > 0;
}

// Reads every row of a query into records.
template <Record T>
std::vector<T> fetchRecords(Connection& db, std::string_view sql,
                            const std::vector<SqlValue>& arguments = {}) {
    std::vector<T> records;
    for (const Row& row : db.fetchAll(sql, arguments)) {
        records.push_back(T::fromRow(row));
    }
    return records;
}

} // namespace keystrel

#pragma once
// Changes of several steps made as one: a host transaction runs around them and is aborted when a step fails, so
// the drawing is left as it was, with nothing half made.

#include "host/core/Status.h"
#include "terrain/core/Drawing.h"

#include <optional>

namespace terrain::detail {

inline bool stepSucceeded(host::ErrorStatus status) { return status == host::ErrorStatus::eOk; }
template <class T>
bool stepSucceeded(const std::optional<T>& value)
{
    return value.has_value();
}

// Runs change() (answering a host status or an optional) inside a transaction: kept on success, aborted otherwise.
template <class Change>
auto atomically(const Drawing& drawing, Change change) -> decltype(change())
{
    host::TransactionManager& transactions = drawing.database().transactionManager();
    transactions.startTransaction();
    auto result = change();
    if (stepSucceeded(result))
        transactions.endTransaction();
    else
        transactions.abortTransaction();
    return result;
}

} // namespace terrain::detail

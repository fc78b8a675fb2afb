// TableRow: a guarded look-up of a configuration row by its 0-based position.
#pragma once

#include <string_view>

#include <google/protobuf/repeated_ptr_field.h>

#include "engine/core/Log.h"

namespace wm {

struct TableRow {
    // The row at `index`, or null with a warning naming the table when there is no such row:
    // a bad id from a caller or a save must cost a warning, not the run.
    template <class Row>
    static const Row* Find(const google::protobuf::RepeatedPtrField<Row>& items, int index, std::string_view table) {
        if (index >= 0 && index < items.size()) return &items.Get(index);
        Log::Warning("{} has no row {} (it has {} rows)", table, index, items.size());
        return nullptr;
    }
};

}  // namespace wm

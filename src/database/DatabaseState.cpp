#include "database/DatabaseState.h"

#include <utility>

namespace tembrel {

int DatabaseState::ValueSlotCount() const {
    int count = ParameterCount - FirstValueParameter + 1;
    return count > 0 ? count : 0;
}

int DatabaseState::RecordLength() const { return HeaderLength + ValueSlotCount() * SlotLength; }

DatabaseState& Database() {
    static DatabaseState state;
    return state;
}

void ResetDatabaseState() {
    DatabaseState& db = Database();
    DatabaseState fresh;
    fresh.DatabasePath = std::move(db.DatabasePath);
    fresh.WorkPath = std::move(db.WorkPath);
    fresh.NewDatabasePath = std::move(db.NewDatabasePath);
    fresh.NewTemplatePath = std::move(db.NewTemplatePath);
    fresh.DateReplacements = std::move(db.DateReplacements);
    db = std::move(fresh);
}

}  // namespace tembrel

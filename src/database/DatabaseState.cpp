#include "database/DatabaseState.h"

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

void ResetDatabaseState() { Database() = DatabaseState{}; }

}  // namespace tembrel

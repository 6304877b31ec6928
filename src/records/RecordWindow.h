#pragma once
// A window that shows one record and steps through the list with MoveToRecord: the entry screen
// and the one-sample report windows. Each refreshes itself its own way (the entry screen loads
// the record, a report window writes its report anew under a new caption).
namespace tembrel {

class RecordWindow {
public:
    virtual ~RecordWindow() = default;
    // Shows record n, which has just become the current record.
    virtual void ShowRecord(int n) = 0;
};

}  // namespace tembrel

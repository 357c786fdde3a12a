#pragma once
#include <cstdint>
#include <vector>

struct ScheduleEntry {
    float debtAtStart;
    float payment;
    float principal;
    float interest;
    float interestToDate;
    float remainingDebt;
    float paidToDate;
};

// The months of the last build in order, with a cursor. Rebuilt in place:
// clearing keeps the storage, so steady-state rebuilds do not allocate.
class Schedule {
public:
    std::int32_t monthCount = 0;

    void Clear();
    ScheduleEntry& AddEntry();      // zero-filled, inserted after the current entry, made current
    void SelectFirst();
    void SelectLast();
    void ResetCursor();
    ScheduleEntry* NextEntry();     // nullptr at the end (cursor stays on the last entry)
    int CurrentIndex() const;       // -1 when no entry is current
    ScheduleEntry& Current();
    const ScheduleEntry& Current() const;

    int EntryCount() const { return static_cast<int>(entries.size()); }
    const ScheduleEntry& Entry(int index) const { return entries[static_cast<std::size_t>(index)]; }
    void Reserve(int months) { entries.reserve(static_cast<std::size_t>(months)); }

private:
    std::vector<ScheduleEntry> entries;
    int current = -1;
};

extern Schedule schedule;

// Fills `schedule` from freshly read parameters. Summary mode stops after
// fixedYears * 12 months; plan mode runs until the debt is paid off and
// returns false when it cannot be (the debt exceeds the credit or stops
// falling).
bool BuildSchedule(bool planMode);

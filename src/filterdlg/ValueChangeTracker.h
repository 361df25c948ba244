#pragma once

#include "model/Session.h"

namespace vx {

// Finds out what has happened to the live values since it last looked, and keeps the history and the other
// preview tabs in step with that.
class CValueChangeTracker {
public:
    explicit CValueChangeTracker(CSession& session) : m_session(session) {}

    // Hands the values that all tabs share to every tab, and those that cannot be undone to every step.
    void ShareValues();

    // Makes one history step of the undoable changes. False when the preview need not hear of them: something
    // has changed, but nothing that it shows.
    bool RecordChanges();

    // The live values were loaded, from a history step or a tab, and not edited: there is nothing to record.
    void AcceptLiveValues() { m_values.AssignFromDefinitions(m_session.GetValueList()); }

    // The live values as they were last recorded or accepted.
    const CValueDataList& GetValues() const { return m_values; }

private:
    CSession& m_session;
    CValueDataList m_values;
};

}  // namespace vx

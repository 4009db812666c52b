/*
 * Sorts a step's commands into queries and others by a plain search for a question mark anywhere
 * in the text.
 */
#include "kitbase/CommandQueries.h"

namespace kitbase {

bool IsQuery(const CString& command) { return command.Find('?') >= 0; }

int QueryCount(const CStringArray& commands) {
    int queries = 0;
    for (const CString& command : commands) queries += IsQuery(command) ? 1 : 0;
    return queries;
}

CString LastQueryOf(const CStringArray& commands) {
    // Backwards, so the last query wins: of A?, B?, C it gives B?.
    for (int i = commands.GetSize() - 1; i >= 0; --i)
        if (IsQuery(commands[i])) return commands[i];
    return commands.IsEmpty() ? CString() : commands[commands.GetSize() - 1];
}

}  // namespace kitbase

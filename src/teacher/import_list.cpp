/*
 * Appends the lists planned from an imported file to the list file in one locked rewrite. The
 * lists are planned inside the change, against the lines read under the lock. The outcome carries
 * those plans, whether anything was written, and a sentence for the teacher when nothing was.
 */
#include "teacher/import_list.h"

#include "teacher/list_file_edits.h"

#include <algorithm>

namespace ImportList {

Outcome appendToFile(const QString& folder, const QString& listsPath, const ListImport::Source& source,
                     const ListImport::Choice& choice)
{
    Outcome outcome;
    // True when at least one plan has a pair. A plan without French lines is never written.
    auto anyPair = [&] {
        return std::any_of(outcome.plans.cbegin(), outcome.plans.cend(),
                           [](const ListImport::Plan& p) { return !p.french.isEmpty(); });
    };
    const bool saved = ListFileEdits::rewriteFile(
        folder, listsPath,
        [&](QStringList lines) -> std::optional<QStringList> {
            // Planned here and not before the call, so names and code page are checked against the
            // file's lines as read under the lock. The plans also stay in the outcome for the
            // summary.
            outcome.plans = ListImport::plans(source, choice, lines);
            // Returning nullopt makes rewriteFile write nothing and still report success.
            if (!anyPair())
                return std::nullopt;
            for (const ListImport::Plan& plan : outcome.plans)
                if (!plan.french.isEmpty())
                    lines = ListFileEdits::appendNewList(std::move(lines), ListImport::block(plan));
            return lines;
        },
        &outcome.error);
    // A save that wrote nothing still counts as saved, so `written` also needs a pair. If the file
    // could not be read, the change never ran, `plans` is empty and rewriteFile has already set
    // the error.
    outcome.written = saved && anyPair();
    if (saved && !outcome.written)
        outcome.error = QStringLiteral("The file holds no pair that could be imported, so no list was made.");
    return outcome;
}

}  // namespace ImportList

#include "teacher/import_list.h"

#include "teacher/list_file_edits.h"

namespace ImportList {

Outcome appendToFile(const QString& folder, const QString& listsPath, const ListImport::Source& source,
                     const ListImport::Choice& choice)
{
    Outcome outcome;
    const bool saved = ListFileEdits::rewriteFile(
        folder, listsPath,
        [&](QStringList lines) -> std::optional<QStringList> {
            outcome.plan = ListImport::plan(source, choice, lines);
            if (outcome.plan.french.isEmpty())
                return std::nullopt;
            return ListFileEdits::appendNewList(std::move(lines), ListImport::block(outcome.plan));
        },
        &outcome.error);
    outcome.written = saved && !outcome.plan.french.isEmpty();
    if (saved && !outcome.written)
        outcome.error = QStringLiteral("The file holds no pair that could be imported, so no list was made.");
    return outcome;
}

}  // namespace ImportList

// Any bytes as a word list file to import, read both as separated text and as KVTML: neither reader
// may crash or hang, and whatever the plan keeps must be something the list file can hold.
#include "data/list_import.h"
#include "data/word_list_file.h"
#include "platform/text_file.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(const ListImport::Source& source)
{
    if (source.rows.size() != source.places.size())
        __builtin_trap();
    for (int french = 0; french < std::min<int>(source.columns.size(), 3); ++french) {
        const ListImport::Choice choice{french, french == 0 ? 1 : 0, source.header, {}};
        for (const ListImport::Plan& plan :
             ListImport::plans(source, {french, french == 0 ? 1 : 0, source.header, {}, true}, {WordListFile::NoLists}))
            if (plan.french.size() > ListImport::MaxPairs)
                __builtin_trap();
        const ListImport::Plan plan = ListImport::plan(source, choice, {WordListFile::NoLists});
        if (plan.french.size() != plan.english.size() || plan.french.size() > ListImport::MaxPairs)
            __builtin_trap();
        if (plan.name.isEmpty() || plan.name == WordListFile::NoLists || plan.name.size() > WordListFile::MaxNameLength)
            __builtin_trap();
        for (const QStringList* side : {&plan.french, &plan.english})
            for (const QString& text : *side)
                if (text.isEmpty() || text.contains(u'\n') || text.contains(u'\r') || text == WordListFile::Separator ||
                    !TextFile::fitsWindows1252(text))
                    __builtin_trap();
        // The block reads back as the same pairs.
        const WordListFile::Pairs back =
            WordListFile::readPairs(ListImport::block(plan), plan.name, ListImport::MaxPairs);
        if (back.french != plan.french || back.english != plan.english)
            __builtin_trap();
        ListImport::summary(source, plan);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(ListImport::readCsv(bytes, QStringLiteral("list.csv")));
    check(ListImport::readKvtml(bytes, QStringLiteral("list.kvtml")));
    check(ListImport::readBytes(bytes, QStringLiteral("list.txt")));
    return 0;
}

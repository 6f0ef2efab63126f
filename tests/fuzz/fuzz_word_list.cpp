// Any bytes as thelists.dat: every reader of the list file must cope without a crash, a hang or an
// overflow of the word arrays.
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "platform/text_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    const WordListFile::ListIndex index = WordListFile::readIndex(lines);
    static AppState state;
    for (const QString& name : index.names) {
        const WordListFile::Pairs pairs = WordListFile::readPairs(lines, name);
        WordListFile::storePairs(pairs, state);
        if (state.WordCount < 0 || state.WordCount > AppState::MaxWords)
            __builtin_trap();
        if (WordListFile::countPairs(lines, name) != pairs.french.size())
            __builtin_trap();
    }
    // A short capacity exercises the path that keeps a slot for the separator.
    WordListFile::storePairs(WordListFile::readPairs(lines, lines.value(1), 3), state);
    WordListFile::storePairs(WordListFile::readPairs(lines, QString()), state);
    WordListFile::nameLines(lines);
    TextFile::encodeLines(lines);
    return 0;
}

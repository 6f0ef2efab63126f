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
    const QString text = TextFile::decode(bytes);
    const QStringList lines = TextFile::splitLines(text);
    // The line splitter against the plainest reading of its rule: CR LF, CR and LF each end a line, and
    // a line end at the very end starts no further line.
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList expected = unified.split(u'\n');
    if (unified.isEmpty() || unified.endsWith(u'\n'))
        expected.removeLast();
    if (lines != expected)
        __builtin_trap();
    const WordListFile::ListIndex index = WordListFile::readIndex(lines);
    if (WordListFile::readIndex(TextFile::splitLineViews(text)).names != index.names)
        __builtin_trap();
    static AppState state;
    for (const QString& name : index.names) {
        const WordListFile::Pairs pairs = WordListFile::readPairs(lines, name);
        WordListFile::storePairs(pairs, state.list);
        if (state.list.WordCount < 0 || state.list.WordCount > LoadedList::MaxWords)
            __builtin_trap();
        if (WordListFile::countPairs(lines, name) != pairs.french.size())
            __builtin_trap();
    }
    // A short capacity exercises the path that keeps a slot for the separator.
    WordListFile::storePairs(WordListFile::readPairs(lines, lines.value(1), 3), state.list);
    WordListFile::storePairs(WordListFile::readPairs(lines, QString()), state.list);
    // What the teacher's screens read of a list is exactly the block they cut out when they save it,
    // an odd last line included.
    for (int nameLine : WordListFile::nameLines(lines)) {
        const int wordLines = WordListFile::blockEnd(lines, nameLine) - nameLine - 1;
        if (WordListFile::readBlock(lines, nameLine).french.size() != (wordLines + 1) / 2)
            __builtin_trap();
    }
    TextFile::encodeLines(lines);
    return 0;
}

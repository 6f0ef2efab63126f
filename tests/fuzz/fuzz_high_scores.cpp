// Any bytes as a high-score record, and any score: placing and inserting must keep the record 110
// bytes long and the table in order.
#include "data/high_scores.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::int32_t score;
    std::memcpy(&score, data, 4);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));
    HighScoreRecord record = HighScoreRecord::fromBytes(bytes);
    for (int k = 0; k <= HighScoreRecord::Entries; ++k) {
        HighScoreRecord::shown(record.name(k));
        HighScoreRecord::shown(record.score(k));
    }
    const int place = record.placeFor(score);
    if (place < 0 || place > HighScoreRecord::Entries)
        __builtin_trap();
    if (place > 0) {
        record.insert(place, QString::fromLatin1(bytes.left(4)), score);
        // Scores of more than six digits lose their last digits, so only the stored field is checked.
        if (record.score(place) != signSpaced(score).left(HighScoreRecord::ScoreWidth).leftJustified(HighScoreRecord::ScoreWidth))
            __builtin_trap();
    }
    if (record.bytes().size() != HighScoreRecord::Size)
        __builtin_trap();
    return 0;
}

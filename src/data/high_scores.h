#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// highscores.dat: records of 110 bytes, record n (from 1) at byte (n - 1) * 110, one per tile.
// Record layout: initials of entries 0..10 (3 bytes each) from offset 0, scores of entries 0..10
// (7 bytes each) from offset 33. Entry k is place #k; entry 0 is never read.
class HighScoreRecord {
public:
    static constexpr int Size = 110;
    static constexpr int Entries = 10;
    static constexpr int NameWidth = 3;
    static constexpr int ScoreWidth = 7;

    HighScoreRecord();  // every field blank
    static HighScoreRecord fresh();  // "---" and "0" in entries 1 to 10, NUL in entry 0
    static HighScoreRecord fromBytes(const QByteArray& bytes);  // missing bytes read as blanks

    QString name(int entry) const;   // as stored, with its padding
    QString score(int entry) const;
    void setName(int entry, const QString& value);   // cut or padded to 3
    void setScore(int entry, const QString& value);  // cut or padded to 7
    const QByteArray& bytes() const { return bytes_; }

    // What the table shows for a field: the field as stored, or "-------" when it is blank.
    static QString shown(const QString& field);

    // The place (1 to 10) a new score takes, the best first, ties going to the new score; 0 when it
    // does not place. A blank entry is free; a field that is not a number at all counts as blank.
    int placeFor(std::int32_t score) const;

    // Puts the initials and score at `place` and moves the entries below it down one; the old #10
    // drops out. "fuc" and "fuk" in any case become "WIN".
    void insert(int place, const QString& initials, std::int32_t score);

private:
    QByteArray bytes_;
};

// A score written with the sign space: " 2500" for 2500, "-40" for -40.
QString signSpaced(std::int64_t value);

// The read-modify-write steps below do not lock by themselves: callers hold the data folder's
// DataLock around them (platform/data_lock.h).
namespace HighScoreFile {

inline const QString FileName = QStringLiteral("highscores.dat");

QString pathIn(const QString& folder);
// Ten fresh records, written when the folder holds no highscores.dat. Returns false when it could
// not be written (error says why).
bool createIfMissing(const QString& folder, QString* error = nullptr);
HighScoreRecord read(const QString& folder, int recordNumber);
// Writes the record over the old one in place (students of a classroom folder may write the file but
// not replace it); a missing file is created first, a short one rewritten whole, padded with blank
// records. The file is created readable and writable by the folder's group when the folder is shared.
// On failure, error names the folder.
bool write(const QString& folder, int recordNumber, const HighScoreRecord& record, QString* error = nullptr);
// Clearing the tables: deletes the file; nothing happens when there is none.
void remove(const QString& folder);

// The locked end of a top-ten insertion: under the data folder's lock, reads the record as the file
// holds it now (another copy of the program may have changed it), places the score, stores the
// initials and writes the record back. Returns the place, 0 when the score no longer places (nothing
// is written then) or when the file could not be written (error says why).
int insertScore(const QString& folder, int recordNumber, std::int32_t score, const QString& initials,
                HighScoreRecord* result = nullptr, QString* error = nullptr);

} // namespace HighScoreFile

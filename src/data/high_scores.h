#pragma once

#include <QByteArray>
#include <QList>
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

    // The best ten entries of several tables, the order of `newestFirst` settling ties (an entry of
    // a table listed earlier goes above an equal one listed later, as a new score goes above an equal
    // older one). An entry with a blank score is free and takes no place.
    static HighScoreRecord merged(const QList<HighScoreRecord>& newestFirst);

    // The mark of a clearing kept in the unused entry-0 fields (10 bytes).
    QByteArray mark() const;
    void setMark(const QByteArray& mark);

private:
    QByteArray bytes_;
};

// A score written with the sign space: " 2500" for 2500, "-40" for -40.
QString signSpaced(std::int64_t value);

// The read-modify-write steps below do not lock by themselves: callers hold the data folder's
// DataLock around them (platform/data_lock.h).
//
// Where the tables are kept depends on the folder:
//   - a folder of one account keeps every table in highscores.dat, each place written over the old
//     record in place;
//   - in a shared folder (a classroom's, FolderRoles::isShared) each account keeps its own scores in
//     a file of its own, highscores-<account>.dat (its account name; the same ten records, only that
//     account's entries), which only that account can write. highscores.dat is then the teacher's:
//     the tables carried over from before, and the mark of the last clearing. A table shown is the
//     best ten of all of these together, so a student adds their own scores and can neither delete
//     nor change anybody else's.
// Clearing rewrites highscores.dat with fresh tables and a new mark (the ten unused entry-0 fields of
// its first record); an account's file that does not carry the mark in the same fields holds scores
// from before the clearing, and counts as fresh tables. No file is deleted, so no name is left free
// for a student to take.
namespace HighScoreFile {

inline const QString FileName = QStringLiteral("highscores.dat");

QString pathIn(const QString& folder);
// An account's own score file in a shared folder: "highscores-<account>.dat".
QString accountPathIn(const QString& folder, const QString& account);
// The running account's name, as its score file is named.
QString accountName();

// Ten fresh records in highscores.dat, written when the folder holds none (in a shared folder, only
// by the teacher's copy, whose file it is). Returns false when it could not be written (error says
// why).
bool createIfMissing(const QString& folder, QString* error = nullptr);
// The table of one game: the file's record, or in a shared folder the best ten of every account's.
HighScoreRecord read(const QString& folder, int recordNumber);
// Writes the record as the running account's: over the old one in place in highscores.dat (a missing
// file is created first, a short one rewritten whole, padded with blank records), or in a shared
// folder into the account's own file. On failure, error names the folder.
bool write(const QString& folder, int recordNumber, const HighScoreRecord& record, QString* error = nullptr);
// "Clear High Scores": fresh tables for the whole class, under the data folder's lock.
bool clear(const QString& folder, QString* error = nullptr);

// The locked end of a top-ten insertion: under the data folder's lock, reads the table as the files
// hold it now (another copy of the program may have changed it), places the score, stores the
// initials and writes the running account's part back. Returns the place, 0 when the score no longer
// places (nothing is written then) or when the file could not be written (error says why); `result`
// is the table with the score in its place.
int insertScore(const QString& folder, int recordNumber, std::int32_t score, const QString& initials,
                HighScoreRecord* result = nullptr, QString* error = nullptr);

} // namespace HighScoreFile

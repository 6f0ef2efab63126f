#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// parlevo.dat in DataFolder: line 1 the Teacher Management password, line 2 kept as it is, line 3
// "Sound On" or "Sound Off", further lines kept as they are. Among those further lines, one may be
// the switch for speaking French words aloud ("Speak French Words On" or "... Off"); a file without
// it, as every file written before the switch existed, speaks them.
namespace SettingsFile {

inline const QString FileName = QStringLiteral("parlevo.dat");
inline const QString SoundOnText = QStringLiteral("Sound On");
inline const QString SoundOffText = QStringLiteral("Sound Off");
inline const QString SpeakFrenchOnText = QStringLiteral("Speak French Words On");
inline const QString SpeakFrenchOffText = QStringLiteral("Speak French Words Off");

QString pathIn(const QString& folder);

// A missing settings file is created as a copy of the delivered one, so the teacher area and the
// sound setting have a file to work on. Nothing is created when the delivered file is missing too,
// nor by an account that may not make the teacher's files in the folder (a student's, in a classroom).
void ensureExists(const QString& folder);

QStringList readAll(const QString& folder);  // no lines when the file is missing
// 1 exactly when line 3 is "Sound On"; a missing line or file reads as off.
int readSoundOn(const QString& folder);
QString readLine(const QString& folder, int lineNumber);  // 1-based; empty when missing

// Whether French words are spoken: false exactly when the first switch line after line 3 is
// SpeakFrenchOffText. Lines 1 to 3 are never the switch, whatever they hold.
bool speaksFrench(const QStringList& lines);
bool readSpeaksFrench(const QString& folder);
// Sets the switch in `lines`: its line is replaced where there is one; otherwise "off" is added after
// the last line (after line 3 at the earliest, blank lines filling in) and "on" adds nothing, so a
// file at the default stays as it was.
void setSpeaksFrench(QStringList& lines, bool on);

// Reads every line, lets `change` edit them, and writes them all back in order, under the data
// folder's lock. Returns false, with a sentence for the user, when the file cannot be written.
bool rewrite(const QString& folder, const std::function<void(QStringList&)>& change, QString* error = nullptr);
// Replaces one line (1-based) of `lines`; missing lines before it are added as empty lines.
void setLine(QStringList& lines, int lineNumber, const QString& text);
// setLine on the file, every line written back in order.
bool rewriteLine(const QString& folder, int lineNumber, const QString& text, QString* error = nullptr);

} // namespace SettingsFile

// pvdata2.dat, opened by its bare name: line i + 1 is "O" when tile i is offered, "X" when hidden.
namespace SwitchFile {

inline const QString FileName = QStringLiteral("pvdata2.dat");
constexpr int Activities = 10;

QString pathIn(const QString& folder);

// One reading for the main menu and the switch screen: hidden exactly when the line exists and is "X";
// any other text ("x", "O", a blank) and a missing line leave the activity offered.
std::array<bool, Activities> readHidden(const QStringList& lines);
std::array<bool, Activities> readOffered(const QStringList& lines);  // the inverse of readHidden
QStringList linesFor(const std::array<bool, Activities>& offered);  // ten lines "O"/"X"

} // namespace SwitchFile

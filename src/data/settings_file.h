#pragma once

#include <QString>
#include <QStringList>
#include <array>

// parlevo.dat in DataFolder: line 1 the Teacher Management password, line 2 kept as it is, line 3
// "Sound On" or "Sound Off", further lines kept as they are.
namespace SettingsFile {

inline const QString FileName = QStringLiteral("parlevo.dat");
inline const QString SoundOnText = QStringLiteral("Sound On");
inline const QString SoundOffText = QStringLiteral("Sound Off");

QString pathIn(const QString& folder);

// A missing settings file is created as a copy of the delivered one, so the teacher area and the
// sound setting have a file to work on. Nothing is created when the delivered file is missing too,
// nor by an account that may not make the teacher's files in the folder (a student's, in a classroom).
void ensureExists(const QString& folder);

QStringList readAll(const QString& folder);  // no lines when the file is missing
// 1 exactly when line 3 is "Sound On"; a missing line or file reads as off.
int readSoundOn(const QString& folder);
QString readLine(const QString& folder, int lineNumber);  // 1-based; empty when missing

// Replaces one line (1-based) and writes every line back in order. Missing lines before it are
// written as empty lines. Returns false, with a sentence for the user, when the file cannot be written.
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
